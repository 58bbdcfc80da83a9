// What a screen reader finds: every button and combo box of the gallery's pages, docks and
// customization dialog has an accessible name, the library's icon-only controls name themselves
// (in the installed language) and offer a tool tip, and the picker lists name every item.
// The gallery's cases are built with the gallery (KIV_HAVE_GALLERY), the library's always.

#include "colortesting.h"
#include "menutesting.h"
#include "translationtesting.h"

#ifdef KIV_HAVE_GALLERY
#include "gallerypage.h"
#include "gallerywindow.h"
#endif

#include "enhancedmainwindow/pinnabletoolbutton.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/formattingtoolbutton.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>
#include <richtext/richtexteditordialog.h>
#include <richtext/richtexteditwidget.h>
#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QAccessible>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

using namespace KIV::Common::Widgets::Controls;
using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;
using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;

using Factory = std::function<QWidget *()>;
// The macro lets QVariant carry this type, which QTest::addColumn<Factory>() and QFETCH need. It
// has to stand at global scope, outside the anonymous namespace below. A data row stores a factory
// and not a widget because each test builds its control anew for every language.
Q_DECLARE_METATYPE(Factory)
using ColorSetter = std::function<void(QWidget *, const QColor &)>;
// The setter takes a plain QWidget so that one column type fits colour controls of different
// classes; the lambda stored in a row casts back to the class its factory made.
Q_DECLARE_METATYPE(ColorSetter)

namespace {

// Both walks below, the one that reports and the one that counts, use this one test, so they agree
// on what a control is. Menu items, line edits, labels and containers fall to the default and are
// only walked through.
bool isButtonOrComboBox(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

// Gives one step of the path printed when a check fails: the class name, then '#' and the object
// name if there is one, as in "QToolButton#addActionButton". An interface that stands for no
// QObject becomes "(item)".
QString describe(const QAccessibleInterface *iface)
{
    const QObject *object = iface->object();
    if (!object)
        return QStringLiteral("(item)");
    QString text = QLatin1String(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char('#') + object->objectName();
    return text;
}

// Qt names a control without a name of its own after its group box; twelve buttons all called
// "Formatting" tell a screen reader user nothing, so such a name does not count.
bool hasOwnName(const QAccessibleInterface *iface)
{
    // Trimming makes a name of nothing but blanks count as no name.
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (name.isEmpty())
        return false;
    // Only a direct parent that is a group box matters here. In a box titled "Formatting" a button
    // reported as "Formatting" is rejected and one reported as "Bold" passes. A button truly named
    // like its box is rejected as well. An interface without a widget leaves both pointers null,
    // so any text it has is accepted.
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    const auto *group = widget ? qobject_cast<const QGroupBox *>(widget->parentWidget()) : nullptr;
    return !group || name != group->title();
}

// The names of the items of a combo box's list, separators left out; the list need not be shown.
QStringList comboItemNames(QAccessibleInterface *combo)
{
    QStringList names;
    // A combo box can have other children beside its list, such as an edit field, so the list is
    // found by its role and not by its position.
    for (int i = 0; i < combo->childCount(); ++i) {
        QAccessibleInterface *list = combo->child(i);
        if (!list || list->role() != QAccessible::List)
            continue;
        for (int j = 0; j < list->childCount(); ++j) {
            QAccessibleInterface *item = list->child(j);
            // Qt marks a combo box separator by this accessible description. Leaving separators
            // out makes the result shorter than the model: BorderStyleComboBox has seven rows, one
            // of them a separator, and gives six names.
            if (item && item->text(QAccessible::Description) != QLatin1String("separator"))
                names << item->text(QAccessible::Name);
        }
    }
    return names;
}

// Walks the visible accessible tree below `iface` and lists every button or combo box without a
// name, and every unnamed item of a combo box's list, with the path that leads to it.
void collectUnnamed(QAccessibleInterface *iface, const QString &path, QStringList *unnamed)
{
    // An invisible node ends the walk for its whole subtree, so hidden pages and closed docks are
    // not checked. A window has to be shown before it is walked, or the result is empty and looks
    // like success.
    if (!iface || iface->state().invisible)
        return;
    const QString here = path + QLatin1Char('/') + describe(iface);
    if (isButtonOrComboBox(iface->role()) && !hasOwnName(iface))
        *unnamed << here;
    // The items are checked through the list, and the walk then stops here, so the parts inside a
    // combo box are not reported as controls of their own. The number in "/item 4" counts names
    // without separators; in BorderStyleComboBox that is "No Border", which is row 5 of the model.
    if (iface->role() == QAccessible::ComboBox) {
        const QStringList items = comboItemNames(iface);
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).trimmed().isEmpty())
                *unnamed << here + QStringLiteral("/item ") + QString::number(i);
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), here, unnamed);
}

// Starts the walk with an empty path, so every reported line begins with '/' and the class of
// `root`. An empty list means that nothing visible lacks a name, which also holds for a tree
// without any controls; the callers therefore wait for the window to be exposed, and several also
// call countControls().
QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(root), QString(), &unnamed);
    return unnamed;
}

// How many buttons and combo boxes the walk meets, so that a walk over nothing cannot pass.
int countControls(QAccessibleInterface *iface)
{
    // Follows the same rules as collectUnnamed(): an invisible subtree counts zero, and a combo
    // box counts once without its inner parts. If one walk changes, the other has to change with
    // it, or the count no longer speaks for what was checked.
    if (!iface || iface->state().invisible)
        return 0;
    int count = isButtonOrComboBox(iface->role()) ? 1 : 0;
    if (iface->role() != QAccessible::ComboBox)
        for (int i = 0; i < iface->childCount(); ++i)
            count += countControls(iface->child(i));
    return count;
}

