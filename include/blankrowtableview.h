#pragma once

#include <kivcommonwidgets_export.h>

#include <QTableView>

namespace KIV::Common::Widgets {

/// A table view for a model that ends in a blank row (ItemModels::BlankRowModel): Tab and
/// Backtab in the last row move into the record above it, one column to the right or left,
/// so that after a completing edit the user goes on typing in the record just created.
class KIVCOMMONWIDGETS_EXPORT BlankRowTableView : public QTableView
{
    Q_OBJECT
public:
    /// An empty table view; give it the model with setModel().
    explicit BlankRowTableView(QWidget *parent = nullptr);
    ~BlankRowTableView() override;

    /// Shows `model`, usually a BlankRowModel or a proxy over one.
    void setModel(QAbstractItemModel *model) override;

protected:
    /// Tab and Backtab in the last row go to the row above it, one column on (skipping
    /// hidden columns); every other move is QTableView's.
    QModelIndex moveCursor(QAbstractItemView::CursorAction action,
                           Qt::KeyboardModifiers modifiers) override;
};

} // namespace KIV::Common::Widgets
