// Feeds arbitrary bytes to the toolbar state's reader, which needs no widgets, and checks it
// against a plain QDataStream read of the same records; then, unless KIV_FUZZ_PARSE_ONLY is
// set, restores them with ToolBarManager::restoreState on a main window with default and custom
// toolbars and checks that every managed toolbar shows what the manager lists, holds only
// registered actions without repeats, and that the state saved afterwards is read back.
// (Saving again need not give the same bytes: toolbars and actions with equal names are
// ambiguous by design.)
//
// The seeds in fuzz/corpus/toolbarstate/ are states saved by this host; to write them again:
//   KIV_FUZZ_WRITE_SEEDS=fuzz/corpus/toolbarstate build/fuzz/fuzz/fuzz_toolbarstate

#include "toolbarmanager/toolbarstate.h"

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QSet>
#include <QToolBar>
#include <QWidgetAction>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using KIV::Common::Widgets::ToolBarManager::StoredToolBar;
using KIV::Common::Widgets::ToolBarManager::ToolBarManager;
using KIV::Common::Widgets::ToolBarManager::ToolBarState;

namespace {

struct Host
{
    Host()
    {
        const char *names[] = {"New", "Open", "Save", "Cut", "Copy", "Paste", "Find", "Replace"};
        for (const char *name : names) {
            auto *action = new QAction(QString::fromLatin1(name), &window);
            action->setObjectName(QString::fromLatin1(name));
            actions.append(action);
        }
        // Found by its text only.
        actions.append(new QAction(QStringLiteral("Print"), &window));
        auto *zoom = new QWidgetAction(&window);
        zoom->setObjectName(QStringLiteral("zoom"));
        zoom->setDefaultWidget(new QLabel(QStringLiteral("100%")));
        actions.append(zoom);

        QToolBar *file = window.addToolBar(QStringLiteral("File"));
        file->setObjectName(QStringLiteral("fileToolBar"));
        file->addAction(actions[0]);
        file->addAction(actions[1]);
        file->addSeparator();
        file->addAction(actions[2]);
        file->addAction(actions[8]);
        QToolBar *edit = window.addToolBar(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("editToolBar"));
        edit->addAction(actions[3]);
        edit->addAction(actions[4]);
        edit->addAction(actions[5]);
        // Found by its title only.
        QToolBar *view = window.addToolBar(QStringLiteral("View"));
        view->addAction(zoom);

        manager = new ToolBarManager(&window);
        manager->addDefaultToolBar(file, QStringLiteral("File"));
        manager->addDefaultToolBar(edit, QStringLiteral("Edit"));
        manager->addDefaultToolBar(view, QStringLiteral("View"));
        manager->addAction(actions[6], QStringLiteral("Search"));
        manager->addAction(actions[7], QStringLiteral("Search"));
        manager->setToolBar(manager->createToolBar(QStringLiteral("Mine")),
                            {actions[6], nullptr, actions[1]});
        manager->setToolBar(manager->createToolBar(QStringLiteral("Search")),
                            {actions[7], actions[6]});
    }

    // Every managed toolbar shows exactly its list, a separator action for each null, and lists
    // registered actions once at most.
    bool consistent() const
    {
        const QSet<QAction *> registered = manager->actions();
        for (QToolBar *toolBar : manager->getToolBars()) {
            if (toolBar->parentWidget() != &window)
                return false;
            const QList<QAction *> listed = manager->actions(toolBar);
            const QList<QAction *> shown = toolBar->actions();
            if (listed.size() != shown.size())
                return false;
            QSet<QAction *> seen;
            for (QAction *action : listed) {
                if (action != nullptr && (!registered.contains(action) || seen.contains(action)))
                    return false;
                seen.insert(action);
            }
            for (int i = 0; i < listed.size(); ++i) {
                QAction *expected = listed.at(i);
                if (expected == nullptr ? !shown.at(i)->isSeparator() : shown.at(i) != expected)
                    return false;
            }
        }
        return true;
    }

