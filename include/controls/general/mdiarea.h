#pragma once

#include <kivcommonwidgets_export.h>

#include <QMdiArea>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class MdiAreaPrivate;

/// A QMdiArea showing its sub-windows as movable, closable document tabs. Add sub-windows with
/// addTabbedSubWindow() so that their system menus offer "Cascade Tabs" and "Tile Tabs" (QMdiArea's
/// addSubWindow() adds neither); a right click on the tab of a maximised sub-window opens its
/// system menu.
class KIVCOMMONWIDGETS_EXPORT MdiArea : public QMdiArea
{
    Q_OBJECT
public:
    /// An empty area in tabbed view mode.
    explicit MdiArea(QWidget *parent = nullptr);
    ~MdiArea() override;

    /// Adds `widget` as a sub-window as QMdiArea::addSubWindow() does and puts "Cascade Tabs"
    /// and "Tile Tabs" into its system menu.
    QMdiSubWindow *addTabbedSubWindow(QWidget *widget, Qt::WindowFlags flags = Qt::WindowFlags());
    /// Sets the text of the tab of `window`; a window the area does not hold is ignored.
    void setTabText(QMdiSubWindow *window, const QString &text);

    /// Version 1's name of addTabbedSubWindow(), which hid QMdiArea::addSubWindow(); removed in
    /// version 3.
    [[deprecated("use addTabbedSubWindow()")]] QMdiSubWindow *
    addSubWindow(QWidget *widget, Qt::WindowFlags flags = Qt::WindowFlags())
    {
        return addTabbedSubWindow(widget, flags);
    }

protected Q_SLOTS:
    /// Activates the sub-window of the tab at `index`.
    void tabChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<MdiAreaPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
