// The embedded German translation: a host loads it with one QTranslator::load, the translated
// texts change while the fixed English ones stay, and the translation source is complete and
// current with the code.

#include "menutesting.h"
#include "translationtesting.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/formattingtoolbutton.h>
#include <controls/general/mdiarea.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <richtext/richtexteditwidget.h>
#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;
using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;
using KIV::Common::Widgets::ToolBarManager::ToolBarMenu;

// Builds what it reads afresh on every call, so that the texts come from the translator installed
// at that moment.
using Probe = std::function<QString()>;
// QtTest carries data columns as QVariant, so a column of type Probe needs this declaration. It
// has to stand at global scope and ahead of addColumn<Probe> and QFETCH below.
Q_DECLARE_METATYPE(Probe)

namespace {

// The names stand in menu order, joined the way join() does it, so one string checks menus and
// combo boxes alike.
const char *const EnglishPalette = "Black|White|Red|Dark Red|Green|Dark Green|Blue|Dark Blue|Cyan|"
                                   "Dark Cyan|Magenta|Dark Magenta|Yellow|Dark Yellow|Gray|"
                                   "Dark Gray|Light Gray";
// Same order as the English list, name for name. The umlauts and the ß are UTF-8 bytes, which
// row() in texts_data() decodes with fromUtf8.
const char *const GermanPalette = "Schwarz|Weiß|Rot|Dunkelrot|Grün|Dunkelgrün|Blau|Dunkelblau|Cyan|"
                                  "Dunkelcyan|Magenta|Dunkelmagenta|Gelb|Dunkelgelb|Grau|"
                                  "Dunkelgrau|Hellgrau";

// Number of names in each of the two lists above. Palette rows read the first 17 menu entries (0
// to 16); command rows start at index 17, which is the separator after the palette. A colour added
// to the palette changes both lists and this number together.
constexpr int PaletteSize = 17;

QString join(const QStringList &parts)
{
    return parts.join(QLatin1Char('|'));
}

QString itemTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return join(texts);
}

// A missing interface comes back as text, so the comparison fails with a readable value instead of
// a null dereference.
QString spokenName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("no interface");
}

// What a screen reader hears for each entry of a shown picker: the entry's name in the open list,
// and the closed box's name with the entry current ("=" when both say the same). Separators are
// left out.
QString spokenItems(QComboBox &&combo)
{
    // The rvalue reference lets a row pass a temporary picker of a derived class without copying
    // it, which widgets do not allow. The temporary lives until the caller's full expression ends,
    // so it can be shown and stepped through here.
    combo.show();
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) {
        const QModelIndex index = combo.model()->index(i, combo.modelColumn());
        if (!(index.flags() & Qt::ItemIsEnabled))
            continue;
        // The accessible text wins over the displayed one, and the displayed text is used only if
        // there is none. That is the order in which Qt's item view accessibility names an entry,
        // and it lets "No Arrow" stay on display while "Kein Pfeil" is spoken.
        QString inList = index.data(Qt::AccessibleTextRole).toString();
        if (inList.isEmpty())
            inList = index.data(Qt::DisplayRole).toString();
        // The closed box speaks for its current entry, so the entry has to be made current before
        // the name is asked for.
        combo.setCurrentIndex(i);
        const QString closed = spokenName(&combo);
        // Equal names are written once, different ones as a pair. If the list said "Links" and the
        // closed box "Left", the part would be "Links/Left" and fail against the expected "Links".
        texts << (closed == inList ? inList : inList + QLatin1Char('/') + closed);
    }
    return join(texts);
}

QString menuTexts(const QMenu *menu, int from = 0, int count = -1)
{
    // A count of -1 makes mid() take everything from `from` to the end, so the defaults read the
    // whole menu.
    return TestUtil::actionsText(menu->actions().mid(from, count));
}

