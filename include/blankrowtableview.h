#pragma once

#include <kivcommonwidgets_export.h>

#include <QTableView>

#include <memory>

namespace KIV::Common::Widgets {

class BlankRowTableViewPrivate;

/// A table view for a model that ends in a blank row (ItemModels::BlankRowModel, also under
/// proxies that sort, filter or add columns): Tab and Backtab in the blank row go on in the
/// new record. While the record is incomplete they move to the next or previous editable cell
/// of the blank row itself; once an edit has inserted the record, into that record, wherever
/// the models have put it. A BlankRowProxyModel shows that record, even when its filter would
/// hide it, until the cursor leaves it; if another filter hides it, the cursor goes to the
/// blank row's first editable cell. Tab never lands in another record. An editor on the blank
/// row left empty changes nothing, so the prompts of empty cells stay visible, and Escape there
/// throws the typed values away. Without a BlankRowModel below, the last row is taken as the
/// blank row.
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
    /// Tab and Backtab in the blank row stay in the new record (see the class comment); every
    /// other move is QTableView's.
    QModelIndex moveCursor(QAbstractItemView::CursorAction action,
                           Qt::KeyboardModifiers modifiers) override;
    /// Escape in the blank row, with no editor open, throws its typed values away; Tab at the
    /// blank row's last cell keeps the focus there.
    void keyPressEvent(QKeyEvent *event) override;

protected Q_SLOTS:
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    /// Once the cursor has left the record just typed, lets a filter hide it.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    const std::unique_ptr<BlankRowTableViewPrivate> d;
};

} // namespace KIV::Common::Widgets
