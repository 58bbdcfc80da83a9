// The library frame: the embedded icon bundle, the library-wide constants, the logging
// category, and the meta-object of every public class.

#include <blankrowtableview.h>
#include <buttonitemdelegate.h>
#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>
#include <controls/formatting/formattingtoolbutton.h>
#include <controls/general/advancedlineedit.h>
#include <controls/general/clickablemenu.h>
#include <controls/general/focustreeview.h>
#include <controls/general/infinitescrollbar.h>
#include <controls/general/mdiarea.h>
#include <controls/general/sortablecombobox.h>
#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowdelegate.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/brushstyledelegate.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/linestyledelegate.h>
#include <controls/pickers/lineweightcombobox.h>
#include <controls/pickers/lineweightdelegate.h>
#include <enhancedmainwindow/enhancedmainwindow.h>
#include <enhancedmainwindow/pinnabledockwidget.h>
#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>
#include <itemmodels/extracolumnmodel.h>
#include <kivcommonwidgets_constants.h>
#include <richtext/richtexteditordialog.h>
#include <richtext/richtexteditwidget.h>
#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>
#include <toolbarmanager/toolbarmenu.h>

#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

#include <functional>

// QVariant, and with it a test table column, can carry a type only once it is declared as a
// metatype. The macro has to stand outside any namespace, so the type is spelled out here;
// MakeObject below is the same type under a shorter name.
Q_DECLARE_METATYPE(std::function<QObject *(QWidget *)>)

