/*
 * Lets the user pick an arrow style from a list of samples. Items carry the style as an integer in
 * their user data, which the getter, the setters and the change signals work with. ArrowDelegate
 * draws the rows of the list, while paintEvent() draws the closed box itself, leaving out the name
 * wherever the sample stands for it. What the closed box and the two size hints keep between calls
 * lives in the private part.
 */
#include <controls/pickers/arrowstylecombobox.h>

#include <controls/pickers/arrowdelegate.h>

#include "accessibility.h"
#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

namespace {

// The arrows, which their items name and only their samples show.
constexpr PickerItems::NamedValue ArrowNames[] = {
    {LineArrow,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ArrowStyleComboBox", "Line Arrow")},
    {HollowArrow,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ArrowStyleComboBox", "Hollow Arrow")},
    {FilledArrow,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ArrowStyleComboBox", "Filled Arrow")},
};

} // namespace

class ArrowStyleComboBoxPrivate
{
public:
    SamplePainting::KeptClosedBox closedBox;
    // Two separate objects, since sizeHint() and minimumSizeHint() start from different base sizes
    // and one would overwrite the other's result.
    PickerItems::ShownSize size;
    PickerItems::ShownSize minimumSize;
};

ArrowStyleComboBox::ArrowStyleComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<ArrowStyleComboBoxPrivate>())
{
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    setMinimumWidth(50);
    setItemDelegate(new ArrowDelegate(this));
    // The list is filled before the value signals are set up, so the first item becoming current
    // during construction comes ahead of them.
    populateList();
    setAccessibleName(tr("Arrow Style"));
    PickerItems::sendValueSignals(
        this, [this](int index) { return PickerItems::valueAt(this, index); },
        [this](int style) { Q_EMIT arrowStyleChanged(style); },
        [this](int style) { Q_EMIT arrowStylePicked(style); });
}

ArrowStyleComboBox::~ArrowStyleComboBox() = default;

QSize ArrowStyleComboBox::sizeHint() const
{
    return d->size.of(this, QComboBox::sizeHint(), false);
}

QSize ArrowStyleComboBox::minimumSizeHint() const
{
    return d->minimumSize.of(this, QComboBox::minimumSizeHint(), true);
}

ArrowStyle ArrowStyleComboBox::arrowStyle() const
{
    // With no current item this is the style whose value is 0.
    return static_cast<ArrowStyle>(PickerItems::currentValue(this));
}

void ArrowStyleComboBox::setArrowStyle(ArrowStyle style)
{
    setArrowStyleValue(style);
}

void ArrowStyleComboBox::setArrowStyleValue(int style)
{
    // Compared as integers, so a number outside ArrowStyle simply matches no item and the
    // selection stays.
    PickerItems::selectLastMatch(this,
                                 [style](const QVariant &data) { return data.toInt() == style; });
}

void ArrowStyleComboBox::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // An arrow's name is for currentText() and screen readers; the sample shows the arrow.
    if (PickerItems::namesSample(this, currentIndex()))
        option.currentText.clear();
    // Takes the option only after its text was cleared; in the other order the arrow's name would
    // be passed on along with the sample.
    SamplePainting::ClosedBoxPainter box(this, option, d->closedBox, option.currentText);

    const ArrowStyle arrow = arrowStyle();
    const QRect field = box.editField();
    // The ink goes into the sample's key next to the arrow and the field, so a change of color
    // asks for a new sample just as a new style or size does.
    const QColor ink = SamplePainting::closedInk(this);
    // Drawn by the picker itself, so that a host's replacement of the list's delegate leaves the
    // closed sample as it is.
    box.drawSample({qreal(arrow), field, ink.rgba()}, [&](QPainter *target) {
        target->save();
        target->translate(field.topLeft());
        SamplePainting::drawArrow(target, field, SamplePainting::ArrowHeadSize, arrow, ink);
        target->restore();
    });
}

void ArrowStyleComboBox::populateList()
{
    // Added first because speakAs() addresses it as row 0. It has a text of its own and is not in
    // ArrowNames, so it needs its spoken name set separately.
    addItem(QIcon(), QStringLiteral("No Arrow"), static_cast<int>(NoArrow));
    PickerItems::speakAs(this, 0, tr("No Arrow"));
    PickerItems::addNamedSamples(this, ArrowNames, staticMetaObject.className());
}

} // namespace KIV::Common::Widgets::Controls
