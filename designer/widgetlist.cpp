#include "kivdesignerplugin.h"

#include <blankrowtableview.h>
#include <controls/advancedlineedit.h>
#include <controls/alignmentcombobox.h>
#include <controls/arrowstylecombobox.h>
#include <controls/borderstylecombo.h>
#include <controls/brushstylecombobox.h>
#include <controls/colorbutton.h>
#include <controls/colorcombobox.h>
#include <controls/colorpushbutton.h>
#include <controls/colortoolbutton.h>
#include <controls/focustreeview.h>
#include <controls/fontbutton.h>
#include <controls/fontcolorbutton.h>
#include <controls/fontlabel.h>
#include <controls/infinitescrollbar.h>
#include <controls/linestylecombo.h>
#include <controls/lineweightcombobox.h>
#include <controls/mdiarea.h>
#include <controls/richtextcombobox.h>
#include <controls/sortablecombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <richtexteditwidget.h>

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
    WidgetInfo info;
    info.className = QLatin1String("KIV::Common::Widgets::") + QLatin1String(className);
    info.group = QLatin1String("kivCommonWidgets: ") + QLatin1String(group);
    // The angle brackets make Designer write the header with location="global", so that uic
    // emits #include <controls/...h> as the library's installed headers are meant to be found.
    info.includeFile = QLatin1Char('<') + QLatin1String(header) + QLatin1Char('>');
    info.toolTip = QLatin1String(toolTip);
    info.iconPath = QLatin1String(iconPath);
    info.create = [](QWidget *parent) -> QWidget * { return new Widget(parent); };
    return info;
}

WidgetInfo container(WidgetInfo info, const char *content = "")
{
    info.container = true;
    info.domContent = QLatin1String(content);
    return info;
}

constexpr const char *colourGroup = "Colour controls";
constexpr const char *styleGroup = "Style pickers";
constexpr const char *fontGroup = "Font and formatting";
constexpr const char *richTextGroup = "Rich text";
constexpr const char *viewGroup = "Item views";
constexpr const char *generalGroup = "General controls";
constexpr const char *windowGroup = "Main window";

} // namespace

std::vector<WidgetInfo> libraryWidgets()
{
    using namespace Controls;
    std::vector<WidgetInfo> list;

    list.push_back(widget<ColorToolButton>(
        colourGroup, "Controls::ColorToolButton", "controls/colortoolbutton.h",
        "Toolbar button that applies a colour; its arrow opens the standard palette",
        ":/formatting/fill-color"));
    list.push_back(widget<ColorPushButton>(
        colourGroup, "Controls::ColorPushButton", "controls/colorpushbutton.h",
        "Push button showing a colour swatch; pressing it opens the standard palette",
        ":/formatting/line-color"));
    list.push_back(widget<ColorComboBox>(colourGroup, "Controls::ColorComboBox",
                                         "controls/colorcombobox.h",
                                         "Combo box of the seventeen standard palette colours"));
    list.push_back(widget<ColorButton>(colourGroup, "Controls::ColorButton",
                                       "controls/colorbutton.h",
                                       "Colour swatch button that opens the system colour dialog"));
    list.push_back(widget<FontColorButton>(
        colourGroup, "Controls::FontColorButton", "controls/fontcolorbutton.h",
        "Colour button that also colours the font of an attached font label",
        ":/formatting/text-color"));

    list.push_back(widget<LineStyleCombo>(styleGroup, "Controls::LineStyleCombo",
                                          "controls/linestylecombo.h",
                                          "Picks a pen style, drawing a sample line of each"));
    list.push_back(widget<LineWeightComboBox>(
        styleGroup, "Controls::LineWeightComboBox", "controls/lineweightcombobox.h",
        "Picks a line weight from 1 to 6, drawing a sample line of each"));
    list.push_back(widget<BrushStyleComboBox>(styleGroup, "Controls::BrushStyleComboBox",
                                              "controls/brushstylecombobox.h",
                                              "Picks a fill pattern, drawing a sample of each"));
    list.push_back(widget<ArrowStyleComboBox>(styleGroup, "Controls::ArrowStyleComboBox",
                                              "controls/arrowstylecombobox.h",
                                              "Picks an arrow head style, drawing a sample arrow"));
    list.push_back(widget<BorderStyleCombo>(
        styleGroup, "Controls::BorderStyleCombo", "controls/borderstylecombo.h",
        "Picks which cell borders to draw", ":/formatting/borders/all"));
    list.push_back(widget<AlignmentComboBox>(
        styleGroup, "Controls::AlignmentComboBox", "controls/alignmentcombobox.h",
        "Picks a horizontal alignment: left, center or right", ":/formatting/align-left"));

    list.push_back(widget<FontButton>(fontGroup, "Controls::FontButton", "controls/fontbutton.h",
                                      "Opens the font dialog for an attached font label"));
    list.push_back(widget<FontLabel>(fontGroup, "Controls::FontLabel", "controls/fontlabel.h",
                                     "Shows a chosen font as \"Family, size\" in that font"));
    list.push_back(widget<RichTextComboBox>(fontGroup, "Controls::RichTextComboBox",
                                            "controls/richtextcombobox.h",
                                            "Combo box that renders its current item as HTML"));

    list.push_back(widget<RichTextEditWidget>(
        richTextGroup, "RichTextEditWidget", "richtexteditwidget.h",
        "Rich text editor under a formatting toolbar; exchanges the library's compact HTML",
        ":/formatting/bold"));

    list.push_back(widget<BlankRowTableView>(
        viewGroup, "BlankRowTableView", "blankrowtableview.h",
        "Table view that tabs from the blank row of a BlankRowModel into the new record"));
    list.push_back(widget<FocusTreeView>(
        viewGroup, "Controls::FocusTreeView", "controls/focustreeview.h",
        "Tree view that reports focus, selection and context-menu requests as signals"));

    list.push_back(widget<AdvancedLineEdit>(
        generalGroup, "Controls::AdvancedLineEdit", "controls/advancedlineedit.h",
        "Line edit that completes the word under the cursor from a completer"));
    list.push_back(widget<SortableComboBox>(generalGroup, "Controls::SortableComboBox",
                                            "controls/sortablecombobox.h",
                                            "Combo box that keeps its items in ascending order"));
    list.push_back(widget<InfiniteScrollBar>(
        generalGroup, "Controls::InfiniteScrollBar", "controls/infinitescrollbar.h",
        "Scroll bar over a floating-point range whose maximum only grows"));
    list.push_back(
        container(widget<MdiArea>(generalGroup, "Controls::MdiArea", "controls/mdiarea.h",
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