// The texts of the context menu a colour control opens.
QString contextMenuTexts(std::unique_ptr<QWidget> control)
{
    // The event carries the same point as widget and as global position; the point only has to lie
    // inside the control.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    // sendEvent() handles the event before it returns. The control has to open its menu without
    // blocking, since the popup is looked up right afterwards.
    QApplication::sendEvent(control.get(), &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return QStringLiteral("no menu");
    // The texts are taken while the menu is still open, so the result does not depend on whether
    // closing deletes it.
    const QString texts = TestUtil::actionsText(menu->actions());
    menu->close();
    return texts;
}

// The label and swatch names of a palette menu's recent row, with two recent colours.
QString recentRowTexts(QMenu *menu)
{
    // The recent colours and their visibility are static, shared by all palette menus. Both are
    // set before the signal below, so that the menu finds them when it gets ready to open.
    ColorRowMenu::setRecentColorsShown(true);
    // Two cases of the spoken opacity: alpha 128 of 255 is about 50.2 percent and reads "50 %",
    // while alpha 0 reads "transparent" with no colour value.
    ColorRowMenu::setRecentColors({QColor(255, 0, 0, 128), QColor(0, 0, 0, 0)});
    // Emitting the signal by hand runs the menu's preparation for opening without putting a popup
    // on the screen.
    Q_EMIT menu->aboutToShow();
    // The shared state is put back before any return below. Left on, it would carry the recent row
    // into later probes, whose command texts expect the menu to end at "Custom Color" or "Clear".
    ColorRowMenu::setRecentColorsShown(false);
    ColorRowMenu::setRecentColors({});
    // The recent row is looked for as the last action, so an action placed after it would turn the
    // result into "no row".
    auto *row = qobject_cast<QWidgetAction *>(menu->actions().constLast());
    if (!row || !row->defaultWidget())
        return QStringLiteral("no row");
    QStringList texts{row->defaultWidget()->findChild<QLabel *>()->text()};
    // isHidden() is asked because the menu was never shown: isVisible() would be false for each
    // button, whereas isHidden() is true only for those hidden explicitly. Spare swatches are left
    // out that way.
    for (const QToolButton *button : row->defaultWidget()->findChildren<QToolButton *>())
        if (!button->isHidden())
            texts << button->accessibleName();
    return join(texts);
}

// A customization dialog shown on a manager with one default toolbar.
struct DialogHost
{
    // Members are destroyed in reverse order, so the dialog goes before the window it was created
    // on. The other way round, the window would delete its child first and the unique_ptr would
    // delete it again.
    QMainWindow window;
    ToolBarManager *manager = new ToolBarManager(&window);
    std::unique_ptr<ToolBarDialog> dialog;

    // Builds the smallest setup that fills the dialog: one action in the category "File" and one
    // default toolbar that holds it. The object names are set before the manager receives either
    // object.
    DialogHost()
    {
        auto *action = new QAction(QStringLiteral("New"), &window);
        action->setObjectName(QStringLiteral("New"));
        manager->addAction(action, QStringLiteral("File"));
        QToolBar *toolBar = window.addToolBar(QStringLiteral("File"));
        toolBar->setObjectName(QStringLiteral("fileToolBar"));
        toolBar->addAction(action);
        manager->addDefaultToolBar(toolBar, QStringLiteral("File"));
        dialog = std::make_unique<ToolBarDialog>(&window);
        // The manager comes before show(), because a dialog shown without one warns that there is
        // nothing to customize.
        dialog->setToolBarManager(manager);
        dialog->show();
    }

    // Looks a form widget up by type and object name. A miss ends the whole program through
    // qFatal(), so callers use the result without a null check. Renaming a widget in the form
    // therefore needs the same change here.
    template <typename Widget>
    Widget *widget(const char *name) const
    {
        auto *found = dialog->findChild<Widget *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s in the dialog", name);
        return found;
    }

    QString titles() const
    {
        return join({dialog->windowTitle(), widget<QGroupBox>("actionsGroupBox")->title(),
                     widget<QGroupBox>("toolbarsGroupBox")->title(),
                     widget<QGroupBox>("currentToolbarGroupBox")->title(),
                     widget<QPushButton>("renameToolbarButton")->text()});
    }

    // Lists text and tool tip of four buttons as pairs, eight parts in all, beginning "Up|Move
    // action up". The arrow texts "<-" and "->" are the same in both languages, only their tool
    // tips change.
    QString toolButtons() const
    {
        QStringList parts;
        // The names must match the form's object names letter for letter, including the small "b"
        // in "removeActionbutton".
        for (const char *name : {"moveActionUpButton", "removeActionbutton", "addActionButton",
                                 "moveActionDownButton"}) {
            const auto *button = widget<QToolButton>(name);
            parts << button->text() << button->toolTip();
        }
        return join(parts);
    }
};

} // namespace

