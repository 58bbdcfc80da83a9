/*
 * Turns a window layout into a self-checking byte string and back, and finds docks that a window
 * state names without a record. The bytes are magic, version, length-prefixed window state, record
 * count, dock records and a CRC over all of that, with big-endian integers. Reading checks magic,
 * version and CRC first, then walks the rest with a bounds-checked reader into a local layout,
 * copied out only at the end. Writer and reader must change together: the names and sizes that
 * toBytes skips or clamps are ones fromBytes refuses.
 */
#include "savedlayout.h"

#include <QSet>
#include <QWidget>
#include <QtEndian>

#include <array>
#include <cstring>

namespace KIV::Common::Widgets::EnhancedMainWindow {

namespace {

// Each entry is one byte value run through eight shifts, low bit first, so that layoutCrc32 can
// take a whole byte per step. Entry 128 reaches 1 after seven shifts, and the eighth makes it
// 0xEDB88320.
constexpr std::array<quint32, 256> crcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<quint32, 256> crcValues = crcTable();

constexpr char magic[4] = {'K', 'I', 'V', 'L'};
// QMainWindow::saveState begins with its marker 0xff and the version the caller passed, which
// saveLayout keeps at 0 (both as big-endian 32-bit integers).
constexpr char windowStateStart[8] = {0, 0, 0, '\xff', 0, 0, 0, 0};
constexpr qsizetype headerBytes = 4 + 2;
constexpr qsizetype crcBytes = 4;

// These bits are part of the stored format; giving one another meaning would change how existing
// layouts read.
constexpr quint8 pinnedFlag = 0x01;
constexpr quint8 floatingFlag = 0x02;
constexpr quint8 closedFlag = 0x04;
constexpr quint8 knownFlags = pinnedFlag | floatingFlag | closedFlag;

// Callers name T explicitly, because its size decides how many bytes the field takes in the
// format.
template <typename T>
void append(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToBigEndian(value, buffer);
    bytes.append(buffer, int(sizeof(T)));
}

// Reads big-endian values off a byte range; every read checks the bytes that are left, and the
// first failing one makes the reader fail for good.
class Reader
{
public:
    Reader(const char *data, qsizetype size)
        : data(data)
        , left(size)
    {}

    template <typename T>
    bool read(T *value)
    {
        if (!ok || left < qsizetype(sizeof(T)))
            return ok = false;
        *value = qFromBigEndian<T>(data);
        data += sizeof(T);
        left -= qsizetype(sizeof(T));
        return true;
    }

    bool readBytes(qsizetype count, QByteArray *bytes)
    {
        // Comparing the count with what is left needs no addition that could overflow. A 32-bit
        // length that turns negative where qsizetype has 32 bits fails here too.
        if (!ok || count < 0 || left < count)
            return ok = false;
        *bytes = QByteArray(data, int(count));
        data += count;
        left -= count;
        return true;
    }

