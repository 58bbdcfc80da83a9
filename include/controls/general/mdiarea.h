#pragma once

#include <kivcommonwidgets_export.h>

#include <QMdiArea>
#include <QPointer>

class QTabBar;

namespace KIV::Common::Widgets::Controls {

/// A QMdiArea showing its sub-windows as movable, closable document tabs. Add sub-windows with
/// this class's addSubWindow so that their system menus offer "Cascade Tabs" and "Tile Tabs"; a
/// right click on the tab of a maximised sub-window opens its system menu.
class KIVCOMMONWIDGETS_EXPORT MdiArea : public QMdiArea
{
    Q_OBJECT
public:
    /// An empty area in tabbed view mode.
    explicit MdiArea(QWidget *parent = nullptr);

    /// Adds `widget` as a sub-window as QMdiArea does and puts "Cascade Tabs" and "Tile
    /// Tabs" into its system menu.
    QMdiSubWindow *addSubWindow(QWidget *widget, Qt::WindowFlags flags = Qt::WindowFlags());
    /// Sets the text of the tab of `window`; a window the area does not hold is ignored.
    void setTabText(QMdiSubWindow *window, const QString &text);

protected Q_SLOTS:
    /// Activates the sub-window of the tab at `index`.
    void tabChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Owned by QMdiArea, which deletes it when the view mode leaves TabbedView.
    QPointer<QTabBar> tabBar;
};

} // namespace KIV::Common::Widgets::Controls
