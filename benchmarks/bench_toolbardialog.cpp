// The "Customize Toolbars" dialog on a large manager: filling a shown dialog and Apply with no
// change, each beside its floor measured in the same run.
//
// Fill floor: the same tree, toolbar list and action list entries built directly in bare
// QTreeWidget/QListWidget views that are shown. Apply floor: the manager calls Apply cannot avoid
// (setToolBar with each toolbar's own list, and setting its title).

#include "ratioreporter.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using KIV::Common::Widgets::ToolbarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolbarManager::ToolBarManager;

namespace {

constexpr int categoryCount = 50;
constexpr int toolBarCount = 100;

// A host with `actionCount` actions in 50 categories and 100 default toolbars sharing them out,
// a separator after every tenth action.
struct Host
{
    QMainWindow window;
    ToolBarManager *manager = new ToolBarManager(&window);
    QIcon icon;

    explicit Host(int actionCount)
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkCyan);
        icon = QIcon(pixmap);
        const int perToolBar = actionCount / toolBarCount;
        for (int t = 0; t < toolBarCount; ++t) {
            auto *toolBar = window.addToolBar(QStringLiteral("Toolbar %1").arg(t));
            toolBar->setObjectName(QStringLiteral("toolBar%1").arg(t));
            for (int i = 0; i < perToolBar; ++i) {
                const int n = t * perToolBar + i;
                auto *action = new QAction(icon, QStringLiteral("Action &%1").arg(n), &window);
                action->setObjectName(QStringLiteral("action%1").arg(n));
                manager->addAction(action, QStringLiteral("Category %1").arg(n % categoryCount));
                toolBar->addAction(action);
                if (i % 10 == 9)
                    toolBar->addSeparator();
            }
            manager->addDefaultToolBar(toolBar, QStringLiteral("Unused"));
        }
    }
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

void BM_FillFloor(benchmark::State &state)
{
    Host &h = host(int(state.range(0)));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tree = new QTreeWidget;
    auto *toolBars = new QListWidget;
    auto *actions = new QListWidget;
    layout->addWidget(tree);
    layout->addWidget(toolBars);
    layout->addWidget(actions);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(false);
    tree->setHeaderHidden(true);
    window.resize(463, 337);
    window.show();
    QApplication::processEvents();
    const Qt::Alignment alignment =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextShowMnemonic);

    for (auto _ : state) {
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
    for (auto _ : state)
        apply->click();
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

// Five repetitions each; the ratios use the medians, as the machine may be shared.
#define SIZES                                                                                      \
    ->Arg(1000)->Arg(2000)->Arg(5000)->Complexity()->Repetitions(5)->ReportAggregatesOnly(true)
BENCHMARK(BM_FillFloor) SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDialog) SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyFloor) SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyNoChange) SIZES->Unit(benchmark::kMicrosecond);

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
    hosts().clear();
    benchmark::Shutdown();
    return 0;
}
