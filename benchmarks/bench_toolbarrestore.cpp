// ToolBarManager::restoreState of a layout that moves every toolbar's actions to its neighbour,
// 500 actions on 10 toolbars and 5,000 on 100, back and forth. The floor, measured in the same
// iterations: parsing the same bytes with QDataStream and putting the same lists on bare
// QToolBars with clear() and addAction()/addSeparator(). Prints the ratio at each size and the
// growth from the small case to the large one beside the floor's.

#include "pairedmeasure.h"
#include "ratioreporter.h"
#include "toolbarfloors.h"

#include <toolbarmanager/toolbarmanager.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace {

struct Size
{
    int actions;
    int toolBars;
};

constexpr Size Sizes[] = {{500, 10}, {5000, 100}};

using Layout = std::vector<QList<QAction *>>; // per toolbar, null for a separator

// Each toolbar of one layout holds its own share of the actions, a separator after every fifth;
// the other layout gives each toolbar its neighbour's share.
struct Host
{
    explicit Host(Size size)
    {
        const int perToolBar = size.actions / size.toolBars;
        for (int t = 0; t < size.toolBars; ++t) {
            QList<QAction *> share;
            for (int i = t * perToolBar; i < (t + 1) * perToolBar; ++i) {
                auto *action = new QAction(QStringLiteral("Action %1").arg(i), &window);
                action->setObjectName(QStringLiteral("action_%1").arg(i));
                manager->addAction(action, QStringLiteral("Category %1").arg(t % 10));
                share.append(action);
                if (i % 5 == 4)
                    share.append(nullptr);
            }
            own.push_back(share);
            QToolBar *toolBar = window.addToolBar(QStringLiteral("Toolbar %1").arg(t));
            toolBar->setObjectName(QStringLiteral("toolbar_%1").arg(t));
            manager->addDefaultToolBar(toolBar, QStringLiteral("Category %1").arg(t % 10));
            managed.push_back(toolBar);
            bare.push_back(bareWindow.addToolBar(QStringLiteral("Bare %1").arg(t)));
        }
        for (int t = 0; t < size.toolBars; ++t)
            moved.push_back(own[(t + 1) % size.toolBars]);
        for (int t = 0; t < size.toolBars; ++t)
            manager->setToolBar(managed[t], moved[t]);
        movedState = manager->saveState();
        for (int t = 0; t < size.toolBars; ++t)
            manager->setToolBar(managed[t], own[t]);
        ownState = manager->saveState();
        putBare(false);
    }

    // The floor's step: what any reader of the bytes and any host putting lists on toolbars
    // must do.
    void putBare(bool toMoved)
    {
        const Layout &layout = toMoved ? moved : own;
        for (size_t t = 0; t < bare.size(); ++t) {
            QToolBar *toolBar = bare[t];
            const QList<QAction *> old = toolBar->actions();
            toolBar->clear();
            // clear() leaves the separators it made alive; a host deletes them.
            for (QAction *action : old) {
                if (action->isSeparator())
                    delete action;
            }
            for (QAction *action : layout[t]) {
                if (action != nullptr)
                    toolBar->addAction(action);
                else
                    toolBar->addSeparator();
            }
        }
    }

    QMainWindow window;
    QMainWindow bareWindow;
    ToolBarManager *manager = new ToolBarManager(&window);
    std::vector<QToolBar *> managed, bare;
    Layout own, moved;
    QByteArray ownState, movedState;
};

// Runs what Qt queued (the removed buttons' deletion) before each side's step.
void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Built at their first case and destroyed before the application object.
std::unique_ptr<Host> hosts[std::size(Sizes)];

void BM_RestoreMoved(benchmark::State &state)
{
    auto &slot = hosts[state.range(0)];
    if (!slot)
        slot = std::make_unique<Host>(Sizes[state.range(0)]);
    Host &h = *slot;
    bool managedMoved = false;
    bool bareMoved = false;
    PairedMeasure::measure(
        state, [&](bool) { flushEvents(); },
        [&]() {
            managedMoved = !managedMoved;
            if (!h.manager->restoreState(managedMoved ? h.movedState : h.ownState))
                state.SkipWithError("restoreState failed");
        },
        [&]() {
            bareMoved = !bareMoved;
            benchmark::DoNotOptimize(
                ToolBarFloors::parseState(bareMoved ? h.movedState : h.ownState));
            h.putBare(bareMoved);
        });
    // Leave both sides as they started, for the next repetition.
    if (managedMoved)
        h.manager->restoreState(h.ownState);
    if (bareMoved)
        h.putBare(false);
    flushEvents();
}

BENCHMARK(BM_RestoreMoved)
    ->DenseRange(0, int(std::size(Sizes)) - 1)
    ->Apply(PairedMeasure::paired)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return PairedMeasure::run(argc, argv, [](const RatioReporter &reporter) {
        for (auto &h : hosts)
            h.reset();
        std::printf("\n%-8s %9s %12s %12s %8s\n", "actions", "toolbars", "time (us)", "floor (us)",
                    "ratio");
        double time[std::size(Sizes)] = {};
        double floor[std::size(Sizes)] = {};
        for (int i = 0; i < int(std::size(Sizes)); ++i) {
            const std::string name = "BM_RestoreMoved/" + std::to_string(i);
            if (!reporter.has(name))
                continue;
            time[i] = reporter.time(name);
            floor[i] = reporter.counter(name, "floor_us");
            std::printf("%-8d %9d %12.1f %12.1f %7.2fx\n", Sizes[i].actions, Sizes[i].toolBars,
                        time[i], floor[i], reporter.counter(name, "ratio"));
        }
        if (time[0] > 0 && time[1] > 0 && floor[0] > 0) {
            const double growth = time[1] / time[0];
            const double floorGrowth = floor[1] / floor[0];
            std::printf("growth from %d to %d actions: %.1fx, the floor's %.1fx (%.2f of it)\n",
                        Sizes[0].actions, Sizes[1].actions, growth, floorGrowth,
                        growth / floorGrowth);
        }
        std::printf("(medians of the repetitions; goal at most 1.2x, growth at most 1.1x the "
                    "floor's)\n");
    });
}
