#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <utility>
#include <vector>

namespace KIV::Common::Widgets::Designer {

/// What Designer needs to know of one widget class.
struct WidgetInfo
{
    QString className; // fully qualified
    QString group;
    QString includeFile; // as "<controls/colors/colortoolbutton.h>"
    QString toolTip;
    QString iconPath; // a picture of the library's bundle, or empty
    std::function<QWidget *(QWidget *parent)> create;
    bool container = false;
    QString domContent; // children of the widget box entry, e.g. a main window's central widget
};

/// The widgets the plugin offers, by area (defined in widgetlist.cpp).
std::vector<WidgetInfo> libraryWidgets();

/// Offers one class of the library to Designer and to QUiLoader.
class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    WidgetPlugin(WidgetInfo info, QObject *parent);

    QString name() const override { return info.className; }
    QString group() const override { return info.group; }
    QString toolTip() const override { return info.toolTip; }
    QString whatsThis() const override { return info.toolTip; }
    QString includeFile() const override { return info.includeFile; }
    QIcon icon() const override;
    bool isContainer() const override { return info.container; }
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override { return initialized; }
    void initialize(QDesignerFormEditorInterface *) override { initialized = true; }
    QString domXml() const override;

private:
    WidgetInfo info;
    bool initialized = false;
};

/// The plugin's entry point: every class of libraryWidgets().
class WidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit WidgetCollection(QObject *parent = nullptr);
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return widgets; }

private:
    QList<QDesignerCustomWidgetInterface *> widgets;
};

} // namespace KIV::Common::Widgets::Designer
