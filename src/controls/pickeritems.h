#pragma once

// Reading and selecting the values that the picker combos keep in their items' user data.

#include <QComboBox>
#include <QVariant>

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

} // namespace KIV::Common::Widgets::Controls::PickerItems
