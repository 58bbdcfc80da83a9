// The "Customize Toolbars" dialog on a large manager: filling a shown dialog, Apply with no
// change, one keystroke in the filter and a drop onto the toolbar's list, each beside its floor
// measured in the same run.
//
// Fill floor: the same tree, toolbar list and action list entries built directly in bare
// QTreeWidget/QListWidget views that are shown. Apply floor: the manager calls Apply cannot avoid
// (setToolBar with each toolbar's own list, and setting its title). Filter floor: hiding and
// showing the same entries and categories of a bare shown QTreeWidget, known in advance. Drop
// floor: inserting the same entry into a bare shown QListWidget and taking it out again.

#include "ratioreporter.h"
#include "toolbarfloors.h"
#include "toolbarmanager/toolbaredits.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarEdits;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace {

constexpr int categoryCount = 50;
constexpr int toolBarCount = 100;

// A host with `actionCount` actions in 50 categories and 100 default toolbars sharing them out,
// a separator after every tenth action.
struct Host : ToolBarFloors::DialogHost
{
    explicit Host(int actionCount)
        : DialogHost(actionCount, toolBarCount, categoryCount)
    {}
};

std::map<int, std::unique_ptr<Host>> &hosts()
{
    static std::map<int, std::unique_ptr<Host>> made;
    return made;
}

Host &host(int actionCount)
{
    auto &slot = hosts()[actionCount];
    if (!slot)
        slot = std::make_unique<Host>(actionCount);
    return *slot;
}

void BM_FillDialog(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    ToolBarDialog dialog(&h.window);
    dialog.setToolBarManager(h.manager);
    dialog.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // Clears, then fills from the manager, as a visible dialog does on a change of manager.
        dialog.setToolBarManager(nullptr);
        dialog.setToolBarManager(h.manager);
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}

// The dialog's three views as bare QTreeWidget/QListWidget views in a shown window, filled with
// the same entries as the dialog makes.
struct BareFill
{
    QWidget window;
    QTreeWidget *tree = new QTreeWidget;
    QListWidget *toolBars = new QListWidget;
    QListWidget *actions = new QListWidget;

    BareFill()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tree);
        layout->addWidget(toolBars);
        layout->addWidget(actions);
        tree->setColumnCount(1);
        tree->setRootIsDecorated(false);
        tree->setHeaderHidden(true);
        window.resize(463, 337);
        window.show();
        QApplication::processEvents();
    }

    void fill(const Host &h)
    {
        const Qt::Alignment alignment =
            Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextShowMnemonic);
        tree->clear();
        toolBars->clear();
        actions->clear();
        auto *separator = new QTreeWidgetItem(tree, QStringList(QStringLiteral("<SEPARATOR>")));
        tree->setCurrentItem(separator);
        for (const QString &category : h.manager->categories()) {
            auto *top = new QTreeWidgetItem(tree, QStringList(category));
            for (QAction *action : h.manager->categoryActions(category)) {
                auto *child = new QTreeWidgetItem(top, QStringList(action->text()));
                child->setIcon(0, action->icon());
                child->setData(0, Qt::TextAlignmentRole, int(alignment));
                child->setFlags(child->flags() | Qt::ItemIsDragEnabled);
            }
            top->setExpanded(true);
        }
        const QMap<QToolBar *, QList<QAction *>> lists = h.manager->toolBarsActions();
        bool first = true;
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            auto *entry = new QListWidgetItem(it.key()->windowTitle(), toolBars);
            if (first) {
                toolBars->setCurrentItem(entry);
                for (QAction *action : it.value()) {
                    auto *item = new QListWidgetItem;
                    if (action) {
                        item->setText(action->text());
                        item->setIcon(action->icon());
                        item->setData(Qt::TextAlignmentRole, int(alignment));
                    } else {
                        item->setText(QStringLiteral("<SEPARATOR>"));
                    }
                    actions->addItem(item);
                }
                actions->setCurrentRow(0);
                first = false;
            }
            entry->setForeground(QBrush(Qt::darkGreen));
        }
        toolBars->sortItems(Qt::AscendingOrder);
        QApplication::processEvents();
    }
};

