// Forms built from a description: earlier controls drawn above later ones, the tab order by
// TabIndex over the shown controls that take the focus, the first focus, Load before the window
// shows, and a held picture that does not decode stopping the build.
#include "held_pictures.h"
#include "widgets.h"

#include "forms/form.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>
#include <vector>

using forms::ControlDesc;
using forms::Kind;
using forms::testing::Pattern;
using namespace Qt::StringLiterals;

namespace {

// A form of every kind of control. Its description order, its TabIndex order and its drawing
// needs all differ: Hold lies over Box2 but is hidden; Box2 lies over Frame; Img1 over Img2.
struct TestForm {
    TestForm()
    {
        const std::string_view picture = pictures.Write(QStringLiteral("picture.png"), Pattern(32, 32));
        controls = {
            {.Name = "Hold", .Type = Kind::PictureBox, .Container = "Form", .Left = 1650, .Top = 300, .Width = 600, .Height = 600, .TabIndex = 0, .Picture = picture, .Visible = false},
            {.Name = "Cmd", .Type = Kind::CommandButton, .Container = "Form", .Left = 150, .Top = 2700, .Width = 1335, .Height = 495, .TabIndex = 7, .Caption = "END"},
            {.Name = "Box2", .Type = Kind::PictureBox, .Container = "Form", .Left = 1500, .Top = 150, .Width = 900, .Height = 900, .TabIndex = 5},
            {.Name = "Box1", .Type = Kind::PictureBox, .Container = "Form", .Left = 150, .Top = 150, .Width = 1200, .Height = 1200, .TabIndex = 3},
            {.Name = "Img1", .Type = Kind::Image, .Container = "Box1", .Left = 0, .Top = 0, .Width = 480, .Height = 480, .Picture = picture},
            {.Name = "Img2", .Type = Kind::Image, .Container = "Box1", .Left = 240, .Top = 240, .Width = 480, .Height = 480, .Picture = picture},
            {.Name = "Lbl", .Type = Kind::Label, .Container = "Form", .Left = 2700, .Top = 150, .Width = 900, .Height = 300, .TabIndex = 4, .Caption = "label"},
            {.Name = "HBar", .Type = Kind::HScrollBar, .Container = "Form", .Left = 150, .Top = 1500, .Width = 1200, .Height = 255, .TabIndex = 2},
            {.Name = "VBar", .Type = Kind::VScrollBar, .Container = "Form", .Left = 1350, .Top = 150, .Width = 255, .Height = 1200, .TabIndex = 1},
            {.Name = "Hidden2", .Type = Kind::PictureBox, .Container = "Form", .Left = 2700, .Top = 600, .Width = 600, .Height = 600, .TabIndex = 6, .Visible = false},
            {.Name = "Frame", .Type = Kind::Shape, .Container = "Form", .Left = 1350, .Top = 0, .Width = 1200, .Height = 1200, .FillColor = 0x00FFFFFF, .FillStyle = 0},
        };
        desc = {.Name = "Form", .Caption = "Test", .State = forms::WindowState::Maximized, .Left = 30, .Top = 30,
                .Width = 4500, .Height = 3600, .BackColor = 0x00808000, .MousePointer = 99, .Icon = {}, .LinkTopic = "Form", .Controls = controls};
    }

    forms::testing::HeldPictures pictures;
    std::vector<ControlDesc> controls;
    forms::FormDesc desc;
};

// The control whose widget is `widget` or holds it.
QString ControlAt(const forms::Form &form, const QWidget *widget)
{
    for (const auto &control : form.Controls())
        if (widget == control->Widget())
            return QString::fromStdString(control->Name());
    for (const auto &control : form.Controls())
        if (widget && control->Widget()->isAncestorOf(widget) && control->Type() == Kind::PictureBox)
            return QString::fromStdString(control->Name());
    return QStringLiteral("the window");
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::testing::PrepareOnce(); }

    void stacking_data();
    // Where shown controls overlap, the one earlier in the description is drawn above and takes
    // the mouse; a hidden control covers nothing.
    void stacking();

    // Moving a control does not change which lies above.
    void movesKeepStacking();

    // Load runs once, every control built, before the window first shows; then it opens as the
    // description says, maximised.
    void loadBeforeShow();

    // The window opens with the focus on the shown control of the lowest TabIndex that takes it;
    // Tab goes through such controls in rising TabIndex and round again, Shift+Tab the other way.
    void tabOrder();

    // The window itself sets no pointer of its own: MousePointer 99 with no MouseIcon is the
    // platform's default pointer.
    void windowPointer();

    void undecodablePicture_data();
    // A held picture that does not decode stops the build with an error that names the picture.
    void undecodablePicture();
};

