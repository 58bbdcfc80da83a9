// The saved layout of the pinnable main window: what saveLayout writes, what restoreLayout
// brings back into a second window built the same way, and that every damaged or forged array
// is refused without any change to the window.

#include "pinnabledocks.h"

#include "enhancedmainwindow/savedlayout.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <QtEndian>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::layoutCrc32;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;
using KIV::Common::Widgets::EnhancedMainWindow::SavedDock;
using KIV::Common::Widgets::EnhancedMainWindow::SavedLayout;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;
using namespace DockTest;

namespace {

// What the window reports of every array it refuses, but the empty one.
const char Refused[] =
    "EnhancedMainWindow::restoreLayout: not a saved layout, or cut off or damaged; nothing changes";

QWidget *textPanel(const QString &title)
{
    auto *edit = new QTextEdit;
    edit->setWindowTitle(title);
    return edit;
}

// A host window: a container as central widget, docks Outline and Files on the left, Search on
// the right, Log at the bottom and Notes at the top, each with an object name, built the same
// way every time. `without` leaves a dock out, `extra` adds one named "extraDock".
struct Host
{
    EnhancedMainWindow window;
    QMap<QString, PinnableDockWidget *> docks;

    explicit Host(const QString &without = QString(), bool extra = false)
    {
        window.setAnimationDuration(0);
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QLabel(QStringLiteral("Document")));
        layout->addWidget(new QTextEdit);
        window.setWatchedCentralWidget(central);
        const struct
        {
            const char *name;
            Qt::DockWidgetArea area;
        } docks[] = {{"Outline", Qt::LeftDockWidgetArea},
                     {"Files", Qt::LeftDockWidgetArea},
                     {"Search", Qt::RightDockWidgetArea},
                     {"Log", Qt::BottomDockWidgetArea},
                     {"Notes", Qt::TopDockWidgetArea}};
        for (const auto &dock : docks) {
            const QString title = QLatin1String(dock.name);
            if (title == without)
                continue;
            add(title, dock.area);
        }
        if (extra)
            add(QStringLiteral("Extra"), Qt::RightDockWidgetArea);
        window.resize(1000, 760);
    }

