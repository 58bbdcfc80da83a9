#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

class QSortFilterProxyModel;
class QStandardItemModel;

namespace KIV::Common::Widgets::Controls {

/// A combo box whose items are kept in ascending text order once addAndSelectItem or
/// addAndSortItems has sorted them; later items added through these two stay in order.
class KIVCOMMONWIDGETS_EXPORT SortableComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SortableComboBox(QWidget *parent = nullptr);

    void addAndSelectItem(const QString &text);
    void addAndSortItems(const QStringList &items);
    void selectItem(const QString &text);

private:
    QStandardItemModel *itemModel;
    QSortFilterProxyModel *proxyModel;
};

} // namespace KIV::Common::Widgets::Controls
