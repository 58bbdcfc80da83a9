// The library's icons in light and dark palettes, as its controls show them: in a dark palette
// the formatting glyphs are drawn in the button text colour, decided each time they are
// painted; colour images, border pictures and general icons keep their pixels; in a light
// palette every picture is the bundle's own.

#include "palettes.h"
#include "testutil.h"

#include <controls/formatting/formattingtoolbutton.h>
#include <controls/pickers/arrowdelegate.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/brushstyledelegate.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/linestyledelegate.h>
#include <controls/pickers/lineweightcombobox.h>
#include <controls/pickers/lineweightdelegate.h>
#include <toolbarmanager/toolbardialog.h>

#include <QAbstractButton>
#include <QListView>
#include <QPainter>
#include <QStyleFactory>
#include <QtTest>

#include <functional>

using KIV::Common::Widgets::Controls::BorderStyleComboBox;
using KIV::Common::Widgets::Controls::FormattingToolButton;
using KIV::Common::Widgets::ToolBarManager::ToolBarDialog;

using IconSource = std::function<QIcon()>;
Q_DECLARE_METATYPE(IconSource)
using PickerFactory = std::function<QComboBox *(QWidget *parent)>;
Q_DECLARE_METATYPE(PickerFactory)
using namespace KIV::Common::Widgets::Controls;

namespace {

const struct
{
    const char *name;
    FormattingToolButton::Icon kind;
} Glyphs[] = {
    {"bold", FormattingToolButton::Bold},
    {"italic", FormattingToolButton::Italic},
    {"underline", FormattingToolButton::Underline},
    {"strikethrough", FormattingToolButton::Strikethrough},
    {"overbar", FormattingToolButton::Overbar},
    {"superscript", FormattingToolButton::Superscript},
    {"subscript", FormattingToolButton::Subscript},
    {"clear", FormattingToolButton::Clear},
    {"align-left", FormattingToolButton::AlignLeft},
    {"align-center", FormattingToolButton::AlignCenter},
    {"align-right", FormattingToolButton::AlignRight},
};

// In 32-bit ARGB at ratio 1 (Qt gives a picture read from an "@2x" file the ratio 2).
QImage argb(const QImage &image)
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

QIcon formattingIcon(FormattingToolButton::Icon kind)
{
    return FormattingToolButton(kind, nullptr).icon();
}

// Pixels of `area` that stand out from `background` by at least 3:1.
int distinctPixels(const QImage &image, const QRect &area, const QColor &background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += TestUtil::contrast(QColor(image.pixel(x, y)), background) >= 3.0 ? 1 : 0;
    return count;
}

} // namespace

class TestThemedIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void glyphsInDarkPalette_data();
    void glyphsInDarkPalette();
    void glyphsFollowPaletteChanges_data();
    void glyphsFollowPaletteChanges();
    void shownButtonFollowsPaletteChanges_data();
    void shownButtonFollowsPaletteChanges();
    void otherPicturesKeepTheirPixels_data();
    void otherPicturesKeepTheirPixels();
    void whichPalettesAreDark_data();
    void whichPalettesAreDark();
    void pickerSamplesInDarkPalette_data();
    void pickerSamplesInDarkPalette();
};

void TestThemedIcons::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TestUtil::movePointerAway();
}

void TestThemedIcons::glyphsInDarkPalette_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    for (const auto &glyph : Glyphs) {
        const QString path = QStringLiteral(":/formatting/") + QLatin1String(glyph.name);
        QTest::newRow(glyph.name) << int(glyph.kind) << path << QSize(28, 20);
        QTest::newRow(qPrintable(QLatin1String(glyph.name) + QStringLiteral("@2x")))
            << int(glyph.kind) << path + QStringLiteral("@2x") << QSize(56, 40);
    }
}