namespace {

// One picture of an ICO file as its directory describes it, without decoding the picture itself.
struct IcoEntry
{
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// Reads the 6-byte header and then one 16-byte entry per picture. Data that doesn't start as an
// icon gives an empty list, which icoText() turns into an empty text that matches no expected
// shape.
QList<IcoEntry> icoDirectory(const QByteArray &data)
{
    QList<IcoEntry> entries;
    QDataStream s(data);
    // ICO files store their numbers with the low byte first, while QDataStream reads the high byte
    // first unless told otherwise.
    s.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, type = 0, count = 0;
    s >> reserved >> type >> count;
    // Type 1 marks an icon; a cursor file has the same layout with type 2.
    if (reserved != 0 || type != 1)
        return entries;
    // The count comes from the file itself, so the stream status ends the loop when the data runs
    // out before the count does.
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        quint8 w = 0, h = 0, colors = 0, res = 0;
        quint16 planes = 0, bits = 0;
        quint32 bytes = 0, offset = 0;
        s >> w >> h >> colors >> res >> planes >> bits >> bytes >> offset;
        // A side of 256 doesn't fit in one byte and is stored as 0.
        entries.append({w == 0 ? 256 : w, h == 0 ? 256 : h, bits});
    }
    return entries;
}

// Gives the content as the program sees it, unpacked where the bundle stores it compressed. A
// missing path gives an empty array and no error, so two missing paths compare equal; callers have
// to rule that out themselves.
QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "rgba", "palette" or the number of the PNG colour type in the IHDR chunk.
QString pngKind(const QByteArray &bytes)
{
    // Byte 25 follows the 8-byte signature, the chunk's length and name (4 bytes each), width and
    // height (4 each) and the bit depth (1). Shorter data gives "-1", which equals neither name.
    const int colorType = bytes.size() > 25 ? uchar(bytes.at(25)) : -1;
    return colorType == 6   ? QStringLiteral("rgba")
           : colorType == 3 ? QStringLiteral("palette")
                            : QString::number(colorType);
}

// The paths here are the rows that iconBundle_data() marks as "png", 27 in all. A new PNG has to
// be added in both places, or its high-resolution twin goes unchecked.
QStringList pngPaths()
{
    QStringList paths;
    for (const char *name : {"bold", "italic", "underline", "strikethrough", "overbar",
                             "superscript", "subscript", "clear", "align-left", "align-center",
                             "align-right", "text-color", "fill-color", "line-color"})
        paths << QStringLiteral(":/formatting/") + QLatin1String(name);
    for (const char *name :
         {"plus", "minus", "delete", "arrow-up", "arrow-down", "arrow-left", "arrow-right"})
        paths << QStringLiteral(":/general/") + QLatin1String(name);
    for (const char *name : {"create", "delete", "up", "down", "add", "remove"})
        paths << QStringLiteral(":/toolbarmanager/") + QLatin1String(name);
    return paths;
}

// Writes entries in directory order, such as "32x32@32 24x24@32", so the order of the pictures in
// the file is part of what gets compared.
QString icoText(const QList<IcoEntry> &entries)
{
    QStringList parts;
    for (const IcoEntry &e : entries)
        parts << QStringLiteral("%1x%2@%3").arg(e.width).arg(e.height).arg(e.bitCount);
    return parts.join(QLatin1Char(' '));
}

// What reached the message handler while a Catch lived, as "warning kiv.commonwidgets: text".
QStringList caught;

// Diverts Qt's messages into the list above for as long as it lives, and puts the earlier handler
// back when it goes out of scope, also when a failed check leaves the test early. The list keeps
// its content until the next Catch empties it.
struct Catch
{
    Catch()
        : previous(qInstallMessageHandler(
              [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                  // Indexed by QtMsgType, whose numbers don't follow severity: info was added last
                  // and is 4.
                  const char *const types[] = {"debug", "warning", "critical", "fatal", "info"};
                  caught << QLatin1String(types[type]) + QLatin1Char(' ') +
                                QLatin1String(context.category) + QStringLiteral(": ") + message;
              }))
    {
        caught.clear();
    }
    ~Catch() { qInstallMessageHandler(previous); }
    const QtMessageHandler previous;
};

// The levels the category is enabled for, as "warning critical"; found through a category filter,
// which Qt hands every category there is.
QString enabledLevels(const char *categoryName)
{
    // A category filter is a plain function pointer, so the lambda can't capture anything; what it
    // needs and what it finds pass through these static variables.
    static QLoggingCategory::CategoryFilter previous = nullptr;
    static const char *wanted = nullptr;
    static QString levels;
    wanted = categoryName;
    // Stays "none" if no category has the name. A category with all four levels switched off gives
    // an empty text instead, so the two cases can be told apart.
    levels = QStringLiteral("none");
    // installFilter() runs the new filter over the existing categories before it returns. In the
    // first call previous is therefore still null at that time, and the levels read are those
    // already in force.
    previous = QLoggingCategory::installFilter([](QLoggingCategory *category) {
        if (previous)
            previous(category);
        if (qstrcmp(category->categoryName(), wanted) != 0)
            return;
        QStringList on;
        // The order of this list is the order of the words in the result.
        for (const auto &[type, name] : {std::pair{QtDebugMsg, "debug"},
                                         {QtInfoMsg, "info"},
                                         {QtWarningMsg, "warning"},
                                         {QtCriticalMsg, "critical"}})
            if (category->isEnabled(type))
                on << QLatin1String(name);
        levels = on.join(QLatin1Char(' '));
    });
    // Installing the earlier filter again also runs it over the categories, so they end as that
    // filter sets them.
    QLoggingCategory::installFilter(previous);
    return levels;
}

using MakeObject = std::function<QObject *(QWidget *parent)>;

// Covers classes that can be built from a parent alone. Nothing is built until the returned
// function is called, so a test row costs nothing until it runs.
template <class Class>
MakeObject withParent()
{
    return [](QWidget *parent) -> QObject * { return new Class(parent); };
}

// One way to build each public QObject class, under its full name.
QList<QPair<QString, MakeObject>> publicObjectClasses()
{
    using namespace KIV::Common::Widgets;
    using namespace KIV::Common::Widgets::Controls;
    QList<QPair<QString, MakeObject>> list;
    // The name given has to be the rest of the full name, nested namespaces included. It is
    // compared with the meta-object's class name in one test and with names put together from the
    // headers in another.
    const auto add = [&list](const char *name, MakeObject make) {
        list.append({QStringLiteral("KIV::Common::Widgets::") + QLatin1String(name), make});
    };
    add("BlankRowTableView", withParent<BlankRowTableView>());
    // Classes whose constructors want more than a parent get a lambda of their own with plain
    // arguments.
    add("ButtonItemDelegate", [](QWidget *parent) -> QObject * {
        return new ButtonItemDelegate(QString(), QString(), -1, parent);
    });
    add("Controls::AdvancedLineEdit", withParent<AdvancedLineEdit>());
    add("Controls::AlignmentComboBox", withParent<AlignmentComboBox>());
    add("Controls::ArrowDelegate", withParent<ArrowDelegate>());
    add("Controls::ArrowStyleComboBox", withParent<ArrowStyleComboBox>());
    add("Controls::BorderStyleComboBox", withParent<BorderStyleComboBox>());
    add("Controls::BrushStyleComboBox", withParent<BrushStyleComboBox>());
    add("Controls::BrushStyleDelegate", withParent<BrushStyleDelegate>());
    add("Controls::ClickableMenu", [](QWidget *parent) -> QObject * {
        return new ClickableMenu(QStringLiteral("Menu"), parent);
    });
    add("Controls::ColorButton", withParent<ColorButton>());
    add("Controls::ColorComboBox", withParent<ColorComboBox>());
    add("Controls::ColorPushButton", withParent<ColorPushButton>());
    add("Controls::ColorRowMenu",
        [](QWidget *parent) -> QObject * { return new ColorRowMenu(false, parent); });
    add("Controls::ColorToolButton", withParent<ColorToolButton>());
    add("Controls::FocusTreeView", withParent<FocusTreeView>());
    add("Controls::FontButton", withParent<FontButton>());
    add("Controls::FontColorButton", withParent<FontColorButton>());
    add("Controls::FontLabel", withParent<FontLabel>());
    add("Controls::FormattingToolButton", [](QWidget *parent) -> QObject * {
        return new FormattingToolButton(FormattingToolButton::Bold, parent);
    });
    add("Controls::HtmlDelegate", withParent<HtmlDelegate>());
    add("Controls::InfiniteScrollBar", withParent<InfiniteScrollBar>());
    add("Controls::LineStyleComboBox", withParent<LineStyleComboBox>());
    add("Controls::LineStyleDelegate", withParent<LineStyleDelegate>());
    add("Controls::LineWeightComboBox", withParent<LineWeightComboBox>());
    add("Controls::LineWeightDelegate", withParent<LineWeightDelegate>());
    add("Controls::MdiArea", withParent<MdiArea>());
    add("Controls::RichTextComboBox", withParent<RichTextComboBox>());
    add("Controls::RichTextComboBoxDelegate", withParent<RichTextComboBoxDelegate>());
    add("Controls::SortableComboBox", withParent<SortableComboBox>());
    add("Dialogs::RichTextEditorDialog", withParent<Dialogs::RichTextEditorDialog>());
    add("EnhancedMainWindow::EnhancedMainWindow",
        withParent<EnhancedMainWindow::EnhancedMainWindow>());
    // The dock is built from its title and given its parent afterwards, so that the window owns it
    // like the other objects.
    add("EnhancedMainWindow::PinnableDockWidget", [](QWidget *parent) -> QObject * {
        auto *dock = new EnhancedMainWindow::PinnableDockWidget(QStringLiteral("Dock"));
        dock->setParent(parent);
        return dock;
    });
    add("ItemModels::BlankRowModel",
        [](QWidget *parent) -> QObject * { return new ItemModels::BlankRowModel({}, parent); });
    add("ItemModels::BlankRowProxyModel", withParent<ItemModels::BlankRowProxyModel>());
    add("ItemModels::ExtraColumnModel",
        [](QWidget *parent) -> QObject * { return new ItemModels::ExtraColumnModel(1, parent); });
    add("RichTextEditWidget", withParent<RichTextEditWidget>());
    add("ToolBarManager::ToolBarDialog", withParent<ToolBarManager::ToolBarDialog>());
    // The manager takes a main window. The cast gives null for any other widget, so the parent
    // handed to these functions has to be a QMainWindow.
    add("ToolBarManager::ToolBarManager", [](QWidget *parent) -> QObject * {
        return new ToolBarManager::ToolBarManager(qobject_cast<QMainWindow *>(parent));
    });
    // A menu needs a manager to work on, so one is created first; the menu is the object under
    // test.
    add("ToolBarManager::ToolBarMenu", [](QWidget *parent) -> QObject * {
        auto *manager = new ToolBarManager::ToolBarManager(qobject_cast<QMainWindow *>(parent));
        return new ToolBarManager::ToolBarMenu(manager, false, parent);
    });
    return list;
}

} // namespace

