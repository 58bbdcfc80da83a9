#pragma once

// The resolution a QTextDocument without a paint device lays its text out at, as a key for kept
// layouts: they are stale once it changes (the primary screen changed or its scaling did).

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace KIV::Common::Widgets::Controls::TextLayoutDpi {

/// The resolution in 1/64 dots per inch, fractions of a dot per inch included; 0 without a
/// screen.
inline int times64()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96 * 64;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchY() * 64.0)) : 0;
}

} // namespace KIV::Common::Widgets::Controls::TextLayoutDpi