    QMainWindow window;
    QList<QAction *> actions;
    ToolBarManager *manager = nullptr;
};

bool parseOnly = false;

// The records of an array the reader accepted, read again with QDataStream as version 1's
// restore read them: both must agree on every string.
bool readsAlike(const QByteArray &bytes, const ToolBarState &state, bool withCustoms)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    const auto same = [&stream](const QList<StoredToolBar> &records, bool titled) {
        qint32 count = 0;
        stream >> count;
        if (qMax(count, 0) != records.size())
            return false;
        for (const StoredToolBar &record : records) {
            QString name;
            QString title;
            qint32 items = 0;
            stream >> name;
            if (titled)
                stream >> title;
            stream >> items;
            if (name != record.name || title != record.title ||
                qMax(items, 0) != record.items.size())
                return false;
            for (const QString &item : record.items) {
                QString read;
                stream >> read;
                if (read != item)
                    return false;
            }
        }
        return stream.status() == QDataStream::Ok;
    };
    qint8 marker = 0;
    stream >> marker;
    if (!same(state.defaults, false))
        return false;
    stream >> marker;
    return !withCustoms || same(state.customs, true);
}

void writeSeeds(const QString &directory)
{
    QDir().mkpath(directory);
    const auto write = [&](const char *name, const QByteArray &state) {
        QFile file(directory + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(state) != state.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    };
    {
        Host host;
        write("as-built", host.manager->saveState());
        host.manager->resetAllToolBars();
        const QByteArray defaults = host.manager->saveState();
        write("defaults-only", defaults);
        // An intact default part followed by a wrong custom marker: restored in part.
        QByteArray damaged = defaults;
        damaged[damaged.size() - 5] = char(0xFC);
        write("custom-part-damaged", damaged);
    }
    {
        Host host;
        const QList<QAction *> &a = host.actions;
        const QList<QToolBar *> toolBars = host.manager->getToolBars();
        for (QToolBar *toolBar : toolBars) {
            if (toolBar->objectName() == QLatin1String("fileToolBar"))
                host.manager->setToolBar(toolBar, {a[2], nullptr, nullptr, a[0], a[9]});
            if (toolBar->objectName() == QLatin1String("editToolBar"))
                host.manager->setToolBar(toolBar, {});
        }
        QToolBar *more = host.manager->createToolBar(QString::fromUtf8("Größe €"));
        host.manager->setToolBar(more, {a[8], nullptr, a[3], a[4], a[5]});
        more->setObjectName(QStringLiteral("hostNamed"));
        write("changed", host.manager->saveState());
    }
    {
        Host host;
        for (int i = 0; i < 12; ++i)
            host.manager->setToolBar(host.manager->createToolBar(QStringLiteral("T%1").arg(i)),
                                     {host.actions[i % 8], nullptr});
        write("many-custom", host.manager->saveState());
    }
    {
        QMainWindow window;
        ToolBarManager manager(&window);
        write("empty-manager", manager.saveState());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    parseOnly = qEnvironmentVariableIsSet("KIV_FUZZ_PARSE_ONLY");
    if (parseOnly)
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto *app = new QApplication(*argc, *argv);
    Q_UNUSED(app)
    // Almost every input is refused, and each refusal is reported: a line per run would slow the
    // fuzzer down to the speed of the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("kiv.commonwidgets.warning=false"));
    const QString seeds = qEnvironmentVariable("KIV_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray state(reinterpret_cast<const char *>(data), int(size));
    ToolBarState parsed;
    const ToolBarState::Parsed result = ToolBarState::fromBytes(state, &parsed);
    if (result != ToolBarState::Parsed::Broken &&
        !readsAlike(state, parsed, result == ToolBarState::Parsed::Complete))
        std::abort();
    if (result == ToolBarState::Parsed::DefaultsOnly && !parsed.customs.isEmpty())
        std::abort();
    if (parseOnly)
        return 0;

    Host host;
    // Only a completely read array restores in full.
    if (host.manager->restoreState(state) != (result == ToolBarState::Parsed::Complete) ||
        !host.consistent())
        std::abort();

    // Whatever was restored saves into an array that reads back.
    const QByteArray saved = host.manager->saveState();
    if (ToolBarState::fromBytes(saved, &parsed) != ToolBarState::Parsed::Complete ||
        !host.manager->restoreState(saved) || !host.consistent())
        std::abort();
    return 0;
}
