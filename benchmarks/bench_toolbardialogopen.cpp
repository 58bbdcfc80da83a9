// Opening the "Customize Toolbars" dialog as a host does: construct, fill from the manager,
// show, one pass of the event loop, for 50, 1,000 and 5,000 actions on 5, 20 and 100 toolbars
// in 50 categories. The floor, measured in the same iterations: a QDialog built by hand with the
// same views, line edit, seven tool buttons and a button box with the same six buttons, holding
// the same entries (50 expanded categories), shown the same way. Neither side's destruction is
// timed. Prints the ratio at each size.

#include "pairedmeasure.h"
#include "ratioreporter.h"
#include "toolbarfloors.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace {

// Passed to every host and checked again after the timing, where the tree must hold 51 top-level
// items: these 50 and the separator.
constexpr int CategoryCount = 50;

struct Size
{
    int actions;
    int toolBars;
};

// The benchmark argument is an index into this table. Action counts must differ between rows,
// since hosts() uses them as keys.
constexpr Size Sizes[] = {{50, 5}, {1000, 20}, {5000, 100}};

struct Host : ToolBarFloors::DialogHost
{
    explicit Host(Size size)
        : DialogHost(size.actions, size.toolBars, CategoryCount)
    {}
};

// The dialog's parts built by hand, filled with the entries the dialog shows: the separator
// and every category with its actions in the tree, every toolbar in the list (the first one
// current), and the first toolbar's actions.
void openBareDialog(QDialog &dialog, const Host &h)
{
    // Giving the layout the dialog as parent installs it there, so the widgets created below
    // without a parent become the dialog's children when added and are deleted with it.
    auto *layout = new QGridLayout(&dialog);
    auto *filter = new QLineEdit;
    filter->setPlaceholderText(QStringLiteral("Filter actions"));
    auto *tree = new QTreeWidget;
    tree->setColumnCount(1);
    tree->setRootIsDecorated(false);
    tree->setHeaderHidden(true);
    auto *toolBars = new QListWidget;
    auto *actions = new QListWidget;
    layout->addWidget(filter, 0, 0);
    layout->addWidget(tree, 1, 0, 8, 1);
    layout->addWidget(toolBars, 1, 1, 1, 3);
    layout->addWidget(actions, 2, 2, 7, 1);
    // A null entry means a button with text only, here "Rename".
    static const char *const icons[] = {"create", "delete", nullptr, "up", "remove", "add", "down"};
    static const char *const texts[] = {"New", "Remove", "Rename", "Up", "<-", "->", "Down"};
    for (int b = 0; b < 7; ++b) {
        auto *button = new QToolButton;
        button->setText(QString::fromLatin1(texts[b]));
        if (icons[b] != nullptr)
            button->setIcon(QIcon(QStringLiteral(":/toolbarmanager/") + QLatin1String(icons[b])));
        // The first three buttons go beside the filter, in row 0 and columns 1 to 3. The other
        // four go in column 1 between the tree and the action list: b = 3 lands in row 5, b = 6 in
        // row 8.
        if (b < 3)
            layout->addWidget(button, 0, 1 + b);
        else
            layout->addWidget(button, 2 + b, 1);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Ok | QDialogButtonBox::RestoreDefaults);
    buttons->addButton(QStringLiteral("&Export..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Import..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons, 9, 0, 1, 4);

    // TextShowMnemonic is a text flag, not an alignment, so it needs the cast to travel in the
    // same integer under TextAlignmentRole.
    const Qt::Alignment alignment =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextShowMnemonic);
    auto *separator = new QTreeWidgetItem(tree, QStringList(QStringLiteral("<SEPARATOR>")));
    tree->setCurrentItem(separator);
    for (const QString &category : h.manager->categories()) {
        // The category gets its children before it joins the tree, so the view sees one insertion
        // per category instead of one per action.
        auto *top = new QTreeWidgetItem(QStringList(category));
        for (QAction *action : h.manager->categoryActions(category)) {
            auto *child = new QTreeWidgetItem(top, QStringList(action->text()));
            child->setIcon(0, action->icon());
            child->setData(0, Qt::TextAlignmentRole, int(alignment));
            child->setFlags(child->flags() | Qt::ItemIsDragEnabled);
        }
        tree->addTopLevelItem(top);
        // Has to follow addTopLevelItem(): expanding an item that belongs to no tree has no
        // effect.
        top->setExpanded(true);
    }
    bool first = true;
    for (QToolBar *toolBar : h.manager->getToolBars()) {
        auto *entry = new QListWidgetItem(toolBar->windowTitle(), toolBars);
        entry->setForeground(QBrush(Qt::darkGreen));
        // Later toolbars add only their list entry; the action list shows the first toolbar alone.
        if (!first)
            continue;
        toolBars->setCurrentItem(entry);
        for (QAction *action : toolBar->actions()) {
            auto *item = new QListWidgetItem;
            if (action->isSeparator()) {
                item->setText(QStringLiteral("<SEPARATOR>"));
            } else {
                item->setText(action->text());
                item->setIcon(action->icon());
                item->setData(Qt::TextAlignmentRole, int(alignment));
            }
            actions->addItem(item);
        }
        actions->setCurrentRow(0);
        first = false;
    }
    // Sorted once, after the last entry; the current item stays current even if its row changes.
    toolBars->sortItems(Qt::AscendingOrder);
    dialog.setWindowTitle(QStringLiteral("Customize Toolbars"));
    dialog.show();
    // Delivers the events that show() queued, so their cost counts in the floor as it does in the
    // dialog's step.
    QCoreApplication::processEvents();
}

// Hosts built so far, keyed by action count. The map is static and would outlive the application
// object, so main() empties it while that object still exists.
std::map<int, std::unique_ptr<Host>> &hosts()
{
    static std::map<int, std::unique_ptr<Host>> made;
    return made;
}

void BM_OpenDialog(benchmark::State &state)
{
    const Size size = Sizes[state.range(0)];
    // The first access inserts a null pointer; the host built then serves all later repetitions
    // and stays outside the timed steps.
    auto &slot = hosts()[size.actions];
    if (!slot)
        slot = std::make_unique<Host>(size);
    Host &h = *slot;
    // Both pointers live outside the steps, so destruction waits for the next untimed preparation.
    // Declared after the host is fetched, they are also gone before its window, their parent.
    std::unique_ptr<ToolBarDialog> dialog;
    std::unique_ptr<QDialog> bare;
    PairedMeasure::measure(
        state,
        [&](bool measured) {
            // Closes only the side about to run. From the second iteration on, each side therefore
            // opens while the other's dialog from its latest step still exists.
            if (measured)
                dialog.reset();
            else
                bare.reset();
            // processEvents() does not handle deferred deletions, so they are sent explicitly
            // here, before the clock starts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&]() {
            dialog = std::make_unique<ToolBarDialog>(&h.window);
            dialog->setToolBarManager(h.manager);
            dialog->show();
            QCoreApplication::processEvents();
        },
        [&]() {
            bare = std::make_unique<QDialog>(&h.window);
            openBareDialog(*bare, h);
        });
    // The dialog from the last iteration is still open, which allows a check that it was really
    // filled.
    const auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("actionsTreeWidget"));
    if (tree == nullptr || tree->topLevelItemCount() != CategoryCount + 1)
        state.SkipWithError("the dialog does not show the categories");
    state.counters["actions"] = size.actions;
}

// Registers arguments 0 to 2, which give the names "BM_OpenDialog/0" to "BM_OpenDialog/2" that
// main() looks up.
BENCHMARK(BM_OpenDialog)
    ->DenseRange(0, int(std::size(Sizes)) - 1)
    ->Apply(PairedMeasure::paired)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return PairedMeasure::run(argc, argv, [](const RatioReporter &reporter) {
        std::printf("\n%-8s %9s %14s %12s %8s\n", "actions", "toolbars", "dialog (ms)",
                    "floor (ms)", "ratio");
        for (int i = 0; i < int(std::size(Sizes)); ++i) {
            const std::string name = "BM_OpenDialog/" + std::to_string(i);
            // A case left out by a benchmark filter has no figures and gets no row.
            if (!reporter.has(name))
                continue;
            std::printf("%-8d %9d %14.3f %12.3f %7.2fx\n", Sizes[i].actions, Sizes[i].toolBars,
                        reporter.time(name), reporter.counter(name, "floor_us") / 1000.0,
                        reporter.counter(name, "ratio"));
        }
        std::printf("(medians of the repetitions; goal at most 1.3x at every size)\n");
        // Must happen inside this callback, which runs while the application object is alive,
        // because the hosts own widgets.
        hosts().clear();
    });
}
