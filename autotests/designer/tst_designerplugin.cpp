// The Qt Designer plugin, loaded from the built module as Designer and QUiLoader load it.

#include <blankrowtableview.h>
#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>
#include <controls/general/advancedlineedit.h>
#include <controls/general/focustreeview.h>
#include <controls/general/infinitescrollbar.h>
#include <controls/general/mdiarea.h>
#include <controls/general/sortablecombobox.h>
#include <controls/html/richtextcombobox.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <richtext/richtexteditwidget.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtDesigner/QFormBuilder>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>
#include <vector>

using namespace KIV::Common::Widgets;

using IsA = std::function<bool(QWidget *)>;
// QTest stores table cells as QVariant, so the predicate type has to be a registered metatype
// before addColumn() and QFETCH can use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(IsA)

namespace {

// Makes the predicate that a row of expectedWidgets() carries, so that one test function can check
// the C++ type of many classes. The widget type is fixed here and the widget itself is passed in
// later, by offersEachWidget().
template <class Widget>
IsA isA()
{
    // The cast also accepts classes derived from Widget, so a row that must tell a base from its
    // subclass needs a stricter predicate.
    return [](QWidget *w) { return dynamic_cast<Widget *>(w) != nullptr; };
}

// Put before the names in expectedWidgets() and cut off again for the names of the test rows.
const QString prefix = QStringLiteral("KIV::Common::Widgets::");

// Exported classes that Designer cannot offer: they are no widgets, or their constructors need
// more than a parent.
const QStringList notOffered = {
    QStringLiteral("BlankRowModel"),
    QStringLiteral("BlankRowProxyModel"),
    QStringLiteral("ExtraColumnModel"),
    QStringLiteral("ButtonItemDelegate"),
    QStringLiteral("ArrowDelegate"),
    QStringLiteral("BrushStyleDelegate"),
    QStringLiteral("LineStyleDelegate"),
    QStringLiteral("LineWeightDelegate"),
    QStringLiteral("HtmlDelegate"),
    QStringLiteral("RichTextComboBoxDelegate"),
    QStringLiteral("FileDialog"),
    QStringLiteral("IGuiFileDialog"),
    QStringLiteral("ToolBarManager"),
    // Dialogs bring their own contents, so they neither stand in a form nor carry one.
    QStringLiteral("RichTextEditorDialog"),
    QStringLiteral("ToolBarDialog"),
    // A title, a disabled flag, a command, a title, a manager.
    QStringLiteral("ToolBarMenu"),
    QStringLiteral("ClickableMenu"),
    QStringLiteral("ColorRowMenu"),
    QStringLiteral("FormattingToolButton"),
    QStringLiteral("PinnableDockWidget"),
};

// One row of the table that offersEachWidget() compares with the plugin's answers. The class names
// also drive roundTripsEachWidget() and the last check of offersEveryExportedWidget().
struct Expected
{
    // The full name with namespaces, since widget() looks for an exact match.
    QString className;
    QString group;
    // Written with its angle brackets, as the plugin returns it; offersEachWidget() cuts them off
    // to find the file.
    QString includeFile;
    IsA isA;
    // True for widgets that take other widgets as children in Designer. In the table these are
    // MdiArea and EnhancedMainWindow.
    bool container = false;
};

// What Designer is to show for each class.
std::vector<Expected> expectedWidgets()
{
    std::vector<Expected> list;
    // Fills in the parts that all rows share. For example, "Controls::MdiArea" with group "General
    // controls" becomes the class "KIV::Common::Widgets::Controls::MdiArea" in the group
    // "kivCommonWidgets: General controls".
    const auto row = [&list](const char *name, const char *group, const char *include, IsA isA,
                             bool container = false) {
        list.push_back({prefix + QLatin1String(name),
                        QStringLiteral("kivCommonWidgets: ") + QLatin1String(group),
                        QLatin1String(include), std::move(isA), container});
    };
    using namespace Controls;
    row("Controls::ColorToolButton", "Colour controls", "<controls/colors/colortoolbutton.h>",
        isA<ColorToolButton>());
    row("Controls::ColorPushButton", "Colour controls", "<controls/colors/colorpushbutton.h>",
        isA<ColorPushButton>());
    row("Controls::ColorComboBox", "Colour controls", "<controls/colors/colorcombobox.h>",
        isA<ColorComboBox>());
    // A plain isA<ColorButton>() would also pass for an object of a derived class, so
    // FontColorButton is ruled out. An entry that creates the font button under this name then
    // fails.
    row("Controls::ColorButton", "Colour controls", "<controls/colors/colorbutton.h>",
        [](QWidget *w) { return isA<ColorButton>()(w) && !isA<FontColorButton>()(w); });
    row("Controls::FontColorButton", "Colour controls", "<controls/formatting/fontcolorbutton.h>",
        isA<FontColorButton>());
    row("Controls::LineStyleComboBox", "Style pickers", "<controls/pickers/linestylecombobox.h>",
        isA<LineStyleComboBox>());
    row("Controls::LineWeightComboBox", "Style pickers", "<controls/pickers/lineweightcombobox.h>",
        isA<LineWeightComboBox>());
    row("Controls::BrushStyleComboBox", "Style pickers", "<controls/pickers/brushstylecombobox.h>",
        isA<BrushStyleComboBox>());
    row("Controls::ArrowStyleComboBox", "Style pickers", "<controls/pickers/arrowstylecombobox.h>",
        isA<ArrowStyleComboBox>());
    row("Controls::BorderStyleComboBox", "Style pickers",
        "<controls/pickers/borderstylecombobox.h>", isA<BorderStyleComboBox>());
    row("Controls::AlignmentComboBox", "Style pickers", "<controls/pickers/alignmentcombobox.h>",
        isA<AlignmentComboBox>());
    row("Controls::FontButton", "Font and formatting", "<controls/formatting/fontbutton.h>",
        isA<FontButton>());
    row("Controls::FontLabel", "Font and formatting", "<controls/formatting/fontlabel.h>",
        isA<FontLabel>());
    row("Controls::RichTextComboBox", "Font and formatting", "<controls/html/richtextcombobox.h>",
        isA<RichTextComboBox>());
    row("RichTextEditWidget", "Rich text", "<richtext/richtexteditwidget.h>",
        isA<RichTextEditWidget>());
    row("BlankRowTableView", "Item views", "<blankrowtableview.h>", isA<BlankRowTableView>());
    row("Controls::FocusTreeView", "Item views", "<controls/general/focustreeview.h>",
        isA<FocusTreeView>());
    row("Controls::AdvancedLineEdit", "General controls", "<controls/general/advancedlineedit.h>",
        isA<AdvancedLineEdit>());
    row("Controls::SortableComboBox", "General controls", "<controls/general/sortablecombobox.h>",
        isA<SortableComboBox>());
    row("Controls::InfiniteScrollBar", "General controls", "<controls/general/infinitescrollbar.h>",
        isA<InfiniteScrollBar>());
    row("Controls::MdiArea", "General controls", "<controls/general/mdiarea.h>", isA<MdiArea>(),
        true);
    row("EnhancedMainWindow::EnhancedMainWindow", "Main window",
        "<enhancedmainwindow/enhancedmainwindow.h>", isA<EnhancedMainWindow::EnhancedMainWindow>(),
        true);
    return list;
}

// Cuts the namespaces off: "KIV::Common::Widgets::Controls::MdiArea" gives "MdiArea". Without a
// colon lastIndexOf() returns -1, so the cut starts at 0 and the name comes back whole.
QString shortName(const QString &className)
{
    return className.mid(className.lastIndexOf(QLatin1Char(':')) + 1);
}

// A value of the widget's USER property other than the one it starts with, or none.
QVariant changedValue(const QString &className)
{
    const QString name = shortName(className);
    // The prefix covers ColorToolButton, ColorPushButton, ColorComboBox and ColorButton.
    // FontColorButton starts with "Font" and so has to be named.
    if (name.startsWith(QLatin1String("Color")) || name == QLatin1String("FontColorButton"))
        return QColor(Qt::darkCyan);
    // Enum values are stored as int, the form in which formsSetTheValues() also writes them. A
    // value here must differ from the widget's initial one, or roundTripsEachWidget() fails with
    // "the value was the default one".
    const QHash<QString, QVariant> values = {
        {QStringLiteral("LineStyleComboBox"), int(Qt::DotLine)},
        {QStringLiteral("LineWeightComboBox"), 4.0},
        {QStringLiteral("BrushStyleComboBox"), int(Qt::BDiagPattern)},
        {QStringLiteral("ArrowStyleComboBox"), int(FilledArrow)},
        {QStringLiteral("BorderStyleComboBox"), int(AllBorders)},
        {QStringLiteral("AlignmentComboBox"), int(Qt::AlignCenter)},
        {QStringLiteral("RichTextEditWidget"), QStringLiteral("<p>Saved in a form</p>")},
    };
    // A class that is not in the table gives an invalid QVariant, which tells
    // roundTripsEachWidget() to leave the widget as it was created.
    return values.value(name);
}

// Saves a form as Designer does: each widget by its meta-object's class name, and the children
// only of the form's own widget, since a custom widget's inner parts are its own business.
class DesignerLikeBuilder : public QFormBuilder
{
public:
    // The form is not owned and must outlive the builder. createDom() compares each widget with it
    // to find the root.
    explicit DesignerLikeBuilder(QWidget *form)
        : form(form)
    {}

protected:
    DomWidget *createDom(QWidget *widget, DomWidget *parent, bool recursive) override
    {
        // For a plain form holding "subject", the call for the form goes into its children and the
        // call for "subject" does not, so the inner parts of the widget stay out of the file. If
        // the form is a main window, this is false for the form too.
        const bool intoChildren = recursive && widget == form && !qobject_cast<QMainWindow *>(form);
        return QFormBuilder::createDom(widget, parent, intoChildren);
    }

private:
    QWidget *form;
};

// QFormBuilder reports each property whose type it cannot write, for every widget; Designer
// writes only the properties a user changed, so those reports say nothing here.
QtMessageHandler previousHandler = nullptr;
// A message handler must be a plain function, which is why the handler it passes messages on to is
// kept in a variable outside it. roundTripsEachWidget() installs it just around the save and sets
// previousHandler there; it must not be installed without that.
void dropUnwrittenProperties(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The type, the start and the end of the text must all match, so other warnings from the form
    // builder still reach the test log.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Designer: The property ")) &&
        text.contains(QLatin1String(" could not be written.")))
        return;
    previousHandler(type, context, text);
}