void BM_FillFloor(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    BareFill bare;
    for (auto _ : state)
        bare.fill(h);
    state.SetComplexityN(state.range(0));
}

void BM_ApplyNoChange(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    ToolBarDialog dialog(&h.window);
    dialog.setToolBarManager(h.manager);
    dialog.show();
    QApplication::processEvents();
    QAbstractButton *apply = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                 ->button(QDialogButtonBox::Apply);
    // Apply is disabled while nothing differs; what it and OK run is the working copy's apply,
    // measured on a copy of the same manager.
    if (apply->isEnabled())
        state.SkipWithError("Apply enabled with nothing to apply");
    ToolBarEdits edits(h.manager);
    for (auto _ : state)
        edits.apply();
    state.SetComplexityN(state.range(0));
}

void BM_ApplyFloor(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    for (auto _ : state) {
        const QMap<QToolBar *, QList<QAction *>> lists = h.manager->toolBarsActions();
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            h.manager->setToolBar(it.key(), it.value());
            it.key()->setWindowTitle(it.key()->windowTitle());
        }
    }
    state.SetComplexityN(state.range(0));
}

// The cases below run the measured step and its floor one after the other in every iteration,
// so that both meet the same load on a shared machine; the iteration time is the measured
// step's, the floor's time and the ratio go into counters, and each repetition's ratio into
// pairedRatios() for the summary.
std::map<std::string, std::vector<double>> &pairedRatios()
{
    static std::map<std::string, std::vector<double>> ratios;
    return ratios;
}

template <typename Measured, typename Floor>
void measurePaired(benchmark::State &state, const char *name, Measured measured, Floor floor)
{
    using Clock = std::chrono::steady_clock;
    double measuredTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        measured();
        const auto middle = Clock::now();
        floor();
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(middle - start).count();
        state.SetIterationTime(seconds);
        measuredTotal += seconds;
        floorTotal += std::chrono::duration<double>(end - middle).count();
    }
    if (floorTotal <= 0)
        return;
    state.counters["floor_us"] = floorTotal * 1e6 / double(state.iterations());
    state.counters["ratio"] = measuredTotal / floorTotal;
    pairedRatios()[std::string(name) + ", " + std::to_string(state.range(0)) + " actions"]
        .push_back(measuredTotal / floorTotal);
}

void printPairedRatios()
{
    std::printf("\nMeasured in pairs (median ratio of the repetitions):\n");
    for (auto &[name, ratios] : pairedRatios()) {
        std::sort(ratios.begin(), ratios.end());
        std::printf("%s: ratio %.2f (%.2f to %.2f)\n", name.c_str(), ratios[ratios.size() / 2],
                    ratios.front(), ratios.back());
    }
    std::printf("Targets: fill within 1.5x, one filter keystroke within 2x; the drop case (two "
                "drops against one bare insertion and removal) has none.\n");
}

void BM_FillPaired(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    ToolBarDialog dialog(&h.window);
    dialog.setToolBarManager(h.manager);
    dialog.show();
    BareFill bare;
    QApplication::processEvents();
    measurePaired(
        state, "Fill a shown dialog",
        [&]() {
            dialog.setToolBarManager(nullptr);
            dialog.setToolBarManager(h.manager);
            QApplication::processEvents();
        },
        [&]() { bare.fill(h); });
    state.SetComplexityN(state.range(0));
}

// The filter: typing the second digit of "Action 12" and taking it back, one keystroke per
// iteration; about a thousand entries and a few categories change each time.
const QString FilterShort = QStringLiteral("Action 1");
const QString FilterLong = QStringLiteral("Action 12");

