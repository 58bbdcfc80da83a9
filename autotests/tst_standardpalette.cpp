// The standard palette as each of its four consumers shows it: same names, colours and order
// everywhere, swatches of the consumer's size, names translated in the consumer's own context.

#include "testutil.h"
#include "translationtesting.h"

#include <controls/colorcombobox.h>
#include <controls/colorpushbutton.h>
#include <controls/colorrowmenu.h>
#include <controls/colortoolbutton.h>

#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

namespace {

const QStringList PaletteNames = {
    QStringLiteral("Black"),     QStringLiteral("White"),       QStringLiteral("Red"),
    QStringLiteral("Dark Red"),  QStringLiteral("Green"),       QStringLiteral("Dark Green"),
    QStringLiteral("Blue"),      QStringLiteral("Dark Blue"),   QStringLiteral("Cyan"),
    QStringLiteral("Dark Cyan"), QStringLiteral("Magenta"),     QStringLiteral("Dark Magenta"),
    QStringLiteral("Yellow"),    QStringLiteral("Dark Yellow"), QStringLiteral("Gray"),
    QStringLiteral("Dark Gray"), QStringLiteral("Light Gray")};

const QList<Qt::GlobalColor> PaletteColors = {
    Qt::black,  Qt::white,      Qt::red,  Qt::darkRed,  Qt::green,    Qt::darkGreen,
    Qt::blue,   Qt::darkBlue,   Qt::cyan, Qt::darkCyan, Qt::magenta,  Qt::darkMagenta,
    Qt::yellow, Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray};

// What one consumer lists: names, colours (from item/action data) and swatch images.
struct Listing
{
    QStringList names;
    QList<QVariant> colors;
    QList<QIcon> swatches;
};

// The four consumers live in one holder so that a test can build them all under one translator.
struct Consumers
{
    QWidget parent;
    ColorRowMenu rowMenu{false, &parent};
    ColorToolButton toolButton{&parent};
    ColorPushButton pushButton{&parent};
    ColorComboBox comboBox{&parent};

    static Listing ofMenu(const QMenu *menu)
    {
        Listing listing;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->data().isValid())
                continue;
            listing.names << action->text();
            listing.colors << action->data();
            listing.swatches << action->icon();
        }
        return listing;
    }

    Listing listing(const QString &consumer) const
    {
        if (consumer == QLatin1String("ColorRowMenu"))
            return ofMenu(&rowMenu);
        if (consumer == QLatin1String("ColorToolButton"))
            return ofMenu(toolButton.menu());
        if (consumer == QLatin1String("ColorPushButton"))
            return ofMenu(pushButton.menu());
        Listing listing;
        for (int i = 0; i < comboBox.count(); ++i) {
            listing.names << comboBox.itemText(i);
            listing.colors << comboBox.itemData(i, Qt::UserRole);
            listing.swatches << comboBox.itemIcon(i);
        }
        return listing;
    }
};

} // namespace

class TestStandardPalette : public QObject
{
    Q_OBJECT

private slots:
    void everyConsumerListsThePalette_data();
    void everyConsumerListsThePalette();
    void translationStaysInItsContext_data();
    void translationStaysInItsContext();
    void paletteContextTranslatesEveryConsumer();
};

void TestStandardPalette::everyConsumerListsThePalette_data()
{
    QTest::addColumn<QString>("consumer");
    QTest::addColumn<int>("swatchSize");
    QTest::newRow("row menu") << QStringLiteral("ColorRowMenu") << 14;
    QTest::newRow("tool button") << QStringLiteral("ColorToolButton") << 20;
    QTest::newRow("push button") << QStringLiteral("ColorPushButton") << 20;
    QTest::newRow("combo box") << QStringLiteral("ColorComboBox") << 14;
}

void TestStandardPalette::everyConsumerListsThePalette()
{
    QFETCH(QString, consumer);
    QFETCH(int, swatchSize);
    Consumers consumers;
    const Listing listing = consumers.listing(consumer);

    QCOMPARE(listing.names, PaletteNames);
    QCOMPARE(listing.colors.size(), PaletteColors.size());
    for (int i = 0; i < PaletteColors.size(); ++i) {
        const QColor expected(PaletteColors.at(i));
        QCOMPARE(listing.colors.at(i).userType(), int(QMetaType::QColor));
        QCOMPARE(listing.colors.at(i).value<QColor>(), expected);
        // A borderless square of exactly the colour.
        const QIcon &swatch = listing.swatches.at(i);
        QCOMPARE(swatch.availableSizes(), QList<QSize>{QSize(swatchSize, swatchSize)});
        const QImage image = TestUtil::iconImage(swatch, QSize(swatchSize, swatchSize));
        QCOMPARE(image.size(), QSize(swatchSize, swatchSize));
        QVERIFY2(TestUtil::isFilled(image, image.rect(), expected), qPrintable(listing.names[i]));
    }
}

void TestStandardPalette::translationStaysInItsContext_data()
{
    QTest::addColumn<QString>("consumer");
    for (const char *consumer :
         {"ColorRowMenu", "ColorToolButton", "ColorPushButton", "ColorComboBox"})
        QTest::newRow(consumer) << QString::fromLatin1(consumer);
}

void TestStandardPalette::translationStaysInItsContext()
{
    QFETCH(QString, consumer);
    const QByteArray context = "KIV::Common::Widgets::Controls::" + consumer.toLatin1();
    TestUtil::ContextTranslator translator(
        context.constData(), {{QStringLiteral("Black"), QStringLiteral("Schwarz")},
                              {QStringLiteral("Light Gray"), QStringLiteral("Hellgrau")}});
    Consumers consumers;

    QStringList translated = PaletteNames;
    translated.first() = QStringLiteral("Schwarz");
    translated.last() = QStringLiteral("Hellgrau");
    for (const char *other :
         {"ColorRowMenu", "ColorToolButton", "ColorPushButton", "ColorComboBox"}) {
        const QString name = QString::fromLatin1(other);
        QCOMPARE(consumers.listing(name).names, name == consumer ? translated : PaletteNames);
    }
    // Only the palette names are colour texts of the row menu; its title is fixed.
    QCOMPARE(consumers.rowMenu.title(), QStringLiteral("Color Rows"));
}

void TestStandardPalette::paletteContextTranslatesEveryConsumer()
{
    // lupdate finds the names once, in the palette's context; a class's own translation wins.
    TestUtil::ContextTranslator shared("KIV::Common::Widgets::Controls::StandardPalette",
                                       {{QStringLiteral("Red"), QStringLiteral("Rot")}});
    TestUtil::ContextTranslator own("KIV::Common::Widgets::Controls::ColorComboBox",
                                    {{QStringLiteral("Red"), QStringLiteral("Rot (Liste)")}});
    Consumers consumers;
    QCOMPARE(consumers.listing(QStringLiteral("ColorRowMenu")).names.at(2), QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorToolButton")).names.at(2),
             QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorPushButton")).names.at(2),
             QStringLiteral("Rot"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorComboBox")).names.at(2),
             QStringLiteral("Rot (Liste)"));
    QCOMPARE(consumers.listing(QStringLiteral("ColorComboBox")).names.at(0),
             QStringLiteral("Black"));
}

QTEST_MAIN(TestStandardPalette)
#include "tst_standardpalette.moc"