// Asks the accessibility interface and not the widget's accessibleName property, so the answer
// includes what Qt or the control works out by itself, for example the text of a label beside it.
// The widget must not be null.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The counterpart for the description, where the colour controls report the colour they hold. Like
// the name, it is worked out when asked, so a call after setColor() sees the new colour.
QString accessibleDescription(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The signal colorPicked(QColor) that every colour control has.
QMetaMethod colorPickedSignal(const QObject *control)
{
    // The signal is looked up by its text because the controls are handed around as plain widgets
    // of different classes, which rules out a member pointer. The text must be the normalized
    // signature, so a parameter declared as const QColor & is found as "QColor" too. A class
    // without the signal yields an invalid method, and a spy on it would record nothing.
    const QMetaObject *meta = control->metaObject();
    return meta->method(meta->indexOfSignal("colorPicked(QColor)"));
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// the table, then runs the test once for each row. Most tests run an English and a German pass
// inside one row or function; galleryPages() instead has a row for each language. The gallery
// slots exist only if KIV_HAVE_GALLERY is defined, so their declarations and definitions must stay
// under the same condition.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
#ifdef KIV_HAVE_GALLERY
    void initTestCase();
    void galleryPages_data();
    void galleryPages();
    void galleryDocks();
    void customizationDialog();
    void galleryColorAndFormattingButtons();
#endif
    void iconOnlyControls_data();
    void iconOnlyControls();
    void pickerItems_data();
    void pickerItems();
    void colorDescriptions_data();
    void colorDescriptions();
    void rowMenuSpeaksColorsAsTheControls();
    void colorControlsNamedByTheirLabels_data();
    void colorControlsNamedByTheirLabels();
    void colorControlActions_data();
    void colorControlActions();
    void rowMenuEntryActions();
    void dockTitleBar();
    void richTextToolBar();
};

#ifdef KIV_HAVE_GALLERY
// The suite runs once more in the gallery's dark theme (and on a screen scaled to 200 %).
void TestAccessibility::initTestCase()
{
    // Qt Test calls initTestCase() once before the first test, so the theme is set before any
    // gallery window is built. Only the presence of the variable counts: setting it to "0" also
    // turns the dark theme on.
    if (qEnvironmentVariableIsSet("KIV_GALLERY_TEST_DARK"))
        Gallery::useDarkTheme();
}

void TestAccessibility::galleryPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("german");
    // Each page gives two rows, for example "Formatting" and "Formatting (de)". The suffix belongs
    // to the row's tag only; the page column keeps the plain name because showPage() looks the
    // page up by it.
    for (const Gallery::Page &page : Gallery::pages()) {
        QTest::newRow(qPrintable(page.name)) << page.name << false;
        QTest::newRow(qPrintable(page.name + QStringLiteral(" (de)"))) << page.name << true;
    }
}

void TestAccessibility::galleryPages()
{
    QFETCH(QString, page);
    QFETCH(bool, german);
    // The translation is installed before the window is built, so that texts fetched during
    // construction are already German. It is declared before the window and therefore outlives it.
    std::unique_ptr<TestUtil::GermanTranslation> translation;
    if (german) {
        translation = std::make_unique<TestUtil::GermanTranslation>();
        // Without this check a translation that failed to load would go unnoticed: the controls
        // would keep their English names, and the test below asks only that names exist, not in
        // which language.
        QVERIFY(translation->loaded);
    }
    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(page));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(countControls(QAccessible::queryAccessibleInterface(&window)) > 3);
    const QStringList unnamed = unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// The docks collapsed to their side buttons, then pinned open with their title bars.
