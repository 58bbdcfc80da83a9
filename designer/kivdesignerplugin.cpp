#include "kivdesignerplugin.h"

#include <QIcon>

namespace KIV::Common::Widgets::Designer {

WidgetPlugin::WidgetPlugin(WidgetInfo info, QObject *parent)
    : QObject(parent)
    , info(std::move(info))
{}

QIcon WidgetPlugin::icon() const
{
    return info.iconPath.isEmpty() ? QIcon() : QIcon(info.iconPath);
}

QString WidgetPlugin::domXml() const
{
    // The object name Designer gives a new instance: the class name without its namespaces,
    // starting in lower case.
    QString objectName = info.className.mid(info.className.lastIndexOf(QLatin1Char(':')) + 1);
    objectName[0] = objectName[0].toLower();
    return QStringLiteral("<ui language=\"c++\"><widget class=\"") + info.className +
           QStringLiteral("\" name=\"") + objectName + QStringLiteral("\"/></ui>");
}

WidgetCollection::WidgetCollection(QObject *parent)
    : QObject(parent)
{
    for (WidgetInfo &info : libraryWidgets())
        widgets.append(new WidgetPlugin(std::move(info), this));
}

} // namespace KIV::Common::Widgets::Designer
