// A label: fills its place with its BackColor and writes its Caption in its ForeColor and font,
// wrapped at its width after spaces only. A word too long for a line runs on and is cut at the edge.
#pragma once

#include "control.h"

#include <QFont>
#include <QStringList>

#include <string>
#include <string_view>

namespace forms {

class Label : public Control {
public:
    Label(const ControlDesc &desc, QWidget *parent);

    std::u16string Caption() const;
    void SetCaption(std::u16string_view caption);

    // The caption's lines as they are drawn at the label's width.
    QStringList Lines() const;
};

// Breaks `text` into lines no wider than `width` pixels, breaking only after a run of spaces; the
// spaces at a break are not drawn. Exposed for the tests.
QStringList WrapAfterSpaces(const QString &text, const QFont &font, int width);

} // namespace forms