void TestAccessibility::galleryDocks()
{
    Gallery::GalleryWindow window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The check for an empty list matters because the loops below would otherwise pass without
    // looking at a single dock.
    const QList<PinnableDockWidget *> docks = window.findChildren<PinnableDockWidget *>();
    QVERIFY(!docks.isEmpty());

    QStringList sideButtons;
    for (PinnableDockWidget *dock : docks) {
        QVERIFY(dock->sideButton()->isVisible());
        sideButtons << accessibleName(dock->sideButton());
    }
    sideButtons.sort();
    // findChildren() returns the docks in the order of the object tree, so the names are sorted
    // before the comparison. Joining them into one string makes a failure print the whole list and
    // not just the first difference.
    QCOMPARE(sideButtons.join(QLatin1Char('|')), QStringLiteral("Log|Outline|Properties"));
    QStringList unnamed = unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

    // togglePinned() flips the state, so this step relies on the docks being unpinned, which their
    // visible side buttons have just shown. All docks are pinned before the first is checked, so a
    // dock that disappears when another is pinned is noticed.
    for (PinnableDockWidget *dock : docks) {
        dock->togglePinned();
        dock->show();
    }
    for (PinnableDockWidget *dock : docks)
        QVERIFY(dock->isVisible() && dock->titleBarWidget()->isVisible());
    unnamed = unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// The "Customize Toolbars" dialog on the gallery's own toolbars, in English and in German.
void TestAccessibility::customizationDialog()
{
    // Window and dialog are built again in each pass, after the translation is in place. The
    // objects are destroyed in reverse order: dialog, window, translation.
    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        Gallery::GalleryWindow window(false);
        auto *manager = window.findChild<ToolBarManager *>();
        QVERIFY(manager);
        ToolBarDialog dialog(&window);
        dialog.setToolBarManager(manager);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QStringList names;
        // findChild() matches object names exactly, including the small b in "removeActionbutton".
        // The names are collected in this fixed order and not sorted, so the expected strings
        // below must list them in the same order.
        for (const char *name : {"addToolbarButton", "removeToolbarButton", "moveActionUpButton",
                                 "removeActionbutton", "addActionButton", "moveActionDownButton"})
            names << accessibleName(dialog.findChild<QAbstractButton *>(QLatin1String(name)));
        QCOMPARE(names.join(QLatin1Char('|')),
                 german ? QStringLiteral("Neue Symbolleiste|Symbolleiste entfernen|Nach oben|"
                                         "Aktion entfernen|Aktion hinzufügen|Nach unten")
                        : QStringLiteral("New toolbar|Remove toolbar|Up|Remove action|"
                                         "Add action|Down"));
        QVERIFY(countControls(QAccessible::queryAccessibleInterface(&dialog)) >= 11);
        const QStringList unnamed = unnamedControls(&dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
}

// What the audit of the gallery checks for the colour and formatting buttons: the colour buttons
// are named by the labels beside them and speak their colours after their own names; the 23
// checkable formatting buttons (12 on "Formatting", 11 in the rich text editor) are toggle
// buttons, never check boxes, and every formatting button has a description that says more than
// its name.
void TestAccessibility::galleryColorAndFormattingButtons()
{
    Gallery::GalleryWindow window(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.showPage(QStringLiteral("Formatting")));
    // The buttons are gathered once after each of two pages is shown. findChildren() searches the
    // whole window, so the second search can meet buttons from the first; the set keeps each
    // pointer once, and the count of toggles at the end stays right.
    QSet<FormattingToolButton *> formatting;
    for (FormattingToolButton *button : window.findChildren<FormattingToolButton *>())
        formatting.insert(button);
    const QStringList colorButtons{QStringLiteral("Page colour with alpha (ColorPushButton)"),
                                   QStringLiteral("Marker colour (ColorButton)"),
                                   QStringLiteral("Text colour (ColorToolButton)"),
                                   QStringLiteral("Fill colour (ColorToolButton)"),
                                   QStringLiteral("Line colour (ColorToolButton)")};
    QStringList named;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // The three classes are tested one by one, and a FontColorButton passes through the
        // ColorButton cast because it derives from that class. Colour buttons with a name outside
        // the list are skipped here; the comparison after the loop makes sure that the five listed
        // ones were all met.
        if (!qobject_cast<ColorButton *>(button) && !qobject_cast<ColorPushButton *>(button) &&
            !qobject_cast<ColorToolButton *>(button))
            continue;
        const QString name = accessibleName(button);
        if (!colorButtons.contains(name))
            continue;
        named << name;
        const QString description = accessibleDescription(button);
        QVERIFY2(description.contains(QStringLiteral(": ")), qPrintable(description));
        // section() returns everything after the first separator, so "Color: #ff0000, 50 % opaque"
        // leaves "#ff0000, 50 % opaque". An empty rest would mean that the button speaks its own
        // name but no colour.
        QVERIFY2(!description.section(QStringLiteral(": "), 1).isEmpty(), qPrintable(description));
    }
    named.sort();
    QStringList expected = colorButtons;
    expected.sort();
    // Comparing sorted lists demands each of the five names exactly once: a button that lost its
    // label and two buttons sharing a label both fail.
    QCOMPARE(named, expected);

    QVERIFY(window.showPage(QStringLiteral("Rich text")));
    for (FormattingToolButton *button : window.findChildren<FormattingToolButton *>())
        formatting.insert(button);
    int toggles = 0;
    // as_const keeps the range loop from detaching the shared set. A QSet has no fixed order, so
    // none of the checks in this loop may depend on the button before.
    for (FormattingToolButton *button : std::as_const(formatting)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        const QString name = iface->text(QAccessible::Name);
        QCOMPARE(iface->role(), QAccessible::Button);
        // The state is a bit field of an integer type; the cast gives both sides of the comparison
        // the same type, which QCOMPARE needs. A button that cannot be checked must not claim to
        // be checkable either.
        QCOMPARE(bool(iface->state().checkable), button->isCheckable());
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(!description.isEmpty() && description != name, qPrintable(name));
        if (button->isCheckable())
            ++toggles;
    }
    QCOMPARE(toggles, 23);
}
#endif

void TestAccessibility::iconOnlyControls_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("germanName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("germanToolTip");

    // With `toolTip` the button's tool tip is its name unless the row gives another.
    const auto row = [](const char *tag, Factory factory, const char *name, const char *german,
                        bool toolTip, const char *tip = nullptr, const char *germanTip = nullptr) {
        const QString english = QString::fromUtf8(name);
        const QString translated = QString::fromUtf8(german);
        // An expected tool tip has three forms. "Formatting Bold" expects its name, "Bold" or
        // "Fett". "ColorPushButton" is named "Color" but expects "Choose a color". A row with
        // toolTip false expects an empty string, which the test compares like any other, so a tool
        // tip that turns up there is a failure.
        QTest::newRow(tag) << factory << english << translated
                           << (toolTip ? (tip ? QString::fromUtf8(tip) : english) : QString())
                           << (toolTip ? (germanTip ? QString::fromUtf8(germanTip) : translated)
                                       : QString());
    };
    // The icon is captured by value because the factory runs long after this function has
    // returned.
    const auto formatting = [](FormattingToolButton::Icon icon) {
        return Factory([icon] { return new FormattingToolButton(icon, nullptr); });
    };
    row("Formatting AlignLeft", formatting(FormattingToolButton::AlignLeft), "Align Left",
        "Linksbündig", true);
    row("Formatting AlignRight", formatting(FormattingToolButton::AlignRight), "Align Right",
        "Rechtsbündig", true);
    row("Formatting AlignCenter", formatting(FormattingToolButton::AlignCenter), "Align Center",
        "Zentriert", true);
    // Justify shows its fixed English text, and is called by it translated.
    row("Formatting Justify", formatting(FormattingToolButton::Justify), "Justify", "Blocksatz",
        false);
    row("Formatting Bold", formatting(FormattingToolButton::Bold), "Bold", "Fett", true);
    row("Formatting Clear", formatting(FormattingToolButton::Clear), "Clear Formatting",
        "Formatierung entfernen", true);
    row("Formatting Italic", formatting(FormattingToolButton::Italic), "Italic", "Kursiv", true);
    row("Formatting Overbar", formatting(FormattingToolButton::Overbar), "Overline", "Überstrichen",
        true);
    row("Formatting Strikethrough", formatting(FormattingToolButton::Strikethrough),
        "Strikethrough", "Durchgestrichen", true);
    row("Formatting Subscript", formatting(FormattingToolButton::Subscript), "Subscript",
        "Tiefgestellt", true);
    row("Formatting Superscript", formatting(FormattingToolButton::Superscript), "Superscript",
        "Hochgestellt", true);
    row("Formatting TextColor", formatting(FormattingToolButton::TextColor), "Text Color",
        "Textfarbe", true);
    row("Formatting Underline", formatting(FormattingToolButton::Underline), "Underline",
        "Unterstrichen", true);

    const auto colorTool = [](int icon) {
        return Factory([icon] {
            return new ColorToolButton(static_cast<ColorToolButton::Icon>(icon), nullptr);
        });
    };
    row("ColorToolButton FillColor", colorTool(ColorToolButton::FillColor), "Fill Color",
        "Füllfarbe", true);
    row("ColorToolButton LineColor", colorTool(ColorToolButton::LineColor), "Line Color",
        "Linienfarbe", true);
    row("ColorToolButton TextColor", colorTool(ColorToolButton::TextColor), "Text Color",
        "Textfarbe", true);
    // The button reports the kind it does not know, and still has a name.
    row(
        "ColorToolButton unknown image",
        [] {
            // The expected warning is announced inside the factory and not in the data function.
            // One ignoreMessage() call covers one warning, and the test calls the factory twice,
            // once for each language. Qt Test also fails a test whose announced message never
            // arrives, so this row proves that the warning is given.
            QTest::ignoreMessage(
                QtWarningMsg, "ColorToolButton: unknown icon kind 7; the button shows no picture");
            return new ColorToolButton(static_cast<ColorToolButton::Icon>(7), nullptr);
        },
        "Color", "Farbe", true);
    // Without an argument the button takes the text colour kind, so it expects the same name as
    // the row with TextColor.
    row(
        "ColorToolButton default", [] { return new ColorToolButton; }, "Text Color", "Textfarbe",
        true);
    row(
        "ColorPushButton", [] { return new ColorPushButton; }, "Color", "Farbe", true,
        "Choose a color", "Farbe wählen");
    row(
        "ColorButton", [] { return new ColorButton; }, "Color", "Farbe", true, "Choose a color",
        "Farbe wählen");
    row(
        "FontColorButton", [] { return new FontColorButton; }, "Font Color", "Schriftfarbe", true,
        "Choose the font color", "Schriftfarbe wählen");

    // Combo boxes show their value; a name says what they choose.
    row(
        "ColorComboBox", [] { return new ColorComboBox(nullptr); }, "Color", "Farbe", false);
    row(
        "LineStyleComboBox", [] { return new LineStyleComboBox; }, "Line Style", "Linienart",
        false);
    row(
        "LineWeightComboBox", [] { return new LineWeightComboBox; }, "Line Weight", "Linienstärke",
        false);
    row(
        "ArrowStyleComboBox", [] { return new ArrowStyleComboBox; }, "Arrow Style", "Pfeilspitze",
        false);
    row(
        "BrushStyleComboBox", [] { return new BrushStyleComboBox; }, "Brush Style", "Füllmuster",
        false);
    row(
        "BorderStyleComboBox", [] { return new BorderStyleComboBox; }, "Borders", "Rahmenlinien",
        false);
    row(
        "AlignmentComboBox", [] { return new AlignmentComboBox; }, "Alignment", "Ausrichtung",
        false);
}

void TestAccessibility::iconOnlyControls()
{
    QFETCH(Factory, factory);
    QFETCH(QString, name);
    QFETCH(QString, germanName);
    QFETCH(QString, toolTip);
    QFETCH(QString, germanToolTip);

    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        // The widget is made after the translation is installed and is destroyed at the end of
        // each pass, so no German control carries over into another row. It has no parent and is
        // never shown; name and tool tip must be right from construction.
        const std::unique_ptr<QWidget> widget(factory());
        const QString expected = german ? germanName : name;
        // On X11 Qt reads a combo box's label through relations and reports its current text
        // as the name; the name the combo carries is its accessible name property.
        const QString reported = qobject_cast<QComboBox *>(widget.get())
                                     ? widget->accessibleName()
                                     : accessibleName(widget.get());
        QCOMPARE(reported, expected);
        // The property compared above could be right while the interface reports nothing, so the
        // interface is asked as well. For a combo box this may be its current text, hence only the
        // test for emptiness.
        QVERIFY(!accessibleName(widget.get()).isEmpty());
        QCOMPARE(widget->toolTip(), german ? germanToolTip : toolTip);
    }
}