// Each pixel keeps the picture's coverage and takes the button text colour, which stands out
// from the button at 3:1 at least (the contrast asked of controls); disabled, the disabled
// button text colour.
void TestThemedIcons::glyphsInDarkPalette()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    const QImage original = argb(QImage(picture));
    QCOMPARE(original.size(), size);

    const QIcon icon = formattingIcon(FormattingToolButton::Icon(kind));
    const QPalette dark = TestUtil::darkPalette();
    const TestUtil::ApplicationPalette installed(dark);
    const QColor button = dark.color(QPalette::Button);
    const QColor ink = dark.color(QPalette::ButtonText);
    const QColor disabledInk = dark.color(QPalette::Disabled, QPalette::ButtonText);

    const QImage normal = TestUtil::iconImage(icon, size);
    const QImage disabled = argb(icon.pixmap(size, QIcon::Disabled).toImage());
    QCOMPARE(normal.size(), size);
    QCOMPARE(disabled.size(), size);
    int foreground = 0;
    double lowest = 21;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = qAlpha(original.pixel(x, y));
            QVERIFY2(qAbs(qAlpha(normal.pixel(x, y)) - alpha) <= 1,
                     qPrintable(QStringLiteral("coverage changed at %1,%2")
                                    .arg(QString::number(x), QString::number(y))));
            QVERIFY(qAbs(qAlpha(disabled.pixel(x, y)) - alpha) <= 1);
            if (alpha == 255) {
                QCOMPARE(QColor(normal.pixel(x, y)), ink);
                QCOMPARE(QColor(disabled.pixel(x, y)), disabledInk);
            }
            if (alpha >= 128) {
                ++foreground;
                const QColor shown = TestUtil::over(QColor(normal.pixel(x, y)), alpha, button);
                lowest = qMin(lowest, TestUtil::contrast(shown, button));
            }
        }
    }
    QVERIFY2(foreground >= 20, qPrintable(QString::number(foreground)));
    QVERIFY2(lowest >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(lowest)));
}

void TestThemedIcons::glyphsFollowPaletteChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    for (const auto &glyph : Glyphs)
        QTest::newRow(glyph.name) << int(glyph.kind)
                                  << QStringLiteral(":/formatting/") + QLatin1String(glyph.name);
}

// One icon, made in the light palette: the bundle's pictures, at both sizes; after a switch to
// a dark palette, the light ink; after the switch back, the pictures again.
void TestThemedIcons::glyphsFollowPaletteChanges()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    const QIcon icon = formattingIcon(FormattingToolButton::Icon(kind));
    const QImage normal = argb(QImage(path));
    const QImage fine = argb(QImage(path + QStringLiteral("@2x")));
    QCOMPARE(TestUtil::iconImage(icon, QSize(28, 20)), normal);
    QCOMPARE(TestUtil::iconImage(icon, QSize(56, 40)), fine);
    {
        const QPalette dark = TestUtil::darkPalette();
        const TestUtil::ApplicationPalette installed(dark);
        const QImage tinted = TestUtil::iconImage(icon, QSize(28, 20));
        QVERIFY(tinted != normal);
        QVERIFY(!TestUtil::colorBounds(tinted, dark.color(QPalette::ButtonText).rgb()).isNull());
    }
    QCOMPARE(TestUtil::iconImage(icon, QSize(28, 20)), normal);
    QCOMPARE(TestUtil::iconImage(icon, QSize(56, 40)), fine);
    // Disabled in a light palette: the style's greyed picture, as for any file icon.
    QCOMPARE(argb(icon.pixmap(QSize(28, 20), QIcon::Disabled).toImage()),
             argb(QIcon(path).pixmap(QSize(28, 20), QIcon::Disabled).toImage()));
}

void TestThemedIcons::shownButtonFollowsPaletteChanges_data()
{
    glyphsFollowPaletteChanges_data();
}