// Turns the USER property into "name=value", so that a failed comparison shows both. A
// ColorComboBox set to dark cyan reads "color=#008080".
QString userPropertyText(QWidget *widget)
{
    const QMetaProperty user = widget->metaObject()->userProperty();
    // A class without a USER property gets a fixed text, so the comparison before and after the
    // round trip still holds for it.
    if (!user.isValid())
        return QStringLiteral("(none)");
    const QVariant value = user.read(widget);
    // A value with no text form is represented by its type name. Two such values of the same type
    // therefore read the same, whatever they hold.
    return QLatin1String(user.name()) + QLatin1Char('=') +
           (value.canConvert<QString>() ? value.toString() : QString::fromLatin1(value.typeName()));
}

} // namespace

// QTest runs initTestCase() first and then the other slots in the order of declaration, calling a
// function's _data slot before it to get its rows. The tests share the loader and the list of
// widgets that initTestCase() fills, and they do not change either.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offersEachWidget_data();
    void offersEachWidget();
    void offersEveryExportedWidget();
    void widgetBoxEntries();
    void loadsFormsThroughQUiLoader();
    void formsSetTheValues();
    void roundTripsEachWidget_data();
    void roundTripsEachWidget();

private:
    // Finds an offered class by its full name, or returns null.
    QDesignerCustomWidgetInterface *widget(const QString &className) const;

    // Kept as a member so that the plugin stays loaded while the tests use the interfaces in the
    // list below.
    std::unique_ptr<QPluginLoader> loader;
    // The interfaces belong to the plugin, so they are not deleted here.
    QList<QDesignerCustomWidgetInterface *> widgets;
};

