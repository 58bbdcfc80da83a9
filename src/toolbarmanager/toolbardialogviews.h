#pragma once

// The delegate that draws the action texts of the "Customize Toolbars" dialog as menus do.
// Internal to the library.

#include <QStyledItemDelegate>

namespace KIV::Common::Widgets::ToolbarManager {

// `text` as a menu shows it: "&Undo" as "Undo", "&&" as "&".
QString withoutMnemonics(const QString &text);

// Draws the text of entries aligned with Qt::TextShowMnemonic (the action entries) as a menu
// draws an action's text, while the entry keeps the action's text; other entries as they are.
class MnemonicTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace KIV::Common::Widgets::ToolbarManager
