/*
 * Draws a caption wrapped to the label's width. The Label constructor passes colours, font and
 * text to a LabelWidget, which breaks the text anew whenever its lines are asked for. Painting and
 * Lines() both go through WrapAfterSpaces with the widget's current font and width, so they agree.
 */
#include "label.h"

#include "fonts.h"
#include "text.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {
namespace {

class LabelWidget final : public QWidget {
public:
    explicit LabelWidget(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }

    QString caption;

    QStringList lines() const { return WrapAfterSpaces(caption, font(), width()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        // drawText takes the baseline, so starting one ascent down puts the top of the first line
        // at the widget's top edge.
        int baseline = metrics.ascent();
        for (const QString &line : lines()) {
            painter.drawText(0, baseline, line);
            baseline += metrics.lineSpacing();
        }
    }
};

LabelWidget *Of(const Control &label)
{
    // Valid only for a control built by Label's constructor, which passes a LabelWidget to the
    // base.
    return static_cast<LabelWidget *>(label.Widget());
}

// A line as drawn: without the spaces at which it was broken.
QString WithoutTrailingSpaces(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace

QStringList WrapAfterSpaces(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;      // the current line, with any spaces that follow its last word
    qsizetype at = 0;
    while (at < text.size()) {
        // The next word and the spaces after it.
        qsizetype end = at;
        while (end < text.size() && text[end] != u' ')
            ++end;
        const QString word = text.mid(at, end - at);
        while (end < text.size() && text[end] == u' ')
            ++end;
        // The spaces after the word are left out of the measure, since a break there would drop
        // them. With 10-pixel characters and width 50, "ab cd ef" keeps "ab cd" at exactly 50 and
        // moves "ef" down. The isEmpty test lets an overlong word start a line without an empty
        // one before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + word) > width) {
            lines.append(WithoutTrailingSpaces(line));
            line.clear();
        }
        line += text.mid(at, end - at);
        at = end;
    }
    if (!line.isEmpty())
        lines.append(WithoutTrailingSpaces(line));
    return lines;
}

Label::Label(const ControlDesc &desc, QWidget *parent) : Control(desc, new LabelWidget(parent))
{
    if (desc.BackColor)
        SetBackground(Widget(), ToQColor(*desc.BackColor));
    if (desc.ForeColor) {
        QPalette palette = Widget()->palette();
        palette.setColor(QPalette::WindowText, ToQColor(*desc.ForeColor));
        Widget()->setPalette(palette);
    }
    if (desc.Font)
        Widget()->setFont(FontFor(*desc.Font));
    Of(*this)->caption = ToQString(desc.Caption);
}

std::u16string Label::Caption() const
{
    return Of(*this)->caption.toStdU16String();
}

void Label::SetCaption(std::u16string_view caption)
{
    // fromUtf16 copies the characters, so the caller's view need not outlive the call.
    Of(*this)->caption = QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size()));
    Widget()->update();
}

QStringList Label::Lines() const
{
    return Of(*this)->lines();
}

} // namespace forms
