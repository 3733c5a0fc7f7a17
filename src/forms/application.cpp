#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

QtMessageHandler qtHandler = nullptr;

void ExitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    qtHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE); // nothing of the half-made application may run after this
    }
}

} // namespace

void ExitOnFatalErrors()
{
    qtHandler = qInstallMessageHandler(ExitOnFatal);
}

void PrepareApplication(QApplication &app)
{
    // Qt's "Windows" style draws the classic scroll bars, buttons and sunken edges, in the
    // classic grey scheme.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    InstallFontStandIns();
    app.setQuitOnLastWindowClosed(true);
}

} // namespace forms
