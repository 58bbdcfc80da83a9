/*
 * Lets a pen style be chosen from line samples and reports both value changes and user picks. A
 * style has two texts here: the translated name in its item, which currentText() returns and the
 * painting leaves out, and the fixed name in StyleNames, which paintEvent() draws beside the line.
 * The item's user data holds the style and ties the list, the closed box, the setters and the
 * signals together.
 */
#include <controls/pickers/linestylecombobox.h>

#include <controls/pickers/linestyledelegate.h>

#include "accessibility.h"
#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

namespace {

// The styles, which their items name and the list shows as samples only. The closed combo shows
// the current one's fixed name next to its sample.
constexpr PickerItems::NamedValue StyleNames[] = {
    {Qt::SolidLine,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleComboBox", "Solid")},
    {Qt::DashLine, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleComboBox", "Dash")},
    {Qt::DotLine, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleComboBox", "Dot")},
    {Qt::DashDotLine,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleComboBox", "Dash Dot")},
    {Qt::DashDotDotLine,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::LineStyleComboBox", "Dash Dot Dot")},
};

} // namespace

// Caches for repainting and size queries; the chosen style itself is held only by the combo's
// current item.
class LineStyleComboBoxPrivate
{
public:
    SamplePainting::KeptClosedBox closedBox;
    PickerItems::ShownSize size;
    PickerItems::ShownSize minimumSize;
};

LineStyleComboBox::LineStyleComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<LineStyleComboBoxPrivate>())
{
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    setMinimumWidth(SamplePainting::MinimumPopupWidth);
    setItemDelegate(new LineStyleDelegate(this));
    populateList();
    setAccessibleName(tr("Line Style"));
    // Connected after the list is filled, so the value first known is Qt::NoPen, 0. No current
    // item also reads 0, so going from "None" to no selection sends no lineStyleChanged().
    PickerItems::sendValueSignals(
        this, [this](int index) { return PickerItems::valueAt(this, index); },
        [this](int style) { Q_EMIT lineStyleChanged(style); },
        [this](int style) { Q_EMIT lineStylePicked(style); });
}

LineStyleComboBox::~LineStyleComboBox() = default;

QSize LineStyleComboBox::sizeHint() const
{
    return d->size.of(this, QComboBox::sizeHint(), false);
}

QSize LineStyleComboBox::minimumSizeHint() const
{
    // The true flag matters when a minimum contents length is set: QComboBox then does not measure
    // the items for this hint, so nothing may be subtracted.
    return d->minimumSize.of(this, QComboBox::minimumSizeHint(), true);
}

Qt::PenStyle LineStyleComboBox::lineStyle() const
{
    return static_cast<Qt::PenStyle>(PickerItems::currentValue(this));
}

void LineStyleComboBox::setLineStyle(Qt::PenStyle style)
{
    setLineStyleValue(style);
}

// The integer is compared as it is: a value outside Qt::PenStyle never becomes one.
void LineStyleComboBox::setLineStyleValue(int style)
{
    PickerItems::selectLastMatch(this,
                                 [style](const QVariant &data) { return data.toInt() == style; });
}

void LineStyleComboBox::showPopup()
{
    SamplePainting::widenNarrowPopup(this);
    QComboBox::showPopup();
}

void LineStyleComboBox::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Takes the translated name out of the options, because the text to draw is the fixed name
    // handed over separately below.
    if (PickerItems::namesSample(this, currentIndex()))
        option.currentText.clear();
    const int penStyle = PickerItems::currentValue(this);
    const char *name = PickerItems::nameOf(StyleNames, penStyle);
    // A style without an entry, such as Qt::NoPen, falls back to the item's text; Qt::DashLine
    // gives "Dash" in any language.
    SamplePainting::ClosedBoxPainter box(this, option, d->closedBox,
                                         name ? QString::fromLatin1(name) : currentText());

    // Widget coordinates: the line is not shifted with the edit field.
    const int x1 = box.textWidth() + 10;
    const int x2 = box.editField().width();
    const QColor ink = SamplePainting::closedInk(this);
    // The line's start depends on the name's width, and so does the key: widths of 30 and 50 start
    // the line at 40 and 60, and pixels kept for one are not used for the other.
    box.drawSample({qreal(penStyle), QRect(QPoint(x1, 10), QPoint(x2, 10)), ink.rgba()},
                   [=](QPainter *target) {
                       QPen pen(ink, 2, static_cast<Qt::PenStyle>(penStyle));
                       target->setPen(pen);
                       target->drawLine(x1, 10, x2, 10);
                   });
}

void LineStyleComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("None"), static_cast<int>(Qt::NoPen));
    // Index 0 is right only while "None" is the first item added.
    PickerItems::speakAs(this, 0, tr("None"));
    PickerItems::addNamedSamples(this, StyleNames, staticMetaObject.className());
}

} // namespace KIV::Common::Widgets::Controls