// The tests fall into three groups: the icons in the resource bundle, the constants and the
// logging, and the table of public classes, which one test builds object by object and another
// compares with the headers.
class TestLibraryFrame : public QObject
{
    Q_OBJECT

private slots:
    void iconBundle_data();
    void iconBundle();
    void highResolutionTwins_data();
    void highResolutionTwins();
    void aliasesShareTheirPicture_data();
    void aliasesShareTheirPicture();
    void colorImagesKeepTheirBox_data();
    void colorImagesKeepTheirBox();
    void constants();
    void loggingCategory();
    void publicClassesHaveTheirOwnMetaObject_data();
    void publicClassesHaveTheirOwnMetaObject();
    void everyPublicClassIsChecked();
};

void TestLibraryFrame::iconBundle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    // PNG: "<width>x<height> rgba|palette"; ICO: the directory's entries.
    QTest::addColumn<QString>("shape");
    // Whether the bundle holds the file compressed; in this table that is so for the border icons
    // alone.
    QTest::addColumn<bool>("zlib");

    const QString rgba2820 = QStringLiteral("28x20 rgba");
    for (const char *name : {"bold", "italic", "underline", "strikethrough", "overbar",
                             "superscript", "subscript", "clear", "align-left", "align-center",
                             "align-right", "text-color", "fill-color", "line-color"}) {
        const QString path = QStringLiteral(":/formatting/") + QLatin1String(name);
        QTest::newRow(qPrintable(path)) << path << QByteArray("png") << rgba2820 << false;
    }
    // Each border icon holds three sizes in one file, so the list of sizes is its shape.
    for (const char *name : {"all", "none", "top", "bottom", "left", "right"}) {
        const QString path = QStringLiteral(":/formatting/borders/") + QLatin1String(name);
        QTest::newRow(qPrintable(path))
            << path << QByteArray("ico") << QStringLiteral("32x32@32 24x24@32 16x16@32") << true;
    }
    const struct
    {
        const char *path;
        const char *format;
        const char *shape;
    } rest[] = {
        {":/general/unpin", "ico", "32x32@8"},
        {":/general/plus", "png", "27x20 rgba"},
        {":/general/minus", "png", "22x22 palette"},
        {":/general/delete", "png", "16x16 rgba"},
        {":/general/arrow-up", "png", "32x32 rgba"},
        {":/general/arrow-down", "png", "32x32 rgba"},
        {":/general/arrow-left", "png", "32x32 rgba"},
        {":/general/arrow-right", "png", "32x32 rgba"},
        {":/toolbarmanager/create", "png", "27x20 rgba"},
        {":/toolbarmanager/delete", "png", "22x22 palette"},
        {":/toolbarmanager/up", "png", "32x32 rgba"},
        {":/toolbarmanager/down", "png", "32x32 rgba"},
        {":/toolbarmanager/add", "png", "32x32 rgba"},
        {":/toolbarmanager/remove", "png", "32x32 rgba"},
    };
    for (const auto &r : rest)
        QTest::newRow(r.path) << QString::fromLatin1(r.path) << QByteArray(r.format)
                              << QString::fromLatin1(r.shape) << false;
}

