#include "fonts.h"

#include "twips.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cmath>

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

} // namespace

void InstallFontStandIns()
{
    for (const StandIn &standIn : StandIns) {
        const QString face = QString::fromUtf16(standIn.face);
        if (QFontDatabase::hasFamily(face))
            continue;
        QStringList present;
        for (const char16_t *candidate : standIn.candidates)
            if (QFontDatabase::hasFamily(QString::fromUtf16(candidate)))
                present.append(QString::fromUtf16(candidate));
        QFont::insertSubstitutions(face, present);
    }
}

QFont FontFor(const FontDesc &desc)
{
    QFont font(QString::fromUtf8(desc.Face.data(), static_cast<qsizetype>(desc.Face.size())));
    font.setPixelSize(static_cast<int>(std::lround(desc.Size * 20.0 / TwipsPerPixel)));
    font.setWeight(static_cast<QFont::Weight>(desc.Weight)); // the same 100-900 scale
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

} // namespace forms
