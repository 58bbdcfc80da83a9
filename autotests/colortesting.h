#pragma once

// Helpers shared by the tests of the colour controls: the system colour dialog answered as a
// user would, swatch pixels, colours moved by dragging, dropping and the clipboard, and the
// controls' actions run as a screen reader runs them.

#include "testutil.h"

#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QColor>
#include <QColorDialog>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace TestUtil {

/// Answers the next modal dialog: a colour dialog picks `color` and is accepted, or is rejected
/// when `color` is invalid; any other dialog is closed. Start it before the call that opens the
/// dialog; the result turns true once a colour dialog was seen (shared, so that an answer
/// arriving late writes to nothing that has gone). `alphaShown`, when given, learns whether the
/// dialog showed its alpha channel.
inline std::shared_ptr<bool> answerColorDialog(const QColor &color,
                                               std::shared_ptr<bool> alphaShown = nullptr)
{
    auto seen = std::make_shared<bool>(false);
    whenModalShown([color, seen, alphaShown](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        *seen = dialog != nullptr;
        if (dialog && alphaShown)
            *alphaShown = dialog->testOption(QColorDialog::ShowAlphaChannel);
        if (dialog && color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            modal->close();
        }
    });
    return seen;
}

/// Answers the next modal dialog with OK, leaving a colour dialog at the colour it opened with
/// (any other dialog is closed). The result learns that colour; it stays invalid until a colour
/// dialog was seen.
inline std::shared_ptr<QColor> acceptColorDialogAsOpened()
{
    auto opened = std::make_shared<QColor>();
    whenModalShown([opened](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        *opened = dialog->currentColor();
        dialog->accept();
    });
    return opened;
}

} // namespace TestUtil

namespace ColorTestUtil {

/// The colour the controls frame their swatches in: the mid colour of the showing widget.
inline QColor frameOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Mid);
}

/// True when the one-pixel ring at the edge of `image` is all `frame`.
inline bool hasFrame(const QImage &image, const QColor &frame)
{
    const QRect all = image.rect();
    const QRect inside = all.adjusted(1, 1, -1, -1);
    for (int y = all.top(); y <= all.bottom(); ++y)
        for (int x = all.left(); x <= all.right(); ++x)
            if (!inside.contains(x, y) && image.pixel(x, y) != frame.rgba())
                return false;
    return true;
}

/// The distinct colours inside the frame of a swatch image.
inline QSet<QRgb> insideColors(const QImage &image)
{
    QSet<QRgb> colors;
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colors.insert(image.pixel(x, y));
    return colors;
}

/// True when `image` is a swatch of the opaque `color`: framed in `frame`, exactly `color` inside.
inline bool isSwatch(const QImage &image, const QColor &color, const QColor &frame)
{
    return hasFrame(image, frame) && insideColors(image) == QSet<QRgb>{color.rgba()};
}

/// A colour `a` drawn over `b` (both 8-bit, `b` opaque), as QPainter's source-over gives it
/// within one unit per channel.
inline bool blendsTo(QRgb shown, const QColor &a, QRgb b)
{
    const auto channel = [&](int top, int bottom, int got) {
        const double expected = (top * a.alpha() + bottom * (255 - a.alpha())) / 255.0;
        return qAbs(got - expected) <= 1.0;
    };
    return qAlpha(shown) == 255 && channel(a.red(), qRed(b), qRed(shown)) &&
           channel(a.green(), qGreen(b), qGreen(shown)) &&
           channel(a.blue(), qBlue(b), qBlue(shown));
}

/// What one drop onto a widget did: whether the drag was let in and whether the drop was taken.
struct DropResult
{
    bool entered = false;
    bool dropped = false;
};

/// Drags `data` onto the middle of `target` and drops it there, as Qt delivers a drop from
/// another program: a drag enter, a drag move, then the drop (only when the enter was
/// accepted, as Qt does).
inline DropResult dropOnto(QWidget *target, const QMimeData *data,
                           Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    DropResult result;
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    result.dropped =
        drop.isAccepted() && move.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    return result;
}

/// Mouse input through the window system, as a user's pointer gives it: a press, moves with
/// the button held, a release. Positions are in `widget`'s coordinates.
inline void pressAt(QWidget *widget, const QPoint &at)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}

inline void moveTo(QWidget *widget, const QPoint &at)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseMove(window, widget->mapTo(widget->window(), at));
}

inline void releaseAt(QWidget *widget, const QPoint &at)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseRelease(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}

/// What a drag started from a widget carried.
struct DragSeen
{
    bool started = false;
    QColor color;
    QString text;
    QImage pixmap;
    QObject *source = nullptr;

    void read(const QDrag *drag)
    {
        if (started)
            return;
        started = true;
        source = drag->source();
        if (const QMimeData *data = drag->mimeData()) {
            color = qvariant_cast<QColor>(data->colorData());
            text = data->text();
        }
        pixmap = drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

/// Reads the first drag a widget starts. Where the platform runs the drag in an event loop of
/// its own, the drag is read and cancelled from a timer; where it returns at once (offscreen),
/// the drag is read when it is deleted later.
class DragWatcher : public QObject
{
public:
    explicit DragWatcher(QWidget *widget)
        : widget(widget)
    {
        widget->installEventFilter(this);
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            const auto drags = this->widget->findChildren<QDrag *>();
            if (!drags.isEmpty() && !seen.started) {
                seen.read(drags.constLast());
                QDrag::cancel();
            }
        });
        timer.start();
    }

    DragSeen seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A child is added from the QObject constructor, before it is a QDrag.
        if (watched == widget && event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        else if (event->type() == QEvent::DeferredDelete)
            if (const auto *drag = qobject_cast<QDrag *>(watched))
                seen.read(drag);
        return false;
    }

private:
    QWidget *widget;
    QTimer timer;
};

/// Presses the left button at `from` in `widget`, moves it in steps to `to` with the button
/// held, and releases it there; reports the drag the widget started, if any.
inline DragSeen dragFrom(QWidget *widget, const QPoint &from, const QPoint &to, int steps = 4)
{
    DragWatcher watcher(widget);
    pressAt(widget, from);
    for (int i = 1; i <= steps; ++i)
        moveTo(widget, from + (to - from) * i / steps);
    releaseAt(widget, to);
    // Lets a drag that returned at once be deleted, and so read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watcher.seen;
}

/// Runs the action `name` of `iface` as a screen reader does, and tells whether the call returned
/// before any event loop ran. Should the action run one of its own (a menu's or a dialog's), the
/// popup or dialog it waits for is closed from there, so that the test goes on, and the call
/// counts as one that blocks.
inline bool returnsAtOnce(QAccessibleInterface *iface, const QString &name)
{
    auto returned = std::make_shared<bool>(false);
    auto blocked = std::make_shared<bool>(false);
    QTimer::singleShot(0, qApp, [returned, blocked] {
        if (*returned)
            return;
        *blocked = true;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    iface->actionInterface()->doAction(name);
    *returned = true;
    return !*blocked;
}

} // namespace ColorTestUtil
