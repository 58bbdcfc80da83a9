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
    explicit MdiArea(QWidget *parent = nullptr);

    QMdiSubWindow *addSubWindow(QWidget *widget, Qt::WindowFlags flags = Qt::WindowFlags());
    void setTabText(QMdiSubWindow *window, const QString &text);

protected slots:
    void tabChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Owned by QMdiArea, which deletes it when the view mode leaves TabbedView.
    QPointer<QTabBar> tabBar;
};

} // namespace KIV::Common::Widgets::Controls
