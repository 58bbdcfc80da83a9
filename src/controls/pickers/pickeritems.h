#pragma once

// Reading and selecting the values that the picker combos keep in their items' user data, and
// naming them.

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

#include <cstddef>

namespace KIV::Common::Widgets::Controls::PickerItems {

/// The current item's user data as an integer; 0 with no current item.
inline int currentValue(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->itemData(combo->currentIndex()).toInt();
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
