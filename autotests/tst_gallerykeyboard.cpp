// The gallery from the keyboard alone, as a user without a mouse meets it: each page walked with
// Tab from the page list round to it again and back with Shift+Tab, every library control on the
// way reached and worked with its own keys, and the docks opened with the focus on their first
// control.

#include "menutesting.h"
#include "pinnabledocks.h"
#include "testutil.h"

#include "gallerypage.h"
#include "gallerywindow.h"

#include <buttonitemdelegate.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <richtext/richtexteditwidget.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::ButtonItemDelegate;
using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Controls::ColorPushButton;
using KIV::Common::Widgets::Controls::ColorToolButton;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

// More presses than any page has stops: a walk that needs more goes round in a loop elsewhere.
constexpr int MaxPresses = 200;
// The records page's columns: the "Delete" buttons stand in the last one.
constexpr int DeleteColumn = 4;

bool isLibraryWidget(const QWidget *widget)
{
    return QByteArray(widget->metaObject()->className()).startsWith("KIV::Common::Widgets::");
}

// A class name without its namespaces.
QString shortClassName(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// What a user reads on or about a widget, to tell widgets of one class apart.
QString labelOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        if (!button->text().isEmpty())
            return button->text();
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return widget->toolTip();
}

QString nameOf(const QWidget *widget)
{
    if (widget == nullptr)
        return QStringLiteral("nothing");
    const QString label = labelOf(widget);
    return label.isEmpty()
               ? shortClassName(widget)
               : shortClassName(widget) + QStringLiteral(" \"") + label + QLatin1Char('"');
}

// Where the focus is: a widget, and in a view that Tab moves through cell by cell, the cell.
struct Stop
{
    QPointer<QWidget> widget;
    int row = -1;
    int column = -1;

    bool operator==(const Stop &other) const
    {
        return widget == other.widget && row == other.row && column == other.column;
    }
    bool operator!=(const Stop &other) const { return !(*this == other); }
};

Stop focusStop()
{
    Stop stop;
    stop.widget = QApplication::focusWidget();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(stop.widget.data())) {
        if (view->tabKeyNavigation() && view->currentIndex().isValid()) {
            stop.row = view->currentIndex().row();
            stop.column = view->currentIndex().column();
        }
    }
    return stop;
}

QString stopText(const Stop &stop)
{
    QString text = nameOf(stop.widget);
    if (stop.row >= 0)
        text += QStringLiteral(" (%1, %2)").arg(stop.row).arg(stop.column);
    return text;
}

QString stopsText(const QList<Stop> &stops)
{
    QStringList texts;
    for (const Stop &stop : stops)
        texts << stopText(stop);
    return texts.join(QStringLiteral(" | "));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go where a user's keys go: to the widget with the focus.
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target != nullptr)
        QTest::keyClick(target, key, modifiers);
}

void pressTab(bool forward)
{
    if (forward)
        press(Qt::Key_Tab);
    else
        press(Qt::Key_Backtab, Qt::ShiftModifier);
}

// A text area that takes Tab as text, as a text editor does by default: Tab types a tab there,
// and only Shift+Tab takes the focus on.
bool takesTabAsText(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    return false;
}

// The stops of a walk from `start` round to it again; `problem` says where it went wrong. A
// walk with Tab may end in a text area that takes Tab as text (`inText`): the way on from
// there is Shift+Tab's.
struct Walk
{
    QList<Stop> stops;
    QString problem;
    bool inText = false;
};

