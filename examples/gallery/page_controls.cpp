// "Controls": the completing line edit, the tabbed MDI area, the focus tree with a clickable
// context menu, the floating-point scroll bar, the sorted combo box and the file dialogs.

#include "gallerypage.h"

#include <controls/general/advancedlineedit.h>
#include <controls/general/clickablemenu.h>
#include <controls/general/focustreeview.h>
#include <controls/general/infinitescrollbar.h>
#include <controls/general/mdiarea.h>
#include <controls/general/sortablecombobox.h>
#include <dialogs/filedialog.h>

#include <QCheckBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <memory>

using namespace KIV::Common::Widgets::Controls;
using KIV::Common::IO::DialogOption;
using KIV::Common::Widgets::Dialogs::FileDialog;
using KIV::Common::Widgets::Dialogs::IGuiFileDialog;

namespace {

// Two edits share one completer, which belongs to the box and so lives as long as both. Matching
// ignores case: typing "de" fits both "Delta" and "delta", and "kil" fits "kilogram" and
// "kilometre".
QGroupBox *lineEditBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("AdvancedLineEdit"), parent);
    auto *form = new QFormLayout(box);
    // The wide edit grows with the form, while the narrow one keeps the fixed width of 100 pixels
    // given below.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const QStringList words = {
        QStringLiteral("alpha"),     QStringLiteral("alphabet"), QStringLiteral("beta"),
        QStringLiteral("carbon"),    QStringLiteral("Delta"),    QStringLiteral("delta"),
        QStringLiteral("epsilon"),   QStringLiteral("gamma"),    QStringLiteral("kilogram"),
        QStringLiteral("kilometre"), QStringLiteral("lambda"),   QStringLiteral("omega")};
    auto *completer = new QCompleter(words, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);

    auto *wide = new AdvancedLineEdit(box);
    wide->setPlaceholderText(QStringLiteral("Type \"one kil\", then pick"));
    wide->setMinimumWidth(220);
    wide->setWordCompleter(completer);
    auto *narrow = new AdvancedLineEdit(box);
    narrow->setFixedWidth(100);
    narrow->setPlaceholderText(QStringLiteral("Ctrl+E"));
    narrow->setWordCompleter(completer);
    auto *focus = new QLabel(QStringLiteral("Focus: none"), box);
    for (AdvancedLineEdit *edit : {wide, narrow}) {
        const QString name = edit == wide ? QStringLiteral("wide") : QStringLiteral("narrow");
        // The label is the context object, so the connection ends with it. The name is captured by
        // value because the loop's variable is gone by the time the signal arrives.
        QObject::connect(edit, &AdvancedLineEdit::focusIn, focus,
                         [focus, name]() { focus->setText(QStringLiteral("Focus: ") + name); });
    }
    form->addRow(QStringLiteral("Words:"), wide);
    form->addRow(QStringLiteral("Narrow, same completer:"), narrow);
    form->addRow(focus);
    return box;
}

QGroupBox *mdiBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("MdiArea (right-click a tab)"), parent);
    auto *layout = new QVBoxLayout(box);
    auto *area = new MdiArea(box);
    // Captures the area's pointer by value, since the button's handler keeps a copy of this lambda
    // long after mdiBox has returned.
    auto addDocument = [area](const QString &title) {
        auto *text = new QPlainTextEdit(title + QStringLiteral(": some text."));
        // Tab goes on to the next control, out of the document.
        text->setTabChangesFocus(true);
        text->setWindowTitle(title);
        QMdiSubWindow *window = area->addTabbedSubWindow(text);
        window->show();
        return window;
    };
    addDocument(QStringLiteral("Report"));
    addDocument(QStringLiteral("Notes"));
    QMdiSubWindow *plan = addDocument(QStringLiteral("Plan"));
    area->setTabText(plan, QStringLiteral("Plan (renamed tab)"));
    area->setActiveSubWindow(plan);
    area->setMinimumHeight(140);

    auto *add = new QPushButton(QStringLiteral("New document"), box);
    // The handler shares ownership of the count, which therefore lives as long as the connection.
    // A plain int captured by value could not be changed in a lambda that isn't mutable. It is
    // raised before use, so the first click adds "Document 1".
    auto counter = std::make_shared<int>(0);
    QObject::connect(add, &QPushButton::clicked, area, [addDocument, counter]() {
        addDocument(QStringLiteral("Document ") + QString::number(++*counter));
    });
    layout->addWidget(area);
    layout->addWidget(add, 0, Qt::AlignLeft);
    return box;
}

