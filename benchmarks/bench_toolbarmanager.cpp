// Cost of ToolBarManager's saveState, restoreState and setToolBar at 50, 500 and 5,000
// registered actions, each beside the floor of unavoidable work measured in the same run:
// reading (or writing) the same array with a bare QDataStream, and putting the same action lists
// on bare QToolBars. Prints the ratio to the floor and how the time grows with the size.

#include "ratioreporter.h"
#include "toolbarfloors.h"

#include <toolbarmanager/toolbarmanager.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMainWindow>
#include <QMap>
#include <QToolBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace {

struct Size
{
    int actions;
    int toolBars;
};

// 50 actions on each of 10 toolbars, at the smallest size 5 on each: the middle size and the
// largest one share the toolbar size, so that their ratios compare the fixed costs.
constexpr Size Sizes[] = {{50, 10}, {500, 10}, {5000, 100}};

// Runs what Qt has queued, the button deletions of removed actions included, so that every
// iteration pays for its own clean-up. The allocator keeps small freed blocks aside and merges
// them at the next large allocation, whoever makes it; one large allocation here makes each side
// pay for merging what it freed itself.
void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    void *large = std::malloc(size_t(64) * 1024);
    benchmark::DoNotOptimize(large);
    std::free(large);
}

// Puts `list` (null = separator) on a bare toolbar in place of what it shows, as a host
// without the manager would.
void putOnToolBar(QToolBar *toolBar, const QList<QAction *> &list)
{
    const QList<QAction *> shown = toolBar->actions();
    for (QAction *action : shown) {
        toolBar->removeAction(action);
        if (action->isSeparator())
            delete action;
    }
    for (QAction *action : list) {
        if (action != nullptr)
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
}

// One host of a given size: half of the toolbars are default toolbars, half custom ones; every
// toolbar has two layouts, A and B, that differ in order and separators.
struct Host
{
    explicit Host(Size size)
    {
        for (int i = 0; i < size.actions; ++i) {
            auto *action = new QAction(QStringLiteral("Action %1").arg(i), &window);
            action->setObjectName(QStringLiteral("action_%1").arg(i));
            actions.append(action);
        }
        manager = new ToolBarManager(&window);
        const int perToolBar = size.actions / size.toolBars;
        for (int t = 0; t < size.toolBars; ++t) {
            QList<QAction *> a;
            for (int i = t * perToolBar; i < (t + 1) * perToolBar && i < size.actions; ++i) {
                a.append(actions.at(i));
                if (i % 5 == 4)
                    a.append(nullptr);
            }
            QList<QAction *> b(a.crbegin(), a.crend());
            b.insert(1, nullptr);

            QToolBar *toolBar = nullptr;
            if (t % 2 == 0) {
                toolBar = window.addToolBar(QStringLiteral("Toolbar %1").arg(t));
                toolBar->setObjectName(QStringLiteral("toolbar_%1").arg(t));
                for (QAction *action : a) {
                    if (action != nullptr)
                        toolBar->addAction(action);
                    else
                        toolBar->addSeparator();
                }
                manager->addDefaultToolBar(toolBar, QStringLiteral("Category %1").arg(t % 10));
            } else {
                for (QAction *action : a) {
                    if (action != nullptr)
                        manager->addAction(action, QStringLiteral("Category %1").arg(t % 10));
                }
                toolBar = manager->createToolBar(QStringLiteral("Custom %1").arg(t));
                manager->setToolBar(toolBar, a);
            }
            layoutA.insert(toolBar, a);
            layoutB.insert(toolBar, b);

            // In a main window like the managed ones, so that both pay for its layout.
            QToolBar *bare = bareWindow.addToolBar(QStringLiteral("Bare %1").arg(t));
            putOnToolBar(bare, a);
            bareA.insert(bare, a);
            bareB.insert(bare, b);
        }
        stateA = manager->saveState();
        manager->setToolBars(layoutB);
        stateB = manager->saveState();
        manager->setToolBars(layoutA);
        for (auto it = bareA.cbegin(); it != bareA.cend(); ++it)
            putOnToolBar(it.key(), it.value());
        flushEvents();
    }

    QMainWindow window;
    QMainWindow bareWindow;
    QList<QAction *> actions;
    ToolBarManager *manager = nullptr;
    QMap<QToolBar *, QList<QAction *>> layoutA, layoutB, bareA, bareB;
    QByteArray stateA, stateB;
};

// Built before the first measurement and destroyed before the application object.
std::unique_ptr<Host> hosts[std::size(Sizes)];

Host &host(int index)
{
    return *hosts[index];
}

using Clock = std::chrono::steady_clock;

// Runs the measured step and its floor one after the other in every iteration, so that both
// see the same load on the machine; the iteration time is the measured step's, the floor's
// time and the ratio go into counters.
template <typename Measured, typename Floor>
void measureAgainstFloor(benchmark::State &state, Measured measured, Floor floor)
{
    double measuredTotal = 0;
    double floorTotal = 0;
    bool useB = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        measured(useB);
        flushEvents();
        const auto middle = Clock::now();
        floor(useB);
        flushEvents();
        const auto end = Clock::now();
        const double measuredSeconds = std::chrono::duration<double>(middle - start).count();
        state.SetIterationTime(measuredSeconds);
        measuredTotal += measuredSeconds;
        floorTotal += std::chrono::duration<double>(end - middle).count();
        useB = !useB;
    }
    // Leave both sides in layout A for the next case.
    if (!useB) {
        measured(false);
        floor(false);
        flushEvents();
    }
    state.counters["floor_us"] = floorTotal * 1e6 / double(state.iterations());
    state.counters["ratio"] = measuredTotal / floorTotal;
}