Walk walkRound(QWidget *start, bool forward)
{
    Walk walk;
    start->setFocus(Qt::OtherFocusReason);
    Stop previous = focusStop();
    const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    for (int presses = 1; presses <= MaxPresses; ++presses) {
        pressTab(forward);
        const Stop stop = focusStop();
        QWidget *widget = stop.widget;
        if (widget == nullptr) {
            walk.problem = key + QStringLiteral(" after ") + stopText(previous) +
                           QStringLiteral(" left the focus nowhere");
            return walk;
        }
        if (stop == previous && forward && takesTabAsText(widget)) {
            walk.inText = true;
            return walk;
        }
        if (stop == previous) {
            walk.problem = key + QStringLiteral(" does not leave ") + stopText(stop) +
                           QStringLiteral(" (stuck after %1 presses)").arg(presses);
            return walk;
        }
        if (!widget->isVisible() || !widget->hasFocus() || widget->window() != start->window() ||
            QApplication::activePopupWidget() != nullptr) {
            walk.problem = key + QStringLiteral(" after ") + stopText(previous) +
                           QStringLiteral(" landed on ") + stopText(stop) +
                           QStringLiteral(", which shows no focus");
            return walk;
        }
        if (widget == start)
            return walk;
        walk.stops << stop;
        previous = stop;
    }
    walk.problem =
        key +
        QStringLiteral(" did not come back to the start within %1 presses: ").arg(MaxPresses) +
        stopsText(walk.stops.mid(walk.stops.size() - 10));
    return walk;
}

// The buttons that take one Tab stop together, as Qt gives an exclusive group: the arrow keys
// move within.
QList<QAbstractButton *> tabGroupOf(QAbstractButton *button)
{
    if (button->group() != nullptr && button->group()->exclusive())
        return button->group()->buttons();
    return {button};
}

bool reaches(const Stop &stop, QWidget *control)
{
    QWidget *widget = stop.widget;
    if (widget == nullptr)
        return false;
    if (widget == control || control->isAncestorOf(widget) || widget == control->focusProxy())
        return true;
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        for (QAbstractButton *member : tabGroupOf(button))
            if (member == widget)
                return true;
    }
    return false;
}

// The library's controls a user sees on `page`: shown, enabled, and there to be worked (a label
// only shows, a menu opens from a control).
QList<QWidget *> libraryControls(QWidget *page)
{
    QList<QWidget *> controls;
    const auto widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (isLibraryWidget(widget) && widget->isVisible() && widget->isEnabled() &&
            !widget->isWindow() && !qobject_cast<QLabel *>(widget) &&
            !qobject_cast<QMenu *>(widget))
            controls << widget;
    }
    return controls;
}

// The first control of a dock's panel that Tab gives the focus to.
QWidget *firstFocusable(QWidget *panel)
{
    const auto accepts = [](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
               widget->isEnabled() && widget->focusProxy() == nullptr;
    };
    if (accepts(panel))
        return panel;
    for (QWidget *next = panel->nextInFocusChain(); next != panel && panel->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (accepts(next))
            return next;
    }
    return nullptr;
}

// What a control does with its keys.
enum class Kind
{
    Choice,        // a combo box: Down and Up change the value, Alt+Down and F4 open its list
    Text,          // takes typed text
    Button,        // Space presses it
    DialogButton,  // Space presses it, and it asks in a dialog
    PaletteButton, // Space opens its palette; Escape closes it as it was
    Toggle,        // Space toggles it
    ToggleGroup,   // one Tab stop for its group: the arrow keys move within, Space picks
    ColorTool,     // Space applies its colour; Alt+Down opens the palette, Down and Return pick
    ScrollBar,     // the arrow keys move it
    ItemView,      // the arrow keys move its current item
    DocumentTabs,  // the arrow keys on its tabs show another document
    DeleteButton,  // a "Delete" button in a record's row: `key` presses it
    DeleteFocus,   // a "Delete" button with the focus shows it
    EditorBox,     // a rich text editor's size or family box: after `key`, the text has the focus
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestGalleryKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabGoesRound_data();
    void tabGoesRound();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void controlWorks_data();
    void controlWorks();
    void dockOpensAtItsFirstControl_data();
    void dockOpensAtItsFirstControl();

private:
    // Shows the gallery on `page`, its window active; the page, or null.
    QWidget *showPage(const QString &page);
    QWidget *pageList() const;
    // Gives `control` the focus with Tab from the page list, or where Tab does not come to it,
    // with Shift+Tab; false when neither does.
    bool focusByKeys(QWidget *control);
    QWidget *findControl(QWidget *page, const QString &selector) const;
    void checkDeleteButton(QWidget *page, Kind kind, int key);
    void checkEditorBox(QWidget *page, QWidget *box, int key);

