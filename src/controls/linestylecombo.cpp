/*
 * Lets the user pick a pen style from a list of line samples. The items carry the style as an
 * integer in their user data, and reading, selecting and painting all go through that integer. The
 * closed box is painted here: the frame, then the style's name, then a sample line that starts
 * after the name. The text's width and the sample are kept between paints and depend on the keys
 * compared or passed in paintEvent().
 */
#include <controls/linestylecombo.h>

#include <controls/linestyledelegate.h>

#include "pickeritems.h"
#include "samplepainting.h"

#include <QPainter>
#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

namespace {

// The styles that the list shows as samples only. The closed combo shows the current one's name
// next to its sample; screen readers read the names instead of the samples.
constexpr PickerItems::NamedValue StyleNames[] = {
    {Qt::SolidLine, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleCombo", "Solid")},
    {Qt::DashLine, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleCombo", "Dash")},
    {Qt::DotLine, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleCombo", "Dot")},
    {Qt::DashDotLine,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleCombo", "Dash Dot")},
    {Qt::DashDotDotLine,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleCombo", "Dash Dot Dot")},
};

} // namespace

struct LineStyleCombo::Private
{
    SamplePainting::KeptTextLayout textLayout;
    SamplePainting::SampleImage sample;
    // The width of the text before the sample, measured again only when text, font or
    // resolution change.
    QString measuredText;
    QFont measuredFont;
    // No real resolution is 0, so the first paint measures the text even when it is empty.
    int measuredDpi = 0;
    int measuredWidth = 0;
};

LineStyleCombo::LineStyleCombo(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<Private>())
{
    setMinimumWidth(80);
    setItemDelegate(new LineStyleDelegate(this));
    populateList();
    setAccessibleName(tr("Line Style"));
    PickerItems::setAccessibleNames(this, StyleNames, staticMetaObject.className());
}

LineStyleCombo::~LineStyleCombo() = default;

Qt::PenStyle LineStyleCombo::getLineStyle() const
{
    // With no current item currentValue() gives 0, which is Qt::NoPen, so the caller cannot tell
    // that case from "None".
    return static_cast<Qt::PenStyle>(PickerItems::currentValue(this));
}

void LineStyleCombo::setLineStyle(Qt::PenStyle style)
{
    setLineStyleValue(style);
}

// The integer is compared as it is: a value outside Qt::PenStyle never becomes one.
void LineStyleCombo::setLineStyleValue(int style)
{
    // A value that no item holds, such as 99, leaves the selection as it is.
    PickerItems::selectLastMatch(this,
                                 [style](const QVariant &data) { return data.toInt() == style; });
}

void LineStyleCombo::showPopup()
{
    SamplePainting::widenNarrowPopup(this);
    QComboBox::showPopup();
}

void LineStyleCombo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect editField =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);

    // Kept as an integer and turned into a pen style only where the pen is made, so key and name
    // lookup use the item's value unchanged.
    const int penStyle = PickerItems::currentValue(this);
    const char *name = PickerItems::nameOf(StyleNames, penStyle);
    // The items from StyleNames have empty texts, so their names must come from the table; "None"
    // is not in the table and shows its item text.
    const QString text = name ? QString::fromLatin1(name) : currentText();
    d->textLayout.draw(&painter, QRectF(editField), text);

    // All three inputs of the measurement are compared; leaving one out would keep a stale width
    // and let the sample run into the name.
    if (text != d->measuredText || font() != d->measuredFont || logicalDpiY() != d->measuredDpi) {
        d->measuredText = text;
        d->measuredFont = font();
        d->measuredDpi = logicalDpiY();
        d->measuredWidth = fontMetrics().horizontalAdvance(text);
    }
    // The sample starts 10 pixels after the text: a text 40 pixels wide puts x1 at 50. In a field
    // 120 pixels wide the line then runs from 50 to 120.
    const int x1 = d->measuredWidth + 10;
    const int x2 = editField.width();
    // The key holds all that the drawing below depends on, the style and both end points; anything
    // new that the drawing uses belongs in it too.
    const SamplePainting::SampleKey key{qreal(penStyle), QRect(QPoint(x1, 10), QPoint(x2, 10))};
    d->sample.paint(&painter, rect(), key, [=](QPainter *target) {
        QPen pen(static_cast<Qt::PenStyle>(penStyle));
        pen.setWidth(2);
        target->setPen(pen);
        target->drawLine(x1, 10, x2, 10);
    });
}

void LineStyleCombo::populateList()
{
    // "None" is the only item with a text of its own; the others are added with an empty one.
    addItem(QIcon(), QStringLiteral("None"), static_cast<int>(Qt::NoPen));
    for (const PickerItems::NamedValue &style : StyleNames)
        addItem(QIcon(), QString(), style.value);
}

} // namespace KIV::Common::Widgets::Controls