void TestDesignerPlugin::initTestCase()
{
    loader = std::make_unique<QPluginLoader>(QStringLiteral(KIV_DESIGNER_PLUGIN_PATH));
    // If this or a later check fails, QTest skips the test functions, so they can rely on a filled
    // list.
    QVERIFY2(loader->load(), qPrintable(loader->errorString()));
    // The IID is read from the plugin's metadata. It is what marks the module as a collection of
    // Designer widgets, apart from what its instance can be cast to.
    QCOMPARE(loader->metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader->instance());
    QVERIFY(collection);
    widgets = collection->customWidgets();
    // With an empty list the loop in widgetBoxEntries() would check nothing and pass.
    QVERIFY(!widgets.isEmpty());
}

QDesignerCustomWidgetInterface *TestDesignerPlugin::widget(const QString &className) const
{
    // The match is exact, so the name must carry its namespaces. "MdiArea" alone finds nothing.
    for (QDesignerCustomWidgetInterface *w : widgets)
        if (w->name() == className)
            return w;
    return nullptr;
}

void TestDesignerPlugin::offersEachWidget_data()
{
    // The columns must stand in the order in which the loop below streams the fields, and their
    // names must match the QFETCH calls.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("includeFile");
    QTest::addColumn<IsA>("isA");
    QTest::addColumn<bool>("container");

    // The row name is the class without the common prefix, such as "Controls::MdiArea", which is
    // also what to give on the command line to run a single row.
    for (const Expected &e : expectedWidgets())
        QTest::newRow(qPrintable(e.className.mid(prefix.size())))
            << e.className << e.group << e.includeFile << e.isA << e.container;
}

