#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace KIV::Common::Widgets::EnhancedMainWindow {

// CRC-32 of IEEE 802.3 (as zlib and PNG compute it): reflected polynomial 0xEDB88320, initial
// value and final xor 0xFFFFFFFF. Qt offers only a CRC-16 (qChecksum).
quint32 layoutCrc32(const char *data, qsizetype size);

// What EnhancedMainWindow::saveLayout writes for one pinnable dock.
struct SavedDock
{
    QString name;
    bool pinned = false;
    bool floating = false;
    bool closed = false;
    // The size the dock had when it was last expanded; empty when it never was.
    QSize size;
};

// The content of a saved window layout; the byte format is described at
// EnhancedMainWindow::saveLayout.
struct SavedLayout
{
    static constexpr quint16 currentVersion = 1;
    // The longest dock name a layout holds, in UTF-8 bytes.
    static constexpr int maxNameBytes = 0xffff;

    QByteArray windowState;
    QList<SavedDock> docks;

    // The layout in the current version. Docks with an empty or too long name, or with a name
    // that an earlier dock has, are left out: they could not be found again.
    QByteArray toBytes() const;
    // Checks every byte of `bytes` before it fills `layout`; false, with `layout` untouched,
    // when any check fails.
    static bool fromBytes(const QByteArray &bytes, SavedLayout *layout);
    // Whether a dock of one of `names` stands in the window state without a record of its own.
    // saveLayout never writes such a layout, and the dock would stay as QMainWindow left it.
    bool placesDockWithoutRecord(const QStringList &names) const;
};

} // namespace KIV::Common::Widgets::EnhancedMainWindow
