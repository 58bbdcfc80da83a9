/*
 * Lets the user pick an arrow style from four rows, each holding its ArrowStyle as an int in the
 * item data. The open list is drawn through an ArrowDelegate, and paintEvent uses the same drawing
 * code for the closed combo. The style is read and set through the rows.
 */
#include <controls/arrowstylecombobox.h>

#include <controls/arrowdelegate.h>

#include "pickeritems.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

ArrowStyleComboBox::ArrowStyleComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(50);
    setItemDelegate(new ArrowDelegate(this));
    // Must run before the setItemData calls below, which address existing rows by number: rows 1
    // to 3 are line, hollow and filled, in the order populateList adds them.
    populateList();
    setAccessibleName(tr("Arrow Style"));
    // Only the samples tell these items apart; screen readers read their names instead.
    setItemData(1, tr("Line Arrow"), Qt::AccessibleTextRole);
    setItemData(2, tr("Hollow Arrow"), Qt::AccessibleTextRole);
    setItemData(3, tr("Filled Arrow"), Qt::AccessibleTextRole);
}

ArrowStyle ArrowStyleComboBox::getArrowStyle() const
{
    return static_cast<ArrowStyle>(PickerItems::currentValue(this));
}

void ArrowStyleComboBox::setArrow(ArrowStyle style)
{
    PickerItems::selectLastMatch(this,
                                 [style](const QVariant &data) { return data.toInt() == style; });
}

void ArrowStyleComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect editField =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);

    // Drawn before the translate, since editField is in widget coordinates and the text would
    // otherwise be offset twice. Of the rows populateList adds, only "No Arrow" has text; for the
    // others this draws nothing.
    painter.drawText(QRectF(editField), currentText(), QTextOption());
    painter.translate(editField.topLeft());
    if (auto *delegate = qobject_cast<ArrowDelegate *>(itemDelegate())) {
        delegate->drawArrow(&painter, editField, 12.0, getArrowStyle());
    } else {
        // A host replaced the list's delegate (QComboBox deletes the old one); the closed combo
        // keeps its sample.
        const ArrowDelegate drawing(nullptr);
        drawing.drawArrow(&painter, editField, 12.0, getArrowStyle());
    }
}

void ArrowStyleComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("No Arrow"), static_cast<int>(NoArrow));
    addItem(QIcon(), QString(), static_cast<int>(LineArrow));
    addItem(QIcon(), QString(), static_cast<int>(HollowArrow));
    addItem(QIcon(), QString(), static_cast<int>(FilledArrow));
}

} // namespace KIV::Common::Widgets::Controls
