/*
 * Turns toolbars and their action lists into a byte array and back, and resolves stored names to
 * live actions and toolbars. toBytes writes with QDataStream while fromBytes walks the same layout
 * by hand through Reader, so a change to the field order or widths has to be made on both sides.
 * Parsing yields plain strings only; StoredNames then maps them to pointers, trying the object
 * name before the text or title, the same order in which actionKey and toolBarKey choose a key.
 */
#include "toolbarstate.h"

#include <QAction>
#include <QDataStream>
#include <QIODevice>
#include <QToolBar>
#include <QtEndian>

#include <utility>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// Typed qint8 because QDataStream picks the encoding from the operand's type: each marker takes
// one byte, as readMarker expects.
constexpr qint8 DefaultMarker = -2;
constexpr qint8 CustomMarker = -3;

// The stream version the format was first written with, the Qt 5.15 default. Its fields encode
// alike in every version so far; pinning it keeps a later Qt's default from changing the bytes.
constexpr QDataStream::Version StateStreamVersion = QDataStream::Qt_5_15;

// Smallest number of bytes a stored item, default record and custom record can take: an
// empty string is four bytes, a count another four.
constexpr qint64 MinItemBytes = 4;
// The name's length and the item count make 4 + 4 = 8 bytes; a custom record adds its title's
// length, 12.
constexpr qint64 MinDefaultRecordBytes = 8;
constexpr qint64 MinCustomRecordBytes = 12;

// The length QDataStream writes for a null QString, as opposed to 0 for an empty one.
constexpr quint32 NullString = 0xFFFFFFFFu;

QString actionKey(const QAction *action)
{
    const QString name = action->objectName();
    return name.isEmpty() ? action->text() : name;
}

QString toolBarKey(const QToolBar *toolBar)
{
    const QString name = toolBar->objectName();
    return name.isEmpty() ? toolBar->windowTitle() : name;
}

// A null action goes out as a null string, which StoredNames::actions turns back into a null
// entry. The cast fixes the count at four bytes whatever integer type size() returns.
void writeItems(QDataStream &stream, const QList<QAction *> &actions)
{
    stream << qint32(actions.size());
    for (const QAction *action : actions)
        stream << (action != nullptr ? actionKey(action) : QString());
}

// Reads the big-endian fields of a stored array, failing (and staying failed) where
// QDataStream would stop with an error.
class Reader
{
public:
    // Keeps a raw pointer into the array, so the array must outlive the reader and stay
    // unmodified.
    explicit Reader(const QByteArray &bytes)
        : data(bytes.constData())
        , size(bytes.size())
    {}

    qint64 remaining() const { return size - position; }

    bool readMarker(qint8 &marker)
    {
        if (remaining() < 1)
            return false;
        marker = qint8(data[position++]);
        return true;
    }

    // A count that the remaining bytes cannot hold fails at once; counts below one read as
    // no records.
    bool readCount(qint32 &count, qint64 minBytesEach)
    {
        if (remaining() < 4)
            return false;
        count = qFromBigEndian<qint32>(data + position);
        position += 4;
        // The product is taken in 64 bits so that a large count cannot wrap around and pass. With
        // 20 bytes left, 2 default records (16 bytes) pass and 3 (24 bytes) fail. This is only a
        // lower bound, so readString still checks each string.
        return count <= 0 || qint64(count) * minBytesEach <= remaining();
    }

    // The checks QDataStream makes when it reads a QString: null marker, even length, data
    // present.
    bool readString(QString &string)
    {
        if (remaining() < 4)
            return false;
        const quint32 length = qFromBigEndian<quint32>(data + position);
        position += 4;
        if (length == NullString) {
            string = QString();
            return true;
        }
        // The length counts bytes, two for each UTF-16 unit: "ab" is stored with length 4. It is
        // widened before the comparison because it may exceed the range of a signed 32-bit
        // integer.
        if ((length & 1u) != 0 || qint64(length) > remaining())
            return false;
        string.resize(int(length / 2));
        // The one-byte marker leaves the units at unaligned offsets, which qFromBigEndian accepts;
        // a cast to a 16-bit pointer would not be valid here.
        qFromBigEndian<quint16>(data + position, length / 2, string.data());
        position += length;
        return true;
    }

    bool readItems(QStringList &items)
    {
        qint32 count = 0;
        if (!readCount(count, MinItemBytes))
            return false;
        if (count > 0)
            items.reserve(count);
        QString item;
        for (qint32 i = 0; i < count; ++i) {
            if (!readString(item))
                return false;
            // Reusing the moved-from item is fine, since readString assigns or resizes and
            // overwrites it on each successful read.
            items.append(std::move(item));
        }
        return true;
    }

private:
    const char *data;
    qint64 size;
    qint64 position = 0;
};

template <typename T>
void insertFirst(QHash<QString, T *> &hash, const QString &key, T *value)
{
    // QHash::insert replaces an existing value, so this test is what keeps the first one.
    if (!hash.contains(key))
        hash.insert(key, value);
}

} // namespace

