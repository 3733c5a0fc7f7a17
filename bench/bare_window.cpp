// The baselines of start-up and memory: a bare QWidget of the game window's normal size, opened
// maximised like the game's, with nothing in it; with --texts, holding the game's two texts of
// its first frame, the heading in the brush face and the END button, and nothing else, to tell
// what drawing any text at all costs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

QFont Face(const char *family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(644, 364);
    if (argc > 1 && std::strcmp(argv[1], "--texts") == 0) {
        auto *heading = new QLabel(QStringLiteral("look for birds and click"), &window);
        heading->setFont(Face("KouzanBrushFont", 21));
        heading->setGeometry(8, 8, 289, 25);
        auto *end = new QPushButton(QStringLiteral("END"), &window);
        end->setFont(Face("DejaVu Sans", 18));
        end->setGeometry(480, 392, 89, 33);
    }
    window.showMaximized();
    return QApplication::exec();
}
