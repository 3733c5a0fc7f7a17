#include "invariants.h"

#include <algorithm>

namespace robust {
namespace {

using korvix::BirdTable;

QString Describe(ShownBird shown)
{
    return shown ? QString::fromUtf8(BirdTable[*shown].Marker.data()) + QStringLiteral("'s bird") : QStringLiteral("nothing");
}

} // namespace

Invariants::Invariants(const testsupport::Game &game)
    : game_(game), hMax_(game.HScroll1().Max()), vMax_(game.VScroll1().Max())
{
    for (const auto &control : game.Form().Controls()) {
        places_.push_back(control->Type() == forms::Kind::Image ? QRect() : control->Widget()->geometry());
        hidden_.push_back(control->Widget()->isHidden());
    }
    for (const korvix::BirdEntry &bird : BirdTable)
        holderKeys_.push_back(game.Form().PictureBoxNamed(bird.Holder).Picture().Pixmap().cacheKey());
}

void Invariants::Verify(const Expectation &expect, ShownBird &shown) const
{
    VerifyBars(expect);
    if (QTest::currentTestFailed())
        return;
    game_.VerifyLayoutRule();
    if (QTest::currentTestFailed())
        return;
    VerifyControls();
    if (QTest::currentTestFailed())
        return;
    VerifyDisplay(shown);
    if (QTest::currentTestFailed())
        return;
    if (std::find(expect.shown.begin(), expect.shown.end(), shown) == expect.shown.end())
        QFAIL(qPrintable(QStringLiteral("the display shows %1, the player expected %2").arg(Describe(shown), Describe(expect.shown.front()))));
}

// Each value between its bar's Max and 0, each Max as Load set it; a thumb being dragged moves
// no value until it is let go.
void Invariants::VerifyBars(const Expectation &expect) const
{
    const forms::ScrollBar &h = game_.HScroll1();
    const forms::ScrollBar &v = game_.VScroll1();
    QCOMPARE(h.Max(), hMax_);
    QCOMPARE(v.Max(), vMax_);
    QVERIFY(h.Value() >= h.Max() && h.Value() <= 0);
    QVERIFY(v.Value() >= v.Max() && v.Value() <= 0);
    if (expect.dragged)
        QCOMPARE(expect.dragged->Value(), expect.draggedValue);
}

// Every control but the images where it stood at start, with its size; every control shown or
// hidden as at start; each holder with its own photograph; the focus, if anywhere, on a shown
// picture box, scroll bar or button.
void Invariants::VerifyControls() const
{
    const auto &controls = game_.Form().Controls();
    const QWidget *focus = game_.Window()->focusWidget();
    bool focusAllowed = !focus;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget *widget = controls[i]->Widget();
        QVERIFY2(widget->isHidden() == hidden_[i], controls[i]->Name().c_str());
        if (controls[i]->Type() != forms::Kind::Image)
            QVERIFY2(widget->geometry() == places_[i], controls[i]->Name().c_str());
        const forms::Kind kind = controls[i]->Type();
        focusAllowed = focusAllowed || (widget == focus && !widget->isHidden() &&
                                        (kind == forms::Kind::PictureBox || kind == forms::Kind::HScrollBar ||
                                         kind == forms::Kind::VScrollBar || kind == forms::Kind::CommandButton));
    }
    if (!focusAllowed)
        QFAIL(qPrintable(QStringLiteral("the focus is on ") + focus->objectName()));
    for (std::size_t row = 0; row < BirdTable.size(); ++row) {
        const forms::PictureBox &holder = game_.Form().PictureBoxNamed(BirdTable[row].Holder);
        QVERIFY(holder.Widget()->isHidden());
        QCOMPARE(holder.Picture().Pixmap().cacheKey(), holderKeys_[row]);
    }
}

// Both empty, or the photograph of one bird's holder and that same bird's name.
void Invariants::VerifyDisplay(ShownBird &shown) const
{
    const forms::PictureData &picture = game_.Picture2().Picture();
    const std::u16string caption = game_.Label1().Caption();
    shown.reset();
    if (picture.IsEmpty()) {
        QVERIFY2(caption.empty(), "a name without a photograph");
        return;
    }
    const auto found = std::find(holderKeys_.begin(), holderKeys_.end(), picture.Pixmap().cacheKey());
    QVERIFY2(found != holderKeys_.end(), "the display shows no holder's photograph");
    shown = static_cast<std::size_t>(found - holderKeys_.begin());
    QCOMPARE(caption, std::u16string(BirdTable[*shown].BirdName));
}

} // namespace robust