void TestDesignerPlugin::offersEachWidget()
{
    QFETCH(QString, className);
    QFETCH(QString, group);
    QFETCH(QString, includeFile);
    QFETCH(IsA, isA);
    QFETCH(bool, container);

    QDesignerCustomWidgetInterface *w = widget(className);
    // QVERIFY2 returns from the function on failure, so the null pointer is not used below.
    QVERIFY2(w, "not offered");
    QCOMPARE(w->group(), group);
    QCOMPARE(w->includeFile(), includeFile);
    QCOMPARE(w->isContainer(), container);
    QVERIFY(!w->toolTip().isEmpty());
    QVERIFY(!w->whatsThis().isEmpty());
    // An icon, where there is one, is a picture of the bundle, not a missing file.
    QVERIFY(w->icon().isNull() || !w->icon().pixmap(16, 16).isNull());

    // The header the form will include exists and declares the class.
    const QString header = includeFile.mid(1, includeFile.size() - 2);
    // The header name is the include without its first and last character: the 21 characters of
    // "<blankrowtableview.h>" become the 19 of "blankrowtableview.h".
    QFile file(QStringLiteral(KIV_INCLUDE_DIR "/") + header);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // The space after the name keeps a longer class name with the same beginning from matching. It
    // also means that the header must have something after the name on that line, such as a base
    // class or a brace.
    QVERIFY(QString::fromUtf8(file.readAll())
                .contains(QStringLiteral("class KIVCOMMONWIDGETS_EXPORT ") + shortName(className) +
                          QLatin1Char(' ')));

    QWidget parent;
    // The parent lives on the stack and deletes the created widget with it. The check below that
    // it really is the parent also guards this ownership.
    QWidget *created = w->createWidget(&parent);
    QVERIFY(created);
    QCOMPARE(created->parentWidget(), &parent);
    QVERIFY(isA(created));
    // Designer warns of a class name mismatch unless the meta-object names the class.
    QCOMPARE(QString::fromLatin1(created->metaObject()->className()), className);
}

