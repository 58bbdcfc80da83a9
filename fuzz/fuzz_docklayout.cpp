// Feeds arbitrary bytes to EnhancedMainWindow::restoreLayout on a window with five pinnable
// docks. A refused array must leave the window exactly as it was; an accepted one must leave
// every dock and side toolbar consistent (closed, pinned and floating docks without a button,
// unpinned docked ones collapsed with their button on the side where they dock, each side toolbar
// shown exactly while it holds buttons), and what the window saves then must restore again.
//
// The checksum stops nearly every mutation at the door, so each input is also tried a second
// time resealed: its window state replaced by one this host saved (QMainWindow::restoreState
// trusts its input, and forged states are out of the layout's reach) and its checksum made to
// match, so that the dock records behind it get fuzzed too.
//
// The seeds in fuzz/corpus/docklayout/ are layouts saved by this host, which can be written
// again with
//   KIV_FUZZ_WRITE_SEEDS=fuzz/corpus/docklayout build/fuzz/fuzz/fuzz_docklayout
// and the inputs that found faults ("state-without-...": resealed, a window state with docks
// that have no record).

#include "enhancedmainwindow/savedlayout.h"

#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow;
using KIV::Common::Widgets::EnhancedMainWindow::layoutCrc32;
using KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget;

namespace {

const char *const dockNames[] = {"outlineDock", "filesDock", "searchDock", "logDock", "notesDock"};
const Qt::DockWidgetArea dockAreas[] = {Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea,
                                        Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea,
                                        Qt::TopDockWidgetArea};

struct Host
{
    Host()
    {
        window.setAnimationDuration(0);
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QLabel(QStringLiteral("Document")));
        layout->addWidget(new QLineEdit);
        window.setWatchedCentralWidget(central);
        // Light contents: the layout, not the panels, is what is fuzzed.
        for (int i = 0; i < 5; ++i) {
            auto *content = new QLabel(QString::fromLatin1(dockNames[i]));
            content->setWindowTitle(QString::fromLatin1(dockNames[i]).chopped(4));
            PinnableDockWidget *dock = window.addPinnableWidget(content, dockAreas[i]);
            dock->setObjectName(QString::fromLatin1(dockNames[i]));
            docks.append(dock);
        }
        window.resize(1000, 760);
    }