// QtTest runs the private slots in the order of their declaration and calls a slot once for each
// row of the matching _data slot. The two load tests ask a translator directly without installing
// it, texts() compares real widgets in both languages, and the last test checks the .ts file
// against the code.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void hostLoadsTheTranslation_data();
    void hostLoadsTheTranslation();
    void hostLoadsTheTranslationByPath();
    void texts_data();
    void texts();
    void sourceIsCompleteAndCurrent();
};

void TestTranslations::hostLoadsTheTranslation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loads");
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << true;
    // No file for Austria is needed: load() tries the full locale name first and then shortens it,
    // so "_de_AT" ends at "_de".
    QTest::newRow("de_AT falls back to de") << QStringLiteral("de_AT") << true;
    QTest::newRow("de_CH falls back to de") << QStringLiteral("de_CH") << true;
    QTest::newRow("fr_FR has none") << QStringLiteral("fr_FR") << false;
}

void TestTranslations::hostLoadsTheTranslation()
{
    QFETCH(QString, locale);
    QFETCH(bool, loads);
    QTranslator translator;
    // The arguments are put together as directory, file name, prefix and locale, which for German
    // gives :/translations/kivcommonwidgets_de, with .qm as the default suffix.
    QCOMPARE(translator.load(QLocale(locale), QStringLiteral("kivcommonwidgets"),
                             QStringLiteral("_"), QStringLiteral(":/translations")),
             loads);
    if (loads) {
        // The translator is not installed, so the text is looked up by context and source. The
        // context is the class name with all its namespaces, as tr() passes it for a Q_OBJECT
        // class.
        QCOMPARE(
            translator.translate("KIV::Common::Widgets::Controls::ColorToolButton", "Custom Color"),
            QStringLiteral("Benutzerdefinierte Farbe"));
    }
}

void TestTranslations::hostLoadsTheTranslationByPath()
{
    QTranslator translator;
    // The path has no suffix: load() tries the name as given and then with .qm added.
    QVERIFY(translator.load(QStringLiteral(":/translations/kivcommonwidgets_de")));
    QCOMPARE(translator.translate("KIV::Common::Widgets::ToolBarManager::ToolBarDialog",
                                  "Custom Toolbar"),
             QStringLiteral("Benutzerdefinierte Symbolleiste"));
}

