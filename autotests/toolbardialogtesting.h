#pragma once

// A host window with a manager, and a driver of the "Customize Toolbars" dialog through its
// widgets, for the dialog's tests.

#include "toolbartesting.h"
#include "translationtesting.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

namespace ToolBarDialogTesting {

// What a dialog shown without a manager reports.
inline constexpr const char *NoManagerMessage =
    "ToolBarDialog: shown without a ToolBarManager; there is nothing to customize";

// A host window: actions in three categories, two default toolbars, one widget action.
struct Host
{
    std::unique_ptr<QMainWindow> window;
    ToolBarManager *manager = nullptr;
    QToolBar *file = nullptr;
    QToolBar *edit = nullptr;
    QWidgetAction *zoom = nullptr;

    QAction *action(const QString &name) const { return TestUtil::actionNamed(window.get(), name); }
};

inline std::unique_ptr<Host> makeHost()
{
    auto host = std::make_unique<Host>();
    host->window = TestUtil::mainWindowWithActions({QStringLiteral("New"), QStringLiteral("Open"),
                                                    QStringLiteral("Save"), QStringLiteral("Cut"),
                                                    QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                    QStringLiteral("Find")});
    QMainWindow *window = host->window.get();
    host->zoom = new QWidgetAction(window);
    host->zoom->setObjectName(QStringLiteral("Zoom"));
    host->zoom->setText(QStringLiteral("Zoom"));
    host->zoom->setDefaultWidget(new QComboBox);

    host->manager = new ToolBarManager(window);
    for (const char *name : {"New", "Open", "Save"})
        host->manager->addAction(host->action(QLatin1String(name)), QStringLiteral("File"));
    for (const char *name : {"Cut", "Copy", "Paste", "Find"})
        host->manager->addAction(host->action(QLatin1String(name)), QStringLiteral("Edit"));
    host->manager->addAction(host->zoom, QStringLiteral("View"));

    host->file = window->addToolBar(QStringLiteral("File"));
    host->file->setObjectName(QStringLiteral("fileToolBar"));
    host->file->addAction(host->action(QStringLiteral("New")));
    host->file->addAction(host->action(QStringLiteral("Open")));
    host->file->addSeparator();
    host->file->addAction(host->action(QStringLiteral("Save")));
    host->edit = window->addToolBar(QStringLiteral("Edit"));
    host->edit->setObjectName(QStringLiteral("editToolBar"));
    host->edit->addAction(host->action(QStringLiteral("Cut")));
    host->edit->addAction(host->action(QStringLiteral("Copy")));
    host->edit->addAction(host->action(QStringLiteral("Paste")));
    host->edit->addAction(host->zoom);
    host->manager->addDefaultToolBar(host->file, QStringLiteral("File"));
    host->manager->addDefaultToolBar(host->edit, QStringLiteral("Edit"));
    window->show();
    return host;
}

// Every toolbar of the manager as "Title=What|It|-|Shows", sorted by title, joined by ';'.
inline QString managerText(const ToolBarManager *manager)
{
    QStringList parts;
    for (QToolBar *toolBar : manager->getToolBars())
        parts << toolBar->windowTitle() + QLatin1Char('=') + TestUtil::toolBarText(toolBar);
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

// A list widget's texts joined by '|', the current entry in brackets.
inline QString listText(const QListWidget *list)
{
    QStringList parts;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *entry = list->item(row);
        parts << (entry == list->currentItem() ? QLatin1Char('[') + entry->text() + QLatin1Char(']')
                                               : entry->text());
    }
    return parts.join(QLatin1Char('|'));
}

// The actions tree as "<SEPARATOR>|Edit:Cut,Copy|File:New", the current entry in brackets.
inline QString treeText(const QTreeWidget *tree)
{
    const auto text = [tree](const QTreeWidgetItem *entry) {
        return entry == tree->currentItem() ? QLatin1Char('[') + entry->text(0) + QLatin1Char(']')
                                            : entry->text(0);
    };
    QStringList parts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        QStringList children;
        for (int c = 0; c < top->childCount(); ++c)
            children << text(top->child(c));
        parts << (children.isEmpty()
                      ? text(top)
                      : text(top) + QLatin1Char(':') + children.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char('|'));
}

// Drives one dialog through its widgets, found by object name.
class Driver
{
public:
    explicit Driver(ToolBarDialog *dialog)
        : dialog(dialog)
    {}

