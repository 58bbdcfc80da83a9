#pragma once

#include <kivcommonwidgets_export.h>

#include <QMenu>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ClickableMenuPrivate;

/// A QMenu that emits triggered() also for an entry that opens a submenu, when the user releases
/// the mouse on it or presses Return, and that shows each entry's tool tip. For an ordinary entry
/// triggered() then comes twice: once from this class, once from QMenu triggering the action.
class KIVCOMMONWIDGETS_EXPORT ClickableMenu : public QMenu
{
    Q_OBJECT
public:
    /// An empty menu with `title`; fill it with QMenu's addAction() and addMenu().
    explicit ClickableMenu(const QString &title, QWidget *parent = nullptr);
    ~ClickableMenu() override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void reportActiveAction();

    const std::unique_ptr<ClickableMenuPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
