#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

namespace KIV::Common::Widgets::Controls {

/// Picks a horizontal alignment ("Left", "Center", "Right"). setAlignment() also accepts the
/// left and right values combined with Qt::AlignVCenter; getAlignment() returns each item's own
/// value (Qt::AlignCenter for "Center").
class KIVCOMMONWIDGETS_EXPORT AlignmentComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's alignment as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int alignment READ getAlignment WRITE setAlignmentValue USER true)
public:
    /// A picker holding "Left", "Center" and "Right", with "Left" current.
    explicit AlignmentComboBox(QWidget *parent = nullptr);

    /// The current item's alignment.
    Qt::Alignment getAlignment() const;
    /// Selects the item offering `alignment`; other values leave the selection unchanged.
    void setAlignment(Qt::Alignment alignment);

    /// The alignment values item `index` stands for, as a QVariantList of integers, the item's
    /// own value first; empty for any other index. `role` is ignored. Hides QComboBox::itemData.
    QVariant itemData(int index, int role = Qt::UserRole) const;

private:
    void populateList();
    void setAlignmentValue(int alignment);
};

} // namespace KIV::Common::Widgets::Controls