// Shows a tree of three shelves with three books each, and a label that reports the last thing
// that happened to it: focus gained or lost, a new selection or a menu click. Each handler
// overwrites the text of the one before.
QGroupBox *treeBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("FocusTreeView and ClickableMenu"), parent);
    auto *layout = new QVBoxLayout(box);
    auto *tree = new FocusTreeView(box);
    // setModel does not take ownership, so the tree is made the model's parent and deletes it. The
    // items in turn belong to the model once appendRow has taken them.
    auto *model = new QStandardItemModel(tree);
    model->setHorizontalHeaderLabels({QStringLiteral("Library")});
    for (const char *shelf : {"Fiction", "Science", "History"}) {
        auto *item = new QStandardItem(QString::fromLatin1(shelf));
        for (int i = 1; i <= 3; ++i)
            item->appendRow(new QStandardItem(QString::fromLatin1(shelf) +
                                              QStringLiteral(" book ") + QString::number(i)));
        model->appendRow(item);
    }
    tree->setModel(model);
    tree->expandAll();
    // An item view takes no name from a label: the host names it.
    tree->setAccessibleName(QStringLiteral("Library shelves"));
    auto *status = new QLabel(QStringLiteral("Right-click the tree."), box);
    status->setWordWrap(true);

    QObject::connect(tree, &FocusTreeView::focusIn, status,
                     [status]() { status->setText(QStringLiteral("Tree has focus.")); });
    QObject::connect(tree, &FocusTreeView::focusOut, status,
                     [status]() { status->setText(QStringLiteral("Tree lost focus.")); });
    QObject::connect(tree, &FocusTreeView::itemSelectionChanged, status, [tree, status]() {
        // Asked for on each signal rather than kept, because the tree gets its selection model for
        // these rows only with setModel. With several rows selected, just the first in the list is
        // named.
        const QModelIndexList rows = tree->selectionModel()->selectedRows();
        status->setText(rows.isEmpty()
                            ? QStringLiteral("Nothing selected.")
                            : QStringLiteral("Selected: ") + rows.first().data().toString());
    });
    QObject::connect(
        tree, &FocusTreeView::createRightClickMenu, tree, [tree, status](QContextMenuEvent *event) {
            // A click beside or below the rows gives an invalid index, and the menu then offers
            // "Open empty space" instead of an item's name.
            const QModelIndex index = tree->indexAt(event->pos());
            const QString on =
                index.isValid() ? index.data().toString() : QStringLiteral("empty space");
            // Lives on the stack: exec returns only once the menu has closed, and the submenu, the
            // actions and the connection below go with it at the end of the handler.
            ClickableMenu menu(QStringLiteral("Tree"), tree);
            QAction *open = menu.addAction(QStringLiteral("Open ") + on);
            open->setToolTip(QStringLiteral("Opens what was right-clicked"));
            QMenu *move = menu.addMenu(QStringLiteral("Move to"));
            for (const char *shelf : {"Fiction", "Science", "History"})
                move->addAction(QString::fromLatin1(shelf));
            // QMenu also emits triggered for the actions of its submenus, so this one connection
            // covers both levels: picking Science under "Move to" shows "Clicked: Science".
            QObject::connect(&menu, &QMenu::triggered, status, [status](QAction *action) {
                status->setText(QStringLiteral("Clicked: ") + action->text());
            });
            menu.exec(event->globalPos());
            event->accept();
        });
    layout->addWidget(tree);
    layout->addWidget(status);
    return box;
}

