#pragma once

#include <kivcommonwidgets_export.h>

#include <QTreeView>

class QContextMenuEvent;

namespace KIV::Common::Widgets::Controls {

/// A single-selection QTreeView with drag and drop that reports focus changes, selection changes
/// and context-menu requests as signals. A receiver of createRightClickMenu builds and shows the
/// menu itself (and accepts the event so that no parent shows one as well).
class KIVCOMMONWIDGETS_EXPORT FocusTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit FocusTreeView(QWidget *parent = nullptr);

signals:
    void focusIn();
    void focusOut();
    void itemSelectionChanged();
    void createRightClickMenu(QContextMenuEvent *event);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

} // namespace KIV::Common::Widgets::Controls