// What a user sees: a shown button's glyph stands out from the button in the light palette,
// in a dark palette switched to while it is shown, and again after the switch back.
void TestThemedIcons::shownButtonFollowsPaletteChanges()
{
    QFETCH(int, kind);
    QWidget window;
    auto *button = new FormattingToolButton(FormattingToolButton::Icon(kind), &window);
    button->setGeometry(0, 0, 40, 36);
    window.resize(40, 36);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect iconArea(QPoint(6, 8), QSize(28, 20));

    auto glyphPixels = [&]() {
        const QImage image = TestUtil::render(button);
        // The button face beside the picture.
        const QColor face(image.pixel(iconArea.left() - 2, iconArea.center().y()));
        return distinctPixels(image, iconArea, face);
    };
    const int light = glyphPixels();
    int dark = 0;
    {
        const TestUtil::ApplicationPalette installed(TestUtil::darkPalette());
        dark = glyphPixels();
    }
    const int lightAgain = glyphPixels();
    QVERIFY2(light >= 20, qPrintable(QString::number(light)));
    QVERIFY2(dark >= 20, qPrintable(QString::number(dark)));
    QCOMPARE(lightAgain, light);
}

void TestThemedIcons::otherPicturesKeepTheirPixels_data()
{
    QTest::addColumn<IconSource>("source");
    QTest::addColumn<QSize>("size");
    QTest::newRow("text color") << IconSource([] {
        return formattingIcon(FormattingToolButton::TextColor);
    }) << QSize(28, 20);

    // The customization dialog's buttons show the general pictures.
    for (const char *name : {"addToolbarButton", "removeToolbarButton", "moveActionUpButton",
                             "moveActionDownButton", "addActionButton", "removeActionbutton"})
        QTest::newRow(name) << IconSource([name] {
            ToolBarDialog dialog;
            const auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(name));
            return button ? button->icon() : QIcon();
        }) << QSize(32, 32);

    // Item 4 is the separator between the single borders and "No Border".
    for (int item : {0, 1, 2, 3, 5, 6})
        QTest::newRow(qPrintable(QStringLiteral("border %1").arg(item))) << IconSource([item] {
            BorderStyleComboBox combo;
            return combo.itemIcon(item);
        }) << QSize(16, 16);
}

// Colour images, border pictures and general icons carry colours of their own: a dark palette
// changes none of their pixels.
void TestThemedIcons::otherPicturesKeepTheirPixels()
{
    QFETCH(IconSource, source);
    QFETCH(QSize, size);
    const QIcon icon = source();
    QVERIFY(!icon.isNull());
    const QImage light = TestUtil::iconImage(icon, size);
    QVERIFY(!light.isNull());
    const TestUtil::ApplicationPalette installed(TestUtil::darkPalette());
    QCOMPARE(TestUtil::iconImage(icon, size), light);
    QCOMPARE(TestUtil::iconImage(source(), size), light);
}

void TestThemedIcons::whichPalettesAreDark_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<bool>("dark");
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << false;
    QTest::newRow("light grey on dark grey")
        << QColor(0x35, 0x35, 0x35) << QColor(0xe6, 0xe6, 0xe6) << true;
    QTest::newRow("white on navy") << QColor(0, 0, 0x80) << QColor(Qt::white) << true;
    // Pure green looks brighter than mid grey, though blue and red are off.
    QTest::newRow("grey on green") << QColor(0, 0xff, 0) << QColor(0x80, 0x80, 0x80) << false;
    QTest::newRow("yellow on blue") << QColor(Qt::blue) << QColor(Qt::yellow) << true;
    QTest::newRow("same colour") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << false;
}

// Glyphs change colour exactly when the window is darker than the text on it.
void TestThemedIcons::whichPalettesAreDark()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(bool, dark);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::ButtonText, QColor(0x12, 0x34, 0x56));
    const QIcon icon = formattingIcon(FormattingToolButton::Bold);
    const TestUtil::ApplicationPalette installed(palette);
    const QImage image = TestUtil::iconImage(icon, QSize(28, 20));
    QCOMPARE(image == argb(QImage(QStringLiteral(":/formatting/bold"))), !dark);
    QCOMPARE(!TestUtil::colorBounds(image, qRgb(0x12, 0x34, 0x56)).isNull(), dark);
}