// Each row holds a probe and the text it must give without and with the German translation. The
// probes only run later, in texts(), so nothing is built while the table is filled.
void TestTranslations::texts_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // fromUtf8 keeps umlauts intact whatever the 8-bit locale of the machine.
    const auto row = [](const char *name, Probe probe, const char *english, const char *german) {
        QTest::newRow(name) << probe << QString::fromUtf8(english) << QString::fromUtf8(german);
    };
    // Expects the same text in both languages, so the row fails as soon as someone makes the text
    // translatable and the .ts file translates it.
    const auto fixed = [row](const char *name, Probe probe, const char *english) {
        row(name, std::move(probe), english, english);
    };

    // Translated: colour names and commands, each in the context of the class that shows them.
    row(
        "ColorRowMenu palette",
        [] {
            ColorRowMenu menu(false, nullptr);
            return menuTexts(&menu);
        },
        EnglishPalette, GermanPalette);
    // The button is a temporary that lives until the returned string is complete, so its menu is
    // read in time. Storing the menu pointer for later use would not work.
    row(
        "ColorToolButton palette",
        [] { return menuTexts(ColorToolButton().menu(), 0, PaletteSize); }, EnglishPalette,
        GermanPalette);
    row(
        "ColorPushButton palette",
        [] { return menuTexts(ColorPushButton().menu(), 0, PaletteSize); }, EnglishPalette,
        GermanPalette);
    row(
        "ColorComboBox palette", [] { return itemTexts(ColorComboBox(nullptr)); }, EnglishPalette,
        GermanPalette);
    // Only the tool button offers "Clear"; the push button in the next row ends after "Custom
    // Color".
    row(
        "ColorToolButton commands", [] { return menuTexts(ColorToolButton().menu(), PaletteSize); },
        "-|Custom Color|-|Clear", "-|Benutzerdefinierte Farbe|-|Farbe entfernen");
    row(
        "ColorPushButton commands", [] { return menuTexts(ColorPushButton().menu(), PaletteSize); },
        "-|Custom Color", "-|Benutzerdefinierte Farbe");

    // Translated: each colour control's context menu, and the recent row of each palette menu.
    row(
        "ColorButton context menu",
        [] { return contextMenuTexts(std::make_unique<ColorButton>()); }, "Copy Color|Paste Color",
        "Farbe kopieren|Farbe einfügen");
    row(
        "FontColorButton context menu",
        [] { return contextMenuTexts(std::make_unique<FontColorButton>()); },
        "Copy Color|Paste Color", "Farbe kopieren|Farbe einfügen");
    row(
        "ColorPushButton context menu",
        [] { return contextMenuTexts(std::make_unique<ColorPushButton>()); },
        "Copy Color|Paste Color", "Farbe kopieren|Farbe einfügen");
    row(
        "ColorToolButton context menu",
        [] { return contextMenuTexts(std::make_unique<ColorToolButton>()); },
        "Copy Color|Paste Color", "Farbe kopieren|Farbe einfügen");
    row(
        "ColorComboBox context menu",
        [] { return contextMenuTexts(std::make_unique<ColorComboBox>(nullptr)); },
        "Copy Color|Paste Color", "Farbe kopieren|Farbe einfügen");
    row(
        "ColorRowMenu recent row",
        [] {
            ColorRowMenu menu(false, nullptr);
            return recentRowTexts(&menu);
        },
        "Recent|#ff0000, 50 % opaque|transparent",
        "Zuletzt verwendet|#ff0000, 50 % deckend|transparent");
    row(
        "ColorToolButton recent row", [] { return recentRowTexts(ColorToolButton().menu()); },
        "Recent|#ff0000, 50 % opaque|transparent",
        "Zuletzt verwendet|#ff0000, 50 % deckend|transparent");
    row(
        "ColorPushButton recent row", [] { return recentRowTexts(ColorPushButton().menu()); },
        "Recent|#ff0000, 50 % opaque|transparent",
        "Zuletzt verwendet|#ff0000, 50 % deckend|transparent");

    // Translated: the names of the styles that the pickers show as samples only; the first
    // items' texts stay fixed.
    row(
        "line style items", [] { return itemTexts(LineStyleComboBox()); },
        "None|Solid|Dash|Dot|Dash Dot|Dash Dot Dot",
        "None|Durchgezogen|Gestrichelt|Gepunktet|Strich-Punkt|Strich-Punkt-Punkt");
    row(
        "arrow items", [] { return itemTexts(ArrowStyleComboBox()); },
        "No Arrow|Line Arrow|Hollow Arrow|Filled Arrow",
        "No Arrow|Linienpfeil|Hohler Pfeil|Gefüllter Pfeil");
    row(
        "brush items", [] { return itemTexts(BrushStyleComboBox()); },
        "No Brush|Solid|Extremely Dense|Very Dense|Somewhat Dense|Half Dense|Somewhat Sparse|"
        "Very Sparse|Extremely Sparse|Horizontal Lines|Vertical Lines|Cross|"
        "Backward Diagonal Lines|Forward Diagonal Lines|Diagonal Cross",
        "No Brush|Vollfläche|Äußerst dicht|Sehr dicht|Ziemlich dicht|Halb dicht|Ziemlich licht|"
        "Sehr licht|Äußerst licht|Waagerechte Linien|Senkrechte Linien|Gitter|"
        "Steigende Diagonalen|Fallende Diagonalen|Diagonales Gitter");

    // Translated: what a screen reader speaks for the fixed texts, in the list and the closed box.
    row(
        "line style spoken", [] { return spokenItems(LineStyleComboBox()); },
        "None|Solid|Dash|Dot|Dash Dot|Dash Dot Dot",
        "Keine|Durchgezogen|Gestrichelt|Gepunktet|Strich-Punkt|Strich-Punkt-Punkt");
    row(
        "arrow spoken", [] { return spokenItems(ArrowStyleComboBox()); },
        "No Arrow|Line Arrow|Hollow Arrow|Filled Arrow",
        "Kein Pfeil|Linienpfeil|Hohler Pfeil|Gefüllter Pfeil");
    // Two entries are enough here: the first has a fixed text and a translated spoken name, and
    // the second stands for the rest, whose translated texts the "brush items" row lists in full.
    row(
        "brush spoken",
        [] {
            const QStringList spoken = spokenItems(BrushStyleComboBox()).split(QLatin1Char('|'));
            return join(spoken.mid(0, 2));
        },
        "No Brush|Solid", "Kein Muster|Vollfläche");
    row(
        "border spoken", [] { return spokenItems(BorderStyleComboBox()); },
        "Bottom|Top|Left|Right|No Border|All Borders",
        "Unten|Oben|Links|Rechts|Kein Rahmen|Alle Rahmen");
    row(
        "alignment spoken", [] { return spokenItems(AlignmentComboBox()); }, "Left|Center|Right",
        "Links|Zentriert|Rechts");
    // Both columns are alike because the German form of these weights reads the same.
    row(
        "line weight spoken", [] { return spokenItems(LineWeightComboBox()); },
        "1 pt|2 pt|3 pt|4 pt|5 pt|6 pt", "1 pt|2 pt|3 pt|4 pt|5 pt|6 pt");
    row(
        "Justify spoken",
        [] {
            FormattingToolButton button(FormattingToolButton::Justify, nullptr);
            button.show();
            return spokenName(&button);
        },
        "Justify", "Blocksatz");
    row(
        "side toolbars spoken",
        [] {
            EnhancedMainWindow window;
            window.show();
            QStringList names;
            for (QToolBar *toolBar : window.findChildren<QToolBar *>())
                names << toolBar->objectName() + QLatin1Char('=') + spokenName(toolBar);
            // Sorting makes the result independent of the order in which the window created its
            // toolbars. The untranslated object name leads each part, so the order is the same in
            // both languages.
            names.sort();
            return join(names);
        },
        "Bottom=Bottom|Left=Left|Right=Right|Top=Top",
        "Bottom=Unten|Left=Links|Right=Rechts|Top=Oben");
    row(
        "rich text toolbar spoken",
        [] {
            KIV::Common::Widgets::RichTextEditWidget editor(nullptr);
            editor.show();
            return spokenName(editor.findChild<QToolBar *>());
        },
        "Default Actions", "Standardaktionen");

    row(
        "Toolbars menu spoken",
        [] {
            QMainWindow window;
            ToolBarMenu menu(new ToolBarManager(&window), false, &window);
            // The menu builds its entries when it opens, so it has to be popped up before its
            // children are asked for. popup() returns at once, where exec() would wait for a
            // choice.
            menu.popup(QPoint(0, 0));
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(&menu);
            // The configure entry is the menu's last one, with or without toolbars before it.
            const QString name = shown->child(shown->childCount() - 1)->text(QAccessible::Name);
            menu.hide();
            return name;
        },
        "Configure Toolbars...", "Symbolleisten einrichten...");

    // Translated: the customization dialog's form, "<SEPARATOR>" and "Custom Toolbar".
    row(
        "dialog titles", [] { return DialogHost().titles(); },
        "Customize Toolbars|Actions|Toolbars|Current Toolbar Actions|Rename",
        "Symbolleisten anpassen|Aktionen|Symbolleisten|Aktionen der aktuellen Symbolleiste|"
        "Umbenennen");
    row(
        "dialog tool buttons", [] { return DialogHost().toolButtons(); },
        "Up|Move action up|<-|Remove action from toolbar|->|Add action to toolbar|Down|"
        "Move action down",
        "Nach oben|Aktion nach oben verschieben|<-|Aktion aus der Symbolleiste entfernen|->|"
        "Aktion zur Symbolleiste hinzufügen|Nach unten|Aktion nach unten verschieben");
    // The separator entry stands first in the tree, ahead of the action categories.
    row(
        "dialog separator entry",
        [] {
            DialogHost host;
            return host.widget<QTreeWidget>("actionsTreeWidget")->topLevelItem(0)->text(0);
        },
        "<SEPARATOR>", "<TRENNLINIE>");
    // click() runs the dialog's slot before it returns. The new toolbar is then the current list
    // item, and its text is the default name.
    row(
        "dialog new toolbar",
        [] {
            DialogHost host;
            host.widget<QPushButton>("addToolbarButton")->click();
            return host.widget<QListWidget>("toolbarsListWidget")->currentItem()->text();
        },
        "Custom Toolbar", "Benutzerdefinierte Symbolleiste");

    // Fixed English.
    fixed(
        "dialog tree header",
        [] {
            DialogHost host;
            return host.widget<QTreeWidget>("actionsTreeWidget")->headerItem()->text(0);
        },
        "1");
    fixed(
        "Color Rows", [] { return ColorRowMenu(false, nullptr).title(); }, "Color Rows");
    fixed(
        "Justify",
        [] { return FormattingToolButton(FormattingToolButton::Justify, nullptr).text(); },
        "Justify");
    fixed(
        "line weight items", [] { return itemTexts(LineWeightComboBox()); },
        "1 pt|2 pt|3 pt|4 pt|5 pt|6 pt");
    // The empty part between "Right" and "No Border" is the list's separator, which itemTexts()
    // keeps and spokenItems() skips.
    fixed(
        "border items", [] { return itemTexts(BorderStyleComboBox()); },
        "Bottom|Top|Left|Right||No Border|All Borders");
    fixed(
        "alignment items", [] { return itemTexts(AlignmentComboBox()); }, "Left|Center|Right");
    fixed(
        "rich text toolbar and list styles",
        [] {
            KIV::Common::Widgets::RichTextEditWidget editor(nullptr);
            const auto *toolBar = editor.findChild<QToolBar *>();
            // The list style box is found by its place, third from the end of the toolbar. Actions
            // added or removed at that end need this number adjusted.
            const auto *listStyles = qobject_cast<QComboBox *>(
                toolBar->widgetForAction(toolBar->actions().at(toolBar->actions().size() - 3)));
            return toolBar->windowTitle() + QLatin1Char(':') + itemTexts(*listStyles);
        },
        "Default Actions:Standard|Bullet List (Disc)|Bullet List (Circle)|Bullet List (Square)|"
        "Ordered List (Decimal)|Ordered List (Alpha lower)|Ordered List (Alpha upper)|"
        "Ordered List (Roman lower)|Ordered List (Roman upper)");
    fixed(
        "MDI system menu",
        [] {
            MdiArea area;
            QMdiSubWindow *window = area.addTabbedSubWindow(new QWidget);
            QStringList texts;
            // The system menu also holds Qt's own entries, whose texts are not this library's.
            // Only those ending in " Tabs" are compared.
            for (const QAction *action : window->systemMenu()->actions())
                if (action->text().endsWith(QLatin1String(" Tabs")))
                    texts << action->text();
            return join(texts);
        },
        "Cascade Tabs|Tile Tabs");
    fixed(
        "Toolbars menu",
        [] {
            QMainWindow window;
            ToolBarMenu menu(new ToolBarManager(&window), false, &window);
            // Emitting the signal fills the menu without showing it. With no toolbars in the
            // manager, only the separator and the configure entry remain.
            emit menu.aboutToShow();
            return menu.title() + QLatin1Char(':') + menuTexts(&menu);
        },
        "Toolbars:-|Configure Toolbars...");
    fixed(
        "side toolbars",
        [] {
            EnhancedMainWindow window;
            QStringList titles;
            for (const QToolBar *toolBar : window.findChildren<QToolBar *>())
                titles << toolBar->objectName() + QLatin1Char('=') + toolBar->windowTitle();
            titles.sort();
            return join(titles);
        },
        "Bottom=Bottom|Left=Left|Right=Right|Top=Top");
}