    void add(const QString &title, Qt::DockWidgetArea area)
    {
        PinnableDockWidget *dock = window.addPinnableWidget(textPanel(title), area);
        dock->setObjectName(title.toLower() + QStringLiteral("Dock"));
        docks.insert(title, dock);
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    PinnableDockWidget *dock(const QString &title) const { return docks.value(title); }

    // The size a dock expands to: opened and measured, then collapsed again.
    QSize expandedSize(const QString &title)
    {
        PinnableDockWidget *d = dock(title);
        d->expandAction()->trigger();
        settle();
        const QSize size = d->size();
        QTest::mouseClick(buttonOf(d), Qt::LeftButton);
        settle();
        return size;
    }

    // Everything a refused layout must leave as it was.
    QString fingerprint() const
    {
        QStringList parts;
        for (auto it = docks.cbegin(); it != docks.cend(); ++it) {
            PinnableDockWidget *d = it.value();
            parts << it.key() + QLatin1Char(':') + dockText(d) + QLatin1Char('@') +
                         QString::number(int(window.dockWidgetArea(d))) + QLatin1Char(' ') +
                         QString::number(d->x()) + QLatin1Char(',') + QString::number(d->y()) +
                         QLatin1Char(' ') + QString::number(d->width()) + QLatin1Char('x') +
                         QString::number(d->height()) +
                         (d->expandAction()->isChecked() ? QStringLiteral(" on") : QString());
        }
        parts << sidesText(window);
        parts << QString::fromLatin1(window.saveState(0).toHex());
        parts << QString::fromLatin1(window.saveLayout().toHex());
        return parts.join(QLatin1Char('\n'));
    }
};

// The arrangement a user left: Outline widened and collapsed again, Files pinned, Search
// floating, Log closed, Notes open (unpinned) at the moment of saving.
void arrange(Host &host)
{
    PinnableDockWidget *outline = host.dock(QStringLiteral("Outline"));
    outline->expandAction()->trigger();
    settle();
    host.window.resizeDocks({outline}, {290}, Qt::Horizontal);
    settle();
    QTest::mouseClick(buttonOf(outline), Qt::LeftButton);
    settle();

    PinnableDockWidget *files = host.dock(QStringLiteral("Files"));
    QTest::mouseClick(buttonOf(files), Qt::LeftButton);
    settle();
    QTest::mouseClick(titleButton(files, 1), Qt::LeftButton);
    settle();

    if (PinnableDockWidget *search = host.dock(QStringLiteral("Search"))) {
        QTest::mouseClick(buttonOf(search), Qt::LeftButton);
        settle();
        QTest::mouseClick(titleButton(search, 2), Qt::LeftButton);
        settle();
        search->resize(333, 222);
        settle();
        QApplication::setActiveWindow(&host.window);
    }

    PinnableDockWidget *log = host.dock(QStringLiteral("Log"));
    QTest::mouseClick(buttonOf(log), Qt::LeftButton);
    settle();
    host.window.resizeDocks({log}, {170}, Qt::Vertical);
    settle();
    QTest::mouseClick(titleButton(log, 3), Qt::LeftButton);
    settle();

    PinnableDockWidget *notes = host.dock(QStringLiteral("Notes"));
    QTest::mouseClick(buttonOf(notes), Qt::LeftButton);
    settle();
    host.window.resizeDocks({notes}, {130}, Qt::Vertical);
    settle();
}

QByteArray withCrc(QByteArray content)
{
    char crc[4];
    qToBigEndian(layoutCrc32(content.constData(), content.size()), crc);
    return content.append(crc, 4);
}

// A layout's bytes without its checksum, to be changed and sealed again with withCrc.
QByteArray content(const QByteArray &layout)
{
    return layout.left(layout.size() - 4);
}

// One dock record as the format lays it out.
QByteArray dockRecord(const QByteArray &name, quint8 flags, qint32 width, qint32 height)
{
    QByteArray record(2 + name.size() + 1 + 8, '\0');
    qToBigEndian(quint16(name.size()), record.data());
    record.replace(2, name.size(), name);
    record[2 + name.size()] = char(flags);
    qToBigEndian(width, record.data() + 3 + name.size());
    qToBigEndian(height, record.data() + 7 + name.size());
    return record;
}

// Where the dock records start: after the magic, the version, and the window state.
int recordsStart(const QByteArray &layout)
{
    return 10 + int(qFromBigEndian<quint32>(layout.constData() + 6));
}

} // namespace

class TestDockLayout : public QObject
{
    Q_OBJECT

private slots:
    void crcOfKnownTexts_data();
    void crcOfKnownTexts();
    void savedBytes();
    void roundTrip_data();
    void roundTrip();
    void docksMissingOnEitherSide();
    void refused_data();
    void refused();
    void everyTruncationAndFlipIsRefused();
    void refusedByThisWindow_data();
    void refusedByThisWindow();
    void floatingDocksShowAboveTheirWindow_data();
    void floatingDocksShowAboveTheirWindow();
    void restoreWhileSliding();
    void toolBarManagerFirst();
};

void TestDockLayout::crcOfKnownTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("crc");
    QTest::newRow("empty") << QByteArray() << 0x00000000u;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
    QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog")
                         << 0x414FA339u;
    QTest::newRow("all bytes") << [] {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        return all;
    }() << 0x29058C73u;
}

void TestDockLayout::crcOfKnownTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, crc);
    QCOMPARE(layoutCrc32(text.constData(), text.size()), quint32(crc));
}

