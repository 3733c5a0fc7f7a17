/*
 * Wraps a QPushButton as a control whose Click is the button's clicked signal.
 */
#include "command_button.h"

#include "fonts.h"
#include "text.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton(const ControlDesc &desc, QWidget *parent)
    : Control(desc, new QPushButton(ToQString(desc.Caption), parent))
{
    Widget()->setFocusPolicy(Qt::StrongFocus);
    if (desc.Font)
        Widget()->setFont(FontFor(*desc.Font));
}

void CommandButton::OnClick(std::function<void()> handler)
{
    // Each call adds a connection: a second handler runs after the first, not instead of it.
    QObject::connect(static_cast<QPushButton *>(Widget()), &QPushButton::clicked, Widget(), std::move(handler));
}

} // namespace forms