    QTemporaryDir dataHome;
    std::unique_ptr<Gallery::GalleryWindow> window;
};

void TestGalleryKeyboard::initTestCase()
{
    // The records page keeps its contacts in the data folder: a temporary one.
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("gallerykeyboard"));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                .startsWith(dataHome.path()));
}

void TestGalleryKeyboard::init()
{
    // Each case starts with the contacts the page puts into a new file.
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                      .filePath(QStringLiteral("records.sqlite")));
    TestUtil::movePointerAway();
}

void TestGalleryKeyboard::cleanup()
{
    window.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
}

QWidget *TestGalleryKeyboard::showPage(const QString &page)
{
    window = std::make_unique<Gallery::GalleryWindow>(false);
    if (!window->showPage(page))
        return nullptr;
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window->findChild<QWidget *>(QStringLiteral("page:") + page);
}

QWidget *TestGalleryKeyboard::pageList() const
{
    return window->findChild<QWidget *>(QStringLiteral("pageList"));
}

bool TestGalleryKeyboard::focusByKeys(QWidget *control)
{
    for (const bool forward : {true, false}) {
        pageList()->setFocus(Qt::OtherFocusReason);
        Stop previous = focusStop();
        for (int presses = 0; presses < MaxPresses; ++presses) {
            pressTab(forward);
            const Stop stop = focusStop();
            if (reaches(stop, control))
                return true;
            if (stop == previous || stop.widget == pageList())
                break;
            previous = stop;
        }
    }
    return false;
}

// "Class", "Class:label" (its text, accessible name or tool tip) or "Class#n" (the n-th of its
// class on the page, from 0); the class without its namespaces.
QWidget *TestGalleryKeyboard::findControl(QWidget *page, const QString &selector) const
{
    const QString className = selector.section(QRegularExpression(QStringLiteral("[:#]")), 0, 0);
    const QString label =
        selector.contains(QLatin1Char(':')) ? selector.section(QLatin1Char(':'), 1) : QString();
    int skip =
        selector.contains(QLatin1Char('#')) ? selector.section(QLatin1Char('#'), 1).toInt() : 0;
    const auto widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (shortClassName(widget) != className || !widget->isVisible())
            continue;
        if (!label.isEmpty() && labelOf(widget) != label)
            continue;
        if (skip-- == 0)
            return widget;
    }
    return nullptr;
}

void TestGalleryKeyboard::tabGoesRound_data()
{
    QTest::addColumn<QString>("page");
    for (const Gallery::Page &page : Gallery::pages())
        QTest::newRow(qPrintable(page.name)) << page.name;
}

// Tab from the page list goes through the page and the window round to the list again, every
// stop shown with the focus on it; Shift+Tab goes the same way back. Tab may stop in a text
// area that takes it as text; Shift+Tab leaves every stop, and goes all the way round, through
// all Tab's stops on its way.
void TestGalleryKeyboard::tabGoesRound()
{
    QFETCH(QString, page);
    QVERIFY(showPage(page));

    const Walk forward = walkRound(pageList(), true);
    QVERIFY2(forward.problem.isEmpty(), qPrintable(forward.problem));
    const Walk backward = walkRound(pageList(), false);
    QVERIFY2(backward.problem.isEmpty(), qPrintable(backward.problem));
    QList<Stop> reversed;
    for (const Stop &stop : backward.stops)
        reversed.prepend(stop);
    if (forward.inText) {
        // The way back, reversed, is Tab's way to the text area and on from it.
        QVERIFY(!forward.stops.isEmpty());
        QCOMPARE(stopsText(reversed.mid(0, forward.stops.size())), stopsText(forward.stops));
        QVERIFY2(reversed.size() > forward.stops.size() ||
                     forward.stops.last().widget->nextInFocusChain() == pageList(),
                 qPrintable(QStringLiteral("Shift+Tab reaches nothing after ") +
                            stopText(forward.stops.last())));
    } else {
        QCOMPARE(stopsText(reversed), stopsText(forward.stops));
    }
}