// The bytes follow the documented format.
void TestDockLayout::savedBytes()
{
    Host host;
    QVERIFY(host.show());
    arrange(host);
    const QByteArray layout = host.window.saveLayout();
    QCOMPARE(layout.left(6), QByteArray("KIVL\x00\x01", 6));
    const QByteArray state = host.window.saveState(0);
    QCOMPARE(qFromBigEndian<quint32>(layout.constData() + 6), quint32(state.size()));
    QCOMPARE(layout.mid(10, state.size()), state);
    QCOMPARE(qFromBigEndian<quint32>(layout.constData() + layout.size() - 4),
             layoutCrc32(layout.constData(), layout.size() - 4));

    const char *record = layout.constData() + recordsStart(layout);
    QCOMPARE(qFromBigEndian<quint32>(record), 5u);
    // The first record: "outlineDock", unpinned, docked, open, 290 wide.
    QCOMPARE(qFromBigEndian<quint16>(record + 4), quint16(11));
    QCOMPARE(QByteArray(record + 6, 11), QByteArray("outlineDock"));
    QCOMPARE(int(record[17]), 0);
    QCOMPARE(qFromBigEndian<qint32>(record + 18), 290);

    SavedLayout read;
    QVERIFY(SavedLayout::fromBytes(layout, &read));
    QStringList records;
    for (const SavedDock &dock : std::as_const(read.docks))
        records << QStringLiteral("%1 %2%3%4 %5x%6")
                       .arg(dock.name, dock.pinned ? QStringLiteral("P") : QStringLiteral("-"),
                            dock.floating ? QStringLiteral("F") : QStringLiteral("-"),
                            dock.closed ? QStringLiteral("C") : QStringLiteral("-"))
                       .arg(dock.size.width())
                       .arg(dock.size.height());
    const int notesHeight = host.dock(QStringLiteral("Notes"))->height();
    QCOMPARE(records.join(QLatin1Char('|')),
             QStringLiteral("outlineDock --- 290x%1|filesDock P-- -1x-1|searchDock -F- -1x-1|"
                            "logDock --C %2x170|notesDock --- %3x%4")
                 .arg(read.docks.at(0).size.height())
                 .arg(read.docks.at(3).size.width())
                 .arg(read.docks.at(4).size.width())
                 .arg(notesHeight));
    QCOMPARE(notesHeight, 130);
}

void TestDockLayout::roundTrip_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("into a shown window") << true;
    // As a host does at start-up.
    QTest::newRow("before the window is shown") << false;
}

// A second window built the same way comes back as the first was saved: flags, Qt's places,
// and the sizes the docks expand to; the dock that was open comes back collapsed.
void TestDockLayout::roundTrip()
{
    QFETCH(bool, shownFirst);

    Host first;
    QVERIFY(first.show());
    arrange(first);
    const QByteArray layout = first.window.saveLayout();
    const QSize notesSize = first.dock(QStringLiteral("Notes"))->size();
    // As it would be collapsed: what the second window must show.
    QTest::mouseClick(buttonOf(first.dock(QStringLiteral("Notes"))), Qt::LeftButton);
    settle();

    Host second;
    if (shownFirst)
        QVERIFY(second.show());
    QVERIFY(second.window.restoreLayout(layout));
    if (!shownFirst)
        QVERIFY(second.show());
    settle();

    for (const QString &title : first.docks.keys()) {
        PinnableDockWidget *a = first.dock(title);
        PinnableDockWidget *b = second.dock(title);
        const QString flags = title + QStringLiteral(": ");
        // A button on no side toolbar shows nowhere; whether it is checked means nothing.
        auto shown = [](PinnableDockWidget *dock) {
            QString text = dockText(dock);
            if (!buttonOf(dock)->parentWidget())
                text.remove(QStringLiteral(",checked"));
            return text;
        };
        QCOMPARE(flags + shown(b), flags + shown(a));
        QCOMPARE(second.window.dockWidgetArea(b), first.window.dockWidgetArea(a));
        // Where Qt placed it in the window; a floating dock's place on the screen is the
        // window system's.
        auto place = [](PinnableDockWidget *dock) {
            const QRect r = dock->geometry();
            return dock->isFloating() ? QStringLiteral("%1x%2").arg(r.width()).arg(r.height())
                                      : QStringLiteral("%1,%2 %3x%4")
                                            .arg(r.x())
                                            .arg(r.y())
                                            .arg(r.width())
                                            .arg(r.height());
        };
        if (a->isVisible())
            QCOMPARE(flags + place(b), flags + place(a));
    }
    QCOMPARE(sidesText(second.window), sidesText(first.window));
    QCOMPARE(sidesText(second.window), QStringLiteral("Left:Outline Top:Notes"));
    QCOMPARE(second.dock(QStringLiteral("Search"))->size(), QSize(333, 222));

    // The unpinned docks open as large as they were.
    QCOMPARE(second.expandedSize(QStringLiteral("Outline")).width(), 290);
    QCOMPARE(second.expandedSize(QStringLiteral("Notes")), notesSize);
    PinnableDockWidget *log = second.dock(QStringLiteral("Log"));
    log->expandAction()->trigger();
    settle();
    QCOMPARE(dockText(log), QStringLiteral("shown,checked"));
    QCOMPARE(log->height(), 170);
    QCOMPARE(sidesText(second.window), QStringLiteral("Left:Outline Top:Notes Bottom:Log"));

    // And the restored window saves what it was given.
    QCOMPARE(second.window.saveLayout().size(), layout.size());
}

