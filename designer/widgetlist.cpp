/*
 * Builds the table of widget descriptions from which WidgetCollection makes one WidgetPlugin each.
 * The widget() template turns a class and its literals into a WidgetInfo with a factory for that
 * class; container() takes such a record and marks it as able to hold children, with optional XML
 * for its first content. libraryWidgets() collects the records and returns them by value, so its
 * caller may move them out. The compiler checks the class given as template argument but not the
 * strings beside it, so name and header must be kept in step with it by hand.
 */
#include "kivdesignerplugin.h"

#include <blankrowtableview.h>
#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>
#include <controls/general/advancedlineedit.h>
#include <controls/general/focustreeview.h>
#include <controls/general/infinitescrollbar.h>
#include <controls/general/mdiarea.h>
#include <controls/general/sortablecombobox.h>
#include <controls/html/richtextcombobox.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <richtext/richtexteditwidget.h>

namespace KIV::Common::Widgets::Designer {

namespace {

// Only classes whose constructor takes the parent alone belong here: Designer and uic build
// every widget as "new Class(parent)". Classes that need more (ClickableMenu and ColorRowMenu a
// title or flag, FormattingToolButton its command, PinnableDockWidget a title, ToolBarMenu a
// manager) are left out, and so are the dialogs: they bring their own contents, so they can
// neither stand inside a form nor carry one.
template <class Widget>
WidgetInfo widget(const char *group, const char *className, const char *header, const char *toolTip,
                  const char *iconPath = "")
{
    // The literals are read as Latin-1 and copied into the record's own strings. The container
    // flag and the DOM content keep their defaults here; container() sets them afterwards where a
    // class needs it.
    WidgetInfo info;
    // Callers pass the name without the common prefix: "Controls::ColorButton" becomes
    // "KIV::Common::Widgets::Controls::ColorButton". WidgetPlugin::domXml() writes that full name
    // as the widget's class and cuts it after the last colon, which gives the display name
    // "ColorButton" and the object name "colorButton".
    info.className = QLatin1String("KIV::Common::Widgets::") + QLatin1String(className);
    // Designer's widget box gathers entries by this text, for example "kivCommonWidgets: Colour
    // controls".
    info.group = QLatin1String("kivCommonWidgets: ") + QLatin1String(group);
    // The angle brackets make Designer write the header with location="global", so that uic
    // emits #include <controls/...h> as the library's installed headers are meant to be found.
    info.includeFile = QLatin1Char('<') + QLatin1String(header) + QLatin1Char('>');
    info.toolTip = QLatin1String(toolTip);
    // WidgetPlugin::icon() makes the QIcon from this path at each call, and returns a null icon
    // when the path is empty.
    info.iconPath = QLatin1String(iconPath);
    // The lambda captures nothing, since the template argument fixes the class, so every record
    // can hold its factory in the same std::function type. A class that cannot be constructed from
    // a parent pointer fails to compile here. The new widget belongs to its parent; without one,
    // the caller has to delete it.
    info.create = [](QWidget *parent) -> QWidget * { return new Widget(parent); };
    return info;
}

// Works on its own copy of the record, so it can wrap a widget() call directly inside push_back().
WidgetInfo container(WidgetInfo info, const char *content = "")
{
    info.container = true;
    // domXml() puts this text unescaped between the opening and closing widget tags, so it must be
    // well-formed Designer XML. When it is empty, the widget element is closed at once with "/>".
    info.domContent = QLatin1String(content);
    return info;
}

// The group names are shared constants because the grouping rests on equal text: a spelling that
// differed in one entry would open a second group in the widget box.
constexpr const char *colourGroup = "Colour controls";
constexpr const char *styleGroup = "Style pickers";
constexpr const char *fontGroup = "Font and formatting";
constexpr const char *richTextGroup = "Rich text";
constexpr const char *viewGroup = "Item views";
constexpr const char *generalGroup = "General controls";
constexpr const char *windowGroup = "Main window";

} // namespace

// Each call builds a new list. Its order is also the order in which WidgetCollection creates the
// plugins and hands them to Designer.
std::vector<WidgetInfo> libraryWidgets()
{
    using namespace Controls;
    // The using directive shortens the template arguments only. The name strings still need their
    // "Controls::", because widget() adds nothing but the common prefix.
    std::vector<WidgetInfo> list;

    list.push_back(widget<ColorToolButton>(
        colourGroup, "Controls::ColorToolButton", "controls/colors/colortoolbutton.h",
        "Toolbar button that applies a colour; its arrow opens the standard palette",
        ":/formatting/fill-color"));
    list.push_back(widget<ColorPushButton>(
        colourGroup, "Controls::ColorPushButton", "controls/colors/colorpushbutton.h",
        "Push button showing a colour swatch; pressing it opens the standard palette",
        ":/formatting/line-color"));
    list.push_back(widget<ColorComboBox>(colourGroup, "Controls::ColorComboBox",
                                         "controls/colors/colorcombobox.h",
                                         "Combo box of the seventeen standard palette colours"));
    list.push_back(widget<ColorButton>(colourGroup, "Controls::ColorButton",
                                       "controls/colors/colorbutton.h",
                                       "Colour swatch button that opens the system colour dialog"));
    // The group is chosen apart from the header's directory: this class is declared under
    // controls/formatting but is listed with the colour controls.
    list.push_back(widget<FontColorButton>(
        colourGroup, "Controls::FontColorButton", "controls/formatting/fontcolorbutton.h",
        "Colour button that also colours the font of an attached font label",
        ":/formatting/text-color"));

    list.push_back(widget<LineStyleComboBox>(styleGroup, "Controls::LineStyleComboBox",
                                             "controls/pickers/linestylecombobox.h",
                                             "Picks a pen style, drawing a sample line of each"));
    list.push_back(widget<LineWeightComboBox>(
        styleGroup, "Controls::LineWeightComboBox", "controls/pickers/lineweightcombobox.h",
        "Picks a line weight from 1 to 6, drawing a sample line of each"));
    list.push_back(widget<BrushStyleComboBox>(styleGroup, "Controls::BrushStyleComboBox",
                                              "controls/pickers/brushstylecombobox.h",
                                              "Picks a fill pattern, drawing a sample of each"));
    list.push_back(widget<ArrowStyleComboBox>(styleGroup, "Controls::ArrowStyleComboBox",
                                              "controls/pickers/arrowstylecombobox.h",
                                              "Picks an arrow head style, drawing a sample arrow"));
    list.push_back(widget<BorderStyleComboBox>(
        styleGroup, "Controls::BorderStyleComboBox", "controls/pickers/borderstylecombobox.h",
        "Picks which cell borders to draw", ":/formatting/borders/all"));
    list.push_back(widget<AlignmentComboBox>(
        styleGroup, "Controls::AlignmentComboBox", "controls/pickers/alignmentcombobox.h",
        "Picks a horizontal alignment: left, center or right", ":/formatting/align-left"));

    list.push_back(widget<FontButton>(fontGroup, "Controls::FontButton",
                                      "controls/formatting/fontbutton.h",
                                      "Opens the font dialog for an attached font label"));
    list.push_back(widget<FontLabel>(fontGroup, "Controls::FontLabel",
                                     "controls/formatting/fontlabel.h",
                                     "Shows a chosen font as \"Family, size\" in that font"));
    list.push_back(widget<RichTextComboBox>(fontGroup, "Controls::RichTextComboBox",
                                            "controls/html/richtextcombobox.h",
                                            "Combo box that renders its current item as HTML"));

    // This class stands directly in KIV::Common::Widgets, so its name string carries no
    // "Controls::"; the same holds for BlankRowTableView below.
    list.push_back(widget<RichTextEditWidget>(
        richTextGroup, "RichTextEditWidget", "richtext/richtexteditwidget.h",
        "Rich text editor under a formatting toolbar; exchanges the library's compact HTML",
        ":/formatting/bold"));

    list.push_back(widget<BlankRowTableView>(
        viewGroup, "BlankRowTableView", "blankrowtableview.h",
        "Table view that tabs from the blank row of a BlankRowModel into the new record"));
    list.push_back(widget<FocusTreeView>(
        viewGroup, "Controls::FocusTreeView", "controls/general/focustreeview.h",
        "Tree view that reports focus, selection and context-menu requests as signals"));

    list.push_back(widget<AdvancedLineEdit>(
        generalGroup, "Controls::AdvancedLineEdit", "controls/general/advancedlineedit.h",
        "Line edit that completes the word under the cursor from a completer"));
    list.push_back(widget<SortableComboBox>(generalGroup, "Controls::SortableComboBox",
                                            "controls/general/sortablecombobox.h",
                                            "Combo box that keeps its items in ascending order"));
    list.push_back(widget<InfiniteScrollBar>(
        generalGroup, "Controls::InfiniteScrollBar", "controls/general/infinitescrollbar.h",
        "Scroll bar over a floating-point range whose maximum only grows"));
    // As a container it can take child widgets in Designer. No content is passed, so a new
    // instance starts without any sub-window.
    list.push_back(
        container(widget<MdiArea>(generalGroup, "Controls::MdiArea", "controls/general/mdiarea.h",
                                  "MDI area showing its sub-windows as document tabs")));

    // Meant as the base of a form (File > New Form > Widgets): a main window is a window of its
    // own also when it has a parent. Designer builds that form from the widget box entry, which
    // therefore carries the central widget, and the size of Qt's own main window template.
    list.push_back(container(
        widget<EnhancedMainWindow::EnhancedMainWindow>(
            windowGroup, "EnhancedMainWindow::EnhancedMainWindow",
            "enhancedmainwindow/enhancedmainwindow.h",
            "Main window whose docks can be unpinned to buttons on side toolbars; make a new "
            "form of it rather than placing it in one",
            ":/general/unpin"),
        "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>800</width>"
        "<height>600</height></rect></property>"
        "<widget class=\"QWidget\" name=\"centralwidget\"/>"));

    return list;
}

} // namespace KIV::Common::Widgets::Designer
