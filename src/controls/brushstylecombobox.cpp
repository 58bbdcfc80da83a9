#include <controls/brushstylecombobox.h>

#include <controls/brushstyledelegate.h>

#include "pickeritems.h"
#include "samplepainting.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

BrushStyleComboBox::BrushStyleComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setMinimumWidth(80);
    setItemDelegate(new BrushStyleDelegate(this));
    populateList();
}

Qt::BrushStyle BrushStyleComboBox::getBrushStyle() const
{
    return static_cast<Qt::BrushStyle>(PickerItems::currentValue(this));
}

void BrushStyleComboBox::setBrushStyle(Qt::BrushStyle style)
{
    PickerItems::selectLastMatch(this,
                                 [style](const QVariant &data) { return data.toInt() == style; });
}

void BrushStyleComboBox::showPopup()
{
    SamplePainting::widenNarrowPopup(this);
    QComboBox::showPopup();
}

void BrushStyleComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect editField =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);

    painter.drawText(QRectF(editField), currentText(), QTextOption());
    painter.setPen(QColor(Qt::transparent));
    painter.setBrush(QBrush(Qt::black, getBrushStyle()));
    painter.drawRect(editField);
}

void BrushStyleComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("No Brush"), static_cast<int>(Qt::NoBrush));
    for (int style = Qt::SolidPattern; style <= Qt::DiagCrossPattern; ++style)
        addItem(QIcon(), QString(), style);
}

} // namespace KIV::Common::Widgets::Controls
