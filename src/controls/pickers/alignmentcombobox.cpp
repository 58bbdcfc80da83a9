/*
 * Lets the user pick left, center or right alignment. Which flags belong to a row is decided by
 * acceptedAlignments(), not by the items' user data: setAlignmentValue() searches its lists for a
 * value, and alignmentAt() reads a row's value back as the first entry of its list. A row can
 * therefore be selected by more than one value but reports just one.
 */
#include <controls/pickers/alignmentcombobox.h>

#include "accessibility.h"
#include "pickeritems.h"

#include <QIcon>

namespace KIV::Common::Widgets::Controls {

namespace {

int alignmentAt(const AlignmentComboBox *combo, int index)
{
    // An index without a row, such as -1 for no selection, has an empty list and reads as
    // Qt::AlignLeft.
    const QVariantList values = combo->acceptedAlignments(index);
    return values.isEmpty() ? int(Qt::AlignLeft) : values.first().toInt();
}

} // namespace

// Holds nothing yet; it leaves room for state a later version adds without a break of the ABI.
class AlignmentComboBoxPrivate
{};

AlignmentComboBox::AlignmentComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<AlignmentComboBoxPrivate>())
{
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    populateList();
    setAccessibleName(tr("Alignment"));
    // The signals get their values through alignmentAt() too, so they agree with alignment().
    PickerItems::sendValueSignals(
        this, [this](int index) { return alignmentAt(this, index); },
        [this](int alignment) { Q_EMIT alignmentChanged(alignment); },
        [this](int alignment) { Q_EMIT alignmentPicked(alignment); });
}

AlignmentComboBox::~AlignmentComboBox() = default;

Qt::Alignment AlignmentComboBox::alignment() const
{
    return Qt::Alignment(alignmentAt(this, currentIndex()));
}

void AlignmentComboBox::setAlignment(Qt::Alignment alignment)
{
    setAlignmentValue(static_cast<int>(alignment));
}

void AlignmentComboBox::setAlignmentValue(int alignment)
{
    // The first row that accepts the value wins. Qt::AlignRight | Qt::AlignVCenter selects row 2,
    // and alignment() then returns plain Qt::AlignRight. A value in no list, such as
    // Qt::AlignJustify, changes nothing.
    for (int index = 0; index < count(); ++index) {
        const QVariantList values = acceptedAlignments(index);
        for (const QVariant &value : values) {
            if (value.toInt() == alignment) {
                setCurrentIndex(index);
                return;
            }
        }
    }
}

QVariantList AlignmentComboBox::acceptedAlignments(int index) const
{
    // The cases follow the order in which populateList() adds the items; moving one there means
    // moving it here. Qt::AlignCenter already includes the vertical flag, so row 1 needs no second
    // value.
    switch (index) {
    case 0:
        return QVariantList{static_cast<int>(Qt::AlignLeft),
                            static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter)};
    case 1:
        return QVariantList{static_cast<int>(Qt::AlignCenter)};
    case 2:
        return QVariantList{static_cast<int>(Qt::AlignRight),
                            static_cast<int>(Qt::AlignRight | Qt::AlignVCenter)};
    default:
        return QVariantList();
    }
}

void AlignmentComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("Left"), static_cast<int>(Qt::AlignLeft));
    addItem(QIcon(), QStringLiteral("Center"), static_cast<int>(Qt::AlignCenter));
    addItem(QIcon(), QStringLiteral("Right"), static_cast<int>(Qt::AlignRight));
    PickerItems::speakAs(this, 0, tr("Left"));
    PickerItems::speakAs(this, 1, tr("Center"));
    PickerItems::speakAs(this, 2, tr("Right"));
}

} // namespace KIV::Common::Widgets::Controls
