// The gallery's "Toolbars" menu: a custom toolbar made through it survives a restart.

#include "testutil.h"
#include "toolbartesting.h"

#include "gallerytoolbars.h"
#include "gallerywindow.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using KIV::Common::Widgets::ToolbarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolbarManager::ToolBarMenu;

class TestGalleryToolBarMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void customToolBarSurvivesRestart();

private:
    QTemporaryDir settingsDir;
};

void TestGalleryToolBarMenu::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("gallery-toolbar-menu"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

// The custom toolbars of a window as "Title=What|It|Shows", sorted.
static QString customToolBars(QMainWindow *window)
{
    QStringList parts;
    for (QToolBar *toolBar : window->findChildren<QToolBar *>())
        if (toolBar->objectName().startsWith(QLatin1String("_Custom_Toolbar_")))
            parts << toolBar->windowTitle() + QLatin1Char('=') + TestUtil::toolBarText(toolBar);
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
        QCOMPARE(menu->title(), QStringLiteral("Toolbars"));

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
        QVERIFY(shown);
        QCOMPARE(customToolBars(&window), QStringLiteral("Custom Toolbar=&Insert Row|&Remove Row"));
        window.close(); // stores the toolbar state
    }

    Gallery::GalleryWindow again(true);
    QCOMPARE(customToolBars(&again), QStringLiteral("Custom Toolbar=&Insert Row|&Remove Row"));
}

QTEST_MAIN(TestGalleryToolBarMenu)
#include "tst_gallerytoolbarmenu.moc"