// Every exported class of the headers is offered or named above as one that cannot be.
void TestDesignerPlugin::offersEveryExportedWidget()
{
    QStringList missing;
    // Matches a namespace opened at the start of a line in the compact form, such as "namespace
    // A::B {".
    const QRegularExpression namespaceDecl(QStringLiteral("^namespace ([\\w:]+) \\{"),
                                           QRegularExpression::MultilineOption);
    // The class keyword must start the line too, so indented declarations are not counted.
    const QRegularExpression classDecl(QStringLiteral("^class KIVCOMMONWIDGETS_EXPORT (\\w+)"),
                                       QRegularExpression::MultilineOption);
    int classes = 0;
    QDirIterator it(QStringLiteral(KIV_INCLUDE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        // The first namespace in a header is applied to all the classes found in it. Without a
        // match it is empty, and the class is reported as missing unless notOffered names it.
        const QString ns = namespaceDecl.match(code).captured(1);
        for (auto m = classDecl.globalMatch(code); m.hasNext();) {
            const QString name = m.next().captured(1);
            ++classes;
            // notOffered holds short names, while widget() needs the full one.
            if (!notOffered.contains(name) && !widget(ns + QStringLiteral("::") + name))
                missing << ns + QStringLiteral("::") + name;
        }
    }
    // Guards against a scan that finds nothing, for instance after a change of the export macro or
    // the include folder: the list of missing classes would then be empty and the test would pass.
    QVERIFY(classes > notOffered.size());
    // Comparing the joined names instead of a count makes the failure message list the missing
    // classes.
    QCOMPARE(missing.join(QLatin1Char(' ')), QString());
    // And nothing is offered that offersEachWidget does not check.
    QStringList unchecked;
    for (QDesignerCustomWidgetInterface *w : widgets)
        unchecked << w->name();
    // Whatever is left after the table's names are removed is offered by the plugin but has no row
    // in expectedWidgets().
    for (const Expected &e : expectedWidgets())
        unchecked.removeAll(e.className);
    QCOMPARE(unchecked.join(QLatin1Char(' ')), QString());
}

// What Designer puts into its widget box: one widget of the class with an object name, shown
// under the class name without namespaces.
void TestDesignerPlugin::widgetBoxEntries()
{
    for (QDesignerCustomWidgetInterface *w : widgets) {
        QXmlStreamReader xml(w->domXml());
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("ui"));
        QCOMPARE(xml.attributes().value(QLatin1String("language")), QLatin1String("c++"));
        QCOMPARE(xml.attributes().value(QLatin1String("displayname")).toString(),
                 shortName(w->name()));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("widget"));
        QCOMPARE(xml.attributes().value(QLatin1String("class")).toString(), w->name());
        const QString objectName = xml.attributes().value(QLatin1String("name")).toString();
        // The object name is the short class name with its first letter in lower case: "MdiArea"
        // gives "mdiArea".
        QCOMPARE(objectName.at(0), shortName(w->name()).at(0).toLower());
        QCOMPARE(objectName.mid(1), shortName(w->name()).mid(1));
        QStringList children;
        QString geometry;
        // Goes through the direct children of the widget element and ends at its closing tag. Each
        // branch must consume its element to the end, or the next call would step into it.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("property")) {
                // Geometry is the only property that an entry may set; another one fails here.
                QCOMPARE(xml.attributes().value(QLatin1String("name")), QLatin1String("geometry"));
                QStringList rect;
                QVERIFY(xml.readNextStartElement());
                QCOMPARE(xml.name(), QLatin1String("rect"));
                while (xml.readNextStartElement())
                    rect << xml.name().toString() + QLatin1Char('=') + xml.readElementText();
                geometry = rect.join(QLatin1Char(' '));
                // The loop above stopped at the closing tag of the rect, so this skips what is
                // left of the property around it.
                xml.skipCurrentElement();
                continue;
            }
            children << xml.attributes().value(QLatin1String("class")).toString() +
                            QLatin1Char(' ') +
                            xml.attributes().value(QLatin1String("name")).toString();
            xml.skipCurrentElement();
        }
        // Reads on to the end of the document, because an error after the widget element would
        // otherwise go unnoticed by the check below.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A new main window form made from the entry gets its central widget, and the size of
        // Qt's own main window template rather than the few pixels of an empty window.
        const bool mainWindow = w->name().endsWith(QLatin1String("EnhancedMainWindow"));
        QCOMPARE(children.join(QLatin1Char('|')),
                 mainWindow ? QStringLiteral("QWidget centralwidget") : QString());
        QCOMPARE(geometry, mainWindow ? QStringLiteral("x=0 y=0 width=800 height=600") : QString());
    }
}