// Runs the probe three times: before, during and after the German translation. The last run shows
// that nothing built under German, such as a stored text, outlives it.
void TestTranslations::texts()
{
    QFETCH(Probe, probe);
    QFETCH(QString, english);
    QFETCH(QString, german);

    QCOMPARE(probe(), english);
    {
        // The inner block limits the translation's lifetime; the English comparison after it
        // relies on the translation being gone when the block ends.
        TestUtil::GermanTranslation translation;
        // Checked first because the fixed rows expect English either way and would pass even with
        // no translation loaded.
        QVERIFY(translation.loaded);
        QCOMPARE(probe(), german);
    }
    QCOMPARE(probe(), english);
}

namespace {

// One message of a .ts file. Context and source together identify it; `type` is the attribute of
// the translation element, empty for a finished one and for example "unfinished" otherwise.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Reads the file in one pass. A <name> sets the context for the messages that follow it, a
// <message> appends an entry, and <source> and <translation> fill the last entry. A file that
// cannot be opened gives an empty list, which the caller's checks turn into a failure.
QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, QString(), QString(), QString()});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attributes have to be read before the text, because readElementText() moves the
            // reader on to the closing tag.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // After a parse error the messages read so far are still returned. Text with child elements
    // counts as such an error, since readElementText() accepts plain text only.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Sorted, so that two files with the same messages in a different order compare equal. Duplicates