void TestLibraryFrame::iconBundle()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QString, shape);
    QFETCH(bool, zlib);

    // QResource shows how the file is stored, which reading it through QFile would hide.
    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm(),
             zlib ? QResource::ZlibCompression : QResource::NoCompression);

    const QByteArray bytes = resourceBytes(path);
    QVERIFY(!bytes.isEmpty());
    // The paths have no suffix, so the format has to be recognised from the content.
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);

    if (format == "png") {
        // IHDR: width and height at bytes 16 and 20, bit depth at 24, colour type at 25.
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QString kind = pngKind(bytes);
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        QCOMPARE(QStringLiteral("%1x%2 ").arg(image.width()).arg(image.height()) + kind, shape);
        // Every picture shows something.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        // A picture can decode without error and still be blank. Pixels more than half opaque are
        // counted, and 20 of them are enough, which in a 28x20 picture is under 4 percent.
        int opaque = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                opaque += qAlpha(argb.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(opaque >= 20, qPrintable(path));
    } else {
        QCOMPARE(icoText(icoDirectory(bytes)), shape);
        // The shape separates its entries by single spaces, so two spaces stand for three
        // pictures.
        QCOMPARE(reader.imageCount(), shape.count(QLatin1Char(' ')) + 1);
        // The directory only announces the pictures; each one is decoded here to show that its
        // data can be read as well.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        }
    }
}

