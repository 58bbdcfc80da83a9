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

QWidget *WidgetPlugin::createWidget(QWidget *parent)
{
    return info.create ? info.create(parent) : nullptr;
}

QString WidgetPlugin::domXml() const
{
    // The widget box shows the class name without its namespaces; the object name Designer gives
    // a new instance is that name starting in lower case.
    const QString shortName = info.className.mid(info.className.lastIndexOf(QLatin1Char(':')) + 1);
    QString objectName = shortName;
    if (!objectName.isEmpty())
        objectName[0] = objectName[0].toLower();
    QString xml = QStringLiteral("<ui language=\"c++\" displayname=\"") + shortName +
                  QStringLiteral("\"><widget class=\"") + info.className +
                  QStringLiteral("\" name=\"") + objectName + QLatin1Char('"');
    if (info.domContent.isEmpty())
        xml += QStringLiteral("/>");
    else
        xml += QLatin1Char('>') + info.domContent + QStringLiteral("</widget>");
    return xml + QStringLiteral("</ui>");
}

WidgetCollection::WidgetCollection(QObject *parent)
    : QObject(parent)
{
    for (WidgetInfo &info : libraryWidgets())
        widgets.append(new WidgetPlugin(std::move(info), this));
}

} // namespace KIV::Common::Widgets::Designer