void TestGalleryKeyboard::tabReachesEveryControl_data()
{
    tabGoesRound_data();
}

// Every library control on the page takes the focus from Tab or Shift+Tab (one of a group that
// takes one stop together stands for all).
void TestGalleryKeyboard::tabReachesEveryControl()
{
    QFETCH(QString, page);
    QWidget *shown = showPage(page);
    QVERIFY(shown);

    const Walk forward = walkRound(pageList(), true);
    const Walk backward = walkRound(pageList(), false);
    const QList<Stop> stops = forward.stops + backward.stops;
    QStringList missed;
    for (QWidget *control : libraryControls(shown)) {
        bool reached = false;
        for (const Stop &stop : stops)
            reached = reached || reaches(stop, control);
        if (!reached)
            missed << nameOf(control);
    }
    QVERIFY2(missed.isEmpty(),
             qPrintable(QStringLiteral("not reached: ") + missed.join(QStringLiteral(", ")) +
                        QStringLiteral("\nTab: ") + stopsText(forward.stops) +
                        QStringLiteral("\nShift+Tab: ") + stopsText(backward.stops)));
}

void TestGalleryKeyboard::controlWorks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control"); // see findControl()
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key"); // for the kinds that name one

    const auto row = [](const QString &page, const QString &control, Kind kind, int key = 0,
                        const char *how = nullptr) {
        QString name = page + QStringLiteral(": ") + control;
        if (how != nullptr)
            name += QStringLiteral(", ") + QLatin1String(how);
        QTest::newRow(qPrintable(name)) << page << control << kind << key;
    };
    const QString controls = QStringLiteral("Controls");
    row(controls, QStringLiteral("AdvancedLineEdit#0"), Kind::Text);
    row(controls, QStringLiteral("AdvancedLineEdit#1"), Kind::Text);
    row(controls, QStringLiteral("SortableComboBox"), Kind::Choice);
    row(controls, QStringLiteral("MdiArea"), Kind::DocumentTabs);
    row(controls, QStringLiteral("FocusTreeView"), Kind::ItemView);
    row(controls, QStringLiteral("InfiniteScrollBar"), Kind::ScrollBar);

    const QString formatting = QStringLiteral("Formatting");
    for (const char *color : {"Text Color", "Fill Color", "Line Color"})
        row(formatting, QStringLiteral("ColorToolButton:") + QLatin1String(color), Kind::ColorTool);
    row(formatting, QStringLiteral("ColorPushButton"), Kind::PaletteButton);
    row(formatting, QStringLiteral("ColorComboBox"), Kind::Choice);
    row(formatting, QStringLiteral("ColorButton"), Kind::DialogButton);
    for (const char *format :
         {"Bold", "Italic", "Underline", "Strikethrough", "Overline", "Subscript", "Superscript",
          "Text Color", "Align Left", "Align Center", "Align Right", "Justify"})
        row(formatting, QStringLiteral("FormattingToolButton:") + QLatin1String(format),
            Kind::Toggle);
    row(formatting, QStringLiteral("FormattingToolButton:Clear Formatting"), Kind::Button);
    row(formatting, QStringLiteral("FontButton"), Kind::DialogButton);
    row(formatting, QStringLiteral("FontColorButton"), Kind::DialogButton);

    const QString pickers = QStringLiteral("Pickers");
    for (const char *picker :
         {"LineStyleComboBox", "LineWeightComboBox", "ArrowStyleComboBox", "BrushStyleComboBox",
          "BorderStyleComboBox", "AlignmentComboBox", "RichTextComboBox"})
        row(pickers, QLatin1String(picker), Kind::Choice);

    const QString records = QStringLiteral("Records");
    row(records, QStringLiteral("BlankRowTableView"), Kind::ItemView);
    const QString table = QStringLiteral("BlankRowTableView");
    row(records, table, Kind::DeleteFocus, 0, "Delete button shows the focus");
    row(records, table, Kind::DeleteButton, Qt::Key_Space, "Space presses Delete");
    row(records, table, Kind::DeleteButton, Qt::Key_Return, "Return presses Delete");
    row(records, table, Kind::DeleteButton, Qt::Key_Enter, "Enter presses Delete");

    const QString richText = QStringLiteral("Rich text");
    row(richText, QStringLiteral("QTextEdit"), Kind::Text);
    for (const char *format :
         {"Bold", "Italic", "Underline", "Overline", "Strikethrough", "Subscript", "Superscript"})
        row(richText, QStringLiteral("FormattingToolButton:") + QLatin1String(format),
            Kind::Toggle);
    row(richText, QStringLiteral("FormattingToolButton:Align Left"), Kind::ToggleGroup);
    row(richText, QStringLiteral("ColorToolButton"), Kind::ColorTool);
    const QString size = QStringLiteral("QComboBox:Font Size");
    const QString family = QStringLiteral("QFontComboBox:Font Family");
    row(richText, size, Kind::EditorBox, Qt::Key_Return, "Return");
    row(richText, family, Kind::EditorBox, Qt::Key_Return, "Return");
    row(richText, size, Kind::EditorBox, Qt::Key_Escape, "Escape");
    row(richText, family, Kind::EditorBox, Qt::Key_Escape, "Escape");
}

