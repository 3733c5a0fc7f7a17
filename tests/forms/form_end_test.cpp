// Ending the program: End hides the window and makes the running event loop return 0. A suite of
// its own, since once the application is told to quit no later event loop in the process runs.
#include "widgets.h"

#include "forms/form.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <array>

class FormEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::testing::PrepareOnce(); }

    // A click on a button whose Click ends the program closes the window, and the event loop that
    // was running returns 0.
    void endFromClick();
};

void FormEndTest::endFromClick()
{
    const std::array<forms::ControlDesc, 1> controls{{
        {.Name = "Cmd", .Type = forms::Kind::CommandButton, .Container = "Form", .Left = 150, .Top = 150, .Width = 1335, .Height = 495, .TabIndex = 0, .Caption = "END"},
    }};
    const forms::FormDesc desc{.Name = "Form", .Caption = "Test", .State = forms::WindowState::Normal, .Left = 0, .Top = 0,
                               .Width = 3000, .Height = 1500, .BackColor = 0, .MousePointer = 0, .Icon = {}, .LinkTopic = {},
                               .Controls = controls};
    forms::Form form(desc);
    form.CommandButtonNamed("Cmd").OnClick([&form] { form.End(); });
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Window()));

    QEventLoop loop;
    QTimer::singleShot(0, [&form] { QTest::mouseClick(form.CommandButtonNamed("Cmd").Widget(), Qt::LeftButton); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!form.Window()->isVisible());
}

QTEST_MAIN(FormEndTest)
#include "form_end_test.moc"
