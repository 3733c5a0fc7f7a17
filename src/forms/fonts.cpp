#include "fonts.h"

#include "text.h"
#include "twips.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cmath>
#include <map>

namespace forms {
namespace {

struct StandIn {
    const char16_t *face;
    std::array<const char16_t *, 6> candidates; // in order of preference
};

// Every face here is free and packaged by Debian; the first of each list covers every character
// of the game's texts.
const std::array<StandIn, 3> StandIns = {{
    {u"ＤＦ細楷書体", {u"KouzanBrushFont", u"KouzanBrushFontGyousyo", u"Noto Serif CJK JP", u"IPAMincho", u"Noto Sans CJK JP", u"IPAGothic"}},
    {u"ＤＦ行書体", {u"KouzanBrushFontGyousyo", u"KouzanBrushFont", u"Noto Serif CJK JP", u"IPAMincho", u"Noto Sans CJK JP", u"IPAGothic"}},
    {u"System", {u"DejaVu Sans", u"Liberation Sans", u"Noto Sans", u"FreeSans", u"Noto Sans CJK JP", u"IPAGothic"}},
}};

// Each face that the machine lacks, with the stand-in that takes its place.
std::map<QString, QString> &StandInFor()
{
    static std::map<QString, QString> standIns;
    return standIns;
}

} // namespace

// One look at the installed families, rather than asking after each face and candidate in turn
// (each question resolves the name through the font configuration's aliases); and FontFor names
// the stand-in itself, since a font naming a missing face makes Qt sort every font for fallbacks.
void InstallFontStandIns()
{
    const QStringList installed = QFontDatabase::families();
    for (const StandIn &standIn : StandIns) {
        const QString face = QString::fromUtf16(standIn.face);
        if (installed.contains(face))
            continue;
        for (const char16_t *candidate : standIn.candidates)
            if (installed.contains(QString::fromUtf16(candidate))) {
                StandInFor()[face] = QString::fromUtf16(candidate);
                break;
            }
    }
}

QFont FontFor(const FontDesc &desc)
{
    const QString face = ToQString(desc.Face);
    const auto standIn = StandInFor().find(face);
    QFont font(standIn == StandInFor().end() ? face : standIn->second);
    font.setPixelSize(static_cast<int>(std::lround(desc.Size * 20.0 / TwipsPerPixel)));
    font.setWeight(static_cast<QFont::Weight>(desc.Weight)); // the same 100-900 scale
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

} // namespace forms
