#pragma once

// Reading and selecting the values that the picker combos keep in their items' user data, and
// naming them.

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QModelIndex>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QVariant>

#include <cstddef>

namespace KIV::Common::Widgets::Controls::PickerItems {

/// Item `index`'s user data as an integer; 0 for no item (-1).
inline int valueAt(const QComboBox *combo, int index)
{
    return index < 0 ? 0 : combo->itemData(index).toInt();
}

/// The current item's user data as an integer; 0 with no current item.
inline int currentValue(const QComboBox *combo)
{
    return valueAt(combo, combo->currentIndex());
}

/// Sends a picker's value signals: `changed(value)` whenever the current item's value (read by
/// `valueAt(index)`, -1 for none) differs from the one last sent, whatever moved the current
/// item, and `picked(value)` for every item the user activates, also the current one. Call once
/// the items are in place; the current value then is the first one known.
template <typename ValueAt, typename Changed, typename Picked>
void sendValueSignals(QComboBox *combo, ValueAt valueAt, Changed changed, Picked picked)
{
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), combo,
                     [valueAt, changed, last = valueAt(combo->currentIndex())](int index) mutable {
                         const auto value = valueAt(index);
                         if (value == last)
                             return;
                         last = value;
                         changed(value);
                     });
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo,
                     [valueAt, picked](int index) { picked(valueAt(index)); });
}

/// Makes the last item whose user data satisfies `matches` current, in one step so that a host
/// sees at most one change. Items without user data (separators) never match; with no match the
/// selection stays as it is.
template <typename Matches>
void selectLastMatch(QComboBox *combo, Matches matches)
{
    int found = -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.isValid() && matches(data))
            found = i;
    }
    if (found >= 0)
        combo->setCurrentIndex(found);
}

/// A picker value and its name: what the picker shows for it where it shows a name (as it stands,
/// like the fixed item texts), and, translated in the picker's context, the text of its item,
/// which currentText() returns and screen readers read. Mark the names with QT_TRANSLATE_NOOP in
/// that context.
struct NamedValue
{
    int value;
    const char *name;
};

/// Gives item `index` of `combo` `spoken` as the text a screen reader reads for it (in its list
/// and, while current, for the closed box), where the text it shows stays fixed.
inline void speakAs(QComboBox *combo, int index, const QString &spoken)
{
    combo->setItemData(index, spoken, Qt::AccessibleTextRole);
}

/// The name `names` gives `value`, or null.
template <std::size_t Count>
const char *nameOf(const NamedValue (&names)[Count], int value)
{
    for (const NamedValue &entry : names)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

/// The role that marks an item whose text only names the sample drawn for it: the picker's
/// closed box and its delegate draw the sample where the text would go, and leave the text
/// out. Outside Qt::UserRole's neighbourhood, so that a host's own roles on items it adds are
/// not mistaken for it.
constexpr int SampleNameRole = Qt::UserRole + 0x4b49;

/// Adds an item for each value of `names`, in order: its text the value's name translated in
/// `context` (the picker's staticMetaObject.className(), the context of its tr()), marked as
/// naming its sample (SampleNameRole), its user data the value.
template <std::size_t Count>
void addNamedSamples(QComboBox *combo, const NamedValue (&names)[Count], const char *context)
{
    for (const NamedValue &entry : names) {
        combo->addItem(QIcon(), QCoreApplication::translate(context, entry.name), entry.value);
        combo->setItemData(combo->count() - 1, true, SampleNameRole);
    }
}

/// Whether item `index` of `combo` only names its sample (false for no item).
inline bool namesSample(const QComboBox *combo, int index)
{
    return index >= 0 && combo->itemData(index, SampleNameRole).toBool();
}

/// Takes the text out of the options of a row that only names its sample, leaving them as an
/// item with an empty text gives: the delegate draws the same row as without the name.
inline void leaveOutSampleName(QStyleOptionViewItem *option, const QModelIndex &index)
{
    if (!index.data(SampleNameRole).toBool())
        return;
    option->text.clear();
    // What the view's delegate makes of an empty display text, which differs between Qts.
    const QVariant empty{QString()};
    if (empty.isValid() && !empty.isNull())
        option->features |= QStyleOptionViewItem::HasDisplay;
    else
        option->features &= ~QStyleOptionViewItem::HasDisplay;
}

/// The width QComboBox gives `combo`'s size hint `hint` less what the names of samples add to it:
/// QComboBox makes room for every item's text, but a sample's name is read, not shown, so the
/// picker stays as wide as the texts it shows. `minimum` for the minimum size hint, for which
/// QComboBox measures the items only without a minimum contents length.
inline QSize withoutSampleNames(const QComboBox *combo, QSize hint, bool minimum)
{
    const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
    if ((policy != QComboBox::AdjustToContents &&
         policy != QComboBox::AdjustToContentsOnFirstShow) ||
        (minimum && combo->minimumContentsLength() > 0) || combo->count() == 0)
        return hint;
    // Measured as QComboBox measures: each text's bounding width, and room for an icon.
    const QFontMetrics metrics = combo->fontMetrics();
    const int iconWidth = combo->iconSize().width() + 4;
    int measured = 0;
    int shown = 0;
    bool hasIcon = false;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : iconWidth;
        hasIcon = hasIcon || icon > 0;
        const int width = metrics.boundingRect(combo->itemText(i)).width() + icon;
        measured = qMax(measured, width);
        shown = qMax(shown, namesSample(combo, i) ? icon : width);
    }
    int least = metrics.boundingRect(combo->placeholderText()).width();
    if (combo->minimumContentsLength() > 0)
        least = qMax(least,
                     combo->minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) +
                         (hasIcon ? iconWidth : 0));
    hint.rwidth() -= qMax(measured, least) - qMax(shown, least);
    return hint;
}

/// A size hint of a sample picker, worked out again only when QComboBox's own one changes.
class ShownSize
{
public:
    QSize of(const QComboBox *combo, QSize measured, bool minimum)
    {
        if (measured != keptMeasured) {
            keptMeasured = measured;
            keptShown = withoutSampleNames(combo, measured, minimum);
        }
        return keptShown;
    }

private:
    QSize keptMeasured;
    QSize keptShown;
};

} // namespace KIV::Common::Widgets::Controls::PickerItems
