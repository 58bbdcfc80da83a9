#include "accessibilityprobe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace Gallery {

namespace {

const QLatin1String libraryPrefix("KIV::Common::Widgets::");

// The most derived class of the library that `meta` is or derives from; empty for none.
QString libraryClass(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass()) {
        const QLatin1String name(meta->className());
        if (name.startsWith(libraryPrefix))
            return name;
    }
    return QString();
}

// The most derived of Qt's own classes that `meta` is or derives from.
QString qtClass(const QMetaObject *meta)
{
    for (; meta; meta = meta->superClass()) {
        const QLatin1String name(meta->className());
        if (name.startsWith(QLatin1Char('Q')) && !name.contains(QLatin1String("::")))
            return name;
    }
    return QString();
}

// Library widgets whose descendants the host puts there: a main window's, a dock's and an MDI
// area's contents are the host's, not parts of the library widget.
bool holdsHostContent(const QString &className)
{
    for (const char *host : {"EnhancedMainWindow::EnhancedMainWindow",
                             "EnhancedMainWindow::PinnableDockWidget", "Controls::MdiArea"})
        if (className == libraryPrefix + QLatin1String(host))
            return true;
    return false;
}

// Whether the nearest library widget above `widget` built it as one of its parts.
bool isLibraryPart(const QWidget *widget)
{
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        const QString className = libraryClass(above->metaObject());
        if (!className.isEmpty())
            return !holdsHostContent(className);
    }
    return false;
}

// The child indices from the application's interface, or from a popup's, down to `widget`'s.
QJsonObject locate(QWidget *widget)
{
    QJsonObject where;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QJsonArray path;
    QString root;
    while (iface && iface != application) {
        QAccessibleInterface *parent = iface->parent();
        // An item view's children are its cells and headers, not the widgets inside it.
        const bool inView = parent && parent->tableInterface() && iface->object();
        const int index = parent && !inView ? parent->indexOfChild(iface) : -1;
        if (index < 0) {
            // Qt leaves popups out of their parents' children; AT-SPI announces them when shown.
            const auto *top = qobject_cast<const QWidget *>(iface->object());
            if (top && top->isWindow() && top->windowType() == Qt::Popup)
                root = QStringLiteral("popup");
            break;
        }
        path.prepend(index);
        iface = parent;
    }
    if (iface == application)
        root = QStringLiteral("application");
    where.insert(QStringLiteral("root"), root.isEmpty() ? QJsonValue() : QJsonValue(root));
    where.insert(QStringLiteral("path"), path);
    return where;
}

QJsonObject entry(QWidget *widget, const QString &kind, const QString &className)
{
    QJsonObject object = locate(widget);
    object.insert(QStringLiteral("class"), className);
    object.insert(QStringLiteral("qtClass"), qtClass(widget->metaObject()));
    object.insert(QStringLiteral("objectName"), widget->objectName());
    object.insert(QStringLiteral("kind"), kind);
    object.insert(QStringLiteral("visible"), widget->isVisible());
    return object;
}

QJsonArray controls()
{
    QJsonArray list;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QString className = libraryClass(widget->metaObject());
        if (!className.isEmpty()) {
            list.append(entry(widget, QStringLiteral("control"), className));
        } else if (isLibraryPart(widget)) {
            // Parts that AT-SPI does not publish (a view's viewport, say) are nobody's concern.
            const QJsonObject part =
                entry(widget, QStringLiteral("part"), qtClass(widget->metaObject()));
            if (!part.value(QStringLiteral("root")).isNull())
                list.append(part);
        }
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view)
            continue;
        const int columns = view->model() ? view->model()->columnCount(view->rootIndex()) : 0;
        for (int column = -1; column < columns; ++column) {
            QAbstractItemDelegate *delegate =
                column < 0 ? view->itemDelegate() : view->itemDelegateForColumn(column);
            const QString delegateClass =
                delegate ? libraryClass(delegate->metaObject()) : QString();
            if (delegateClass.isEmpty())
                continue;
            QJsonObject object =
                entry(widget, QStringLiteral("view"),
                      className.isEmpty() ? qtClass(widget->metaObject()) : className);
            object.insert(QStringLiteral("delegate"), delegateClass);
            object.insert(QStringLiteral("column"), column);
            list.append(object);
        }
    }
    return list;
}

} // namespace

AccessibilityProbe::AccessibilityProbe(QObject *parent)
    : QObject(parent)
    , notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(notifier, &QSocketNotifier::activated, this, &AccessibilityProbe::readCommands);
}

void AccessibilityProbe::readCommands()
{
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        // The audit has gone: so does the gallery, from whatever loop runs.
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
        return;
    }
    pending.append(buffer, int(count));
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        const QByteArray command = pending.left(end).trimmed();
        pending.remove(0, end + 1);
        if (command.isEmpty())
            continue;
        const QByteArray line = answer(command) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }
}

QByteArray AccessibilityProbe::answer(const QByteArray &command) const
{
    QJsonObject reply;
    if (command == "controls")
        reply.insert(QStringLiteral("controls"), controls());
    else
        reply.insert(QStringLiteral("error"),
                     QStringLiteral("unknown command ") + QString::fromUtf8(command));
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace Gallery
