#include "steps.h"

#include "driving.h"
#include "figures.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Counts the widgets painted in one window.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Take() { return std::exchange(count_, 0); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget *>(object)->window() == window_)
            ++count_;
        return false;
    }

private:
    QWidget *window_;
    int count_ = 0;
};

// Times one event and the repaint that follows it, in milliseconds, with the widgets painted.
struct Timed {
    std::vector<double> ms;
    double paints = 0;

    void Run(const std::function<void()> &event, PaintCounter &counter)
    {
        const auto start = Clock::now();
        event();
        Repaint();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        paints += counter.Take();
    }
};

// Runs the game's event and the baseline's by turns, so that both meet the same load on the
// machine; the benchmark's own time is the game's.
void Alternate(benchmark::State &state, const std::function<void(bool)> &game, QWidget *gameWindow,
               const std::function<void(bool)> &base, QWidget *baseWindow)
{
    PaintCounter gameCounter(gameWindow), baseCounter(baseWindow);
    Timed g, b;
    bool forth = true;
    for (auto _ : state) {
        g.Run([&] { game(forth); }, gameCounter);
        b.Run([&] { base(forth); }, baseCounter);
        state.SetIterationTime(g.ms.back() / 1000.0);
        forth = !forth;
    }
    const auto events = static_cast<double>(g.ms.size());
    state.counters[Figures::Game] = Median(g.ms);
    state.counters[Figures::Base] = Median(b.ms);
    state.counters[Figures::Game + Figures::Paints] = g.paints / events;
    state.counters[Figures::Base + Figures::Paints] = b.paints / events;
}

// The baseline of a scroll step: Qt's own scroll area of the viewport's inner size over the same
// scene, stepped by its own bar by the same 100 twips (7 pixels), in a bare maximised window.
struct BareScrollArea {
    QWidget window;
    QScrollArea *area = new QScrollArea(&window);

    BareScrollArea()
    {
        auto *scene = new QLabel;
        scene->setPixmap(QPixmap(QStringLiteral(":/assets/scene.bmp")));
        area->setWidget(scene);
        area->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        area->setGeometry(24, 32, 229 + 4 + 17, 245 + 4 + 17); // a 229 x 245 viewport, as the game's
        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            bar->setSingleStep(7);
            bar->setValue(200);
        }
        window.resize(644, 364);
        window.showMaximized();
        WaitShown(window);
    }
};

void ScrollStep(benchmark::State &state, const char *barName)
{
    korvix::Form1 game;
    game.Show();
    QWidget *window = game.Form().Window();
    WaitShown(*window);
    auto *bar = static_cast<QScrollBar *>(game.Form().ScrollBarNamed(barName).Widget());
    bar->setValue(3000); // a middle value: the steps go back and forth from it
    BareScrollArea bare;
    QScrollBar *bareBar = std::string_view(barName) == "HScroll1" ? bare.area->horizontalScrollBar() : bare.area->verticalScrollBar();
    Repaint();

    const auto step = [](QScrollBar *b, bool forth) {
        b->triggerAction(forth ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    };
    Alternate(state, [&](bool forth) { step(bar, forth); }, window, [&](bool forth) { step(bareBar, forth); }, &bare.window);
}

// The baseline of a find: a bare maximised window with two 32 x 32 spots; a click on one sets a
// plain QLabel to the same photograph and another to the same name, in the name label's font.
struct BareFind {
    class Spot final : public QWidget {
    public:
        Spot(QWidget *parent, std::function<void()> found) : QWidget(parent), found_(std::move(found)) { resize(32, 32); }

    protected:
        void mousePressEvent(QMouseEvent *event) override { event->accept(); }
        void mouseReleaseEvent(QMouseEvent *) override { found_(); }

    private:
        std::function<void()> found_;
    };

    QWidget window;
    QLabel *display = new QLabel(&window);
    QLabel *name = new QLabel(&window);

    BareFind(const QWidget &nameLabel, const std::array<const korvix::BirdEntry *, 2> &birds, const std::array<QPoint, 2> &places)
    {
        display->setGeometry(306, 50, 293, 189);
        display->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        name->setGeometry(nameLabel.geometry());
        name->setFont(nameLabel.font());
        name->setPalette(nameLabel.palette());
        name->setAutoFillBackground(true);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (std::size_t i = 0; i < birds.size(); ++i) {
            const QPixmap photo(QStringLiteral(":/assets/photos/%1.bmp").arg(i == 0 ? "dusky-thrush" : "brown-eared-bulbul"));
            const QString text = QString::fromStdU16String(std::u16string(birds[i]->BirdName));
            (new Spot(&window, [this, photo, text] {
                display->setPixmap(photo);
                name->setText(text);
            }))->move(places[i] - QPoint(16, 16));
        }
        window.resize(644, 364);
        window.showMaximized();
        WaitShown(window);
    }
};

// A click on each of two markers in view by turns, the dusky thrush and the bulbul, so that
// every find changes the photograph and the name.
void Find(benchmark::State &state)
{
    korvix::Form1 game;
    game.Show();
    QWidget *window = game.Form().Window();
    WaitShown(*window);
    const std::array<const korvix::BirdEntry *, 2> birds = {&korvix::BirdTable[4], &korvix::BirdTable[10]};
    ShowBird(game, *birds[0]);
    const QWidget *inner = game.Form().PictureBoxNamed("Picture1").Inner();
    std::array<QPoint, 2> places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QWidget *marker = game.Form().ImageNamed(birds[i]->Marker).Widget();
        if (!inner->rect().contains(marker->geometry()))
            qFatal("%s is not in view", birds[i]->Marker.data());
        places[i] = inner->mapTo(window, marker->geometry().center());
    }
    // Each name's first find draws glyphs that no find has drawn before.
    std::vector<double> firstTimes;
    for (const QPoint &place : places) {
        const auto start = Clock::now();
        Click(*window, place);
        Repaint();
        firstTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    BareFind bare(*game.Form().LabelNamed("Label1").Widget(), birds, places);

    Alternate(state, [&](bool first) { Click(*window, places[first ? 0 : 1]); }, window,
              [&](bool first) { Click(bare.window, places[first ? 0 : 1]); }, &bare.window);
    state.counters[Figures::FirstTime] = *std::max_element(firstTimes.begin(), firstTimes.end());
}

} // namespace

void RegisterSteps()
{
    for (const char *bar : {"HScroll1", "VScroll1"})
        benchmark::RegisterBenchmark((Figures::Scroll + bar).c_str(), ScrollStep, bar)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Figures::Find.c_str(), Find)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace bench
