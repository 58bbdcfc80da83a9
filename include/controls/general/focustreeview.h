#pragma once

#include <kivcommonwidgets_export.h>

#include <QTreeView>

#include <memory>

class QContextMenuEvent;

namespace KIV::Common::Widgets::Controls {

class FocusTreeViewPrivate;

/// A single-selection QTreeView with drag and drop that reports focus changes, selection changes
/// and context-menu requests as signals. A receiver of createRightClickMenu builds and shows the
/// menu itself (and accepts the event so that no parent shows one as well).
class KIVCOMMONWIDGETS_EXPORT FocusTreeView : public QTreeView
{
    Q_OBJECT
public:
    /// An empty single-selection tree view with drag and drop enabled.
    explicit FocusTreeView(QWidget *parent = nullptr);
    ~FocusTreeView() override;

Q_SIGNALS:
    /// The view got the keyboard focus.
    void focusIn();
    /// The view lost the keyboard focus.
    void focusOut();
    /// The selection changed; read it from selectionModel().
    void itemSelectionChanged();
    /// The user asked for a context menu; `event` holds the position in the viewport (from the
    /// keyboard, the current item's). Accept it once handled.
    void createRightClickMenu(QContextMenuEvent *event);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    const std::unique_ptr<FocusTreeViewPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
