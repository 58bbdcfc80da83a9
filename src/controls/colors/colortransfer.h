#pragma once

// Moving colours between the colour controls and other programs: dragging a control's colour
// out, dropping or pasting one onto it, copying it; and how a screen reader names a colour.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QContextMenuEvent;
class QDropEvent;
class QEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPaintEvent;
class QWidget;

namespace KIV::Common::Widgets::Controls {

/// The colour that mime data carries: its colour data, otherwise the colour its text names
/// (colorFromText()); an invalid colour when it carries neither or is null.
QColor colorFromMimeData(const QMimeData *data);

/// New mime data (owned by the caller) with `color` as colour data and as text (colorToText()),
/// so that Qt programs, editors and web pages all read it.
QMimeData *colorMimeData(const QColor &color);

/// Lets the user drag a colour control's colour out (a press and a move beyond the drag
/// distance; a shorter press is the control's own click, run when the button is released), drop
/// or paste a colour onto it, and copy its colour, with the keyboard or the context menu "Copy
/// Color" / "Paste Color". Since those keys act on the focused control, a click gives the control
/// the focus (outside a toolbar) and the control always shows it has the focus. Installed on the
/// control as its event filter and owned by it.
class ColorTransfer : public QObject
{
public:
    /// What the filter asks of its control.
    struct Control
    {
        /// The tr() context of the control, in which the menu texts are translated.
        const char *context;
        /// The colour to drag or copy; nothing is dragged or copied while it is invalid.
        std::function<QColor()> color;
        /// Whether the control can take a dropped or pasted (valid) colour.
        std::function<bool(const QColor &)> accepts;
        /// Takes a dropped or pasted colour as if the user had picked it in the control.
        std::function<void(const QColor &)> apply;
    };

    ColorTransfer(QWidget *control, Control callbacks);

    /// Puts the control's colour on the clipboard.
    void copy();
    /// Takes the clipboard's colour when the control accepts it; otherwise changes nothing.
    void paste();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mousePress(QMouseEvent *event);
    bool mouseMove(QMouseEvent *event);
    bool mouseRelease(QMouseEvent *event);
    bool dragOver(QDropEvent *event, bool entering);
    bool drop(QDropEvent *event);
    bool key(QKeyEvent *event, bool overriding);
    bool contextMenu(QContextMenuEvent *event);
    bool paint(QPaintEvent *event);
    QColor acceptable(const QMimeData *data) const;
    void startDrag();
    void focusOnClick();
    void endPress();

    QWidget *control;
    Control callbacks;
    // A left press waiting to become a drag or the control's own click.
    bool pressed = false;
    bool dragged = false;
    bool replaying = false;
    bool painting = false;
    QPoint pressPosition;
    Qt::KeyboardModifiers pressModifiers;
    // What the data of the drag over the control gave, so that each move does not read it again.
    const QMimeData *draggedData = nullptr;
    QColor draggedColor;
};

} // namespace KIV::Common::Widgets::Controls
