/*
 * Builds the style pickers' rows, which differ only in their type, names and two values.
 * pickerRow() turns those into a ValueControl whose factory makes and shows the picker and whose
 * pick function looks through the combo's item data for the value. The row found there goes to
 * pickRow(), which does the picking. One search serves every picker because both sides are
 * compared as doubles.
 */
#include "valuecontract.h"

#include "pickertesting.h"

#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

namespace TestUtil {

namespace {

// A picker's row: the value is picked from the row of the open list whose item holds it.
template <typename Picker>
ValueControl pickerRow(const char *name, const char *property, const char *changed,
                       const char *picked, const QVariant &first, const QVariant &second)
{
    return {QString::fromLatin1(name),
            [](QWidget *parent) -> QWidget * {
                auto *picker = new Picker(parent);
                picker->show();
                return picker;
            },
            property,
            changed,
            picked,
            first,
            second,
            [](QWidget *control, const QVariant &value) {
                // The cast is unchecked, so Picker has to derive from QComboBox.
                auto *combo = static_cast<QComboBox *>(control);
                int row = -1;
                // Stops at the first match. Items without data are passed over because an invalid
                // QVariant converts to 0.0 and would pass for a value of 0. For Qt::DotLine, which
                // is 3, the item holding 3 matches as 3.0 == 3.0.
                for (int i = 0; i < combo->count() && row < 0; ++i)
                    if (combo->itemData(i).isValid() &&
                        combo->itemData(i).toDouble() == value.toDouble())
                        row = i;
                // Leaves the lambda when no item holds the value, so pickRow() never gets -1; the
                // message shows the value that was sought.
                QVERIFY2(row >= 0, qPrintable(value.toString()));
                pickRow(combo, row);
            }};
}

} // namespace

// Enum values go in as int, the type their signals carry; the line weight is the one double.
std::vector<ValueControl> pickerValueControls()
{
    return {
        pickerRow<LineStyleComboBox>("LineStyleComboBox", "lineStyle", "lineStyleChanged(int)",
                                     "lineStylePicked(int)", int(Qt::DotLine),
                                     int(Qt::DashDotLine)),
        pickerRow<LineWeightComboBox>("LineWeightComboBox", "lineWeight",
                                      "lineWeightChanged(double)", "lineWeightPicked(double)", 2.0,
                                      5.0),
        pickerRow<BrushStyleComboBox>("BrushStyleComboBox", "brushStyle", "brushStyleChanged(int)",
                                      "brushStylePicked(int)", int(Qt::CrossPattern),
                                      int(Qt::Dense3Pattern)),
        pickerRow<ArrowStyleComboBox>("ArrowStyleComboBox", "arrowStyle", "arrowStyleChanged(int)",
                                      "arrowStylePicked(int)", int(FilledArrow), int(LineArrow)),
        pickerRow<BorderStyleComboBox>("BorderStyleComboBox", "borderStyle",
                                       "borderStyleChanged(int)", "borderStylePicked(int)",
                                       int(TopBorder), int(AllBorders)),
        pickerRow<AlignmentComboBox>("AlignmentComboBox", "alignment", "alignmentChanged(int)",
                                     "alignmentPicked(int)", int(Qt::AlignRight),
                                     int(Qt::AlignCenter)),
    };
}

} // namespace TestUtil