// Drives one scroll bar from three sides: dragging, keyboard or arrow steps, and two spin boxes.
// Each path changes the bar first and then calls refresh, which reads the bar again. Nothing
// writes back to the spin boxes, so they keep the last number entered there while the label
// follows the bar.
QGroupBox *scrollBarBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("InfiniteScrollBar"), parent);
    auto *form = new QFormLayout(box);
    auto *bar = new InfiniteScrollBar(box);
    bar->setOrientation(Qt::Horizontal);
    // Scroll bars take no focus by default; this one is a control of its own.
    bar->setFocusPolicy(Qt::StrongFocus);
    // The bounds are set before the value, so that 1.25 already lies inside the range, 3.75 above
    // the minimum in a span of 10.
    bar->setMinimumF(-2.5);
    bar->setMaximumF(7.5);
    bar->setValueF(1.25);
    auto *shown = new QLabel(box);
    // Reads all four numbers from the bar itself, so the label shows what the bar made of an input
    // and not what was typed. The one arg call fills the four places together. The lambda is
    // copied into each handler, hence the pointers captured by value.
    auto refresh = [bar, shown]() {
        shown->setText(QStringLiteral("value %1 in %2 .. %3 (slider %4)")
                           .arg(QString::number(bar->valueF()), QString::number(bar->minimumF()),
                                QString::number(bar->maximumF()),
                                QString::number(bar->sliderPosition())));
    };
    // The position being dragged has to be taken over before the refresh, or the label would still
    // show the value from before the move.
    QObject::connect(bar, &QScrollBar::sliderMoved, shown, [bar, refresh]() {
        bar->takeSliderPosition();
        refresh();
    });
    // A step from the keyboard or the arrows moves the value itself.
    QObject::connect(bar, &QScrollBar::valueChanged, shown, refresh);
    auto *maximum = new QDoubleSpinBox(box);
    maximum->setRange(-1000, 1000);
    // Set before the connection is made, so that copying the bar's maximum here does not send it
    // back to the bar. The value box below is set up in the same order.
    maximum->setValue(bar->maximumF());
    QObject::connect(maximum, QOverload<double>::of(&QDoubleSpinBox::valueChanged), bar,
                     [bar, refresh](double m) {
                         bar->setMaximumF(m); // only grows
                         refresh();
                     });
    auto *value = new QDoubleSpinBox(box);
    // Wider than the bar's own range on purpose of trying values beyond its bounds; the label then
    // tells where the bar ended up.
    value->setRange(-1000, 1000);
    value->setValue(bar->valueF());
    QObject::connect(value, QOverload<double>::of(&QDoubleSpinBox::valueChanged), bar,
                     [bar, refresh](double v) {
                         bar->setValueF(v);
                         refresh();
                     });
    // The bar got its values before any handler was connected, so the label is still empty and
    // needs this first call.
    refresh();
    // The label names the scroll bar (its buddy) for a screen reader as well.
    form->addRow(QStringLiteral("Position:"), bar);
    form->addRow(shown);
    form->addRow(QStringLiteral("Grow maximum:"), maximum);
    form->addRow(QStringLiteral("Set value:"), value);
    return box;
}

// Shows a combo box that starts with four fruits, given here out of order, and takes new entries
// from the line below it.
QGroupBox *comboBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("SortableComboBox"), parent);
    auto *layout = new QGridLayout(box);
    auto *combo = new SortableComboBox(box);
    QStringList fruit{QStringLiteral("pear"), QStringLiteral("apple"), QStringLiteral("plum"),
                      QStringLiteral("cherry")};
    combo->addAndSortItems(fruit);
    combo->selectItem(QStringLiteral("apple"));
    auto *entry = new QLineEdit(box);
    entry->setPlaceholderText(QStringLiteral("New entry"));
    auto *add = new QPushButton(QStringLiteral("Add"), box);
    // Shared by the button and the Enter key, so both act alike. Empty text adds nothing. The
    // field is cleared last, because its text is what gets added.
    auto addEntry = [combo, entry]() {
        if (entry->text().isEmpty())
            return;
        combo->addAndSelectItem(entry->text());
        entry->clear();
    };
    QObject::connect(add, &QPushButton::clicked, combo, addEntry);
    QObject::connect(entry, &QLineEdit::returnPressed, combo, addEntry);
    layout->addWidget(combo, 0, 0, 1, 2);
    layout->addWidget(entry, 1, 0);
    layout->addWidget(add, 1, 1);
    return box;
}