// Docks the layout names but the window lacks are skipped; docks it does not name keep their
// state.
void TestDockLayout::docksMissingOnEitherSide()
{
    Host first(QString(), false);
    QVERIFY(first.show());
    arrange(first);
    const QByteArray layout = first.window.saveLayout();

    Host lacking(QStringLiteral("Files"));
    QVERIFY(lacking.show());
    QVERIFY(lacking.window.restoreLayout(layout));
    settle();
    QCOMPARE(dockText(lacking.dock(QStringLiteral("Log"))), QStringLiteral("hidden,closed"));
    QCOMPARE(dockText(lacking.dock(QStringLiteral("Search"))),
             QStringLiteral("shown,floating,checked"));
    QCOMPARE(sidesText(lacking.window), QStringLiteral("Left:Outline Top:Notes"));

    Host more(QString(), true);
    QVERIFY(more.show());
    PinnableDockWidget *extra = more.dock(QStringLiteral("Extra"));
    QTest::mouseClick(buttonOf(extra), Qt::LeftButton);
    settle();
    QTest::mouseClick(titleButton(extra, 1), Qt::LeftButton);
    settle();
    QCOMPARE(dockText(extra), QStringLiteral("shown,pinned,checked"));
    QVERIFY(more.window.restoreLayout(layout));
    settle();
    QCOMPARE(dockText(extra), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(more.window.dockWidgetArea(extra), Qt::RightDockWidgetArea);
    QCOMPARE(dockText(more.dock(QStringLiteral("Files"))), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(sidesText(more.window), QStringLiteral("Left:Outline Top:Notes"));

    // An unpinned dock the layout does not name keeps its button and its side shows.
    Host unnamed(QString(), true);
    QVERIFY(unnamed.show());
    QVERIFY(unnamed.window.restoreLayout(layout));
    settle();
    QCOMPARE(sidesText(unnamed.window), QStringLiteral("Left:Outline Right:Extra Top:Notes"));
}

void TestDockLayout::refused_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("empty") << "empty";
    QTest::newRow("shorter than a header") << "header only";
    QTest::newRow("another magic") << "magic";
    QTest::newRow("version 0") << "version 0";
    QTest::newRow("a later version") << "version 2";
    QTest::newRow("wrong checksum") << "crc";
    QTest::newRow("a byte after the checksum") << "byte after crc";
    QTest::newRow("a byte after the last record") << "byte after records";
    QTest::newRow("a record missing") << "record missing";
    QTest::newRow("window state longer than the array") << "state too long";
    QTest::newRow("window state cut short") << "state too short";
    QTest::newRow("window state not QMainWindow's") << "state marker";
    QTest::newRow("no room for the records") << "count huge";
    QTest::newRow("an empty name") << "empty name";
    QTest::newRow("a name beyond the end") << "name too long";
    QTest::newRow("a name not in UTF-8") << "bad utf8";
    QTest::newRow("a name twice") << "duplicate";
    QTest::newRow("an unknown flag") << "flag";
    QTest::newRow("a negative width") << "negative";
    QTest::newRow("a width beyond any widget") << "huge width";
    QTest::newRow("a width without a height") << "half size";
}

// Arrays that fail a check change nothing. Most of them carry a valid checksum and a window
// state that would change the window: had it reached QMainWindow::restoreState, it would have.
void TestDockLayout::refused()
{
    QFETCH(QString, change);

    // The bytes come from a window arranged differently from the one they are given to.
    Host source;
    QVERIFY(source.show());
    arrange(source);
    const QByteArray layout = source.window.saveLayout();
    const QByteArray body = content(layout);
    const int records = recordsStart(layout);
    // The first record's name starts 6 bytes after the record count.
    const int firstName = records + 6;
    const int firstFlags = firstName + 11;

    QByteArray bad;
    if (change == QLatin1String("empty")) {
    } else if (change == QLatin1String("header only")) {
        bad = layout.left(9);
    } else if (change == QLatin1String("magic")) {
        bad = withCrc(QByteArray("KIVX") + body.mid(4));
    } else if (change.startsWith(QLatin1String("version "))) {
        QByteArray changed = body;
        changed[5] = char(change.mid(8).toInt());
        bad = withCrc(changed);
    } else if (change == QLatin1String("crc")) {
        bad = layout;
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 1);
    } else if (change == QLatin1String("byte after crc")) {
        bad = layout + QByteArray(1, '\0');
    } else if (change == QLatin1String("byte after records")) {
        bad = withCrc(body + QByteArray(1, '\0'));
    } else if (change == QLatin1String("record missing")) {
        QByteArray changed = body;
        qToBigEndian(quint32(6), changed.data() + records);
        bad = withCrc(changed);
    } else if (change == QLatin1String("state too long")) {
        QByteArray changed = body;
        qToBigEndian(quint32(body.size()), changed.data() + 6);
        bad = withCrc(changed);
    } else if (change == QLatin1String("state too short")) {
        QByteArray changed = body;
        qToBigEndian(quint32(records - 10 - 1), changed.data() + 6);
        bad = withCrc(changed);
    } else if (change == QLatin1String("state marker")) {
        QByteArray changed = body;
        changed[13] = char(0xfe);
        bad = withCrc(changed);
    } else if (change == QLatin1String("count huge")) {
        QByteArray changed = body;
        qToBigEndian(quint32(0xffffffffu), changed.data() + records);
        bad = withCrc(changed);
    } else if (change == QLatin1String("empty name")) {
        QByteArray changed = body;
        qToBigEndian(quint16(0), changed.data() + records + 4);
        bad = withCrc(changed);
    } else if (change == QLatin1String("name too long")) {
        QByteArray changed = body;
        qToBigEndian(quint16(0xffff), changed.data() + records + 4);
        bad = withCrc(changed);
    } else if (change == QLatin1String("bad utf8")) {
        QByteArray changed = body;
        changed[firstName] = char(0xc3);
        changed[firstName + 1] = 'x';
        bad = withCrc(changed);
    } else if (change == QLatin1String("duplicate")) {
        QByteArray changed = body.left(records);
        char count[4];
        qToBigEndian(quint32(2), count);
        changed.append(count, 4);
        for (int i = 0; i < 2; ++i)
            changed.append(dockRecord("outlineDock", 0, 200, 300));
        bad = withCrc(changed);
    } else if (change == QLatin1String("flag")) {
        QByteArray changed = body;
        changed[firstFlags] = char(changed.at(firstFlags) | 0x08);
        bad = withCrc(changed);
    } else if (change == QLatin1String("negative")) {
        QByteArray changed = body;
        qToBigEndian(qint32(-290), changed.data() + firstFlags + 1);
        bad = withCrc(changed);
    } else if (change == QLatin1String("huge width")) {
        QByteArray changed = body;
        qToBigEndian(qint32(QWIDGETSIZE_MAX + 1), changed.data() + firstFlags + 1);
        bad = withCrc(changed);
    } else if (change == QLatin1String("half size")) {
        QByteArray changed = body;
        qToBigEndian(qint32(0), changed.data() + firstFlags + 5);
        bad = withCrc(changed);
    } else {
        QFAIL(qPrintable(change));
    }
    QVERIFY(bad != layout);
    SavedLayout unused;
    QVERIFY(!SavedLayout::fromBytes(bad, &unused));

    Host target;
    QVERIFY(target.show());
    QTest::mouseClick(buttonOf(target.dock(QStringLiteral("Outline"))), Qt::LeftButton);
    settle();
    const QString before = target.fingerprint();
    if (!bad.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, Refused);
    QVERIFY(!target.window.restoreLayout(bad));
    settle();
    QCOMPARE(target.fingerprint(), before);
    // The source layout itself would have changed it.
    QVERIFY(target.window.restoreLayout(layout));
    settle();
    QVERIFY(target.fingerprint() != before);
}

