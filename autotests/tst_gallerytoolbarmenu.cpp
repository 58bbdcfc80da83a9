// The gallery's "Toolbars" menu: a custom toolbar made through it survives a restart, and the
// dialog it opens is worked as a user works it: filter, keys, drag and drop, export.

#include "testutil.h"
#include "toolbartesting.h"

#include "gallerytoolbars.h"
#include "gallerywindow.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarMenu;

class TestGalleryToolBarMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void customToolBarSurvivesRestart();
    void menuFromTheKeyboard();
    void dialogAsAUserWorksIt();

private:
    // A member, so the folder exists as long as the test object and is shared by the test
    // functions.
    QTemporaryDir settingsDir;
};

void TestGalleryToolBarMenu::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // A default-constructed QSettings finds its storage by these two names, so they must be set
    // before a window reads or writes settings.
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("gallery-toolbar-menu"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

// The custom toolbars of a window as "Title=What|It|Shows", sorted.
static QString customToolBars(QMainWindow *window)
{
    QStringList parts;
    // The object name decides, not the title, so built-in bars such as File are left out. A window
    // without custom toolbars gives an empty string.
    for (QToolBar *toolBar : window->findChildren<QToolBar *>())
        if (toolBar->objectName().startsWith(QLatin1String("_Custom_Toolbar_")))
            parts << toolBar->windowTitle() + QLatin1Char('=') + TestUtil::toolBarText(toolBar);
    // Makes the result independent of the order in which the toolbars were created.
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

void TestGalleryToolBarMenu::customToolBarSurvivesRestart()
{
    {
        Gallery::GalleryWindow window(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *menu = window.findChild<ToolBarMenu *>();
        QVERIFY(menu);
        QVERIFY(window.menuBar()->actions().contains(menu->menuAction()));
        QCOMPARE(menu->title(), QStringLiteral("&Toolbars"));

        bool shown = false;
        TestUtil::whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<ToolBarDialog *>(modal);
            shown = dialog != nullptr;
            if (!dialog) {
                modal->close();
                return;
            }
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addToolbarButton")),
                              Qt::LeftButton);
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("actionsTreeWidget"));
            auto *add = dialog->findChild<QToolButton *>(QStringLiteral("addActionButton"));
            for (const char *text : {"&Insert Row", "&Remove Row"}) {
                const auto found =
                    tree->findItems(QLatin1String(text), Qt::MatchExactly | Qt::MatchRecursive);
                QVERIFY(!found.isEmpty());
                tree->setCurrentItem(found.first());
                QTest::mouseClick(add, Qt::LeftButton);
            }
            auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        menu->popup(QPoint(0, 0));
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("Configure Toolbars..."));
        QVERIFY(TestUtil::clickMenuEntry(menu, QStringLiteral("Configure Toolbars...")));
        QTRY_VERIFY(shown); // run from the event loop
        QCOMPARE(customToolBars(&window), QStringLiteral("Custom Toolbar=&Insert Row|&Remove Row"));
        window.close(); // stores the toolbar state
    }

    Gallery::GalleryWindow again(true);
    QCOMPARE(customToolBars(&again), QStringLiteral("Custom Toolbar=&Insert Row|&Remove Row"));
    // Listed where it was: after the gallery's own toolbars.
    auto *menu = again.findChild<ToolBarMenu *>();
    QVERIFY(menu);
    Q_EMIT menu->aboutToShow();
    QCOMPARE(TestUtil::actionsText(menu->actions()),
             QStringLiteral("File|Edit|Format|View|Custom Toolbar|-|Configure Toolbars..."));
}

void TestGalleryToolBarMenu::menuFromTheKeyboard()
{
    // Alt+T opens the "Toolbars" menu, which lists the toolbars as the window shows them, left
    // to right, on every start.
    Gallery::GalleryWindow window(false);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *menu = window.findChild<ToolBarMenu *>();
    QVERIFY(menu);
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(TestUtil::actionsText(menu->actions()),
             QStringLiteral("File|Edit|Format|View|-|Configure Toolbars..."));
    QStringList shown;
    for (QToolBar *toolBar : window.findChildren<QToolBar *>())
        if (!toolBar->isHidden() && window.toolBarArea(toolBar) == Qt::TopToolBarArea)
            shown << QString::number(toolBar->x()).rightJustified(5, QLatin1Char('0')) +
                         toolBar->windowTitle();
    shown.sort();
    for (QString &entry : shown)
        entry.remove(0, 5);
    QCOMPARE(shown.join(QLatin1Char('|')), QStringLiteral("File|Edit|Format|View"));

    // Opened from the keyboard on its first entry: Return hides the File toolbar.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("File"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(window.findChild<QToolBar *>(QStringLiteral("fileToolBar"))->isHidden());
}

// Calls `handle` with the first modal dialog of type T that opens within five seconds, also while
// another modal dialog is open.
template <typename T>
static void whenShown(std::function<void(T *)> handle)
{
    auto *timer = new QTimer(qApp);
    // 500 ticks of 10 ms make the five seconds. The count is shared through a pointer because the
    // lambda outlives this call and its own captures are const.
    auto remaining = std::make_shared<int>(500);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining, handle]() {
        // Looks only at the topmost modal widget. While a dialog of another type is on top the
        // cast gives null and the timer goes on, so handlers for two dialogs can wait side by
        // side.
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if ((dialog && dialog->isVisible()) || --*remaining <= 0) {
            // Stopped before the handler runs: a handler that enters an event loop would otherwise
            // let the timer fire again and be called twice.
            timer->stop();
            timer->deleteLater();
            if (dialog)
                handle(dialog);
        }
    });
    timer->start();
}