// Each library control, given the focus with Tab, does with its keys what its kind says; the
// values and signals say so.
void TestGalleryKeyboard::controlWorks()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QWidget *shown = showPage(page);
    QVERIFY(shown);
    QWidget *widget = findControl(shown, control);
    QVERIFY2(widget, qPrintable(QStringLiteral("no ") + control));
    QVERIFY2(focusByKeys(widget),
             qPrintable(QStringLiteral("Tab and Shift+Tab do not reach ") + nameOf(widget)));
    const QString name = nameOf(widget);

    switch (kind) {
    case Kind::Choice: {
        auto *combo = qobject_cast<QComboBox *>(widget);
        QVERIFY(combo);
        // An entry that asks in a dialog is answered with Cancel.
        TestUtil::whenModalShown([](QWidget *dialog) { dialog->close(); });
        const int before = combo->currentIndex();
        const bool down = before < combo->count() - 1;
        QSignalSpy activated(combo, qOverload<int>(&QComboBox::activated));
        QSignalSpy changed(combo, qOverload<int>(&QComboBox::currentIndexChanged));
        press(down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY2(combo->currentIndex() != before, qPrintable(name));
        press(down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), before);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(changed.count(), 2);
        // Alt+Down and F4 open the list; Escape closes it with the value as it was.
        for (const auto &[opens, modifiers] :
             {std::pair<Qt::Key, Qt::KeyboardModifiers>{Qt::Key_Down, Qt::AltModifier},
              {Qt::Key_F4, Qt::NoModifier}}) {
            press(opens, modifiers);
            QTRY_VERIFY2(combo->view()->isVisible(), qPrintable(name));
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            QTRY_VERIFY(!combo->view()->isVisible());
            QCOMPARE(combo->currentIndex(), before);
            QVERIFY(combo->hasFocus());
        }
        QCOMPARE(activated.count(), 2);
        break;
    }
    case Kind::Text: {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            QCOMPARE(edit->text(), QStringLiteral("xyz"));
        else if (auto *text = qobject_cast<QTextEdit *>(widget))
            QVERIFY2(text->toPlainText().startsWith(QStringLiteral("xyz")),
                     qPrintable(text->toPlainText().left(40)));
        else
            QFAIL("no text control");
        break;
    }
    case Kind::Button: {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        press(Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        break;
    }
    case Kind::DialogButton: {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button);
        auto asked = std::make_shared<QString>();
        TestUtil::whenModalShown([asked](QWidget *dialog) {
            *asked = QLatin1String(dialog->metaObject()->className());
            dialog->close();
        });
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // The dialog runs its own event loop: the key returns once it has closed.
        press(Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QVERIFY2(!asked->isEmpty(), qPrintable(name + QStringLiteral(" asked nothing")));
        // The window system activates the window again once the dialog has gone; the offscreen
        // platform leaves that to the test. The focus is back on the button then.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_VERIFY(button->hasFocus());
        break;
    }
    case Kind::PaletteButton: {
        auto *button = qobject_cast<ColorPushButton *>(widget);
        QVERIFY(button);
        const QColor before = button->color();
        QSignalSpy shows(button->menu(), &QMenu::aboutToShow);
        const TestUtil::WhenMenuOpens inMenu(
            button->menu(), [](QMenu *menu) { QTest::keyClick(menu, Qt::Key_Escape); });
        // The palette runs its own event loop: the key returns once it has closed.
        press(Qt::Key_Space);
        QCOMPARE(shows.count(), 1);
        QVERIFY(!button->menu()->isVisible());
        QCOMPARE(button->color(), before);
        QTRY_VERIFY(button->hasFocus());
        break;
    }
    case Kind::Toggle: {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button && button->isCheckable());
        const bool before = button->isChecked();
        QSignalSpy toggled(button, &QAbstractButton::toggled);
        press(Qt::Key_Space);
        QCOMPARE(button->isChecked(), !before);
        press(Qt::Key_Space);
        QCOMPARE(button->isChecked(), before);
        QCOMPARE(toggled.count(), 2);
        break;
    }
    case Kind::ToggleGroup: {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button);
        const QList<QAbstractButton *> group = tabGroupOf(button);
        QVERIFY2(group.size() > 1, qPrintable(name + QStringLiteral(" is in no group")));
        QWidget *before = QApplication::focusWidget();
        press(Qt::Key_Left);
        if (QApplication::focusWidget() == before)
            press(Qt::Key_Right);
        auto *now = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY2(now != before && group.contains(now),
                 qPrintable(QStringLiteral("the arrow keys leave the focus on ") +
                            nameOf(QApplication::focusWidget())));
        press(Qt::Key_Space);
        QVERIFY2(now->isChecked(), qPrintable(nameOf(now)));
        for (QAbstractButton *member : group)
            QVERIFY2(member == now || !member->isChecked(), qPrintable(nameOf(member)));
        break;
    }
    case Kind::ColorTool: {
        auto *button = qobject_cast<ColorToolButton *>(widget);
        QVERIFY(button);
        // "Custom Color" would ask in a dialog; Cancel answers it.
        TestUtil::whenModalShown([](QWidget *dialog) { dialog->close(); });
        const QColor before = button->color();
        QSignalSpy picked(button, &ColorToolButton::colorPicked);
        press(Qt::Key_Space);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).value<QColor>(), before);

        QSignalSpy shows(button->menu(), &QMenu::aboutToShow);
        bool pick = false;
        QString entry;
        const TestUtil::WhenMenuOpens inMenu(button->menu(), [&pick, &entry](QMenu *menu) {
            if (!pick) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() != nullptr)
                entry = menu->activeAction()->text();
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The palette runs its own event loop: each key returns once it has closed.
        press(Qt::Key_F4);
        QCOMPARE(shows.count(), 1);
        QCOMPARE(picked.count(), 1);
        QTRY_VERIFY(button->hasFocus());
        pick = true;
        press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(shows.count(), 2);
        QVERIFY(!button->menu()->isVisible());
        QVERIFY2(picked.count() == 2, qPrintable(QStringLiteral("Down, Return on ") + entry));
        QCOMPARE(button->color(), picked.at(1).at(0).value<QColor>());
        QVERIFY2(button->color() != before, qPrintable(entry));
        QTRY_VERIFY(button->hasFocus());
        break;
    }
    case Kind::ScrollBar: {
        auto *bar = qobject_cast<QScrollBar *>(widget);
        QVERIFY(bar);
        const int before = bar->sliderPosition();
        QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
        // Which way each arrow moves is Qt's; each moves it, the other back.
        press(Qt::Key_Right);
        QVERIFY2(bar->sliderPosition() != before, qPrintable(name));
        press(Qt::Key_Left);
        QCOMPARE(bar->sliderPosition(), before);
        QCOMPARE(moved.count(), 2);
        break;
    }
    case Kind::ItemView: {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        QVERIFY(view);
        const QPersistentModelIndex before = view->currentIndex();
        QVERIFY2(before.isValid(), qPrintable(name + QStringLiteral(" has no current item")));
        QSignalSpy changed(view->selectionModel(), &QItemSelectionModel::currentChanged);
        press(Qt::Key_Down);
        QVERIFY(view->currentIndex().isValid());
        QVERIFY(view->currentIndex() != before);
        press(Qt::Key_Up);
        QCOMPARE(view->currentIndex(), QModelIndex(before));
        QCOMPARE(changed.count(), 2);
        break;
    }
    case Kind::DocumentTabs: {
        auto *area = qobject_cast<QMdiArea *>(widget);
        QVERIFY(area);
        const QMdiSubWindow *before = area->activeSubWindow();
        QVERIFY(before);
        QVERIFY2(qobject_cast<QTabBar *>(QApplication::focusWidget()),
                 qPrintable(nameOf(QApplication::focusWidget())));
        press(Qt::Key_Left);
        if (area->activeSubWindow() == before)
            press(Qt::Key_Right);
        QVERIFY(area->activeSubWindow() != before);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && area->isAncestorOf(focus) && focus->isVisible(),
                 qPrintable(nameOf(focus)));
        break;
    }
    case Kind::DeleteButton:
    case Kind::DeleteFocus:
        checkDeleteButton(widget, kind, key);
        break;
    case Kind::EditorBox:
        checkEditorBox(shown, widget, key);
        break;
    }
}

