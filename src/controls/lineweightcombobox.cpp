/*
 * Lets the user pick a line weight from 1 to 6 points. Each item holds its weight as an integer in
 * the user data, which is read and compared as a float. The closed box shows the item's text
 * followed by a line drawn at that weight.
 */
#include <controls/lineweightcombobox.h>

#include <controls/lineweightdelegate.h>

#include "pickeritems.h"
#include "samplepainting.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

LineWeightComboBox::LineWeightComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(80);
    // Set before populateList(), which looks up this delegate to hand it the width of the labels.
    setItemDelegate(new LineWeightDelegate(this));
    populateList();
    setAccessibleName(tr("Line Weight"));
}

float LineWeightComboBox::getLineWeight() const
{
    return currentIndex() < 0 ? 0.0f : currentData().toFloat();
}

void LineWeightComboBox::setLineWeight(float weight)
{
    // The comparison is exact, which whole weights allow: 3.0 selects "3 pt", while 2.5 matches
    // nothing and leaves the selection alone.
    PickerItems::selectLastMatch(
        this, [weight](const QVariant &data) { return data.toFloat() == weight; });
}

void LineWeightComboBox::showPopup()
{
    SamplePainting::widenNarrowPopup(this);
    QComboBox::showPopup();
}

void LineWeightComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect editField =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);

    const QString text = currentText();
    painter.drawText(QRectF(editField), text, QTextOption());

    // Without a current item the weight reads 0, which a pen would draw as a hairline.
    if (currentIndex() < 0)
        return;
    QPen pen(Qt::SolidLine);
    pen.setWidthF(getLineWeight());
    painter.setPen(pen);
    // The line starts 10 pixels after the text, so a text 30 pixels wide gives a line from 40 to
    // the field's width.
    SamplePainting::drawHorizontalLine(&painter, fontMetrics().horizontalAdvance(text) + 10,
                                       editField.width(), 10);
}

void LineWeightComboBox::populateList()
{
    for (int weight = 1; weight <= 6; ++weight)
        addItem(QIcon(), QString::number(weight) + QStringLiteral(" pt"), weight);
    // "1 pt" stands in for all six labels, which differ only in their digit. The cast gives null
    // for another kind of delegate, and the width is then not set.
    if (auto *delegate = qobject_cast<LineWeightDelegate *>(itemDelegate()))
        delegate->setTextBufferWidth(fontMetrics().horizontalAdvance(QStringLiteral("1 pt")) + 10);
}

} // namespace KIV::Common::Widgets::Controls
