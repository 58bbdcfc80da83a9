// A host's everyday event traffic: 5,000 rounds of a mouse press, a mouse release and a key
// press sent to the central widget of an EnhancedMainWindow with three unpinned, collapsed
// docks, against a plain QMainWindow with the same central widget, measured in the same
// iterations. Prints the ratio.

#include "pairedmeasure.h"
#include "ratioreporter.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>

#include <cstdio>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

// Each round sends three events, so one call of sendTraffic() delivers 15,000.
constexpr int Rounds = 5000;

// Both windows get their central widget from here, so the two sides differ in the window around
// the target and not in the target itself.
QWidget *centralWidget()
{
    auto *central = new QWidget;
    central->setFocusPolicy(Qt::StrongFocus);
    return central;
}

void sendTraffic(QWidget *target)
{
    const QPointF point(40, 30);
    // Worked out once, ahead of the loop, so the mapping adds next to nothing to the time. It
    // stays right as long as the window does not move during the rounds.
    const QPointF global = target->mapToGlobal(point.toPoint());
    for (int i = 0; i < Rounds; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack. It also passes through the event filters on the application and on the target,
        // which makes their cost part of the measurement.
        QApplication::sendEvent(target, &press);
        // The left button caused the event but is no longer down, hence NoButton as the state of
        // the buttons.
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(target, &key);
    }
}

void BM_EventTraffic(benchmark::State &state)
{
    EnhancedMainWindow window;
    QWidget *central = centralWidget();
    window.setWatchedCentralWidget(central);
    const Qt::DockWidgetArea areas[] = {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                        Qt::BottomDockWidgetArea};
    for (const Qt::DockWidgetArea area : areas) {
        auto *panel = new QWidget;
        // The area's number keeps the titles distinct: "Panel 1", "Panel 2" and "Panel 8" for
        // left, right and bottom.
        panel->setWindowTitle(QStringLiteral("Panel %1").arg(int(area)));
        window.addPinnableWidget(panel, area);
    }
    QMainWindow plain;
    QWidget *plainCentral = centralWidget();
    plain.setCentralWidget(plainCentral);
    window.resize(800, 600);
    plain.resize(800, 600);
    window.show();
    plain.show();
    // Lets the pending show and layout events run before the docks' visibility is checked.
    QCoreApplication::processEvents();
    const auto docks = window.findChildren<PinnableDockWidget *>();
    // The comparison means something only with three docks that are unpinned and hidden, so any
    // other state marks the run as an error.
    if (docks.size() != 3)
        state.SkipWithError("the window does not hold three docks");
    for (const PinnableDockWidget *dock : docks) {
        if (dock->isPinned() || dock->isVisible())
            state.SkipWithError("a dock is pinned or expanded");
    }
    // The first callable drains pending events and ignores its argument, as both sides need the
    // same; the other two send identical traffic to the two central widgets.
    PairedMeasure::measure(
        state, [&](bool) { QCoreApplication::processEvents(); }, [&]() { sendTraffic(central); },
        [&]() { sendTraffic(plainCentral); });
}

BENCHMARK(BM_EventTraffic)->Apply(PairedMeasure::paired)->Unit(benchmark::kMillisecond);

} // namespace

// The report is skipped when the benchmark did not run, as when a filter on the command line
// leaves it out. The floor counter is in microseconds, so 2500 prints as 2.500 ms, and the ratio
// is read from its own counter instead of being divided out here.
int main(int argc, char **argv)
{
    return PairedMeasure::run(argc, argv, [](const RatioReporter &reporter) {
        const char *name = "BM_EventTraffic";
        if (!reporter.has(name))
            return;
        std::printf("\nEvent traffic, %d presses, releases and key presses: EnhancedMainWindow "
                    "%.3f %s, QMainWindow %.3f ms, ratio %.3f (median of the repetitions; at "
                    "most 1.05x)\n",
                    Rounds, reporter.time(name), reporter.unit(name),
                    reporter.counter(name, "floor_us") / 1000.0, reporter.counter(name, "ratio"));
    });
}
