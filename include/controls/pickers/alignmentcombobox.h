#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class AlignmentComboBoxPrivate;

/// Picks a horizontal alignment ("Left", "Center", "Right"). setAlignment() also accepts the
/// left and right values combined with Qt::AlignVCenter; alignment() returns each item's own
/// value (Qt::AlignCenter for "Center"). Hosts follow the choice through alignmentChanged() and
/// the user's picks through alignmentPicked().
class KIVCOMMONWIDGETS_EXPORT AlignmentComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's alignment as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(
        int alignment READ alignment WRITE setAlignmentValue NOTIFY alignmentChanged USER true)
public:
    /// A picker holding "Left", "Center" and "Right", with "Left" current.
    explicit AlignmentComboBox(QWidget *parent = nullptr);
    ~AlignmentComboBox() override;

    /// The current item's alignment; Qt::AlignLeft without a current item.
    Qt::Alignment alignment() const;
    /// Selects the item offering `alignment`; other values leave the selection unchanged.
    void setAlignment(Qt::Alignment alignment);

    /// The alignment values index `index` stands for, as integers, the item's own value first;
    /// empty for any other index. They follow the index, not the items a host adds or removes.
    QVariantList acceptedAlignments(int index) const;

    /// Version 1's name of alignment(); removed in version 3.
    [[deprecated("use alignment()")]] Qt::Alignment getAlignment() const { return alignment(); }
    /// Version 1's name of acceptedAlignments(), as a QVariantList; `role` is ignored. Hides
    /// QComboBox::itemData (call that for the items' own data); removed in version 3.
    [[deprecated("use acceptedAlignments()")]] QVariant itemData(int index,
                                                                 int role = Qt::UserRole) const
    {
        Q_UNUSED(role)
        return acceptedAlignments(index);
    }

Q_SIGNALS:
    /// The alignment changed, by code or by the user; `alignment` is a Qt::Alignment, as the
    /// property holds it.
    void alignmentChanged(int alignment);
    /// The user picked `alignment` from the list or with the keys, also the one already current.
    void alignmentPicked(int alignment);

private:
    void populateList();
    void setAlignmentValue(int alignment);

    const std::unique_ptr<AlignmentComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