// A real saved layout cut at every length, and with every byte and every bit flipped: each one
// is refused, the window stays as it was, nothing crashes or hangs.
void TestDockLayout::everyTruncationAndFlipIsRefused()
{
    Host source;
    QVERIFY(source.show());
    arrange(source);
    const QByteArray layout = source.window.saveLayout();

    Host target;
    QVERIFY(target.show());
    QTest::mouseClick(buttonOf(target.dock(QStringLiteral("Search"))), Qt::LeftButton);
    settle();
    const QString before = target.fingerprint();

    int tried = 0;
    auto attempt = [&](const QByteArray &bytes, const QString &what) {
        ++tried;
        if (!bytes.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, Refused);
        if (target.window.restoreLayout(bytes))
            return QStringLiteral("accepted: ") + what;
        return QString();
    };
    QStringList accepted;
    for (int length = 0; length < layout.size(); ++length) {
        const QString result =
            attempt(layout.left(length), QStringLiteral("cut at %1").arg(length));
        if (!result.isEmpty())
            accepted << result;
    }
    for (int i = 0; i < layout.size(); ++i) {
        QByteArray flipped = layout;
        flipped[i] = char(~flipped.at(i));
        QString result = attempt(flipped, QStringLiteral("byte %1 flipped").arg(i));
        if (!result.isEmpty())
            accepted << result;
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray one = layout;
            one[i] = char(one.at(i) ^ (1 << bit));
            result = attempt(one, QStringLiteral("bit %1 of byte %2").arg(bit).arg(i));
            if (!result.isEmpty())
                accepted << result;
        }
    }
    QCOMPARE(tried, layout.size() * 10);
    QVERIFY2(accepted.isEmpty(), qPrintable(accepted.join(QLatin1Char('\n'))));
    settle();
    QCOMPARE(target.fingerprint(), before);
    QVERIFY(target.window.restoreLayout(layout));
}