void TestAccessibility::pickerItems_data()
{
    // Each row holds two pairs of lists joined by '|': what a screen reader speaks for the items,
    // and what itemText() returns, each in English and in German. The pairs are kept apart because
    // a fixed text and its spoken name can differ.
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("germanNames");
    QTest::addColumn<QString>("itemTexts");
    QTest::addColumn<QString>("germanItemTexts");

    // The first item shows the difference between the columns: in German it is spoken as "Keine"
    // while its text stays "None". The other five items have translated texts, so both columns
    // agree.
    QTest::newRow("LineStyleComboBox")
        << Factory([] { return new LineStyleComboBox; })
        << QStringLiteral("None|Solid|Dash|Dot|Dash Dot|Dash Dot Dot")
        << QStringLiteral(
               "Keine|Durchgezogen|Gestrichelt|Gepunktet|Strich-Punkt|Strich-Punkt-Punkt")
        << QStringLiteral("None|Solid|Dash|Dot|Dash Dot|Dash Dot Dot")
        << QStringLiteral(
               "None|Durchgezogen|Gestrichelt|Gepunktet|Strich-Punkt|Strich-Punkt-Punkt");
    QTest::newRow("LineWeightComboBox") << Factory([] { return new LineWeightComboBox; })
                                        << QStringLiteral("1 pt|2 pt|3 pt|4 pt|5 pt|6 pt")
                                        << QStringLiteral("1 pt|2 pt|3 pt|4 pt|5 pt|6 pt")
                                        << QStringLiteral("1 pt|2 pt|3 pt|4 pt|5 pt|6 pt")
                                        << QStringLiteral("1 pt|2 pt|3 pt|4 pt|5 pt|6 pt");
    QTest::newRow("ArrowStyleComboBox")
        << Factory([] { return new ArrowStyleComboBox; })
        << QStringLiteral("No Arrow|Line Arrow|Hollow Arrow|Filled Arrow")
        << QStringLiteral("Kein Pfeil|Linienpfeil|Hohler Pfeil|Gefüllter Pfeil")
        << QStringLiteral("No Arrow|Line Arrow|Hollow Arrow|Filled Arrow")
        << QStringLiteral("No Arrow|Linienpfeil|Hohler Pfeil|Gefüllter Pfeil");
    QTest::newRow("BrushStyleComboBox")
        << Factory([] { return new BrushStyleComboBox; })
        << QStringLiteral("No Brush|Solid|Extremely Dense|Very Dense|Somewhat Dense|Half Dense|"
                          "Somewhat Sparse|Very Sparse|Extremely Sparse|Horizontal Lines|"
                          "Vertical Lines|Cross|Backward Diagonal Lines|Forward Diagonal Lines|"
                          "Diagonal Cross")
        << QStringLiteral("Kein Muster|Vollfläche|Äußerst dicht|Sehr dicht|Ziemlich dicht|"
                          "Halb dicht|Ziemlich licht|Sehr licht|Äußerst licht|Waagerechte Linien|"
                          "Senkrechte Linien|Gitter|Steigende Diagonalen|Fallende Diagonalen|"
                          "Diagonales Gitter")
        << QStringLiteral("No Brush|Solid|Extremely Dense|Very Dense|Somewhat Dense|Half Dense|"
                          "Somewhat Sparse|Very Sparse|Extremely Sparse|Horizontal Lines|"
                          "Vertical Lines|Cross|Backward Diagonal Lines|Forward Diagonal Lines|"
                          "Diagonal Cross")
        << QStringLiteral("No Brush|Vollfläche|Äußerst dicht|Sehr dicht|Ziemlich dicht|"
                          "Halb dicht|Ziemlich licht|Sehr licht|Äußerst licht|Waagerechte Linien|"
                          "Senkrechte Linien|Gitter|Steigende Diagonalen|Fallende Diagonalen|"
                          "Diagonales Gitter");
    // The empty entry between "Right" and "No Border" is the separator's text. It appears only in
    // the text columns, since comboItemNames() drops separators. All texts of this box stay
    // English in the German pass; only the spoken names change.
    QTest::newRow("BorderStyleComboBox")
        << Factory([] { return new BorderStyleComboBox; })
        << QStringLiteral("Bottom|Top|Left|Right|No Border|All Borders")
        << QStringLiteral("Unten|Oben|Links|Rechts|Kein Rahmen|Alle Rahmen")
        << QStringLiteral("Bottom|Top|Left|Right||No Border|All Borders")
        << QStringLiteral("Bottom|Top|Left|Right||No Border|All Borders");
    QTest::newRow("AlignmentComboBox")
        << Factory([] { return new AlignmentComboBox; }) << QStringLiteral("Left|Center|Right")
        << QStringLiteral("Links|Zentriert|Rechts") << QStringLiteral("Left|Center|Right")
        << QStringLiteral("Left|Center|Right");
    // The texts of the colour items are themselves translated, so spoken names and item texts are
    // the same in each language.
    QTest::newRow("ColorComboBox")
        << Factory([] { return new ColorComboBox(nullptr); })
        << QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                          "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                          "Light Gray")
        << QStringLiteral("Schwarz|Weiß|Rot|Dunkelrot|Grün|Dunkelgrün|Blau|Dunkelblau|Cyan|"
                          "Dunkelcyan|Magenta|Dunkelmagenta|Gelb|Dunkelgelb|Grau|Dunkelgrau|"
                          "Hellgrau")
        << QStringLiteral("Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                          "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|Dark Gray|"
                          "Light Gray")
        << QStringLiteral("Schwarz|Weiß|Rot|Dunkelrot|Grün|Dunkelgrün|Blau|Dunkelblau|Cyan|"
                          "Dunkelcyan|Magenta|Dunkelmagenta|Gelb|Dunkelgelb|Grau|Dunkelgrau|"
                          "Hellgrau");
}

