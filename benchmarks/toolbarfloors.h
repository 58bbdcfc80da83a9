#pragma once

// Pieces the toolbar benchmarks share: the host the dialog is opened on, and the floor of
// reading a saved toolbar state.

#include <toolbarmanager/toolbarmanager.h>

#include <QAction>
#include <QByteArray>
#include <QDataStream>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

namespace ToolBarFloors {

/// A main window whose `actionCount` actions, each with the same icon, are shared out in order
/// over `toolBarCount` default toolbars, a separator after every tenth one on each, and in turn
/// over `categoryCount` categories.
struct DialogHost
{
    QMainWindow window;
    KIV::Common::Widgets::ToolBarManager::ToolBarManager *manager =
        new KIV::Common::Widgets::ToolBarManager::ToolBarManager(&window);
    QIcon icon;

    DialogHost(int actionCount, int toolBarCount, int categoryCount)
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkCyan);
        icon = QIcon(pixmap);
        const int perToolBar = actionCount / toolBarCount;
        for (int t = 0; t < toolBarCount; ++t) {
            auto *toolBar = window.addToolBar(QStringLiteral("Toolbar %1").arg(t));
            toolBar->setObjectName(QStringLiteral("toolBar%1").arg(t));
            for (int i = 0; i < perToolBar; ++i) {
                const int n = t * perToolBar + i;
                auto *action = new QAction(icon, QStringLiteral("Action &%1").arg(n), &window);
                action->setObjectName(QStringLiteral("action%1").arg(n));
                manager->addAction(action, QStringLiteral("Category %1").arg(n % categoryCount));
                toolBar->addAction(action);
                if (i % 10 == 9)
                    toolBar->addSeparator();
            }
            manager->addDefaultToolBar(toolBar, QStringLiteral("Unused"));
        }
    }
};

/// Reads a saved toolbar state the way any reader of the format must, keeping nothing; the
/// number of characters read, so that the reading cannot be left out.
inline qint64 parseState(const QByteArray &state)
{
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_15);
    qint64 characters = 0;
    const auto readItems = [&]() {
        qint32 count = 0;
        stream >> count;
        for (qint32 i = 0; i < count; ++i) {
            QString key;
            stream >> key;
            characters += key.size();
        }
    };
    qint8 marker = 0;
    qint32 count = 0;
    stream >> marker >> count;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        stream >> name;
        readItems();
    }
    stream >> marker >> count;
    for (qint32 i = 0; i < count; ++i) {
        QString name, title;
        stream >> name >> title;
        readItems();
    }
    return characters;
}

} // namespace ToolBarFloors
