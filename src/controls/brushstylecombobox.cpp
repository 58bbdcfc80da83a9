#include <controls/brushstylecombobox.h>

#include <controls/brushstyledelegate.h>

#include "pickeritems.h"
#include "samplepainting.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

struct BrushStyleComboBox::Private
{
    SamplePainting::TextLabel label;
    SamplePainting::SampleImage sample;
};

BrushStyleComboBox::BrushStyleComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<Private>())
{
    setMinimumWidth(80);
    setItemDelegate(new BrushStyleDelegate(this));
    populateList();
}

BrushStyleComboBox::~BrushStyleComboBox() = default;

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

    d->label.draw(&painter, QRectF(editField), currentText());
    const Qt::BrushStyle brush = getBrushStyle();
    const SamplePainting::SampleImage::Key key{brush, editField.x(), editField.y(),
                                               editField.width(), editField.height()};
    d->sample.paint(&painter, rect(), key, [&](QPainter *target) {
        target->setPen(QColor(Qt::transparent));
        target->setBrush(QBrush(Qt::black, brush));
        target->drawRect(editField);
    });
}

void BrushStyleComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("No Brush"), static_cast<int>(Qt::NoBrush));
    for (int style = Qt::SolidPattern; style <= Qt::DiagCrossPattern; ++style)
        addItem(QIcon(), QString(), style);
}

} // namespace KIV::Common::Widgets::Controls