// A screen reader names every item of a picker's list, also those that show only a sample, by
// the item's text, or by its own spoken name where its text stays fixed: the names are
// translated, the fixed texts stay as they are.
void TestAccessibility::pickerItems()
{
    QFETCH(Factory, factory);
    QFETCH(QString, names);
    QFETCH(QString, germanNames);
    QFETCH(QString, itemTexts);
    QFETCH(QString, germanItemTexts);

    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        const std::unique_ptr<QWidget> widget(factory());
        auto *combo = qobject_cast<QComboBox *>(widget.get());
        QVERIFY(combo);
        // comboItemNames() is called directly and not through unnamedControls(), because the combo
        // box is not shown here and the walk would stop at its invisible state.
        QCOMPARE(
            comboItemNames(QAccessible::queryAccessibleInterface(combo)).join(QLatin1Char('|')),
            german ? germanNames : names);
        QStringList texts;
        // This reads every row of the model, separators included, so the joined texts can hold an
        // empty entry that the spoken names above lack.
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        QCOMPARE(texts.join(QLatin1Char('|')), german ? germanItemTexts : itemTexts);
    }
}

void TestAccessibility::colorDescriptions_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<ColorSetter>("setColor");
    QTest::addColumn<bool>("paletteOnly");
    // The argument is a null pointer that serves only to tell the lambda the type; it is never
    // read. The inner lambda casts the widget to that type without a check, so the setter in a row
    // has to match the class its factory creates, or a base of it.
    const auto setter = [](auto *typed) {
        using Control = std::remove_pointer_t<decltype(typed)>;
        return ColorSetter([](QWidget *widget, const QColor &color) {
            static_cast<Control *>(widget)->setColor(color);
        });
    };
    QTest::newRow("ColorButton") << Factory([] { return new ColorButton; })
                                 << setter(static_cast<ColorButton *>(nullptr)) << false;
    // FontColorButton is driven through its base class ColorButton, whose setColor() it uses here.
    QTest::newRow("FontColorButton") << Factory([] { return new FontColorButton; })
                                     << setter(static_cast<ColorButton *>(nullptr)) << false;
    QTest::newRow("ColorPushButton") << Factory([] { return new ColorPushButton; })
                                     << setter(static_cast<ColorPushButton *>(nullptr)) << false;
    QTest::newRow("ColorToolButton") << Factory([] { return new ColorToolButton; })
                                     << setter(static_cast<ColorToolButton *>(nullptr)) << false;
    // paletteOnly is set for the combo box alone. It makes the test leave out the colours that are
    // not entries of the palette.
    QTest::newRow("ColorComboBox") << Factory([] { return new ColorComboBox(nullptr); })
                                   << setter(static_cast<ColorComboBox *>(nullptr)) << true;
}

// A screen reader hears which colour a control holds: the palette name in the installed
// language, otherwise the colour's hex name and how opaque it is; set by the host or taken from
// a drop, the description follows.
void TestAccessibility::colorDescriptions()
{
    QFETCH(Factory, factory);
    QFETCH(ColorSetter, setColor);
    QFETCH(bool, paletteOnly);

    struct Step
    {
        QColor color;
        const char *english;
        const char *german;
    };
    // The opacity is a rounded percentage that keeps clear of both ends. Alpha 128 of 255 is 50.2
    // and reads as 50 %. Alpha 1 is 0.4 but reads as 1 %, and alpha 254 is 99.6 but reads as 99 %,
    // so a translucent colour is never called 0 % or 100 %. Alpha 0 has a word of its own. The
    // last step returns to a palette colour, to show that nothing of the earlier form remains.
    const Step steps[] = {
        {QColor(Qt::darkBlue), "Dark Blue", "Dunkelblau"},
        {QColor(0x33, 0x66, 0xcc), "#3366cc", "#3366cc"},
        {QColor(255, 0, 0, 128), "#ff0000, 50 % opaque", "#ff0000, 50 % deckend"},
        {QColor(255, 0, 0, 1), "#ff0000, 1 % opaque", "#ff0000, 1 % deckend"},
        {QColor(255, 0, 0, 254), "#ff0000, 99 % opaque", "#ff0000, 99 % deckend"},
        {QColor(0, 0, 0, 0), "transparent", "transparent"},
        {QColor(Qt::lightGray), "Light Gray", "Hellgrau"},
    };
    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        const std::unique_ptr<QWidget> widget(factory());
        // The interface is queried afresh on each call, so every comparison below reads the
        // description as it is at that moment.
        const auto description = [&widget] {
            return QAccessible::queryAccessibleInterface(widget.get())
                ->text(QAccessible::Description);
        };
        // Every control starts out black, before any colour is set.
        QCOMPARE(description(), german ? QStringLiteral("Schwarz") : QStringLiteral("Black"));
        for (const Step &step : steps) {
            // For the combo box five of the seven steps drop out: the three translucent reds, the
            // transparent colour and #3366cc. Dark blue and light gray remain.
            if (paletteOnly && (step.color.alpha() < 255 || step.color == QColor(0x33, 0x66, 0xcc)))
                continue;
            setColor(widget.get(), step.color);
            QCOMPARE(description(), QString::fromUtf8(german ? step.german : step.english));
        }
        // A colour that arrives by a drop is named too.
        QMimeData data;
        // "teal" is the standard colour name for #008080, the same value as Qt::darkCyan. The
        // control therefore has to read the text as a colour and then find its palette name. It is
        // also a colour that the combo box offers, so this part runs for every row.
        data.setText(QStringLiteral("teal"));
        // The enter event goes first, as in a real drag, where a drop follows only if the enter
        // was accepted. sendEvent() delivers both directly, so the description can be read right
        // after the drop. The mime data is only pointed to by the events and has to outlive them.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &drop);
        QCOMPARE(description(),
                 german ? QStringLiteral("Dunkelcyan") : QStringLiteral("Dark Cyan"));
    }
}

