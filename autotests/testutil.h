#pragma once

// Helpers every test program may use: answering the next modal dialog or popup, and reading the
// pixels of what a widget draws. Helpers of one area live in that area's header beside this one:
// menutesting.h, toolbartesting.h, colortesting.h, pickertesting.h, modeltesting.h,
// translationtesting.h, palettes.h.

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace TestUtil {

namespace Detail {

// The test function and data row running now; the polling below belongs to one of them.
inline QByteArray currentTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Polls every 10 ms for `find` to give a visible widget and hands it to `handle` once. The
// polling ends then, after `timeoutMs`, or, doing nothing else, at its first tick after the test
// function or data row that started it has ended: a handler never answers a later test's dialog.
inline void whenShown(std::function<QWidget *()> find, std::function<void(QWidget *)> handle,
                      int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    auto remaining = std::make_shared<int>(timeoutMs / 10);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, remaining, find, handle, test = currentTest()]() {
                         const auto finish = [timer]() {
                             timer->stop();
                             timer->deleteLater();
                         };
                         if (currentTest() != test) {
                             finish();
                             return;
                         }
                         QWidget *widget = find();
                         if (widget && widget->isVisible()) {
                             finish();
                             handle(widget);
                         } else if (--*remaining <= 0) {
                             finish();
                         }
                     });
    timer->start();
}

} // namespace Detail

/// Calls `handle` with the first modal widget (dialog) that becomes active within `timeoutMs`;
/// start it before the call that runs the modal loop. The handler must close the dialog.
inline void whenModalShown(std::function<void(QWidget *)> handle, int timeoutMs = 5000)
{
    Detail::whenShown(&QApplication::activeModalWidget, std::move(handle), timeoutMs);
}

/// Calls `handle` with the first popup (menu, combo list) that opens within `timeoutMs`.
inline void whenPopupShown(std::function<void(QWidget *)> handle, int timeoutMs = 5000)
{
    Detail::whenShown(&QApplication::activePopupWidget, std::move(handle), timeoutMs);
}

/// The widget as it is drawn, in 32-bit ARGB at device pixel ratio 1.
inline QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

/// The image an icon shows at `size`, in 32-bit ARGB.
inline QImage iconImage(const QIcon &icon, const QSize &size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// True when every pixel of `rect` in `image` is `color` (alpha included).
inline bool isFilled(const QImage &image, const QRect &rect, const QColor &color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != color.rgba())
                return false;
    return true;
}

/// The smallest rectangle holding every pixel of `image` inside `area` that has colour `rgb`;
/// a null rectangle when there is none.
inline QRect colorBounds(const QImage &image, QRgb rgb, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == rgb)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// The smallest rectangle holding every pixel of `image` inside `area` darker than `maxGray`
/// (text ink, which each Qt's text rendering antialiases differently); a null rectangle when
/// there is none.
inline QRect darkBounds(const QImage &image, QRect area = QRect(), int maxGray = 96)
{
    area = area.isNull() ? image.rect() : area & image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < maxGray)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// Moves the pointer off every window, so that no widget shows a hover highlight in a picture
/// (the offscreen platform may start with the pointer over the first window shown).
inline void movePointerAway()
{
    QCursor::setPos(QPoint(-100, -100));
}

} // namespace TestUtil
