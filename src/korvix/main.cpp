// KORVIX: find the thirteen birds hidden in the valley and click them.
#include "form1.h"

#include "forms/application.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    forms::ExitOnFatalErrors();
    QApplication app(argc, argv);
    forms::PrepareApplication(app);
    try {
        korvix::Form1 form1;
        form1.Show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "KORVIX: %s\n", error.what());
        return 1;
    }
}