// Tab goes on through the table from where it came in to the first record's "Delete" button.
void TestGalleryKeyboard::checkDeleteButton(QWidget *table, Kind kind, int key)
{
    auto *view = qobject_cast<QAbstractItemView *>(table);
    QVERIFY(view);
    auto *buttons = qobject_cast<ButtonItemDelegate *>(view->itemDelegateForColumn(DeleteColumn));
    QVERIFY(buttons);
    for (int presses = 0; presses < 20 && view->currentIndex().column() != DeleteColumn; ++presses)
        press(Qt::Key_Tab);
    QVERIFY(view->hasFocus());
    const QPersistentModelIndex cell = view->currentIndex();
    QCOMPARE(cell.column(), DeleteColumn);
    QCOMPARE(cell.row(), 0);
    const QString contact = view->model()->index(cell.row(), 1).data().toString();
    QCOMPARE(contact, QStringLiteral("Ada Lovelace"));

    if (kind == Kind::DeleteFocus) {
        // The same button drawn with the focus and without it: with it, it looks otherwise.
        // The button with the focus, and then selected alike without it: the selection shows
        // either way, the focus only on the button that has it. Inside the cell, as the
        // neighbour's focus frame may reach over its edge.
        const QRect rect = view->visualRect(cell).adjusted(2, 2, -2, -2);
        const QImage focused = view->viewport()->grab(rect).toImage();
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(view->hasFocus());
        QVERIFY(view->currentIndex() != QModelIndex(cell));
        view->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
        QVERIFY(view->selectionModel()->isSelected(cell));
        const QImage unfocused = view->viewport()->grab(rect).toImage();
        QVERIFY2(focused != unfocused,
                 "the \"Delete\" button with the focus looks the same as without it");
        return;
    }

    QSignalSpy clicked(buttons, &ButtonItemDelegate::clicked);
    const int rows = view->model()->rowCount();
    press(Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>().row(), 0);
    // The page deletes the contact whose button was pressed.
    QTRY_COMPARE(view->model()->rowCount(), rows - 1);
    QVERIFY(view->model()->index(0, 1).data().toString() != contact);
}

