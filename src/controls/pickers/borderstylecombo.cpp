/*
 * Lets the user pick which borders to apply, from a list with an icon and a text for each choice.
 * The border flags are kept as an integer in each item's user data, and the getter and setters
 * work on that value, not on the row.
 */
#include <controls/pickers/borderstylecombo.h>

#include "pickeritems.h"

#include <QIcon>

namespace KIV::Common::Widgets::Controls {

BorderStyleCombo::BorderStyleCombo(QWidget *parent)
    : QComboBox(parent)
{
    populateList();
    // Row 5 is "No Border": the four sides take rows 0 to 3 and the separator row 4. The list must
    // be filled first, and inserting a row above shifts this number.
    setCurrentIndex(5);
    setAccessibleName(tr("Borders"));
}

QFlags<Borders> BorderStyleCombo::getBorderStyle() const
{
    return QFlags<Borders>(PickerItems::currentValue(this));
}

void BorderStyleCombo::setBorderStyle(QFlags<Borders> borders)
{
    setBorderStyleValue(static_cast<int>(borders));
}

void BorderStyleCombo::setBorderStyleValue(int borders)
{
    // The whole combination has to equal an item's value; a mix of sides that no item holds leaves
    // the selection as it is.
    PickerItems::selectLastMatch(
        this, [borders](const QVariant &data) { return data.toInt() == borders; });
}

void BorderStyleCombo::populateList()
{
    addItem(QIcon(QStringLiteral(":/formatting/borders/bottom")), QStringLiteral("Bottom"),
            static_cast<int>(BottomBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/top")), QStringLiteral("Top"),
            static_cast<int>(TopBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/left")), QStringLiteral("Left"),
            static_cast<int>(LeftBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/right")), QStringLiteral("Right"),
            static_cast<int>(RightBorder));
    insertSeparator(4);
    addItem(QIcon(QStringLiteral(":/formatting/borders/none")), QStringLiteral("No Border"),
            static_cast<int>(NoBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/all")), QStringLiteral("All Borders"),
            static_cast<int>(AllBorders));
}

} // namespace KIV::Common::Widgets::Controls
