#include <controls/general/sortablecombobox.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace KIV::Common::Widgets::Controls {

SortableComboBox::SortableComboBox(QWidget *parent)
    : QComboBox(parent)
    , itemModel(new QStandardItemModel(0, 1, this))
    , proxyModel(new QSortFilterProxyModel(this))
{
    proxyModel->setSourceModel(itemModel);
    setModel(proxyModel);
}

void SortableComboBox::addAndSelectItem(const QString &text)
{
    itemModel->appendRow(new QStandardItem(text));
    proxyModel->sort(0, Qt::AscendingOrder);
    selectItem(text);
}

void SortableComboBox::addAndSortItems(const QStringList &items)
{
    for (const QString &text : items)
        itemModel->appendRow(new QStandardItem(text));
    proxyModel->sort(0, Qt::AscendingOrder);
}

void SortableComboBox::selectItem(const QString &text)
{
    // The last equal item wins; it is made current once so a host sees one change.
    for (int row = count() - 1; row >= 0; --row) {
        if (itemText(row) == text) {
            setCurrentIndex(row);
            return;
        }
    }
}

} // namespace KIV::Common::Widgets::Controls