    QToolBar *side(const char *name) const
    {
        return window.findChild<QToolBar *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // Every side toolbar holding `button`.
    int placesOf(QWidget *button) const
    {
        int places = 0;
        for (const char *name : {"Left", "Right", "Top", "Bottom"})
            for (QAction *action : side(name)->actions())
                if (side(name)->widgetForAction(action) == button)
                    ++places;
        return places;
    }

    bool consistent() const
    {
        for (PinnableDockWidget *dock : docks) {
            QWidget *button = dock->sideButton();
            const bool hasButton = placesOf(button) > 0;
            if (placesOf(button) > 1)
                return false;
            if (dock->isClosed() && (!dock->isHidden() || hasButton))
                return false;
            if (dock->isPinned() || dock->isFloating()) {
                if (hasButton)
                    return false;
            } else if (!dock->isClosed()) {
                // Unpinned docks come back collapsed, with their button where they dock.
                const int area = int(window.dockWidgetArea(dock));
                const char *name = area == Qt::RightDockWidgetArea    ? "Right"
                                   : area == Qt::TopDockWidgetArea    ? "Top"
                                   : area == Qt::BottomDockWidgetArea ? "Bottom"
                                                                      : "Left";
                if (!dock->isHidden() || button->parentWidget() != side(name))
                    return false;
            }
            if (dock->expandAction()->isChecked() == dock->isHidden())
                return false;
        }
        for (const char *name : {"Left", "Right", "Top", "Bottom"}) {
            int buttons = 0;
            for (QAction *action : side(name)->actions())
                if (side(name)->widgetForAction(action))
                    ++buttons;
            if (side(name)->isHidden() == (buttons > 0))
                return false;
        }
        return true;
    }

    QByteArray fingerprint() const
    {
        QByteArray print = window.saveLayout();
        for (PinnableDockWidget *dock : docks)
            print += QByteArray::number(dock->isHidden()) + QByteArray::number(dock->isPinned()) +
                     QByteArray::number(dock->isClosed()) + QByteArray::number(dock->isFloating()) +
                     QByteArray::number(dock->sideButton()->isChecked());
        return print;
    }

    EnhancedMainWindow window;
    QList<PinnableDockWidget *> docks;
};

QPushButton *titleButton(PinnableDockWidget *dock, int index)
{
    return qobject_cast<QPushButton *>(dock->titleBarWidget()->layout()->itemAt(index)->widget());
}

// Layouts a user leaves behind, in the order of the seed files.
QList<QPair<QByteArray, QByteArray>> arrangedLayouts()
{
    QList<QPair<QByteArray, QByteArray>> layouts;
    {
        Host host;
        host.window.show();
        QCoreApplication::processEvents();
        layouts.append({"as-built", host.window.saveLayout()});

        host.docks[0]->expandAction()->trigger();
        host.window.resizeDocks({host.docks[0]}, {290}, Qt::Horizontal);
        QCoreApplication::processEvents();
        host.docks[0]->expandAction()->trigger();
        host.docks[1]->expandAction()->trigger();
        titleButton(host.docks[1], 1)->click();
        host.docks[2]->expandAction()->trigger();
        titleButton(host.docks[2], 2)->click();
        host.docks[3]->expandAction()->trigger();
        titleButton(host.docks[3], 3)->click();
        host.docks[4]->expandAction()->trigger();
        QCoreApplication::processEvents();
        layouts.append({"arranged", host.window.saveLayout()});
    }
    {
        Host host;
        host.window.show();
        for (PinnableDockWidget *dock : host.docks) {
            dock->expandAction()->trigger();
            titleButton(dock, 1)->click();
        }
        QCoreApplication::processEvents();
        layouts.append({"all-pinned", host.window.saveLayout()});
    }
    {
        Host host;
        host.window.show();
        // Docked on other sides than they were made for, one of them pinned.
        host.window.addDockWidget(Qt::BottomDockWidgetArea, host.docks[0]);
        host.window.addDockWidget(Qt::TopDockWidgetArea, host.docks[2]);
        host.docks[2]->expandAction()->trigger();
        titleButton(host.docks[2], 1)->click();
        for (PinnableDockWidget *dock : host.docks)
            host.window.restorePinnableWidgetState(dock, dock->isPinned(), dock->isFloating(),
                                                   dock->isClosed());
        QCoreApplication::processEvents();
        layouts.append({"moved", host.window.saveLayout()});
    }
    {
        Host host;
        for (PinnableDockWidget *dock : host.docks)
            dock->setObjectName(QString());
        layouts.append({"no-names", host.window.saveLayout()});
    }
    return layouts;
}

void writeSeeds(const QString &directory)
{
    QDir().mkpath(directory);
    for (const auto &layout : arrangedLayouts()) {
        QFile file(directory + QLatin1Char('/') + QLatin1String(layout.first));
        if (!file.open(QIODevice::WriteOnly) || file.write(layout.second) != layout.second.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    }
}

// The window states this host saved, for resealing.
QList<QByteArray> *knownStates = nullptr;

// `bytes` with its window state replaced by a known one and its checksum made to match; empty
// when the bytes are too short to carry a window state length.
QByteArray resealed(const QByteArray &bytes)
{
    if (bytes.size() < 14 || knownStates->isEmpty())
        return QByteArray();
    const quint32 claimed = qFromBigEndian<quint32>(bytes.constData() + 6);
    const qsizetype after = 10 + qsizetype(claimed);
    if (after > bytes.size() - 4)
        return QByteArray();
    const QByteArray &state = knownStates->at(int(quint8(bytes.at(10))) % knownStates->size());
    QByteArray sealed = bytes.left(6);
    char length[4];
    qToBigEndian(quint32(state.size()), length);
    sealed.append(length, 4);
    sealed.append(state);
    sealed.append(bytes.mid(after, bytes.size() - 4 - after));
    char crc[4];
    qToBigEndian(layoutCrc32(sealed.constData(), sealed.size()), crc);
    return sealed.append(crc, 4);
}

void check(const QByteArray &bytes)
{
    Host host;
    const QByteArray before = host.fingerprint();
    if (!host.window.restoreLayout(bytes)) {
        if (host.fingerprint() != before) {
            std::fprintf(stderr, "a refused layout changed the window\n");
            std::abort();
        }
        return;
    }
    if (!host.consistent()) {
        std::fprintf(stderr, "an accepted layout left the window inconsistent\n");
        std::abort();
    }
    // What it saves now restores into a fresh window just as well.
    const QByteArray again = host.window.saveLayout();
    Host other;
    if (!other.window.restoreLayout(again) || !other.consistent()) {
        std::fprintf(stderr, "the layout saved after an accepted one does not restore\n");
        std::abort();
    }
}

} // namespace

// The offscreen platform's notes ("does not support raise()") would cost more than the run.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static auto *app = new QApplication(*argc, *argv);
    Q_UNUSED(app)
    const QString seeds = qEnvironmentVariable("KIV_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    knownStates = new QList<QByteArray>;
    for (const auto &layout : arrangedLayouts()) {
        const QByteArray &bytes = layout.second;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + 6);
        knownStates->append(bytes.mid(10, int(length)));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    check(bytes);
    const QByteArray sealed = resealed(bytes);
    if (!sealed.isEmpty())
        check(sealed);
    // What the windows left for the event loop, their deleteLater()s included.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