// A ColorRowMenu names each colour it offers in the words the colour controls speak theirs in:
// a palette colour by its entry, any other by its swatch in the recent row.
void TestAccessibility::rowMenuSpeaksColorsAsTheControls()
{
    const QColor colors[] = {QColor(Qt::darkBlue), QColor(0x33, 0x66, 0xcc), QColor(255, 0, 0, 128),
                             QColor(0, 0, 0, 0), QColor(Qt::lightGray)};
    // This switch and the recent colours are static and apply to every ColorRowMenu in the
    // process. That is why the end of the test clears the list and turns the row off again.
    ColorRowMenu::setRecentColorsShown(true);
    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        ColorRowMenu menu(false, nullptr);
        ColorButton control;
        for (const QColor &color : colors) {
            control.setColor(color);
            // The list is set before the menu is popped up and holds only the colour under test,
            // so any swatch that matches is the one meant.
            ColorRowMenu::setRecentColors({color});
            menu.popup(QPoint(10, 10));
            QVERIFY(menu.isVisible());
            QString spoken;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&menu);
            const QList<QAction *> actions = menu.actions();
            // The actions are searched in menu order until one yields a name. A plain action is a
            // palette entry that carries its colour as data; a QWidgetAction is a row of swatches.
            // A palette colour is found at its entry, while #3366cc has no entry and is found
            // among the swatches.
            for (int i = 0; i < actions.size() && spoken.isEmpty(); ++i) {
                auto *row = qobject_cast<QWidgetAction *>(actions.at(i));
                if (row == nullptr) {
                    // An action without a colour in its data gives an invalid QColor, which must
                    // not count as a match. Comparing rgba() includes the alpha channel, so the
                    // red with alpha 128 is not mistaken for the opaque entry "Red". The
                    // accessible child has the same index as the action in the menu.
                    const QColor entry = actions.at(i)->data().value<QColor>();
                    if (entry.isValid() && entry.rgba() == color.rgba())
                        spoken = iface->child(i)->text(QAccessible::Name);
                    continue;
                }
                const auto swatches = row->defaultWidget()->findChildren<QToolButton *>();
                // Hidden swatch buttons are passed over before their default action is touched, so
                // only a button that shows a colour is asked for one.
                for (QToolButton *swatch : swatches)
                    if (swatch->isVisible() &&
                        swatch->defaultAction()->data().value<QColor>().rgba() == color.rgba())
                        spoken = accessibleName(swatch);
            }
            menu.close();
            // The button stands alone without a label, so its description is the colour only, with
            // no "Color: " before it, and can be compared with the menu's name directly. If
            // nothing matched, `spoken` is still empty and the comparison fails.
            QCOMPARE(spoken, accessibleDescription(&control));
        }
    }
    ColorRowMenu::setRecentColors({});
    ColorRowMenu::setRecentColorsShown(false);
}

void TestAccessibility::colorControlsNamedByTheirLabels_data()
{
    // The own-name columns hold what a control is called without a label. The test expects the
    // same text again as the first part of the description once a label has taken over the name.
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<ColorSetter>("setColor");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("germanOwnName");
    const auto setter = [](auto *typed) {
        using Control = std::remove_pointer_t<decltype(typed)>;
        return ColorSetter([](QWidget *widget, const QColor &color) {
            static_cast<Control *>(widget)->setColor(color);
        });
    };
    QTest::newRow("ColorButton") << Factory([] { return new ColorButton; })
                                 << setter(static_cast<ColorButton *>(nullptr))
                                 << QStringLiteral("Color") << QStringLiteral("Farbe");
    QTest::newRow("FontColorButton")
        << Factory([] { return new FontColorButton; })
        << setter(static_cast<ColorButton *>(nullptr)) << QStringLiteral("Font Color")
        << QStringLiteral("Schriftfarbe");
    QTest::newRow("ColorPushButton") << Factory([] { return new ColorPushButton; })
                                     << setter(static_cast<ColorPushButton *>(nullptr))
                                     << QStringLiteral("Color") << QStringLiteral("Farbe");
    // The fill colour kind is chosen explicitly, so the own name is "Fill Color" and not the "Text
    // Color" that a default button would have.
    QTest::newRow("ColorToolButton")
        << Factory([] { return new ColorToolButton(ColorToolButton::FillColor); })
        << setter(static_cast<ColorToolButton *>(nullptr)) << QStringLiteral("Fill Color")
        << QStringLiteral("Füllfarbe");
}