void TestDockLayout::refusedByThisWindow_data()
{
    QTest::addColumn<QString>("change");

    // What a fuzzer found: a window state whose docks have no records, sealed again.
    QTest::newRow("a window state without any dock record") << "no records";
    QTest::newRow("a dock of the window state without its record") << "notes record missing";
}

// Well-formed arrays whose records do not describe the docks their window state holds: no window
// saves such a one, and the docks without a record would be left as Qt's state put them (an
// unpinned dock shown without its button, or collapsed on another side). Refused, with nothing
// changed.
void TestDockLayout::refusedByThisWindow()
{
    QFETCH(QString, change);

    Host source;
    QVERIFY(source.show());
    arrange(source);
    const QByteArray layout = source.window.saveLayout();
    const QByteArray body = content(layout);
    const int records = recordsStart(layout);

    // The records are those of Outline, Files, Search, Log and Notes, in that order.
    QByteArray changed = body.left(records);
    char count[4];
    if (change == QLatin1String("no records")) {
        qToBigEndian(quint32(0), count);
        changed.append(count, 4);
    } else {
        qToBigEndian(quint32(4), count);
        changed.append(count, 4);
        const int notes = body.indexOf(QByteArray("\x00\x09notesDock", 11), records);
        QVERIFY(notes > records);
        changed.append(body.mid(records + 4, notes - records - 4));
    }
    const QByteArray bad = withCrc(changed);
    SavedLayout read;
    QVERIFY(SavedLayout::fromBytes(bad, &read));

    Host target;
    QVERIFY(target.show());
    QTest::mouseClick(buttonOf(target.dock(QStringLiteral("Outline"))), Qt::LeftButton);
    settle();
    const QString before = target.fingerprint();
    QTest::ignoreMessage(QtWarningMsg,
                         "EnhancedMainWindow::restoreLayout: the saved window state places a "
                         "pinnable dock the layout has no record of; nothing changes");
    QVERIFY(!target.window.restoreLayout(bad));
    settle();
    QCOMPARE(target.fingerprint(), before);

    // A window without the docks the records lack takes it.
    Host lacking(QStringLiteral("Notes"));
    if (change == QLatin1String("notes record missing")) {
        QVERIFY(lacking.show());
        QVERIFY(lacking.window.restoreLayout(bad));
        settle();
        QCOMPARE(sidesText(lacking.window), QStringLiteral("Left:Outline"));
    }
}

void TestDockLayout::floatingDocksShowAboveTheirWindow_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("into a shown window") << true;
    QTest::newRow("before the window is shown") << false;
}