// are kept, and the translation is not part of the key.
QStringList keys(const QList<Message> &messages)
{
    QStringList keys;
    for (const Message &message : messages)
        keys << message.context + QLatin1String("::") + message.source;
    keys.sort();
    return keys;
}

} // namespace

// Every message is translated, and lupdate over the sources finds exactly the messages of the
// translation: no text was added, changed or dropped in the code without the .ts following.
void TestTranslations::sourceIsCompleteAndCurrent()
{
    const QString tsPath =
        QStringLiteral(KIV_SOURCE_DIR) + QStringLiteral("/translations/kivcommonwidgets_de.ts");
    const QList<Message> committed = readTs(tsPath);
    // Guards against a file that was not read or only in part: the loop below would pass on an
    // empty list.
    QVERIFY(committed.size() > 100);
    for (const Message &message : committed) {
        const QString where = message.context + QLatin1String(": ") + message.source;
        // Any type at all fails, so messages marked "unfinished", "vanished" or "obsolete" are
        // caught even if they have a translation.
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QLatin1String(" is ") + message.type));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(where + QLatin1String(" is empty")));
    }

    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays as it
    // is.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString refreshed = dir.filePath(QStringLiteral("kivcommonwidgets_de.ts"));
    QVERIFY(QFile::copy(tsPath, refreshed));
    QProcess lupdate;
    // "src" and "include" in the arguments are relative to this directory.
    lupdate.setWorkingDirectory(QStringLiteral(KIV_SOURCE_DIR));
    // -no-obsolete matters most: without it, lupdate would keep messages whose text is gone from
    // the code, and a dropped text would go unnoticed in the comparison.
    lupdate.start(QStringLiteral(KIV_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h,ui"), QStringLiteral("src"), QStringLiteral("include"),
                   QStringLiteral("-ts"), refreshed});
    // Waits up to two minutes. The result is also false if lupdate could not be started.
    QVERIFY(lupdate.waitForFinished(120000));
    // The exit code means something only after a normal exit, so both are checked; lupdate's error
    // output becomes the failure message.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    // A text new in the code appears only in the refreshed list, a dropped one only in the
    // committed list, and a changed one shows up as both.
    QCOMPARE(keys(readTs(refreshed)), keys(committed));
}

// Creates the QApplication that the widgets in the probes need. The .moc file is included after it
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
