/*
 * A menu that shows its actions' tool tips and emits triggered itself for the highlighted action
 * on Return or mouse release, each time before QMenu handles the same event.
 */
#include <controls/general/clickablemenu.h>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace KIV::Common::Widgets::Controls {

// Nothing to keep yet; the part leaves room for state without breaking the ABI.
class ClickableMenuPrivate
{};

ClickableMenu::ClickableMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , d(std::make_unique<ClickableMenuPrivate>())
{}

ClickableMenu::~ClickableMenu() = default;

bool ClickableMenu::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // A spot without an action falls through to QMenu's own handling.
        if (QAction *action = actionAt(help->pos())) {
            QToolTip::showText(help->globalPos(), action->toolTip(), this);
            return true;
        }
    }
    return QMenu::event(event);
}

void ClickableMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return)
        reportActiveAction();
    QMenu::keyPressEvent(event);
}

void ClickableMenu::mousePressEvent(QMouseEvent *event)
{
    QMenu::mousePressEvent(event);
}

void ClickableMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Comes before the base class call, which can close the menu and leave no active action to
    // report.
    reportActiveAction();
    QMenu::mouseReleaseEvent(event);
}

void ClickableMenu::reportActiveAction()
{
    // Styles that highlight disabled entries must not make them clickable.
    QAction *action = activeAction();
    // The action is null when no entry is highlighted; then nothing is emitted.
    if (action && action->isEnabled() && !action->isSeparator())
        Q_EMIT triggered(action);
}

} // namespace KIV::Common::Widgets::Controls