// The entries of a list as "A|B|C".
static QString entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts.join(QLatin1Char('|'));
}

void TestGalleryToolBarMenu::dialogAsAUserWorksIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("gallery.toolbars"));
    Gallery::GalleryWindow window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *menu = window.findChild<ToolBarMenu *>();
    QVERIFY(menu);
    QToolBar *fileBar = window.findChild<QToolBar *>(QStringLiteral("fileToolBar"));
    QVERIFY(fileBar);

    bool shown = false;
    QString seen;
    TestUtil::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<ToolBarDialog *>(modal);
        shown = dialog != nullptr;
        if (!dialog) {
            modal->close();
            return;
        }
        // Opened over the middle of the gallery's window, kept on the screen (each Qt rounds
        // and keeps clear of the screen's edge a little differently).
        QRect expected(QPoint(0, 0), dialog->frameGeometry().size());
        expected.moveCenter(window.frameGeometry().center());
        const QRect screen = dialog->screen()->availableGeometry();
        expected.moveRight(qMin(expected.right(), screen.right()));
        expected.moveBottom(qMin(expected.bottom(), screen.bottom()));
        expected.moveLeft(qMax(expected.left(), screen.left()));
        expected.moveTop(qMax(expected.top(), screen.top()));
        if ((dialog->frameGeometry().topLeft() - expected.topLeft()).manhattanLength() > 6)
            seen += QStringLiteral("off centre; ");

        auto *toolBars = dialog->findChild<QListWidget *>(QStringLiteral("toolbarsListWidget"));
        auto *list =
            dialog->findChild<QListWidget *>(QStringLiteral("currentToolbarActionsListWidget"));
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("actionsTreeWidget"));
        auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("actionsFilterLineEdit"));
        toolBars->setCurrentItem(toolBars->findItems(QStringLiteral("File"), Qt::MatchExactly)[0]);
        list->setCurrentRow(0);

        // Find the row commands, move into the tree, add the first one from the keyboard: the
        // first match, not the entry that was current.
        const auto down = tree->findItems(QStringLiteral("Move Row &Down"),
                                          Qt::MatchExactly | Qt::MatchRecursive);
        if (down.isEmpty()) {
            dialog->reject();
            return;
        }
        tree->scrollToItem(down.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(down.first()).center());
        if (tree->currentItem() != down.first())
            seen += QStringLiteral("not selected; ");
        QTest::keyClicks(filter, QStringLiteral("row"));
        // Qt 5 fades the filter's clear button in with an animation that has no parent and
        // deletes itself only once it has run: let it run, or it is left over at exit.
        if (auto *clear = filter->findChild<QToolButton *>())
            QTRY_COMPARE(clear->property("opacity").toReal(), 1.0);
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Return);
        seen += entries(list) + QStringLiteral("; ");

        // Drag "Move Row &Up" below the last entry, move it to the top, take "&Open" off.
        const auto found =
            tree->findItems(QStringLiteral("Move Row &Up"), Qt::MatchExactly | Qt::MatchRecursive);
        QTreeWidgetItem *up = found.value(0);
        if (!up) {
            dialog->reject();
            return;
        }
        const QModelIndex category =
            tree->model()->index(tree->indexOfTopLevelItem(up->parent()), 0);
        const std::unique_ptr<QMimeData> data(tree->model()->mimeData(
            {tree->model()->index(up->parent()->indexOfChild(up), 0, category)}));
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        const QPoint below(last.center().x(), last.bottom() + 3);
        QDragEnterEvent enter(below, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(below, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QDropEvent drop(QPointF(below), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &drop);
        for (int i = 0; i < list->count(); ++i)
            QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
        list->setCurrentRow(3);
        QTest::keyClick(list, Qt::Key_Delete);
        seen += entries(list) + QStringLiteral("; ");

        // Export asks first whether to apply: yes; then the file.
        whenShown<QMessageBox>(
            [](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
        whenShown<QFileDialog>([&](QFileDialog *files) {
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
            static_cast<QDialog *>(files)->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("exportButton")),
                          Qt::LeftButton);
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    menu->popup(QPoint(0, 0));
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().last()).center());
    QTRY_VERIFY(shown); // run from the event loop
    QCOMPARE(seen, QStringLiteral("&New|&Insert Row|&Open|&Save; "
                                  "Move Row &Up|&New|&Insert Row|&Save; "));
    QCOMPARE(TestUtil::toolBarText(fileBar), QStringLiteral("Move Row &Up|&New|&Insert Row|&Save"));

    // The exported file brings the same layout into a fresh window.
    Gallery::GalleryWindow other(false);
    auto *manager = other.findChild<KIV::Common::Widgets::ToolBarManager::ToolBarManager *>();
    QVERIFY(manager);
    QFile exported(file);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(manager->restoreState(exported.readAll()));
    QCOMPARE(TestUtil::toolBarText(other.findChild<QToolBar *>(QStringLiteral("fileToolBar"))),
             QStringLiteral("Move Row &Up|&New|&Insert Row|&Save"));
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestGalleryToolBarMenu)
#include "tst_gallerytoolbarmenu.moc"