ToolBarState::Parsed ToolBarState::fromBytes(const QByteArray &bytes, ToolBarState *state)
{
    Reader reader(bytes);
    // Filled locally and moved out only just before the two successful returns, so a failure
    // halfway through drops the partial records.
    ToolBarState read;
    qint8 marker = 0;
    qint32 count = 0;
    if (!reader.readMarker(marker) || marker != DefaultMarker)
        return Parsed::Broken;
    if (!reader.readCount(count, MinDefaultRecordBytes))
        return Parsed::Broken;
    if (count > 0)
        read.defaults.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        StoredToolBar record;
        if (!reader.readString(record.name) || !reader.readItems(record.items))
            return Parsed::Broken;
        read.defaults.append(std::move(record));
    }
    // An array that ends right after the default records is Broken; DefaultsOnly needs at least
    // one further byte that is not the custom marker.
    if (!reader.readMarker(marker))
        return Parsed::Broken;
    if (marker != CustomMarker) {
        *state = std::move(read);
        return Parsed::DefaultsOnly;
    }
    if (!reader.readCount(count, MinCustomRecordBytes))
        return Parsed::Broken;
    if (count > 0)
        read.customs.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        StoredToolBar record;
        if (!reader.readString(record.name) || !reader.readString(record.title) ||
            !reader.readItems(record.items))
            return Parsed::Broken;
        read.customs.append(std::move(record));
    }
    *state = std::move(read);
    return Parsed::Complete;
}

// With no toolbars at all the result is ten bytes: FE, four zero bytes, FD, four zero bytes.
QByteArray ToolBarState::toBytes(const QList<QToolBar *> &defaults,
                                 const QList<QToolBar *> &customs,
                                 const QMap<QToolBar *, QList<QAction *>> &lists)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StateStreamVersion);
    stream << DefaultMarker << qint32(defaults.size());
    for (const QToolBar *toolBar : defaults) {
        stream << toolBarKey(toolBar);
        // A toolbar without an entry in the map gets an empty list and is written with an item
        // count of 0. The const_cast only matches the map's key type.
        writeItems(stream, lists.value(const_cast<QToolBar *>(toolBar)));
    }
    stream << CustomMarker << qint32(customs.size());
    for (const QToolBar *toolBar : customs) {
        stream << toolBar->objectName() << toolBar->windowTitle();
        writeItems(stream, lists.value(const_cast<QToolBar *>(toolBar)));
    }
    return bytes;
}

// The action set is held by reference and walked again when action() first needs texts, so it must
// outlive this object. The name indexes are snapshots: a later rename does not show in them.
StoredNames::StoredNames(const QSet<QAction *> &actions,
                         const QMap<QToolBar *, QList<QAction *>> &defaultToolBars,
                         const QMap<QToolBar *, QList<QAction *>> &managedToolBars)
    : registered(actions)
{
    actionsByObjectName.reserve(actions.size());
    for (QAction *action : actions)
        insertFirst(actionsByObjectName, action->objectName(), action);
    for (auto it = defaultToolBars.cbegin(); it != defaultToolBars.cend(); ++it) {
        insertFirst(defaultsByObjectName, it.key()->objectName(), it.key());
        insertFirst(defaultsByTitle, it.key()->windowTitle(), it.key());
    }
    for (auto it = managedToolBars.cbegin(); it != managedToolBars.cend(); ++it)
        insertFirst(managedByObjectName, it.key()->objectName(), it.key());
}

QAction *StoredNames::action(const QString &name)
{
    if (QAction *action = actionsByObjectName.value(name))
        return action;
    // Built once, at the first name that no object name matches, and not refreshed afterwards.
    if (!textsIndexed) {
        actionsByText.reserve(registered.size());
        for (QAction *action : registered)
            insertFirst(actionsByText, action->text(), action);
        textsIndexed = true;
    }
    return actionsByText.value(name);
}

// The result can be shorter than the input: "open", "", "gone" gives the open action and a null if
// no action is known as "gone".
QList<QAction *> StoredNames::actions(const QStringList &items)
{
    QList<QAction *> list;
    list.reserve(items.size());
    for (const QString &item : items) {
        if (item.isEmpty())
            list.append(nullptr);
        else if (QAction *found = action(item))
            list.append(found);
    }
    return list;
}

QToolBar *StoredNames::defaultToolBar(const QString &name) const
{
    if (QToolBar *toolBar = defaultsByObjectName.value(name))
        return toolBar;
    return defaultsByTitle.value(name);
}

QToolBar *StoredNames::managedToolBar(const QString &name) const
{
    return managedByObjectName.value(name);
}

void StoredNames::addManaged(const QString &name, QToolBar *toolBar)
{
    // Unlike insertFirst, this replaces an earlier toolbar of the same name, so the latest one
    // added is found.
    managedByObjectName.insert(name, toolBar);
}

} // namespace KIV::Common::Widgets::ToolBarManager