// A label beside a colour button names it, as a label names any control; the button's own name
// ("Color") then goes before its colour in the description. A name or description the host
// gives wins over both.
void TestAccessibility::colorControlsNamedByTheirLabels()
{
    QFETCH(Factory, factory);
    QFETCH(ColorSetter, setColor);
    QFETCH(QString, ownName);
    QFETCH(QString, germanOwnName);

    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        QWidget window;
        auto *form = new QFormLayout(&window);
        // Two controls from the same factory share the window: one without a label for comparison,
        // one with a label. The layout makes them children of the window, which deletes them.
        QWidget *alone = factory();
        form->addRow(alone);
        QWidget *labelled = factory();
        // This overload of addRow() creates the label and makes the control its buddy, which is
        // what links the two for accessibility. The '&' marks the shortcut letter and must not be
        // spoken, so the expected name is "Marker colour".
        form->addRow(QStringLiteral("Marker &colour"), labelled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString own = german ? germanOwnName : ownName;
        const QString black = german ? QStringLiteral("Schwarz") : QStringLiteral("Black");
        QCOMPARE(accessibleName(alone), own);
        QCOMPARE(accessibleDescription(alone), black);
        QCOMPARE(accessibleName(labelled), QStringLiteral("Marker colour"));
        QCOMPARE(accessibleDescription(labelled), own + QStringLiteral(": ") + black);
        // What AT-SPI reports as "labelled by".
        const auto labels =
            QAccessible::queryAccessibleInterface(labelled)->relations(QAccessible::Label);
        // The relation list pairs an interface with its kind of relation. Exactly one entry is
        // expected, and it must point to the very label the form made for this field.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), form->labelForField(labelled));

        setColor(labelled, QColor(255, 0, 0, 128));
        const QString translucent = german ? QStringLiteral("#ff0000, 50 % deckend")
                                           : QStringLiteral("#ff0000, 50 % opaque");
        QCOMPARE(accessibleDescription(labelled), own + QStringLiteral(": ") + translucent);
        // Only the labelled control was changed, so the other one must still say black.
        QCOMPARE(accessibleDescription(alone), black);

        // A name set by the host replaces the label's text but leaves the description as it was.
        // Setting the empty string again gives the name back to the label, so an empty property
        // means "not set" and not "no name".
        labelled->setAccessibleName(QStringLiteral("Accent"));
        QCOMPARE(accessibleName(labelled), QStringLiteral("Accent"));
        QCOMPARE(accessibleDescription(labelled), own + QStringLiteral(": ") + translucent);
        labelled->setAccessibleName(QString());
        QCOMPARE(accessibleName(labelled), QStringLiteral("Marker colour"));
        // A description set by the host replaces the whole text, the own name and the colour
        // included.
        labelled->setAccessibleDescription(QStringLiteral("The accent of the page"));
        QCOMPARE(accessibleDescription(labelled), QStringLiteral("The accent of the page"));
    }
}

void TestAccessibility::colorControlActions_data()
{
    // `actions` is the exact list in the order the interface returns it. `press` is a keyword that
    // selects the branch the test takes after pressing: "picks", "opens the palette" or "opens the
    // dialog".
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("press");
    QTest::newRow("ColorToolButton")
        << Factory([] { return new ColorToolButton; }) << QStringLiteral("Press|ShowMenu|SetFocus")
        << QStringLiteral("picks");
    QTest::newRow("ColorPushButton")
        << Factory([] { return new ColorPushButton; }) << QStringLiteral("Press|ShowMenu|SetFocus")
        << QStringLiteral("opens the palette");
    QTest::newRow("ColorButton") << Factory([] { return new ColorButton; })
                                 << QStringLiteral("Press|SetFocus")
                                 << QStringLiteral("opens the dialog");
    QTest::newRow("FontColorButton")
        << Factory([] { return new FontColorButton; }) << QStringLiteral("Press|SetFocus")
        << QStringLiteral("opens the dialog");
    // Qt's combo box: both open the list.
    QTest::newRow("ColorComboBox")
        << Factory([] { return new ColorComboBox(nullptr); }) << QStringLiteral("ShowMenu|Press")
        << QStringLiteral("opens the palette");
}

// Each colour control offers each action once, as a screen reader lists them, and each does what
// it says and returns at once: a menu or list opens without the call waiting for it to close,
// the colour dialog opens after the call has returned.
void TestAccessibility::colorControlActions()
{
    QFETCH(Factory, factory);
    QFETCH(QString, actions);
    QFETCH(QString, press);
    // The recent colours are shared by all row menus, so what an earlier test left there is
    // cleared first.
    ColorRowMenu::setRecentColors({});
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The line edit takes the focus first. Without it the control might hold the focus from the
    // start, and the SetFocus action at the end would prove nothing.
    auto *before = new QLineEdit(&window);
    layout->addWidget(before);
    QWidget *control = factory();
    layout->addWidget(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    before->setFocus();

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames().join(QLatin1Char('|')), actions);
    // A null button means that the control is the combo box, which has no palette menu or pressed
    // state to check; the steps below use this pointer to tell the two apart.
    auto *button = qobject_cast<QAbstractButton *>(control);
    QCOMPARE(iface->role(), button ? QAccessible::Button : QAccessible::ComboBox);
    QMenu *palette = nullptr;
    if (auto *push = qobject_cast<QPushButton *>(control))
        palette = push->menu();
    else if (auto *tool = qobject_cast<QToolButton *>(control))
        palette = tool->menu();
    // The button must announce a popup exactly when it has a menu, so a button that opens only the
    // dialog must not claim one.
    if (button)
        QCOMPARE(bool(iface->state().hasPopup), palette != nullptr);

    if (actions.contains(QAccessibleActionInterface::showMenuAction())) {
        // The popup is looked up right after the call without waiting, so it must already be open
        // when the action returns.
        QVERIFY(ColorTestUtil::returnsAtOnce(iface, QAccessibleActionInterface::showMenuAction()));
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup && popup->isVisible());
        if (button) {
            QCOMPARE(popup, palette);
            QVERIFY(iface->state().pressed);
        }
        // The active popup belongs to the whole application. It has to be gone before the press is
        // tested, or it would be taken for one that the press opened. The closing is waited for,
        // since the popup and the pressed state may need the event loop to settle.
        popup->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        if (button)
            QVERIFY(!iface->state().pressed);
    }

    // The spy is created only now, so it counts what the press does and nothing from the menu
    // steps above.
    QSignalSpy picks(control, colorPickedSignal(control));
    const QColor answer(200, 100, 50);
    std::shared_ptr<bool> dialogSeen;
    // The answer is arranged before the press, because the dialog shows up later from the event
    // loop. The shared flag tells the test whether the dialog has been met.
    if (press == QLatin1String("opens the dialog"))
        dialogSeen = TestUtil::answerColorDialog(answer);
    QVERIFY(ColorTestUtil::returnsAtOnce(iface, QAccessibleActionInterface::pressAction()));
    if (press == QLatin1String("picks")) {
        // A press on this button picks the colour it already holds, which is black from the start,
        // and opens no menu.
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).value<QColor>(), QColor(Qt::black));
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    } else if (press == QLatin1String("opens the palette")) {
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup && popup->isVisible());
        popup->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // Opening the palette and closing it without a choice must not report a colour.
        QCOMPARE(picks.count(), 0);
    } else {
        // The flag must still be false when the press has returned; that shows the dialog was not
        // opened within the call. QTRY_VERIFY then runs the event loop until the dialog has been
        // answered, and the one pick must be the colour given there.
        QVERIFY(!*dialogSeen);
        QTRY_VERIFY(*dialogSeen);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).value<QColor>(), answer);
    }

    if (actions.contains(QAccessibleActionInterface::setFocusAction())) {
        QVERIFY(ColorTestUtil::returnsAtOnce(iface, QAccessibleActionInterface::setFocusAction()));
        // The window's own focusWidget() is asked and not the application's, so the check also
        // holds if the window system has not made this window active.
        QCOMPARE(window.focusWidget(), control);
    }
    // A disabled button offers nothing to do.
    if (button) {
        // This comes last because the control stays disabled afterwards. The combo box is left
        // out, as the rule is stated for buttons only.
        control->setEnabled(false);
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    }
}

