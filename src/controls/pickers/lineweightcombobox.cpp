/*
 * Offers line weights from 1 to 6 points, each shown as its text followed by a line of that
 * thickness. The weight is stored in the item's user data and read as a float, so the getter, the
 * signals and paintEvent() all go through weightAt(). The list is filled only once the delegate is
 * installed, as filling it also tells the delegate how much room the text takes.
 */
#include <controls/pickers/lineweightcombobox.h>

#include <controls/pickers/lineweightdelegate.h>

#include "accessibility.h"
#include "controls/samplepainting.h"
#include "pickeritems.h"

#include <QStyleOptionComboBox>

namespace KIV::Common::Widgets::Controls {

namespace {

// Reads a float, where PickerItems::valueAt() would turn a fractional weight into an integer.
float weightAt(const QComboBox *combo, int index)
{
    return index < 0 ? 0.0f : combo->itemData(index).toFloat();
}

} // namespace

class LineWeightComboBoxPrivate
{
public:
    SamplePainting::KeptClosedBox closedBox;
};

LineWeightComboBox::LineWeightComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<LineWeightComboBoxPrivate>())
{
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    setMinimumWidth(SamplePainting::MinimumPopupWidth);
    setItemDelegate(new LineWeightDelegate(this));
    populateList();
    setAccessibleName(tr("Line Weight"));
    PickerItems::sendValueSignals(
        this, [this](int index) { return weightAt(this, index); },
        [this](float weight) { Q_EMIT lineWeightChanged(weight); },
        [this](float weight) { Q_EMIT lineWeightPicked(weight); });
}

LineWeightComboBox::~LineWeightComboBox() = default;

float LineWeightComboBox::lineWeight() const
{
    return weightAt(this, currentIndex());
}

void LineWeightComboBox::setLineWeight(float weight)
{
    // Exact comparison: 2 selects "2 pt", while 2.5 matches none of the items added here and
    // leaves the selection alone.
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
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Constructed before the early return below, so the frame is drawn even without a current
    // item.
    SamplePainting::ClosedBoxPainter box(this, option, d->closedBox, currentText());

    // Without a current item the weight reads 0, which a pen would draw as a hairline.
    if (currentIndex() < 0)
        return;
    const float weight = lineWeight();
    const int x1 = box.textWidth() + 10;
    const int x2 = box.editField().width();
    const QColor ink = SamplePainting::closedInk(this);
    box.drawSample({weight, QRect(QPoint(x1, 10), QPoint(x2, 10)), ink.rgba()},
                   [=](QPainter *target) {
                       QPen pen(ink);
                       pen.setWidthF(weight);
                       target->setPen(pen);
                       SamplePainting::drawHorizontalLine(target, x1, x2, 10);
                   });
}

void LineWeightComboBox::populateList()
{
    for (int weight = 1; weight <= 6; ++weight)
        addItem(QIcon(), QString::number(weight) + QStringLiteral(" pt"), weight);
    // Leaves room for the text before the row's line: if "1 pt" measures 25 pixels, the lines
    // start at 35. Without the delegate in place its width would stay 0.
    if (auto *delegate = qobject_cast<LineWeightDelegate *>(itemDelegate()))
        delegate->setTextBufferWidth(fontMetrics().horizontalAdvance(QStringLiteral("1 pt")) + 10);
}

} // namespace KIV::Common::Widgets::Controls
