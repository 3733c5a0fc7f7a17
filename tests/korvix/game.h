// The game as a player meets it: Form1 built, Load run and the window open, with the controls
// the tests look at and the layout rule that must hold between events.
#pragma once

#include "korvix/bird_table.h"
#include "korvix/form1.h"

#include "forms/twips.h"

#include <QScrollBar>
#include <QTest>

#include <memory>

namespace testsupport {

class Game {
public:
    Game() : form1_(std::make_unique<korvix::Form1>())
    {
        form1_->Show();
        if (!QTest::qWaitForWindowExposed(Window()))
            qFatal("the game's window never showed");
    }

    forms::Form &Form() const { return form1_->Form(); }
    QWidget *Window() const { return Form().Window(); }
    forms::ScrollBar &HScroll1() const { return Form().ScrollBarNamed("HScroll1"); }
    forms::ScrollBar &VScroll1() const { return Form().ScrollBarNamed("VScroll1"); }
    QScrollBar *Bar(const forms::ScrollBar &bar) const { return qobject_cast<QScrollBar *>(bar.Widget()); }
    forms::PictureBox &Picture1() const { return Form().PictureBoxNamed("Picture1"); }
    forms::PictureBox &Picture2() const { return Form().PictureBoxNamed("Picture2"); }
    forms::Image &Image1() const { return Form().ImageNamed("Image1"); }
    forms::Label &Label1() const { return Form().LabelNamed("Label1"); }
    forms::Image &Marker(const korvix::BirdEntry &bird) const { return Form().ImageNamed(bird.Marker); }

    // The scene at the two scroll values and every marker at those values plus its place in the
    // scene, in twips and in whole pixels, every size unchanged.
    void VerifyLayoutRule() const
    {
        const float h = HScroll1().Value();
        const float v = VScroll1().Value();
        VerifyAt(Image1(), h, v, 9000, 15000);
        for (const korvix::BirdEntry &bird : korvix::BirdTable)
            VerifyAt(Marker(bird), h + bird.SceneX, v + bird.SceneY, 480, 480);
    }

    // The markers that show, wholly or in part, in the viewport's inner area.
    QStringList MarkersInView() const
    {
        QStringList names;
        const QRect inner = Picture1().Inner()->rect();
        for (const korvix::BirdEntry &bird : korvix::BirdTable)
            if (inner.intersects(Marker(bird).Widget()->geometry()))
                names.append(QString::fromUtf8(bird.Marker.data(), static_cast<qsizetype>(bird.Marker.size())));
        return names;
    }

private:
    static void VerifyAt(const forms::Image &image, float left, float top, float width, float height)
    {
        QCOMPARE(image.Left(), left);
        QCOMPARE(image.Top(), top);
        QCOMPARE(image.Width(), width);
        QCOMPARE(image.Height(), height);
        QCOMPARE(image.Widget()->geometry(),
                 QRect(forms::ToPixels(left), forms::ToPixels(top), static_cast<int>(width) / 15, static_cast<int>(height) / 15));
    }

    std::unique_ptr<korvix::Form1> form1_;
};

} // namespace testsupport