void putBare(Host &h, bool useB)
{
    const auto &layout = useB ? h.bareB : h.bareA;
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        putOnToolBar(it.key(), it.value());
}

void restoreState(benchmark::State &state, int index)
{
    Host &h = host(index);
    measureAgainstFloor(
        state,
        [&](bool useB) {
            if (!h.manager->restoreState(useB ? h.stateB : h.stateA))
                state.SkipWithError("restoreState failed");
        },
        [&](bool useB) {
            benchmark::DoNotOptimize(ToolBarFloors::parseState(useB ? h.stateB : h.stateA));
            putBare(h, useB);
        });
}

void setToolBar(benchmark::State &state, int index)
{
    Host &h = host(index);
    measureAgainstFloor(
        state,
        [&](bool useB) {
            const auto &layout = useB ? h.layoutB : h.layoutA;
            for (auto it = layout.cbegin(); it != layout.cend(); ++it)
                h.manager->setToolBar(it.key(), it.value());
        },
        [&](bool useB) { putBare(h, useB); });
}

// Writes the same keys with a bare QDataStream.
QByteArray saveBare(Host &h)
{
    QByteArray array;
    QDataStream stream(&array, QIODevice::WriteOnly);
    stream << qint8(-2) << qint32(h.layoutA.size() / 2);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            stream << qint8(-3) << qint32(h.layoutA.size() - h.layoutA.size() / 2);
        for (auto it = h.layoutA.cbegin(); it != h.layoutA.cend(); ++it) {
            const bool isDefault = h.manager->isDefaultToolBar(it.key());
            if (isDefault != (pass == 0))
                continue;
            stream << it.key()->objectName();
            if (!isDefault)
                stream << it.key()->windowTitle();
            stream << qint32(it.value().size());
            for (const QAction *action : it.value())
                stream << (action != nullptr ? action->objectName() : QString());
        }
    }
    return array;
}

void saveState(benchmark::State &state, int index)
{
    Host &h = host(index);
    measureAgainstFloor(
        state, [&](bool) { benchmark::DoNotOptimize(h.manager->saveState()); },
        [&](bool) { benchmark::DoNotOptimize(saveBare(h)); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    struct Case
    {
        const char *name;
        void (*run)(benchmark::State &, int);
    };
    const Case cases[] = {
        {"restoreState", restoreState},
        {"setToolBar", setToolBar},
        {"saveState", saveState},
    };
    const auto nameOf = [](const char *name, int index) {
        return std::string(name) + '/' + std::to_string(Sizes[index].actions) + "_actions/" +
               std::to_string(Sizes[index].toolBars) + "_toolbars";
    };
    for (const Case &c : cases) {
        for (int i = 0; i < int(std::size(Sizes)); ++i) {
            benchmark::RegisterBenchmark(nameOf(c.name, i).c_str(), c.run, i)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }

    benchmark::Initialize(&argc, argv);
    for (int i = 0; i < int(std::size(Sizes)); ++i)
        hosts[i] = std::make_unique<Host>(Sizes[i]);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto &h : hosts)
        h.reset();

    std::printf("\n%-14s %8s %12s %12s %8s %8s %13s\n", "case", "actions", "time (us)",
                "floor (us)", "ratio", "growth", "floor growth");
    for (const Case &c : cases) {
        double previous = 0;
        double previousFloor = 0;
        for (int i = 0; i < int(std::size(Sizes)); ++i) {
            const std::string name = nameOf(c.name, i);
            if (!reporter.has(name))
                continue;
            const double time = reporter.time(name);
            const double floor = reporter.counter(name, "floor_us");
            std::printf("%-14s %8d %12.1f %12.1f %7.2fx", c.name, Sizes[i].actions, time, floor,
                        reporter.counter(name, "ratio"));
            if (previous > 0)
                std::printf(" %7.1fx %12.1fx", time / previous, floor / previousFloor);
            std::printf("\n");
            previous = time;
            previousFloor = floor;
        }
    }
    std::printf("\nratio: time over the floor measured in the same iterations; growth: time over "
                "the time at a tenth of the actions.\nTargets: restoreState and setToolBar "
                "within 1.5x of the floor, growth at most 1.2x the floor's growth (bare toolbars "
                "holding ten times as many buttons each grow faster than tenfold).\n");
    std::fflush(stdout);
    return 0;
}