void TestLibraryFrame::highResolutionTwins_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : pngPaths())
        QTest::newRow(qPrintable(path)) << path;
}

// Beside each PNG lies its twin drawn twice as fine, stored and encoded the same way; shrunk to
// the 1x size it is the same picture.
void TestLibraryFrame::highResolutionTwins()
{
    QFETCH(QString, path);
    // "@2x" is the ending under which Qt looks for a finer picture on high-resolution screens.
    const QString twin = path + QStringLiteral("@2x");
    const QResource resource(twin);
    QVERIFY2(resource.isValid(), qPrintable(twin));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bytes = resourceBytes(twin);
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    // The bit depth isn't compared, just the colour type: a palette picture needs a palette twin.
    QCOMPARE(pngKind(bytes), pngKind(resourceBytes(path)));

    // With premultiplied alpha a fully transparent pixel has no colour left, so colours hidden
    // behind transparency don't count as a difference.
    const QImage normal = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage fine = QImage(twin).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!normal.isNull());
    // size() counts real pixels whatever the device pixel ratio, so 28x20 calls for 56x40. The
    // check before this one matters: two pictures that both failed to load would have matching
    // sizes.
    QCOMPARE(fine.size(), normal.size() * 2);

    // Shrinking by exactly two averages each 2 x 2 block. Edges drawn at fractional positions
    // and glyph outlines differ a little; a shifted or different drawing differs a lot.
    const QImage shrunk =
        fine.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int total = 0;
    int far = 0;
    const int pixels = normal.width() * normal.height();
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb a = normal.pixel(x, y);
            const QRgb b = shrunk.pixel(x, y);
            // The difference of a pixel is that of its worst channel, from 0 to 255, so a change
            // in one colour isn't averaged away by the others.
            const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                               qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            total += d;
            far += d > 96 ? 1 : 0;
        }
    }
    const QString measured = QStringLiteral("%1: mean difference %2, %3 of %4 pixels far off")
                                 .arg(twin, QString::number(double(total) / pixels, 'f', 2),
                                      QString::number(far), QString::number(pixels));
    // Two limits work together: the mean catches a small change spread over the picture, the count
    // below a strong change in one spot. For 28x20, or 560 pixels, the total may reach 2240.
    QVERIFY2(total <= pixels * 4, qPrintable(measured));
    // At most one pixel in a hundred may be far off. Multiplying avoids a rounded division: with
    // 560 pixels 5 pass (500) and 6 fail (600).
    QVERIFY2(far * 100 <= pixels, qPrintable(measured));
}

void TestLibraryFrame::aliasesShareTheirPicture_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("original");
    // Qt Test stores a plain string literal as a QString, which is why these rows fit the QString
    // columns without a conversion.
    QTest::newRow("create") << ":/toolbarmanager/create"
                            << ":/general/plus";
    QTest::newRow("delete") << ":/toolbarmanager/delete"
                            << ":/general/minus";
    QTest::newRow("up") << ":/toolbarmanager/up"
                        << ":/general/arrow-up";
    QTest::newRow("down") << ":/toolbarmanager/down"
                          << ":/general/arrow-down";
    // "add" shows the arrow to the right and "remove" the one to the left, unlike "create" and
    // "delete", which show plus and minus.
    QTest::newRow("add") << ":/toolbarmanager/add"
                         << ":/general/arrow-right";
    QTest::newRow("remove") << ":/toolbarmanager/remove"
                            << ":/general/arrow-left";
}