    qsizetype remaining() const { return left; }

private:
    const char *data;
    qsizetype left;
    bool ok = true;
};

// Zero passes because 0 by 0 stands for an unknown size; fromBytes checks separately that the
// zeros come in pairs.
bool validExtent(qint32 value)
{
    return value >= 0 && value <= QWIDGETSIZE_MAX;
}

} // namespace

quint32 layoutCrc32(const char *data, qsizetype size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = crcValues[(crc ^ quint8(data[i])) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray SavedLayout::toBytes() const
{
    QByteArray bytes(magic, int(sizeof(magic)));
    append<quint16>(bytes, currentVersion);
    append<quint32>(bytes, quint32(windowState.size()));
    bytes.append(windowState);

    // The record count precedes the records, so the docks to write are picked first. The pointers
    // refer into docks, which does not change here.
    QList<const SavedDock *> written;
    QSet<QString> names;
    for (const SavedDock &dock : docks) {
        const QByteArray name = dock.name.toUtf8();
        if (name.isEmpty() || name.size() > maxNameBytes || names.contains(dock.name))
            continue;
        names.insert(dock.name);
        written.append(&dock);
    }
    append<quint32>(bytes, quint32(written.size()));
    for (const SavedDock *dock : written) {
        const QByteArray name = dock->name.toUtf8();
        append<quint16>(bytes, quint16(name.size()));
        bytes.append(name);
        quint8 flags = 0;
        if (dock->pinned)
            flags |= pinnedFlag;
        if (dock->floating)
            flags |= floatingFlag;
        if (dock->closed)
            flags |= closedFlag;
        append<quint8>(bytes, flags);
        // A size counts only if both sides are positive: 300 by 0 is written as 0 by 0, since
        // fromBytes refuses a single zero.
        const bool known = dock->size.isValid() && !dock->size.isEmpty();
        append<qint32>(bytes, known ? qBound(1, dock->size.width(), QWIDGETSIZE_MAX) : 0);
        append<qint32>(bytes, known ? qBound(1, dock->size.height(), QWIDGETSIZE_MAX) : 0);
    }
    // The checksum is computed before append adds it, so it covers everything from the magic on
    // but not itself.
    append<quint32>(bytes, layoutCrc32(bytes.constData(), bytes.size()));
    return bytes;
}

bool SavedLayout::fromBytes(const QByteArray &bytes, SavedLayout *layout)
{
    const qsizetype size = bytes.size();
    // With at least 10 bytes, the reads of magic and version stay inside the data and the content
    // length below cannot be negative.
    if (size < headerBytes + crcBytes)
        return false;
    const char *data = bytes.constData();
    if (std::memcmp(data, magic, sizeof(magic)) != 0)
        return false;
    const quint16 version = qFromBigEndian<quint16>(data + sizeof(magic));
    // Every version up to this build's own reads; a later one may mean anything.
    if (version < 1 || version > currentVersion)
        return false;
    const qsizetype content = size - crcBytes;
    if (qFromBigEndian<quint32>(data + content) != layoutCrc32(data, content))
        return false;

    // The reader sees neither header nor checksum, so having nothing left after the last record
    // means an exact fit.
    Reader reader(data + headerBytes, content - headerBytes);
    SavedLayout read;
    // The state must hold at least the 8 bytes of its expected start, or the comparison would read
    // past its end.
    quint32 stateBytes = 0;
    if (!reader.read(&stateBytes) || stateBytes < sizeof(windowStateStart) ||
        !reader.readBytes(qsizetype(stateBytes), &read.windowState) ||
        std::memcmp(read.windowState.constData(), windowStateStart, sizeof(windowStateStart)) != 0)
        return false;

    // Dividing the bytes left, rather than multiplying the count, cannot overflow: with 30 bytes
    // left, a count of 3 fails before the loop.
    quint32 count = 0;
    // A record takes at least 12 bytes: name length, one name byte, flags, width and height.
    if (!reader.read(&count) || count > quint64(reader.remaining()) / 12)
        return false;
    QSet<QString> names;
    for (quint32 i = 0; i < count; ++i) {
        quint16 nameBytes = 0;
        QByteArray name;
        quint8 flags = 0;
        qint32 width = 0;
        qint32 height = 0;
        if (!reader.read(&nameBytes) || nameBytes == 0 || !reader.readBytes(nameBytes, &name) ||
            !reader.read(&flags) || !reader.read(&width) || !reader.read(&height))
            return false;
        SavedDock dock;
        dock.name = QString::fromUtf8(name);
        // Malformed UTF-8 does not come back as the same bytes.
        if (dock.name.toUtf8() != name || names.contains(dock.name))
            return false;
        if ((flags & ~knownFlags) != 0)
            return false;
        if (!validExtent(width) || !validExtent(height) || (width == 0) != (height == 0))
            return false;
        names.insert(dock.name);
        dock.pinned = flags & pinnedFlag;
        dock.floating = flags & floatingFlag;
        dock.closed = flags & closedFlag;
        // For 0 by 0 the size stays a default QSize, which is invalid and which toBytes writes as
        // zeros again.
        if (width > 0)
            dock.size = QSize(width, height);
        read.docks.append(dock);
    }
    // Nothing may follow the last record.
    if (reader.remaining() != 0)
        return false;
    *layout = read;
    return true;
}

// Searches the raw window state for the serialized form of each name that has no record. The
// length in front keeps a name from matching the start of a longer one: "Log" is written with
// length 6, "LogView" with 14.
bool SavedLayout::placesDockWithoutRecord(const QStringList &names) const
{
    for (const QString &name : names) {
        // A name no record can hold (see toBytes) has none in any layout.
        const qsizetype nameBytes = name.toUtf8().size();
        if (nameBytes == 0 || nameBytes > maxNameBytes)
            continue;
        bool recorded = false;
        for (const SavedDock &dock : docks)
            recorded = recorded || dock.name == name;
        if (recorded)
            continue;
        // QMainWindow::saveState names each dock as QDataStream writes a QString: its length in
        // bytes, then its UTF-16 code units, all big-endian.
        QByteArray written;
        append<quint32>(written, quint32(name.size() * 2));
        for (const QChar c : name)
            append<quint16>(written, c.unicode());
        if (windowState.contains(written))
            return true;
    }
    return false;
}

} // namespace KIV::Common::Widgets::EnhancedMainWindow