// The box applies what is typed with Return, or leaves it with Escape; either way the focus goes
// back to the text, where the next keys belong.
void TestGalleryKeyboard::checkEditorBox(QWidget *page, QWidget *box, int key)
{
    auto *combo = qobject_cast<QComboBox *>(box);
    QVERIFY(combo && combo->isEditable());
    auto *editor = page->findChild<RichTextEditWidget *>();
    QVERIFY(editor);
    auto *text = editor->findChild<QTextEdit *>();
    QVERIFY(text);
    const bool isFamily = qobject_cast<QFontComboBox *>(combo) != nullptr;
    QString typed = QStringLiteral("14");
    if (isFamily) {
        for (int i = 0; i < combo->count() && typed == QLatin1String("14"); ++i)
            if (combo->itemText(i) != combo->currentText())
                typed = combo->itemText(i);
    }
    const QTextCharFormat before = text->currentCharFormat();

    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    press(Qt::Key(key));
    QTRY_VERIFY2(text->hasFocus(), qPrintable(QStringLiteral("the focus is on ") +
                                              nameOf(QApplication::focusWidget())));
    const QTextCharFormat after = text->currentCharFormat();
    if (key == Qt::Key_Escape) {
        QCOMPARE(after.font().family(), before.font().family());
        QCOMPARE(after.fontPointSize(), before.fontPointSize());
    } else if (isFamily) {
        QCOMPARE(after.font().family(), typed);
    } else {
        QCOMPARE(after.fontPointSize(), 14.0);
    }
}