// Offers four buttons, one for each kind of file dialog, which all report through the same label.
// The handlers each hold a share of the service, so it outlives this function and goes when the
// last of them is destroyed with its button.
QGroupBox *fileDialogBox(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("FileDialog"), parent);
    auto *layout = new QGridLayout(box);
    auto *result = new QLabel(QStringLiteral("Nothing chosen yet."), box);
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *qtDialog = new QCheckBox(QStringLiteral("Qt's own dialog (save, directory)"), box);
    qtDialog->setChecked(true);

    // Held as the interface, the way a host hands the service around.
    auto service = std::make_shared<FileDialog>();
    const QString filters = QStringLiteral("Text files (*.txt);;Images (*.png *.jpg);;All (*)");
    // Called at each click, so the check box counts as it stands at that moment. Only the save and
    // directory handlers use it; the two open handlers pass NoDialogOption whatever the box says.
    auto options = [qtDialog]() {
        return qtDialog->isChecked() ? KIV::Common::IO::DontUseNativeDialog
                                     : KIV::Common::IO::NoDialogOption;
    };
    // Takes a list for every dialog, with a single name wrapped as a list of one. Cancelling can
    // thus look two ways, as no names at all or as one empty name, and both are shown as
    // "(cancelled)". Two names give "Open many: a.txt, b.txt". The filter line is left out only
    // for a null pointer, so it appears after a cancelled file dialog too.
    auto show = [result](const QString &what, const QStringList &names, const QString *filter) {
        QString text = what + QStringLiteral(": ");
        text += names.isEmpty() || names == QStringList{QString()}
                    ? QStringLiteral("(cancelled)")
                    : names.join(QStringLiteral(", "));
        if (filter)
            text += QStringLiteral("\nFilter: ") + *filter;
        result->setText(text);
    };

    auto *open = new QPushButton(QStringLiteral("Open..."), box);
    QObject::connect(open, &QPushButton::clicked, box, [box, service, filters, show]() {
        IGuiFileDialog &dialogs = *service;
        // Goes in as the starting filter and is read again after the call for the report, so it
        // must be a variable that outlasts the dialog. "Open many" starts with an empty one
        // instead.
        QString filter = QStringLiteral("Text files (*.txt)");
        const QString name =
            dialogs.getOpenFileName(box, QStringLiteral("Open"), QString(), filters, &filter,
                                    KIV::Common::IO::NoDialogOption);
        show(QStringLiteral("Open"), {name}, &filter);
    });
    auto *openMany = new QPushButton(QStringLiteral("Open many..."), box);
    QObject::connect(openMany, &QPushButton::clicked, box, [box, service, filters, show]() {
        IGuiFileDialog &dialogs = *service;
        QString filter;
        const QStringList names =
            dialogs.getOpenFileNames(box, QStringLiteral("Open files"), QString(), filters, &filter,
                                     KIV::Common::IO::NoDialogOption);
        show(QStringLiteral("Open many"), names, &filter);
    });
    auto *save = new QPushButton(QStringLiteral("Save as..."), box);
    QObject::connect(save, &QPushButton::clicked, box, [box, service, filters, show, options]() {
        IGuiFileDialog &dialogs = *service;
        QString filter = QStringLiteral("Text files (*.txt)");
        const QString name = dialogs.getSaveFileName(box, QStringLiteral("Save as"), QString(),
                                                     filters, &filter, options());
        show(QStringLiteral("Save"), {name}, &filter);
    });
    auto *directory = new QPushButton(QStringLiteral("Directory..."), box);
    QObject::connect(directory, &QPushButton::clicked, box, [box, service, show, options]() {
        IGuiFileDialog &dialogs = *service;
        // ShowDirsOnly is added to whatever the check box yields. There is no filter here, so show
        // gets a null pointer.
        const QString name =
            dialogs.getExistingDirectory(box, QStringLiteral("Choose a directory"), QString(),
                                         options() | KIV::Common::IO::ShowDirsOnly);
        show(QStringLiteral("Directory"), {name}, nullptr);
    });
    layout->addWidget(open, 0, 0);
    layout->addWidget(openMany, 0, 1);
    layout->addWidget(save, 0, 2);
    layout->addWidget(directory, 0, 3);
    layout->addWidget(qtDialog, 1, 0, 1, 4);
    layout->addWidget(result, 2, 0, 1, 4);
    return box;
}

// Puts the six boxes in a grid of three rows and two columns. Each box is a child of the page and
// is deleted with it. Qt's default Tab order follows creation, so building the boxes row by row
// makes Tab walk the page in reading order; keep that when moving one.
QWidget *createControlsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    grid->addWidget(lineEditBox(page), 0, 0);
    grid->addWidget(comboBox(page), 0, 1);
    grid->addWidget(mdiBox(page), 1, 0);
    grid->addWidget(treeBox(page), 1, 1);
    grid->addWidget(scrollBarBox(page), 2, 0);
    grid->addWidget(fileDialogBox(page), 2, 1);
    // Spare height goes to the middle row, where the MDI area and the tree can use it; the other
    // rows have no stretch of their own.
    grid->setRowStretch(1, 1);
    return page;
}

} // namespace

// The name is what the page list shows and what showPage looks for without regard to case, so it
// has to differ from other pages' names by more than capitals.
GALLERY_PAGE("Controls", createControlsPage);