// A dark palette whose text colour differs from the window text, so that a sample's ink can
// be told from the picker's label.
QPalette samplePalette()
{
    QPalette palette = TestUtil::darkPalette();
    palette.setColor(QPalette::Text, QColor(0xdd, 0xee, 0xff));
    palette.setColor(QPalette::HighlightedText, QColor(0xfa, 0xfa, 0xf0));
    return palette;
}

int pixelsOf(const QImage &image, const QRect &area, const QColor &color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color.rgb() ? 1 : 0;
    return count;
}

void TestThemedIcons::pickerSamplesInDarkPalette_data()
{
    QTest::addColumn<PickerFactory>("factory");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("minimumInk");
    auto make = [](auto *(*create)(QWidget *)) {
        return PickerFactory([create](QWidget *parent) -> QComboBox * { return create(parent); });
    };
    QTest::newRow("line style") << make(+[](QWidget *p) { return new LineStyleComboBox(p); }) << 1
                                << 100;
    QTest::newRow("line weight") << make(+[](QWidget *p) { return new LineWeightComboBox(p); }) << 2
                                 << 100;
    QTest::newRow("brush") << make(+[](QWidget *p) { return new BrushStyleComboBox(p); }) << 5
                           << 100;
    QTest::newRow("arrow") << make(+[](QWidget *p) { return new ArrowStyleComboBox(p); }) << 3
                           << 40;
}

// In a dark palette a picker's sample, closed and in its list, is drawn in the palette's text
// colour (the highlighted text colour on the selected row), which stands out from the base and
// the button at 3:1 at least.
void TestThemedIcons::pickerSamplesInDarkPalette()
{
    QFETCH(PickerFactory, factory);
    QFETCH(int, row);
    QFETCH(int, minimumInk);
    const QPalette dark = samplePalette();
    const TestUtil::ApplicationPalette installed(dark);
    const QColor ink = dark.color(QPalette::Text);
    QVERIFY(TestUtil::contrast(ink, dark.color(QPalette::Base)) >= 3.0);
    QVERIFY(TestUtil::contrast(ink, dark.color(QPalette::Button)) >= 3.0);

    QWidget window;
    QComboBox *combo = factory(&window);
    combo->setCurrentIndex(row);
    combo->resize(200, 26);
    window.resize(combo->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage closed = TestUtil::render(combo);
    const int closedInk = pixelsOf(closed, closed.rect(), ink);
    QVERIFY2(closedInk >= minimumInk, qPrintable(QString::number(closedInk)));
    // Nothing of the sample is left in black.
    QCOMPARE(pixelsOf(closed, closed.rect(), Qt::black), 0);

    // The list's rows, on the base colour and on the selection.
    if (auto *weights = qobject_cast<LineWeightDelegate *>(combo->itemDelegate()))
        weights->setTextBufferWidth(40);
    QListView view;
    const QRect sampleArea(40, 0, 120, 25);
    for (bool selected : {false, true}) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        option.rect = QRect(0, 0, 160, 25);
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (selected)
            option.state |= QStyle::State_Selected;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(dark.color(QPalette::Base));
        QPainter painter(&image);
        combo->itemDelegate()->paint(&painter, option, combo->model()->index(row, 0));
        painter.end();
        const QColor rowInk = dark.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QColor behind = selected ? QColor(image.pixel(1, 1)) : dark.color(QPalette::Base);
        QVERIFY(TestUtil::contrast(rowInk, behind) >= 3.0);
        const int count = pixelsOf(image, sampleArea, rowInk);
        QVERIFY2(count >= minimumInk / 2,
                 qPrintable(QStringLiteral("%1 selected: %2")
                                .arg(QString::number(selected), QString::number(count))));
        QCOMPARE(pixelsOf(image, sampleArea, Qt::black), 0);
    }
}

QTEST_MAIN(TestThemedIcons)
#include "tst_themedicons.moc"