void TestGalleryKeyboard::dockOpensAtItsFirstControl_data()
{
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("how"); // "Alt+<n>", "Docks menu" or "side button"
    QTest::newRow("Alt+1, Outline") << "outlineDock"
                                    << "Alt+1";
    // Its first control is "Enabled".
    QTest::newRow("Alt+2, Properties") << "propertiesDock"
                                       << "Alt+2";
    QTest::newRow("Alt+3, Log") << "logDock"
                                << "Alt+3";
    QTest::newRow("Docks menu, Properties") << "propertiesDock"
                                            << "Docks menu";
    // The side buttons take no focus, as a toolbar's buttons do not: the keyboard opens the docks
    // with their shortcuts and from the menu, the mouse with these.
    QTest::newRow("side button, Properties") << "propertiesDock"
                                             << "side button";
}

// A dock opened gives the focus to its first control, shown with the focus on it.
void TestGalleryKeyboard::dockOpensAtItsFirstControl()
{
    QFETCH(QString, dock);
    QFETCH(QString, how);
    QVERIFY(showPage(QStringLiteral("Controls")));
    auto *opened = window->findChild<PinnableDockWidget *>(dock);
    QVERIFY(opened);
    QVERIFY(!opened->isVisible());
    pageList()->setFocus(Qt::OtherFocusReason);

    if (how.startsWith(QLatin1String("Alt+"))) {
        press(Qt::Key(Qt::Key_0 + how.mid(4).toInt()), Qt::AltModifier);
    } else if (how == QLatin1String("Docks menu")) {
        press(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Keys once the window system has made the menu the active window, as it does on
        // showing it: arriving after the menu closed, that would take the window's activation.
        QTRY_VERIFY(menu->windowHandle() != nullptr &&
                    QGuiApplication::focusWindow() == menu->windowHandle());
        for (int presses = 0; presses < 10 && menu->activeAction() != opened->expandAction();
             ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), opened->expandAction());
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else {
        QTest::mouseClick(DockTest::buttonOf(opened), Qt::LeftButton);
    }
    DockTest::settle();
    QVERIFY(opened->isVisible());
    QWidget *first = firstFocusable(opened->widget());
    QVERIFY(first);
    QTRY_VERIFY2(QApplication::focusWidget() == first,
                 qPrintable(QStringLiteral("the focus is on ") +
                            nameOf(QApplication::focusWidget()) + QStringLiteral(", not on ") +
                            nameOf(first)));
    QVERIFY(first->hasFocus() && first->isVisible());
}

QTEST_MAIN(TestGalleryKeyboard)
#include "tst_gallerykeyboard.moc"