    template <class T>
    T *widget(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QTreeWidget *tree() const { return widget<QTreeWidget>("actionsTreeWidget"); }
    QListWidget *toolBars() const { return widget<QListWidget>("toolbarsListWidget"); }
    QListWidget *actions() const { return widget<QListWidget>("currentToolbarActionsListWidget"); }
    QAbstractButton *button(QDialogButtonBox::StandardButton which) const
    {
        return widget<QDialogButtonBox>("buttonBox")->button(which);
    }

    // The seven editing buttons as "new remove rename up down left right", '-' when disabled.
    QString buttons() const
    {
        const std::pair<const char *, const char *> all[] = {
            {"addToolbarButton", "new"},       {"removeToolbarButton", "remove"},
            {"renameToolbarButton", "rename"}, {"moveActionUpButton", "up"},
            {"moveActionDownButton", "down"},  {"removeActionbutton", "left"},
            {"addActionButton", "right"}};
        QStringList parts;
        for (const auto &[name, label] : all)
            parts << (widget<QAbstractButton>(name)->isEnabled() ? QLatin1String(label)
                                                                 : QLatin1String("-"));
        return parts.join(QLatin1Char(' '));
    }

    void click(const char *name) const
    {
        QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton);
    }
    void click(QDialogButtonBox::StandardButton which) const
    {
        QTest::mouseClick(button(which), Qt::LeftButton);
    }