void TestLibraryFrame::aliasesShareTheirPicture()
{
    QFETCH(QString, alias);
    QFETCH(QString, original);
    QCOMPARE(resourceBytes(alias), resourceBytes(original));
    // Shows that the comparison can fail at all: it would also pass if every path led to the same
    // bytes.
    QVERIFY(resourceBytes(alias) != resourceBytes(QStringLiteral(":/general/delete")));
    const QString fine = QStringLiteral("@2x");
    QCOMPARE(resourceBytes(alias + fine), resourceBytes(original + fine));
    // Two missing twins would both read as empty and compare equal above.
    QVERIFY(!resourceBytes(alias + fine).isEmpty());
}

void TestLibraryFrame::colorImagesKeepTheirBox_data()
{
    QTest::addColumn<QString>("path");
    // The column of the box's left edge, counted from 0. The box is 7 columns wide, so 1 means
    // columns 1 to 7.
    QTest::addColumn<int>("firstColumn");
    QTest::newRow("fill") << ":/formatting/fill-color" << 1;
    QTest::newRow("line") << ":/formatting/line-color" << 3;
    QTest::newRow("text") << ":/formatting/text-color" << 2;
}

// The colour buttons paint a 5 x 18 bar from (firstColumn + 1, 1); the picture frames it.
void TestLibraryFrame::colorImagesKeepTheirBox()
{
    QFETCH(QString, path);
    QFETCH(int, firstColumn);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // The size is settled first, because the loops below read fixed coordinates up to row 19.
    QCOMPARE(image.size(), QSize(28, 20));
    // One column of frame, five of bar and one of frame: with firstColumn 3 the bar fills columns
    // 4 to 8 and the right edge is column 9.
    const int last = firstColumn + 6;
    for (int y = 0; y < 20; ++y) {
        QVERIFY(qAlpha(image.pixel(firstColumn, y)) == 255);
        QVERIFY(qAlpha(image.pixel(last, y)) == 255);
    }
    // Rows 0 and 19 close the frame above and below the 18 rows of the bar. The inside isn't
    // checked, since the bar is painted there.
    for (int x = firstColumn; x <= last; ++x) {
        QVERIFY(qAlpha(image.pixel(x, 0)) == 255);
        QVERIFY(qAlpha(image.pixel(x, 19)) == 255);
    }
    // Nothing of the picture stands left of the box.
    for (int x = 0; x < firstColumn; ++x)
        for (int y = 0; y < 20; ++y)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestLibraryFrame::constants()
{
    using namespace KIV::Common::Widgets;
    QCOMPARE(DefaultFontFamily, QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(EmptyParagraphHtml,
             QStringLiteral("<p style=\"-qt-paragraph-type:empty;\"><br /></p>"));
    // A count made apart from the text above: 10 characters up to the opening quote, 25 of style,
    // 2 to close the tag, 6 for the break and 4 for the end tag make 47.
    QCOMPARE(EmptyParagraphHtml.size(), 47);
}

// Programmer errors go to "kiv.commonwidgets" as warnings; debug and info messages are off
// unless a host turns them on, and a host may turn the warnings off.
void TestLibraryFrame::loggingCategory()
{
    using KIV::Common::Widgets::Controls::FormattingToolButton;
    const QString unknownKind = QStringLiteral(
        "warning kiv.commonwidgets: FormattingToolButton: unknown icon kind 99; the button shows "
        "no image");
    {
        // Catching starts before the button exists, because the message comes from its
        // constructor.
        Catch reported;
        FormattingToolButton button(FormattingToolButton::Icon(99), nullptr);
        // The whole list is compared, so a second message would fail the test as surely as a
        // missing one.
        QCOMPARE(caught, QStringList{unknownKind});
    }
    // A filter sees just the categories that exist by now. The button above has already logged to
    // this one, so it is among them.
    QCOMPARE(enabledLevels("kiv.commonwidgets"), QStringLiteral("warning critical"));

    QLoggingCategory::setFilterRules(QStringLiteral("kiv.commonwidgets.warning=false"));
    {
        Catch reported;
        FormattingToolButton button(FormattingToolButton::Icon(99), nullptr);
        // The rule is replaced before the comparison, because a failing QCOMPARE leaves the
        // function at once and would leave warnings switched off for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(caught, QStringList());
    }
}

void TestLibraryFrame::publicClassesHaveTheirOwnMetaObject_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<MakeObject>("make");
    for (const auto &[name, make] : publicObjectClasses())
        QTest::newRow(qPrintable(name.section(QStringLiteral("::"), -1))) << name << make;
}

// Designer, QUiLoader, qobject_cast and the Python module's type lookup all go by the
// meta-object: a class without one of its own passes for its base class.
void TestLibraryFrame::publicClassesHaveTheirOwnMetaObject()
{
    QFETCH(QString, className);
    QFETCH(MakeObject, make);
    // A main window and not a plain widget, since the toolbar classes cast their parent to one. It
    // also deletes the objects built for it when it goes out of scope.
    QMainWindow window;
    QObject *object = make(&window);
    QVERIFY(object);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Without a parent nothing would delete the object at the end of the test.
    QVERIFY(object->parent());
}

// Every exported class of the headers is in the table above, or is no QObject.
void TestLibraryFrame::everyPublicClassIsChecked()
{
    // Exported classes that can't stand in the table because they have no meta-object. A new class
    // of this kind has to be named here, or the test reports it as missing.
    const QStringList notObjects = {
        QStringLiteral("KIV::Common::Widgets::Dialogs::FileDialog"),
        QStringLiteral("KIV::Common::Widgets::Dialogs::IGuiFileDialog")};
    QStringList checked;
    for (const auto &entry : publicObjectClasses())
        checked << entry.first;
    // Matches a namespace opened at the start of a line with its whole nested name in one go, as
    // in "namespace A::B {". The multiline option lets ^ match at each line and not just at the
    // start of the file.
    const QRegularExpression namespaceDecl(QStringLiteral("^namespace ([\\w:]+) \\{"),
                                           QRegularExpression::MultilineOption);
    // Finds a class by the export macro at the start of a line, so a forward declaration without
    // the macro isn't counted.
    const QRegularExpression classDecl(QStringLiteral("^class KIVCOMMONWIDGETS_EXPORT (\\w+)"),
                                       QRegularExpression::MultilineOption);
    QStringList missing;
    int classes = 0;
    // KIV_INCLUDE_DIR has to be defined by the build as a string literal naming the header
    // directory.
    QDirIterator it(QStringLiteral(KIV_INCLUDE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (auto m = classDecl.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            // The namespace the class is declared in: the last one opened before it.
            QString ns;
            // Walks the namespaces from the top of the file and keeps overwriting ns, so
            // namespaces opened earlier for forward declarations give way to the one nearest above
            // the class.
            for (auto n = namespaceDecl.globalMatch(code); n.hasNext();) {
                const QRegularExpressionMatch opened = n.next();
                if (opened.capturedStart() < match.capturedStart())
                    ns = opened.captured(1);
            }
            const QString name = ns + QStringLiteral("::") + match.captured(1);
            ++classes;
            if (!checked.contains(name) && !notObjects.contains(name))
                missing << name;
        }
    }
    // The counts catch the opposite error as well: a table entry whose class is gone from the
    // headers, or a scan that found no headers at all and so has nothing missing.
    QCOMPARE(classes, checked.size() + notObjects.size());
    // Joining the names puts all the missing classes into the failure message.
    QCOMPARE(missing.join(QLatin1Char(' ')), QString());
}

// The generated main() creates the application object, without which none of the widgets above
// could be built.
QTEST_MAIN(TestLibraryFrame)
#include "tst_libraryframe.moc"
