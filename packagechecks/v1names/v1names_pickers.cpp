// Version 1's names of the pickers area, used as a host written against version 1 uses them.

#include "v1names.h"

#include <controls/borderstylecombo.h>
#include <controls/linestylecombo.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>

using namespace KIV::Common::Widgets;

// Each widget is a parentless local, destroyed on return, and the count of failed checks goes back
// to the caller.
int checkPickerNames(QTextStream &out)
{
    int failures = 0;

    Controls::LineStyleCombo lines;
    lines.setLineStyle(Qt::DashDotLine);
    KIV_V1_CHECK(failures, out, lines.getLineStyle() == Qt::DashDotLine);
    // Qt::DashDotLine has the value 4 in Qt::PenStyle, so the expected row equals the enum value.
    KIV_V1_CHECK(failures, out, lines.currentIndex() == 4);
    // The meta-object must report the class as LineStyleComboBox even though it is made here as
    // LineStyleCombo. Wrapping the name in QByteArray makes == compare characters instead of
    // pointers.
    KIV_V1_CHECK(failures, out,
                 QByteArray(lines.metaObject()->className()) ==
                     "KIV::Common::Widgets::Controls::LineStyleComboBox");

    Controls::BorderStyleCombo borders;
    // Read before any setter runs, so this pins the state a new combo box starts in.
    KIV_V1_CHECK(failures, out, borders.getBorderStyle() == QFlags<Borders>(NoBorder));
    borders.setBorderStyle(AllBorders);
    KIV_V1_CHECK(failures, out, borders.getBorderStyle() == QFlags<Borders>(AllBorders));

    Controls::ArrowStyleComboBox arrows;
    arrows.setArrow(HollowArrow);
    KIV_V1_CHECK(failures, out, arrows.getArrowStyle() == HollowArrow);
    KIV_V1_CHECK(failures, out, arrows.currentIndex() == 2);

    Controls::BrushStyleComboBox brushes;
    brushes.setBrushStyle(Qt::BDiagPattern);
    KIV_V1_CHECK(failures, out, brushes.getBrushStyle() == Qt::BDiagPattern);

    Controls::LineWeightComboBox weights;
    weights.setLineWeight(3.0f);
    KIV_V1_CHECK(failures, out, weights.getLineWeight() == 3.0f);

    Controls::AlignmentComboBox alignment;
    alignment.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The getter gives back the horizontal part alone: Qt::AlignVCenter was set too but is not in
    // the result.
    KIV_V1_CHECK(failures, out, alignment.getAlignment() == Qt::AlignRight);
    // The class's own itemData(): the values an index stands for, whatever the role; the
    // items' own data through the base class.
    const QVariantList right{int(Qt::AlignRight), int(Qt::AlignRight | Qt::AlignVCenter)};
    KIV_V1_CHECK(failures, out, alignment.itemData(2).toList() == right);
    KIV_V1_CHECK(failures, out, alignment.itemData(2, Qt::DisplayRole).toList() == right);
    // An index that stands for no values must give an empty list.
    KIV_V1_CHECK(failures, out, alignment.itemData(3).toList().isEmpty());
    // The qualified call bypasses the class's own itemData() and reads what row 1 stores under the
    // default role, Qt::UserRole.
    KIV_V1_CHECK(failures, out, alignment.QComboBox::itemData(1).toInt() == int(Qt::AlignCenter));

    return failures;
}
