#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class SortableComboBoxPrivate;

/// A combo box whose items are kept in ascending text order once addAndSelectItem or
/// addAndSortItems has sorted them; later items added through these two stay in order.
class KIVCOMMONWIDGETS_EXPORT SortableComboBox : public QComboBox
{
    Q_OBJECT
public:
    /// An empty combo box over a sorted model of its own.
    explicit SortableComboBox(QWidget *parent = nullptr);
    ~SortableComboBox() override;

    /// Adds `text`, sorts the items and makes the new item current.
    void addAndSelectItem(const QString &text);
    /// Adds every text of `items` and sorts the items.
    void addAndSortItems(const QStringList &items);
    /// Makes the last item with exactly `text` current; an unknown text changes nothing.
    void selectItem(const QString &text);

private:
    const std::unique_ptr<SortableComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