void FormTest::stacking_data()
{
    QTest::addColumn<QPoint>("at"); // pixels in the window
    QTest::addColumn<QString>("control");
    QTest::newRow("a picture box over a shape") << QPoint(105, 15) << u"Box2"_s;
    QTest::newRow("the shape beyond the box") << QPoint(95, 5) << u"Frame"_s;
    QTest::newRow("under a hidden box") << QPoint(115, 25) << u"Box2"_s;
    QTest::newRow("an image over a later image") << QPoint(12 + 20, 12 + 20) << u"Img1"_s;
    QTest::newRow("the later image beyond") << QPoint(12 + 40, 12 + 40) << u"Img2"_s;
}

void FormTest::stacking()
{
    QFETCH(QPoint, at);
    QFETCH(QString, control);
    TestForm t;
    forms::Form form(t.desc);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
    QCOMPARE(ControlAt(form, form.Window()->childAt(at)), control);
}

void FormTest::movesKeepStacking()
{
    TestForm t;
    forms::Form form(t.desc);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
    // The images trade places: the earlier one stays above where they overlap.
    form.ImageNamed("Img2").Move(0, 0);
    form.ImageNamed("Img1").Move(240, 240);
    QCOMPARE(ControlAt(form, form.Window()->childAt(QPoint(12 + 20, 12 + 20))), u"Img1"_s);
    QCOMPARE(ControlAt(form, form.Window()->childAt(QPoint(12 + 5, 12 + 5))), u"Img2"_s);
}

void FormTest::loadBeforeShow()
{
    TestForm t;
    forms::Form form(t.desc);
    int loads = 0;
    bool shownAtLoad = true;
    float scaleWidth = 0;
    form.OnLoad([&] {
        ++loads;
        shownAtLoad = form.Window()->isVisible();
        scaleWidth = form.PictureBoxNamed("Box1").ScaleWidth();
    });
    QCOMPARE(loads, 0);
    form.Show();
    QCOMPARE(loads, 1);
    QVERIFY(!shownAtLoad);
    QCOMPARE(scaleWidth, 1140.0f);
    QVERIFY(form.Window()->isVisible());
    QVERIFY(form.Window()->windowState() & Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
    QCOMPARE(loads, 1);
}

void FormTest::tabOrder()
{
    TestForm t;
    forms::Form form(t.desc);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Window()));
    const QStringList order{u"VBar"_s, u"HBar"_s, u"Box1"_s, u"Box2"_s, u"Cmd"_s};
    const auto focused = [&form] { return ControlAt(form, QApplication::focusWidget()); };
    QCOMPARE(focused(), order[0]);
    for (qsizetype step = 1; step <= 2 * order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order[step % order.size()]);
    }
    for (qsizetype step = 2 * order.size() - 1; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), order[step % order.size()]);
    }
}

void FormTest::windowPointer()
{
    TestForm t;
    const forms::Form form(t.desc);
    QVERIFY(!form.Window()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(form.Window()->cursor().shape(), Qt::ArrowCursor);
}

void FormTest::undecodablePicture_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("missing"); // no file at all, rather than one that is no picture
    for (const char *where : {"window icon", "picture box", "hidden holder", "image", "mouse icon"}) {
        QTest::addRow("%s, not a picture", where) << QString::fromLatin1(where) << false;
        QTest::addRow("%s, missing", where) << QString::fromLatin1(where) << true;
    }
}

void FormTest::undecodablePicture()
{
    QFETCH(QString, where);
    QFETCH(bool, missing);
    forms::testing::HeldPictures pictures;
    const std::string_view path = missing ? std::string_view(":/no/such/picture.bmp")
                                          : pictures.WriteBytes(QStringLiteral("broken.bmp"), "BM not a picture");

    ControlDesc control{.Name = "Control", .Type = Kind::PictureBox, .Container = "Form", .Left = 0, .Top = 0, .Width = 480, .Height = 480};
    if (where == u"picture box"_s)
        control.Picture = path;
    if (where == u"hidden holder"_s) {
        control.Picture = path;
        control.Visible = false;
    }
    if (where == u"image"_s || where == u"mouse icon"_s) {
        control.Type = Kind::Image;
        (where == u"image"_s ? control.Picture : control.MouseIcon) = path;
        control.MousePointer = forms::MousePointerCustom;
    }
    const std::vector<ControlDesc> controls{control};
    const forms::FormDesc desc{.Name = "Form", .Caption = "Test", .State = forms::WindowState::Normal, .Left = 0, .Top = 0,
                               .Width = 1500, .Height = 1500, .BackColor = 0, .MousePointer = 0,
                               .Icon = where == u"window icon"_s ? path : std::string_view(), .LinkTopic = {}, .Controls = controls};
    try {
        const forms::Form form(desc);
        QFAIL("the form was built");
    } catch (const std::runtime_error &error) {
        QVERIFY2(std::string_view(error.what()).find(path) != std::string_view::npos, error.what());
    }
}

QTEST_MAIN(FormTest)
#include "form_test.moc"
