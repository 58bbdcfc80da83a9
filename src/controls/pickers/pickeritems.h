#pragma once

// Reading and selecting the values that the picker combos keep in their items' user data, and
// naming them.

#include <QComboBox>
#include <QCoreApplication>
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
/// like the item texts), and, translated in the picker's context, what screen readers read for
/// it. Mark the names with QT_TRANSLATE_NOOP in that context.
struct NamedValue
{
    int value;
    const char *name;
};

/// The name `names` gives `value`, or null.
template <std::size_t Count>
const char *nameOf(const NamedValue (&names)[Count], int value)
{
    for (const NamedValue &entry : names)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

/// Gives each item of `combo` that holds a value of `names` that value's name, translated in
/// `context` (the picker's staticMetaObject.className(), the context of its tr()), as the text
/// screen readers read (Qt::AccessibleTextRole).
template <std::size_t Count>
void setAccessibleNames(QComboBox *combo, const NamedValue (&names)[Count], const char *context)
{
    for (const NamedValue &entry : names) {
        const int index = combo->findData(entry.value);
        if (index >= 0)
            combo->setItemData(index, QCoreApplication::translate(context, entry.name),
                               Qt::AccessibleTextRole);
    }
}

} // namespace KIV::Common::Widgets::Controls::PickerItems