    static void clickAt(QAbstractItemView *view, const QRect &rect, bool twice)
    {
        const QPoint at = rect.center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // As from the window system: a click, then the double-click event, which a view takes
        // as such only after a press on the same entry.
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    static void clickEntry(QListWidget *list, QListWidgetItem *entry, bool twice = false)
    {
        list->scrollToItem(entry);
        clickAt(list, list->visualItemRect(entry), twice);
    }
    // Clicks (or double-clicks) the toolbar entry with the given text.
    void selectToolBar(const QString &title, bool twice = false) const
    {
        const auto found = toolBars()->findItems(title, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(title));
        clickEntry(toolBars(), found.first(), twice);
    }
    // Clicks (or double-clicks) the action list entry in the given row.
    void selectActionRow(int row, bool twice = false) const
    {
        QVERIFY(row >= 0 && row < actions()->count());
        clickEntry(actions(), actions()->item(row), twice);
    }
    // Clicks (or double-clicks) the tree entry with the given text (action, category or separator).
    void selectTreeEntry(const QString &text, bool twice = false) const
    {
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        tree()->scrollToItem(found.first());
        clickAt(tree(), tree()->visualItemRect(found.first()), twice);
    }
    // Selects the tree entry and presses "->".
    void add(const QString &text) const
    {
        selectTreeEntry(text);
        click("addActionButton");
    }
    // The open in-place editor of the toolbars list, or null.
    QLineEdit *editor() const
    {
        for (QLineEdit *edit : toolBars()->viewport()->findChildren<QLineEdit *>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // The message box the dialog shows over itself, or null.
    QMessageBox *message() const
    {
        for (QMessageBox *box : dialog->findChildren<QMessageBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // Types a name into the open editor and commits it with Return.
    void typeName(const QString &name) const
    {
        QLineEdit *edit = editor();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        // The view commits and closes its editor from the event loop.
        QTRY_VERIFY(!editor());
    }

    ToolBarDialog *dialog;
};

// A shown dialog on a host's manager.
struct Session
{
    std::unique_ptr<Host> host = makeHost();
    std::unique_ptr<ToolBarDialog> dialog = std::make_unique<ToolBarDialog>(host->window.get());
    Driver driver{dialog.get()};

    Session()
    {
        dialog->setToolBarManager(host->manager);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
};

// The tree as treeText() shows it, but only the entries a user sees: hidden entries are left out,
// and a folded category shows as "Name(folded)".
inline QString visibleTreeText(const QTreeWidget *tree)
{
    const auto text = [tree](const QTreeWidgetItem *entry) {
        return entry == tree->currentItem() ? QLatin1Char('[') + entry->text(0) + QLatin1Char(']')
                                            : entry->text(0);
    };
    QStringList parts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->isHidden())
            continue;
        QStringList children;
        for (int c = 0; c < top->childCount(); ++c)
            if (!top->child(c)->isHidden())
                children << text(top->child(c));
        if (children.isEmpty())
            parts << text(top);
        else if (!top->isExpanded())
            parts << text(top) + QStringLiteral("(folded)");
        else
            parts << text(top) + QLatin1Char(':') + children.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char('|'));
}

// The model index of a tree entry (QTreeWidget keeps its own lookup protected).
inline QModelIndex treeIndex(const QTreeWidget *tree, QTreeWidgetItem *entry)
{
    QTreeWidgetItem *parent = entry->parent();
    if (!parent)
        return tree->model()->index(tree->indexOfTopLevelItem(entry), 0);
    return tree->model()->index(parent->indexOfChild(entry), 0, treeIndex(tree, parent));
}

inline QTreeWidgetItem *treeEntry(const QTreeWidget *tree, const QString &text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// What a drag of one entry out of `view` carries: the data the view itself makes for it.
inline std::unique_ptr<QMimeData> dragData(const QAbstractItemView *view, const QModelIndex &index)
{
    return std::unique_ptr<QMimeData>(view->model()->mimeData({index}));
}

// Drags `data` over `point` of `target`'s viewport and drops it there, with the events Qt sends
// a drop target; true when the target took the drop.
inline bool dragAndDrop(QAbstractItemView *target, const QPoint &point, const QMimeData *data,
                        Qt::DropActions actions)
{
    QWidget *viewport = target->viewport();
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return false;
    }
    QDropEvent drop(QPointF(point), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// A point of the action list: "upper:<row>" and "lower:<row>" in the upper or lower half of an
// entry, "below" under the last entry.
inline QPoint listPoint(const QListWidget *list, const QString &where)
{
    const int x = list->viewport()->width() / 2;
    if (where == QLatin1String("below")) {
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        return QPoint(x, last.bottom() + 4);
    }
    const QRect rect = list->visualItemRect(list->item(where.section(QLatin1Char(':'), 1).toInt()));
    return where.startsWith(QLatin1String("upper")) ? QPoint(x, rect.top() + rect.height() / 4)
                                                    : QPoint(x, rect.bottom() - rect.height() / 4);
}

// Answers the modal dialogs that open one after the other, in order, and records what each
// showed: a message box as its text, a file dialog as "file dialog <name filters>". A modal of
// another kind than its answer expects is recorded and closed.
using ModalAnswer = std::function<void(QWidget *)>;
inline void answerModals(QList<ModalAnswer> answers, QStringList *seen)
{
    if (answers.isEmpty())
        return;
    const ModalAnswer answer = answers.takeFirst();
    TestUtil::whenModalShown([answer, answers, seen](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *seen << box->text();
        else if (auto *files = qobject_cast<QFileDialog *>(modal))
            *seen << QStringLiteral("file dialog ") + files->nameFilters().join(QLatin1Char(';'));
        else
            *seen << QStringLiteral("unexpected ") +
                         QLatin1String(modal->metaObject()->className());
        answerModals(answers, seen);
        answer(modal);
    });
}

// A user types `path` into the file dialog and confirms; the dialog checks the name as it does
// for a user (and asks before replacing a file), unless `unchecked`, as for a file that goes
// away between choosing and reading.
inline ModalAnswer chooseFile(const QString &path, bool unchecked = false,
                              QString *folder = nullptr)
{
    return [path, unchecked, folder](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (folder)
            *folder = dialog->directory().absolutePath();
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        if (unchecked)
            dialog->QDialog::accept();
        else
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept()
    };
}

// A user presses `button` of the message box.
inline ModalAnswer press(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->button(button)) {
            modal->close();
            return;
        }
        box->button(button)->click();
    };
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of the system error a file read or write of `path` meets, as QFile reports it.
inline QString openError(const QString &path, QIODevice::OpenMode mode)
{
    QFile file(path);
    return file.open(mode) ? QString() : file.errorString();
}

} // namespace ToolBarDialogTesting
