/*
 * Shows a list of brush patterns as painted samples and sends the value of the chosen one. Each
 * item keeps its pattern as an integer in its user data, which the getter, the setters, the
 * signals and paintEvent() all work from; a delegate paints the rows, while paintEvent() paints
 * the closed box. Items that only name their sample keep their text for currentText() and
 * accessibility, but that text is neither drawn nor allowed to widen the size hints.
 */
#include <controls/pickers/brushstylecombobox.h>

#include <controls/pickers/brushstyledelegate.h>

#include "accessibility.h"
#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

namespace {

// The patterns, which their items name and only their samples show.
constexpr PickerItems::NamedValue PatternNames[] = {
    {Qt::SolidPattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Solid")},
    {Qt::Dense1Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Extremely Dense")},
    {Qt::Dense2Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Very Dense")},
    {Qt::Dense3Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Somewhat Dense")},
    {Qt::Dense4Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Half Dense")},
    {Qt::Dense5Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Somewhat Sparse")},
    {Qt::Dense6Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Very Sparse")},
    {Qt::Dense7Pattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Extremely Sparse")},
    {Qt::HorPattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Horizontal Lines")},
    {Qt::VerPattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Vertical Lines")},
    {Qt::CrossPattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Cross")},
    {Qt::BDiagPattern, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox",
                                         "Backward Diagonal Lines")},
    {Qt::FDiagPattern, QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox",
                                         "Forward Diagonal Lines")},
    {Qt::DiagCrossPattern,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::BrushStyleComboBox", "Diagonal Cross")},
};

} // namespace

class BrushStyleComboBoxPrivate
{
public:
    SamplePainting::KeptClosedBox closedBox;
    // One keeper for each kind of hint: ShownSize compares only the measured size, not its minimum
    // flag, so a shared one could answer one hint with the other's result.
    PickerItems::ShownSize size;
    PickerItems::ShownSize minimumSize;
};

BrushStyleComboBox::BrushStyleComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<BrushStyleComboBoxPrivate>())
{
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    setMinimumWidth(SamplePainting::MinimumPopupWidth);
    setItemDelegate(new BrushStyleDelegate(this));
    populateList();
    setAccessibleName(tr("Brush Style"));
    // Must follow populateList(): the first known value is read here, Qt::NoBrush from item 0, so
    // filling the list sends no brushStyleChanged().
    PickerItems::sendValueSignals(
        this, [this](int index) { return PickerItems::valueAt(this, index); },
        [this](int style) { Q_EMIT brushStyleChanged(style); },
        [this](int style) { Q_EMIT brushStylePicked(style); });
}

BrushStyleComboBox::~BrushStyleComboBox() = default;

QSize BrushStyleComboBox::sizeHint() const
{
    // Where QComboBox measures the items, the hidden names count too, and the difference is taken
    // off. Without icons or a placeholder, a hint of 150, a widest name of 100 and a widest shown
    // text of 60 give 150 - (100 - 60) = 110.
    return d->size.of(this, QComboBox::sizeHint(), false);
}

QSize BrushStyleComboBox::minimumSizeHint() const
{
    return d->minimumSize.of(this, QComboBox::minimumSizeHint(), true);
}

Qt::BrushStyle BrushStyleComboBox::brushStyle() const
{
    // With no current item the value is 0, which is Qt::NoBrush.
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
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A pattern's name is for currentText() and screen readers; the sample shows the pattern.
    if (PickerItems::namesSample(this, currentIndex()))
        option.currentText.clear();
    SamplePainting::ClosedBoxPainter box(this, option, d->closedBox, option.currentText);

    const Qt::BrushStyle brush = brushStyle();
    const QRect field = box.editField();
    const QColor ink = SamplePainting::closedInk(this);
    // The key names everything the drawing uses: pattern, rectangle and ink. Another input added
    // to the drawing must go into the key too, or the old kept pixels would be shown.
    box.drawSample({qreal(brush), field, ink.rgba()}, [&](QPainter *target) {
        // Hides the outline, so only the pattern fills the field; with Qt::NoBrush nothing is
        // drawn and the item's text stands alone.
        target->setPen(QColor(Qt::transparent));
        target->setBrush(QBrush(ink, brush));
        target->drawRect(field);
    });
}

void BrushStyleComboBox::populateList()
{
    // Not marked as a sample name, so its text is shown; being first in an empty combo, it also
    // becomes current.
    addItem(QIcon(), QStringLiteral("No Brush"), static_cast<int>(Qt::NoBrush));
    PickerItems::speakAs(this, 0, tr("No Brush"));
    PickerItems::addNamedSamples(this, PatternNames, staticMetaObject.className());
}

} // namespace KIV::Common::Widgets::Controls