// The entries of a ColorRowMenu as a screen reader presses them: the pick is made, the menu
// closes as a pick from it closes it, and the call returns at once.
void TestAccessibility::rowMenuEntryActions()
{
    ColorRowMenu menu(false, nullptr);
    QSignalSpy picks(&menu, &ColorRowMenu::colorPicked);
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.isVisible());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&menu);
    QAccessibleInterface *red = nullptr;
    // The entry is found by its whole name, so "Dark Red" is not taken for "Red". This test
    // installs no translation, and the English name is what it looks for.
    for (int i = 0; i < iface->childCount() && !red; ++i)
        if (iface->child(i)->text(QAccessible::Name) == QLatin1String("Red"))
            red = iface->child(i);
    QVERIFY(red);
    QCOMPARE(red->role(), QAccessible::MenuItem);
    QCOMPARE(red->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(ColorTestUtil::returnsAtOnce(red, QAccessibleActionInterface::pressAction()));
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.at(0).at(0).value<QColor>(), QColor(Qt::red));
    // There is no waiting here: by the time the press has returned, the pick has been reported
    // once and the menu is already closed.
    QVERIFY(!menu.isVisible());
}

// The dock title bar's icon buttons, and the pin button's tool tip following the pin state.
void TestAccessibility::dockTitleBar()
{
    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        EnhancedMainWindow window;
        window.setWatchedCentralWidget(new QLabel(QStringLiteral("centre")));
        auto *content = new QLabel(QStringLiteral("content"));
        // The dock takes its title from the content's window title; the side button is expected to
        // carry the same "Notes" further down.
        content->setWindowTitle(QStringLiteral("Notes"));
        PinnableDockWidget *dock = window.addPinnableWidget(content, Qt::LeftDockWidgetArea);
        // The new dock starts unpinned, so one toggle pins it and brings up its title bar. The
        // check that the pin button is checked confirms this.
        dock->togglePinned();
        dock->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto buttons = dock->titleBarWidget()->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 3);
        QStringList names;
        QStringList toolTips;
        QPushButton *pin = nullptr;
        for (QPushButton *button : buttons) {
            names << accessibleName(button);
            toolTips << button->toolTip();
            // The pin button is recognised by being checkable, which works in both languages and
            // needs no object name.
            if (button->isCheckable())
                pin = button;
        }
        // Names and tool tips are sorted separately, so equal positions in the two lists need not
        // belong to the same button. The order also depends on the language: "Close|Float|Pin"
        // becomes "Abdocken|Anheften|Schließen".
        names.sort();
        toolTips.sort();
        QCOMPARE(names.join(QLatin1Char('|')), german
                                                   ? QStringLiteral("Abdocken|Anheften|Schließen")
                                                   : QStringLiteral("Close|Float|Pin"));
        // Pinned: the pin button offers to unpin.
        QCOMPARE(toolTips.join(QLatin1Char('|')), german
                                                      ? QStringLiteral("Abdocken|Lösen|Schließen")
                                                      : QStringLiteral("Close|Float|Unpin"));
        QVERIFY(pin && pin->isChecked());

        // The name stays "Pin" in both states, and the checked state says which one holds; only
        // the tool tip changes, from "Unpin" back to "Pin". The button object outlives the change,
        // so the same pointer can be asked again.
        dock->togglePinned();
        QVERIFY(!pin->isChecked());
        QCOMPARE(pin->toolTip(), german ? QStringLiteral("Anheften") : QStringLiteral("Pin"));
        QCOMPARE(accessibleName(pin), german ? QStringLiteral("Anheften") : QStringLiteral("Pin"));
        // Unpinned, the dock stands on the side toolbar as a button named by its title.
        QVERIFY(dock->sideButton()->isVisible());
        QCOMPARE(accessibleName(dock->sideButton()), QStringLiteral("Notes"));
        const QStringList unnamed = unnamedControls(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
}

// The editor's toolbar as a screen reader lists it, with the tool tips a sighted user sees.
void TestAccessibility::richTextToolBar()
{
    for (const bool german : {false, true}) {
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        KIV::Common::Widgets::RichTextEditWidget editor(nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const auto *toolBar = editor.findChild<QToolBar *>();
        QVERIFY(toolBar);

        QStringList names;
        QStringList toolTips;
        // The toolbar's actions are followed in their order, and that order is part of what is
        // compared. Separators are left out, as are actions for which the toolbar has no widget.
        for (QAction *action : toolBar->actions()) {
            QWidget *widget = toolBar->widgetForAction(action);
            if (!widget || action->isSeparator())
                continue;
            // A combo box reports its current text as its name on X11; its own name is the
            // property.
            names << (qobject_cast<QComboBox *>(widget) ? widget->accessibleName()
                                                        : accessibleName(widget));
            toolTips << widget->toolTip();
        }
        QCOMPARE(names.join(QLatin1Char('|')),
                 german ? QStringLiteral("Schriftart|Schriftgröße|Linksbündig|Zentriert|"
                                         "Rechtsbündig|Blocksatz|Fett|Kursiv|Unterstrichen|"
                                         "Überstrichen|Durchgestrichen|Tiefgestellt|Hochgestellt|"
                                         "Textfarbe|Listenformat|Formatierung entfernen")
                        : QStringLiteral("Font Family|Font Size|Align Left|Align Center|"
                                         "Align Right|Justify|Bold|Italic|Underline|Overline|"
                                         "Strikethrough|Subscript|Superscript|Text Color|"
                                         "List Style|Clear Formatting"));
        // Every control but Justify, which shows its text, has its name as its tool tip.
        QStringList expectedTips = names;
        // Index 5 is "Justify", after font family, font size and the three alignments. Clearing
        // the entry keeps its place in the list, so the tool tips after it still line up. If a
        // control is added before it, this index has to move.
        expectedTips[5].clear();
        QCOMPARE(toolTips, expectedTips);
        QStringList unnamed = unnamedControls(&editor);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

        // The dialog is created inside the loop, so it is built and checked in the language of the
        // current pass like the editor.
        KIV::Common::Widgets::Dialogs::RichTextEditorDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // OK, Cancel and the editor's tools that fit, with the button for the others.
        QVERIFY(countControls(QAccessible::queryAccessibleInterface(&dialog)) > 4);
        unnamed = unnamedControls(&dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
}

// Creates the QApplication that the widgets need and runs all the test slots. The moc file is
// included after it because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