// Whether the dialog's filter shows an entry: its text, mnemonics left out, holds every word.
bool shownBy(const QString &text, const QString &filter)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    for (const QString &word : filter.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!plain.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// A bare shown tree with the dialog's categories and actions, and for each of the two filters
// which entries and categories show, so that a keystroke costs only the hiding and showing.
struct BareFilter
{
    struct Category
    {
        QTreeWidgetItem *entry;
        std::vector<QTreeWidgetItem *> children;
        std::vector<bool> shortShows, longShows;
        bool shortShown = false, longShown = false;
    };

    QWidget window;
    QTreeWidget *tree = new QTreeWidget;
    std::vector<Category> categories;

    explicit BareFilter(const Host &h)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tree);
        tree->setColumnCount(1);
        tree->setRootIsDecorated(false);
        tree->setHeaderHidden(true);
        window.resize(463, 337);
        new QTreeWidgetItem(tree, QStringList(QStringLiteral("<SEPARATOR>")));
        for (const QString &name : h.manager->categories()) {
            Category category{new QTreeWidgetItem(tree, QStringList(name)), {}, {}, {}};
            for (QAction *action : h.manager->categoryActions(name)) {
                auto *child = new QTreeWidgetItem(category.entry, QStringList(action->text()));
                child->setIcon(0, action->icon());
                category.children.push_back(child);
                category.shortShows.push_back(shownBy(action->text(), FilterShort));
                category.longShows.push_back(shownBy(action->text(), FilterLong));
                category.shortShown = category.shortShown || category.shortShows.back();
                category.longShown = category.longShown || category.longShows.back();
            }
            category.entry->setExpanded(true);
            categories.push_back(std::move(category));
        }
        for (Category &category : categories) {
            for (size_t i = 0; i < category.children.size(); ++i)
                category.children[i]->setHidden(!category.shortShows[i]);
            category.entry->setHidden(!category.shortShown);
        }
        window.show();
        QApplication::processEvents();
    }

    // From the entries the one filter shows to those the other shows.
    void change(bool toLong)
    {
        for (Category &category : categories) {
            const std::vector<bool> &from = toLong ? category.shortShows : category.longShows;
            const std::vector<bool> &to = toLong ? category.longShows : category.shortShows;
            for (size_t i = 0; i < category.children.size(); ++i) {
                if (from[i] != to[i])
                    category.children[i]->setHidden(!to[i]);
            }
            const bool wasShown = toLong ? category.shortShown : category.longShown;
            const bool shown = toLong ? category.longShown : category.shortShown;
            if (wasShown != shown)
                category.entry->setHidden(!shown);
        }
        QApplication::processEvents();
    }
};

void BM_FilterPaired(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    ToolBarDialog dialog(&h.window);
    dialog.setToolBarManager(h.manager);
    dialog.show();
    auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("actionsFilterLineEdit"));
    filter->setText(FilterShort);
    BareFilter bare(h);
    QApplication::processEvents();
    bool longer = true;
    measurePaired(
        state, "One filter keystroke",
        [&]() {
            filter->setText(longer ? FilterLong : FilterShort);
            QApplication::processEvents();
        },
        [&]() {
            bare.change(longer);
            longer = !longer;
        });
    state.SetComplexityN(state.range(0));
}

// An action that the toolbar the dialog shows first does not hold.
QAction *actionOffToolBar(const Host &h)
{
    const QList<QAction *> shown = h.manager->toolBarsActions().first();
    for (QAction *action : h.manager->categoryActions(h.manager->categories().last())) {
        if (!shown.contains(action))
            return action;
    }
    return nullptr;
}

