/*
 * Lets a pen style be chosen from a list of line samples, and shows the current one closed as a
 * name followed by its line. The items for the styles in StyleNames have no text of their own; the
 * value in their user data leads paintEvent() to the name. The delegate paints the rows and
 * paintEvent() the closed box, both from that same user data.
 */
#include <controls/pickers/linestylecombo.h>

#include <controls/pickers/linestyledelegate.h>

#include "controls/samplepainting.h"
#include "pickeritems.h"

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
    SamplePainting::KeptClosedBox closedBox;
};

LineStyleCombo::LineStyleCombo(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<Private>())
{
    setMinimumWidth(SamplePainting::MinimumPopupWidth);
    setItemDelegate(new LineStyleDelegate(this));
    populateList();
    setAccessibleName(tr("Line Style"));
    PickerItems::setAccessibleNames(this, StyleNames, staticMetaObject.className());
}

LineStyleCombo::~LineStyleCombo() = default;

Qt::PenStyle LineStyleCombo::getLineStyle() const
{
    // Reads 0, that is Qt::NoPen, when no item is current.
    return static_cast<Qt::PenStyle>(PickerItems::currentValue(this));
}

void LineStyleCombo::setLineStyle(Qt::PenStyle style)
{
    setLineStyleValue(style);
}

// The integer is compared as it is: a value outside Qt::PenStyle never becomes one.
void LineStyleCombo::setLineStyleValue(int style)
{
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
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int penStyle = PickerItems::currentValue(this);
    // Qt::NoPen has no entry in StyleNames, so for it the name is null and the item's own text
    // "None" is drawn; Qt::DashLine gives "Dash".
    const char *name = PickerItems::nameOf(StyleNames, penStyle);
    SamplePainting::ClosedBoxPainter box(this, option, d->closedBox,
                                         name ? QString::fromLatin1(name) : currentText());

    // Widget coordinates: the line is not shifted with the edit field.
    const int x1 = box.textWidth() + 10;
    const int x2 = box.editField().width();
    const QColor ink = SamplePainting::closedInk(this);
    // The rectangle only carries the two ends of the line into the key, so a new text width or
    // field width draws the sample again.
    box.drawSample({qreal(penStyle), QRect(QPoint(x1, 10), QPoint(x2, 10)), ink.rgba()},
                   [=](QPainter *target) {
                       QPen pen(ink, 2, static_cast<Qt::PenStyle>(penStyle));
                       target->setPen(pen);
                       target->drawLine(x1, 10, x2, 10);
                   });
}

void LineStyleCombo::populateList()
{
    // The first item added to an empty combo becomes current, so the picker starts at Qt::NoPen.
    addItem(QIcon(), QStringLiteral("None"), static_cast<int>(Qt::NoPen));
    for (const PickerItems::NamedValue &style : StyleNames)
        addItem(QIcon(), QString(), style.value);
}

} // namespace KIV::Common::Widgets::Controls