// QUiLoader finds the plugin on its plugin path and builds a form's widgets through it.
void TestDesignerPlugin::loadsFormsThroughQUiLoader()
{
    QUiLoader uiLoader;
    // Drops the default search paths, so that the widgets come from the module just built and not
    // from an installed copy.
    uiLoader.clearPluginPaths();
    // The loader takes folders and not files, hence the path of the folder that holds the plugin.
    uiLoader.addPluginPath(QFileInfo(QStringLiteral(KIV_DESIGNER_PLUGIN_PATH)).absolutePath());
    QVERIFY(uiLoader.availableWidgets().contains(prefix + QStringLiteral("Controls::MdiArea")));

    QFile form(QStringLiteral(KIV_DESIGNER_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> window(uiLoader.load(&form));
    QVERIFY2(window, qPrintable(uiLoader.errorString()));
    QVERIFY(dynamic_cast<EnhancedMainWindow::EnhancedMainWindow *>(window.get()));
    QStringList found;
    for (const char *name :
         {"colorToolButton", "lineStyleCombo", "alignmentComboBox", "fontButton", "fontLabel",
          "advancedLineEdit", "blankRowTableView", "richTextEditWidget"}) {
        auto *child = window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(child, name);
        // The class is taken from the meta-object of the widget that was built, so a plain QWidget
        // put in its place would show up in the comparison.
        found << shortName(QString::fromLatin1(child->metaObject()->className()));
    }
    QCOMPARE(found.join(QLatin1Char('|')),
             QStringLiteral("ColorToolButton|LineStyleComboBox|AlignmentComboBox|FontButton|"
                            "FontLabel|AdvancedLineEdit|BlankRowTableView|RichTextEditWidget"));
    QCOMPARE(window->findChild<Controls::FontButton *>()->text(), QStringLiteral("Font..."));
    QCOMPARE(window->findChild<Controls::ColorToolButton *>()->color(), QColor(Qt::red));
    QCOMPARE(window->findChild<RichTextEditWidget *>()->getPlainText(),
             QStringLiteral("From the form"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The values of the pickers as Designer writes them into a form (the USER properties, set in
// its property editor) reach the widgets that QUiLoader, and so Designer's own preview, builds.
void TestDesignerPlugin::formsSetTheValues()
{
    // Writes one picker with a single property. All four arguments go into one arg() call, which
    // replaces the markers in a single pass, so text already inserted is not searched for markers
    // again.
    const auto widget = [](const char *className, const char *name, const char *property,
                           const char *value) {
        return QStringLiteral("<widget class=\"KIV::Common::Widgets::Controls::%1\" name=\"%2\">"
                              "<property name=\"%3\">%4</property></widget>")
            .arg(QLatin1String(className), QLatin1String(name), QLatin1String(property),
                 QLatin1String(value));
    };
    // Enum properties are written as their numbers, which the checks below name: 3 is Qt::DotLine,
    // 12 is Qt::BDiagPattern, and 132 is Qt::AlignCenter, that is 128 for the vertical centre plus
    // 4 for the horizontal one.
    const QString form =
        QStringLiteral("<ui version=\"4.0\"><class>Form</class>"
                       "<widget class=\"QWidget\" name=\"Form\">") +
        widget("LineStyleComboBox", "line", "lineStyle", "<number>3</number>") +
        widget("LineWeightComboBox", "weight", "lineWeight", "<double>4.000000000000000</double>") +
        widget("BrushStyleComboBox", "brush", "brushStyle", "<number>12</number>") +
        widget("ArrowStyleComboBox", "arrow", "arrowStyle", "<number>3</number>") +
        widget("BorderStyleComboBox", "border", "borderStyle", "<number>15</number>") +
        widget("AlignmentComboBox", "alignment", "alignment", "<number>132</number>") +
        widget("ColorComboBox", "color", "color",
               "<color><red>0</red><green>128</green><blue>128</blue></color>") +
        QStringLiteral("</widget></ui>");
    QByteArray bytes = form.toUtf8();
    // The buffer reads straight from the byte array, which must therefore outlive it.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    QUiLoader uiLoader;
    uiLoader.clearPluginPaths();
    uiLoader.addPluginPath(QFileInfo(QStringLiteral(KIV_DESIGNER_PLUGIN_PATH)).absolutePath());
    std::unique_ptr<QWidget> window(uiLoader.load(&buffer));
    QVERIFY2(window, qPrintable(uiLoader.errorString()));
    const auto find = [&window](const char *name) {
        return window->findChild<QWidget *>(QLatin1String(name));
    };
    QCOMPARE(qobject_cast<Controls::LineStyleComboBox *>(find("line"))->lineStyle(), Qt::DotLine);
    QCOMPARE(qobject_cast<Controls::LineWeightComboBox *>(find("weight"))->lineWeight(), 4.0f);
    QCOMPARE(qobject_cast<Controls::BrushStyleComboBox *>(find("brush"))->brushStyle(),
             Qt::BDiagPattern);
    QCOMPARE(qobject_cast<Controls::ArrowStyleComboBox *>(find("arrow"))->arrowStyle(),
             FilledArrow);
    // QCOMPARE needs the same type on both sides, so the enumerator is turned into the flags type
    // that the getter is compared as.
    QCOMPARE(qobject_cast<Controls::BorderStyleComboBox *>(find("border"))->borderStyle(),
             QFlags<Borders>(AllBorders));
    QCOMPARE(qobject_cast<Controls::AlignmentComboBox *>(find("alignment"))->alignment(),
             Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(qobject_cast<Controls::ColorComboBox *>(find("color"))->color(), QColor(Qt::darkCyan));
}

void TestDesignerPlugin::roundTripsEachWidget_data()
{
    // Reuses the whole table, although the round trip fetches nothing but the class name.
    offersEachWidget_data();
}

// A widget made by the plugin, saved into a form as Designer saves it (by its meta-object), comes
// back as the same class with the same USER property from QUiLoader, and uic builds that class.
void TestDesignerPlugin::roundTripsEachWidget()
{
    QFETCH(QString, className);
    QDesignerCustomWidgetInterface *plugin = widget(className);
    QVERIFY(plugin);

    // A main window is the form itself; any other widget is placed on one.
    const bool isWindow = className.endsWith(QLatin1String("EnhancedMainWindow"));
    // The unique_ptr owns the form in both cases. A widget that is not a window is made as its
    // child further down and is deleted with it.
    std::unique_ptr<QWidget> form(isWindow ? plugin->createWidget(nullptr) : new QWidget);
    form->setObjectName(QStringLiteral("Form"));
    QWidget *created = form.get();
    if (isWindow) {
        auto *central = new QWidget;
        central->setObjectName(QStringLiteral("centralwidget"));
        // setCentralWidget() is not virtual, so the cast makes this the call of QMainWindow
        // itself. The window takes ownership of the central widget.
        static_cast<QMainWindow *>(form.get())->setCentralWidget(central);
    } else {
        created = plugin->createWidget(form.get());
        created->setObjectName(QStringLiteral("subject"));
    }
    const QVariant value = changedValue(className);
    if (value.isValid()) {
        const QMetaProperty user = created->metaObject()->userProperty();
        QVERIFY(user.isValid());
        const QString before = userPropertyText(created);
        QVERIFY(user.write(created, value));
        // If the text had not changed, a reload that lost the property would still compare equal
        // below.
        QVERIFY2(userPropertyText(created) != before, "the value was the default one");
    }
    // Taken after the write, so it holds the changed value, or the initial one for a class without
    // an entry in changedValue().
    const QString expectedUser = userPropertyText(created);

    DesignerLikeBuilder builder(form.get());
    QByteArray ui;
    {
        QBuffer buffer(&ui);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // The handler is swapped for the save alone and put back straight after it, so that
        // messages from the loading below are not filtered.
        previousHandler = qInstallMessageHandler(dropUnwrittenProperties);
        builder.save(&buffer, form.get());
        qInstallMessageHandler(previousHandler);
    }
    // The closing quote makes the whole class name match. On failure the complete form is printed.
    QVERIFY2(ui.contains("class=\"" + className.toLatin1() + '"'), ui.constData());

    QUiLoader uiLoader;
    uiLoader.clearPluginPaths();
    uiLoader.addPluginPath(QFileInfo(QStringLiteral(KIV_DESIGNER_PLUGIN_PATH)).absolutePath());
    QBuffer input(&ui);
    QVERIFY(input.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> loaded(uiLoader.load(&input));
    QVERIFY2(loaded, qPrintable(uiLoader.errorString()));
    // A main window comes back as the root of the loaded form, any other widget as the child named
    // "subject" above.
    QWidget *reloaded =
        isWindow ? loaded.get() : loaded->findChild<QWidget *>(QStringLiteral("subject"));
    QVERIFY(reloaded);
    QCOMPARE(QString::fromLatin1(reloaded->metaObject()->className()), className);
    QCOMPARE(userPropertyText(reloaded), expectedUser);

    // uic builds the widget as the class the form names.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("form.ui")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ui);
    // Closing writes out what is still buffered, so that the uic process finds the complete file.
    file.close();
    QProcess uic;
    uic.start(QStringLiteral(KIV_UIC), {file.fileName()});
    // False when uic could not be started as well as when it takes longer than the default
    // timeout, so the exit code is read only after a finished run.
    QVERIFY(uic.waitForFinished());
    QCOMPARE(uic.exitCode(), 0);
    const QString code = QString::fromUtf8(uic.readAllStandardOutput());
    // uic does not construct the form's own widget but takes it as the parameter of setupUi(), so
    // a main window is looked for there. Other widgets appear as "new", the full class name and an
    // opening bracket.
    const QString construction = isWindow ? QStringLiteral("void setupUi(") + className
                                          : QStringLiteral("new ") + className + QLatin1Char('(');
    QVERIFY2(code.contains(construction), qPrintable(code));
}

// Creates the QApplication that the widgets need and runs the slots of the class.
QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