// Drags `data` over `point` of `view`'s viewport and drops it, as Qt delivers a drop.
void dropAt(QAbstractItemView *view, const QPoint &point, const QMimeData *data,
            Qt::DropAction action)
{
    QWidget *viewport = view->viewport();
    QDragEnterEvent enter(point, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(point), action, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

// An action of the tree dropped onto the middle of the current toolbar's list, then dragged off
// it onto the tree again, as a user makes the two drops; the floor puts the same entry into a
// bare shown QListWidget and takes it out again.
void BM_DropPaired(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    ToolBarDialog dialog(&h.window);
    dialog.setToolBarManager(h.manager);
    dialog.show();
    QApplication::processEvents();
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("actionsTreeWidget"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("currentToolbarActionsListWidget"));
    QAction *action = actionOffToolBar(h);
    QTreeWidgetItem *entry =
        tree->findItems(action->text(), Qt::MatchExactly | Qt::MatchRecursive).first();
    QTreeWidgetItem *category = entry->parent();
    const QModelIndex source =
        tree->model()->index(category->indexOfChild(entry), 0,
                             tree->model()->index(tree->indexOfTopLevelItem(category), 0));
    const std::unique_ptr<QMimeData> added(tree->model()->mimeData({source}));
    const int row = list->count() / 2;

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bare = new QListWidget;
    layout->addWidget(bare);
    window.resize(463, 337);
    const QList<QAction *> firstList = h.manager->toolBarsActions().first();
    for (QAction *shown : firstList) {
        auto *item = new QListWidgetItem(shown ? shown->text() : QStringLiteral("<SEPARATOR>"));
        if (shown)
            item->setIcon(shown->icon());
        bare->addItem(item);
    }
    window.show();
    QApplication::processEvents();

    measurePaired(
        state, "Drop on and off a toolbar",
        [&]() {
            const QRect rect = list->visualItemRect(list->item(row));
            dropAt(list, QPoint(rect.center().x(), rect.top() + 1), added.get(), Qt::CopyAction);
            const std::unique_ptr<QMimeData> taken(
                list->model()->mimeData({list->model()->index(row, 0)}));
            dropAt(tree, tree->viewport()->rect().center(), taken.get(), Qt::MoveAction);
            QApplication::processEvents();
        },
        [&]() {
            auto *item = new QListWidgetItem(action->icon(), action->text());
            bare->insertItem(row, item);
            bare->setCurrentItem(item);
            delete bare->takeItem(row);
            bare->setCurrentRow(row);
            QApplication::processEvents();
        });
    if (list->count() != h.manager->toolBarsActions().first().size())
        state.SkipWithError("the drops changed the list");
    state.SetComplexityN(state.range(0));
}

// Five repetitions each; the ratios use the medians, as the machine may be shared.
#define SIZES                                                                                      \
    ->Arg(1000)->Arg(2000)->Arg(5000)->Complexity()->Repetitions(5)->ReportAggregatesOnly(true)
BENCHMARK(BM_FillFloor) SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDialog) SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyFloor) SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyNoChange) SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillPaired) SIZES->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterPaired) SIZES->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropPaired) SIZES->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each size's time over the floor's, both medians.
void printRatio(const RatioReporter &reporter, const char *what, const char *measured,
                const char *floor)
{
    for (const char *size : {"1000", "2000", "5000"}) {
        const std::string m = std::string(measured) + "/" + size;
        const std::string f = std::string(floor) + "/" + size;
        if (reporter.has(m) && reporter.time(f) > 0)
            std::printf("%s, %s actions: %.3f %s against %.3f %s, ratio %.2f\n", what, size,
                        reporter.time(m), reporter.unit(m), reporter.time(f), reporter.unit(f),
                        reporter.time(m) / reporter.time(f));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTarget: within 1.5x of the floor, linear in the number of actions.\n");
    printRatio(reporter, "Fill a shown dialog", "BM_FillDialog", "BM_FillFloor");
    printRatio(reporter, "Apply with no change", "BM_ApplyNoChange", "BM_ApplyFloor");
    printPairedRatios();
    hosts().clear();
    benchmark::Shutdown();
    return 0;
}
