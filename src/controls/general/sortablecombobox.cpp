#include <controls/general/sortablecombobox.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace KIV::Common::Widgets::Controls {

class SortableComboBoxPrivate
{
public:
    // Both owned by the combo box through Qt's object tree.
    QStandardItemModel *itemModel;
    QSortFilterProxyModel *proxyModel;
};

SortableComboBox::SortableComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<SortableComboBoxPrivate>(SortableComboBoxPrivate{
          new QStandardItemModel(0, 1, this), new QSortFilterProxyModel(this)}))
{
    d->proxyModel->setSourceModel(d->itemModel);
    setModel(d->proxyModel);
}

SortableComboBox::~SortableComboBox() = default;

void SortableComboBox::addAndSelectItem(const QString &text)
{
    d->itemModel->appendRow(new QStandardItem(text));
    d->proxyModel->sort(0, Qt::AscendingOrder);
    selectItem(text);
}

void SortableComboBox::addAndSortItems(const QStringList &items)
{
    for (const QString &text : items)
        d->itemModel->appendRow(new QStandardItem(text));
    d->proxyModel->sort(0, Qt::AscendingOrder);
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
