/*
 * Offers the Qt brush patterns in a combo box, one row per style, with a painted sample in place
 * of a visible name. The constructor fills the rows and then names them for screen readers; the
 * style is set by comparing the integer stored with each row. For the closed combo, paintEvent
 * draws the frame, the text and then the sample, using helpers that Private keeps between paints.
 */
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
    setAccessibleName(tr("Brush Style"));
    // Only the samples tell the patterns apart; screen readers read their names instead.
    const char *const patternNames[] = {
        QT_TR_NOOP("Solid"),
        QT_TR_NOOP("Extremely Dense"),
        QT_TR_NOOP("Very Dense"),
        QT_TR_NOOP("Somewhat Dense"),
        QT_TR_NOOP("Half Dense"),
        QT_TR_NOOP("Somewhat Sparse"),
        QT_TR_NOOP("Very Sparse"),
        QT_TR_NOOP("Extremely Sparse"),
        QT_TR_NOOP("Horizontal Lines"),
        QT_TR_NOOP("Vertical Lines"),
        QT_TR_NOOP("Cross"),
        QT_TR_NOOP("Backward Diagonal Lines"),
        QT_TR_NOOP("Forward Diagonal Lines"),
        QT_TR_NOOP("Diagonal Cross"),
    };
    // The row number equals the style's value, because populateList puts NoBrush (0) in row 0 and
    // adds the rest in enum order. The name array starts at SolidPattern (1), hence the
    // subtraction: Dense4Pattern is 5, so row 5 takes patternNames[4], "Half Dense".
    for (int style = Qt::SolidPattern; style <= Qt::DiagCrossPattern; ++style)
        setItemData(style, tr(patternNames[style - Qt::SolidPattern]), Qt::AccessibleTextRole);
}

// Defined here, where Private is a complete type, as the unique_ptr needs in order to delete it.
BrushStyleComboBox::~BrushStyleComboBox() = default;

Qt::BrushStyle BrushStyleComboBox::getBrushStyle() const
{
    return static_cast<Qt::BrushStyle>(PickerItems::currentValue(this));
}

void BrushStyleComboBox::setBrushStyle(Qt::BrushStyle style)
{
    setBrushStyleValue(style);
}

// The integer is compared as it is: a value outside Qt::BrushStyle never becomes one.
void BrushStyleComboBox::setBrushStyleValue(int style)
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
    // The key holds what the lambda draws from: the pattern and the edit field's position and
    // size. Anything else the lambda comes to depend on belongs in it too.
    const SamplePainting::SampleImage::Key key{brush, editField.x(), editField.y(),
                                               editField.width(), editField.height()};
    d->sample.paint(&painter, rect(), key, [&](QPainter *target) {
        // The transparent pen leaves the rectangle without a visible outline. With NoBrush there
        // is no fill either, so the "No Brush" text stands alone.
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
