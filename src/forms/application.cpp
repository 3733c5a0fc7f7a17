#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace forms {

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