// A floating dock comes back in front of its window: a window of its own that belongs to the
// main window, and raised once that is on the screen (a window manager stacks a window shown
// later above one shown before, and the main window usually is shown after the layout is
// restored).
void TestDockLayout::floatingDocksShowAboveTheirWindow()
{
    QFETCH(bool, shownFirst);

    Host first;
    QVERIFY(first.show());
    arrange(first);
    const QByteArray layout = first.window.saveLayout();

    Host second;
    PinnableDockWidget *search = second.dock(QStringLiteral("Search"));
    // What happens to the two windows, in order.
    QStringList events;
    struct Recorder : QObject
    {
        QStringList *events = nullptr;
        QObject *window = nullptr;
        QObject *dock = nullptr;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const QString who =
                watched == window ? QStringLiteral("window") : QStringLiteral("Search");
            if ((watched == window || watched == dock) && event->type() == QEvent::Show)
                *events << who + QStringLiteral(" shown");
            if (watched == dock && event->type() == QEvent::ZOrderChange)
                *events << who + QStringLiteral(" raised");
            return false;
        }
    } recorder;
    recorder.events = &events;
    recorder.window = &second.window;
    recorder.dock = search;
    second.window.installEventFilter(&recorder);
    search->installEventFilter(&recorder);

    if (shownFirst)
        QVERIFY(second.show());
    events.clear();
    QVERIFY(second.window.restoreLayout(layout));
    if (!shownFirst)
        QVERIFY(second.show());
    settle();

    QCOMPARE(dockText(search), QStringLiteral("shown,floating,checked"));
    QVERIFY(search->isWindow());
    QVERIFY(search->windowHandle());
    QCOMPARE(search->windowHandle()->transientParent(), second.window.windowHandle());
    // Raised after it and the window are shown.
    const int raised = int(events.lastIndexOf(QStringLiteral("Search raised")));
    QVERIFY2(raised >= 0, qPrintable(events.join(QLatin1String(", "))));
    for (const QString &shown : {QStringLiteral("window shown"), QStringLiteral("Search shown")}) {
        const int at = int(events.lastIndexOf(shown));
        QVERIFY2(at < raised, qPrintable(events.join(QLatin1String(", "))));
    }
}

// A layout restored while a dock slides open ends the slide first; the docks end as saved.
void TestDockLayout::restoreWhileSliding()
{
    Host source;
    QVERIFY(source.show());
    arrange(source);
    const QByteArray layout = source.window.saveLayout();

    Host target;
    target.window.setAnimationDuration(2000);
    QVERIFY(target.show());
    PinnableDockWidget *outline = target.dock(QStringLiteral("Outline"));
    PinnableDockWidget *files = target.dock(QStringLiteral("Files"));
    QTest::mouseClick(buttonOf(files), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(!files->mask().isEmpty());
    QVERIFY(target.window.restoreLayout(layout));
    QVERIFY(files->mask().isEmpty());
    settle();
    QCOMPARE(dockText(files), QStringLiteral("shown,pinned,checked"));
    QCOMPARE(dockText(outline), QStringLiteral("hidden"));
    Host still;
    QVERIFY(still.show());
    QVERIFY(still.window.restoreLayout(layout));
    settle();
    QCOMPARE(files->geometry(), still.dock(QStringLiteral("Files"))->geometry());
}

// A custom toolbar of a ToolBarManager is placed by the layout only when the manager's state
// was restored first and made it.
void TestDockLayout::toolBarManagerFirst()
{
    QByteArray toolBars;
    QByteArray layout;
    {
        Host host;
        QAction *copy = new QAction(QStringLiteral("Copy"), &host.window);
        copy->setObjectName(QStringLiteral("copy"));
        ToolBarManager manager(&host.window);
        manager.addAction(copy, QStringLiteral("Edit"));
        QToolBar *custom = manager.createToolBar(QStringLiteral("Mine"));
        manager.setToolBar(custom, {copy});
        host.window.addToolBar(Qt::BottomToolBarArea, custom);
        QVERIFY(host.show());
        toolBars = manager.saveState();
        layout = host.window.saveLayout();
    }
    for (const bool managerFirst : {true, false}) {
        Host host;
        QAction *copy = new QAction(QStringLiteral("Copy"), &host.window);
        copy->setObjectName(QStringLiteral("copy"));
        ToolBarManager manager(&host.window);
        manager.addAction(copy, QStringLiteral("Edit"));
        if (managerFirst) {
            QVERIFY(manager.restoreState(toolBars));
            QVERIFY(host.window.restoreLayout(layout));
        } else {
            QVERIFY(host.window.restoreLayout(layout));
            QVERIFY(manager.restoreState(toolBars));
        }
        QVERIFY(host.show());
        QCOMPARE(manager.getToolBars().size(), 1);
        QToolBar *custom = manager.getToolBars().first();
        QCOMPARE(host.window.toolBarArea(custom) == Qt::BottomToolBarArea, managerFirst);
    }
}

QTEST_MAIN(TestDockLayout)
#include "tst_docklayout.moc"
