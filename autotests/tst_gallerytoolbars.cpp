// The gallery's toolbars: actions by category, default toolbars on a ToolBarManager, and the
// toolbar state kept in the settings only when the gallery uses settings.

#include "toolbartesting.h"

#include "gallerytoolbars.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

// Runs Gallery::installToolBars() on short-lived main windows and compares the toolbars it makes,
// written out as text by describe(). The second argument decides whether the settings take part,
// and the tests cover both values. Qt Test calls initTestCase() once and init() before each test,
// so the tests share the settings location but none of its contents. A test that needs a "next
// start" destroys one window and installs the toolbars on another.
class TestGalleryToolBars : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaultToolBars();
    void stateKeptInSettings();
    void withoutSettings();

private:
    static QString describe(ToolBarManager *manager);
    // Qt removes the directory along with the test object, so it outlasts every QSettings the
    // tests open.
    QTemporaryDir settingsDir;
};

// Gives "title=actions" for each toolbar, joined by ";". Sorting makes the result independent of
// the order getToolBars() returns, and a toolbar without actions still appears, as in "View=".
QString TestGalleryToolBars::describe(ToolBarManager *manager)
{
    QStringList parts;
    for (QToolBar *toolBar : manager->getToolBars())
        parts << toolBar->windowTitle() + QLatin1Char('=') + TestUtil::toolBarText(toolBar);
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

void TestGalleryToolBars::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // A default-constructed QSettings finds its storage through these two names, so they must be
    // set before init() first creates one.
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("gallerytoolbars"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
}

void TestGalleryToolBars::init()
{
    // Without this, the state one test stores would still be there for the next.
    QSettings().clear();
}

void TestGalleryToolBars::defaultToolBars()
{
    QMainWindow window;
    ToolBarManager *manager = Gallery::installToolBars(&window, false);
    QCOMPARE(manager->parent(), &window);
    QCOMPARE(manager->categories(),
             (QStringList{QStringLiteral("Edit"), QStringLiteral("File"), QStringLiteral("Format"),
                          QStringLiteral("Table"), QStringLiteral("View")}));
    QCOMPARE(describe(manager),
             QStringLiteral("Edit=&Undo|&Redo|&Delete;File=&New|&Open|&Save;"
                            "Format=&Bold|&Italic|&Underline|S&trikethrough|-|Align &Left|"
                            "Align &Center|Align &Right;View=Zoom"));
    // Table has four actions but no default toolbar, which is why the text above has no "Table="
    // entry.
    QCOMPARE(manager->categoryActions(QStringLiteral("Table")).size(), 4);
    QVERIFY(manager->isWidgetAction(TestUtil::actionNamed(&window, QStringLiteral("viewZoom"))));

    // Every action and toolbar has an object name, so the saved state names them all.
    for (QAction *action : manager->actions())
        QVERIFY(!action->objectName().isEmpty());
    for (QToolBar *toolBar : manager->getToolBars())
        QVERIFY(!toolBar->objectName().isEmpty());
}

void TestGalleryToolBars::stateKeptInSettings()
{
    QString expected;
    {
        QMainWindow window;
        ToolBarManager *manager = Gallery::installToolBars(&window, true);
        QToolBar *file = window.findChild<QToolBar *>(QStringLiteral("fileToolBar"));
        // The null entry becomes a separator, shown as "-" in "File=&Save|-|&Insert Row"; an
        // action from another category is accepted too.
        manager->setToolBar(file,
                            {TestUtil::actionNamed(&window, QStringLiteral("fileSave")), nullptr,
                             TestUtil::actionNamed(&window, QStringLiteral("rowInsert"))});
        QToolBar *mine = manager->createToolBar(QStringLiteral("Mine"));
        manager->setToolBar(mine, {TestUtil::actionNamed(&window, QStringLiteral("viewZoom"))});
        expected = describe(manager);
        window.show();
        window.close();
        // By the time the window has closed, the settings must hold exactly what saveState()
        // returns.
        QCOMPARE(QSettings().value(Gallery::toolBarStateKey()).toByteArray(), manager->saveState());
    }
    // The widget action moved: its combo box stands on one toolbar only.
    QCOMPARE(expected, QStringLiteral("Edit=&Undo|&Redo|&Delete;File=&Save|-|&Insert Row;"
                                      "Format=&Bold|&Italic|&Underline|S&trikethrough|-|"
                                      "Align &Left|Align &Center|Align &Right;Mine=Zoom;View="));

    // The next start brings the layout back, custom toolbar included.
    QMainWindow window;
    ToolBarManager *manager = Gallery::installToolBars(&window, true);
    QCOMPARE(describe(manager), expected);
}

void TestGalleryToolBars::withoutSettings()
{
    // A stored state that would empty the File toolbar is neither read nor replaced.
    QByteArray stored;
    {
        QMainWindow window;
        ToolBarManager *manager = Gallery::installToolBars(&window, false);
        manager->setToolBar(window.findChild<QToolBar *>(QStringLiteral("fileToolBar")), {});
        // Taking the bytes from a real manager makes them a genuine state, so the check further
        // down does not pass merely because they were malformed.
        stored = manager->saveState();
    }
    QSettings().setValue(Gallery::toolBarStateKey(), stored);

    QMainWindow window;
    ToolBarManager *manager = Gallery::installToolBars(&window, false);
    QCOMPARE(TestUtil::toolBarText(window.findChild<QToolBar *>(QStringLiteral("fileToolBar"))),
             QStringLiteral("&New|&Open|&Save"));
    // The extra toolbar makes this layout differ from the stored one, so a write on closing would
    // show up in the last comparison.
    manager->createToolBar(QStringLiteral("Mine"));
    window.show();
    window.close();
    QCOMPARE(QSettings().value(Gallery::toolBarStateKey()).toByteArray(), stored);
}

QTEST_MAIN(TestGalleryToolBars)
#include "tst_gallerytoolbars.moc"
