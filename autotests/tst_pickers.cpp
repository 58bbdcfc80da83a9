// What every style picker shares, one row per picker: its items, the item current at first and
// its value, its minimum width, its own list delegate and the size of its rows, the value it
// reports without a current item, when its ...Changed and ...Picked signals come, and what a
// screen reader hears of it. The pickers that show samples only: their items' names are read, never
// drawn, and take no room.

#include "pickertesting.h"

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

#include <QAccessible>
#include <QHBoxLayout>
#include <QListView>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

using Make = std::function<std::unique_ptr<QComboBox>()>;

template <typename Picker>
Make make()
{
    return [] { return std::make_unique<Picker>(); };
}

// A spy on the signal the picker's USER property notifies through.
std::unique_ptr<QSignalSpy> changes(QComboBox *combo)
{
    return std::make_unique<QSignalSpy>(combo, combo->metaObject()->userProperty().notifySignal());
}

// The picker's value as its USER property holds it.
double value(const QComboBox &combo)
{
    return combo.metaObject()->userProperty().read(&combo).toDouble();
}

// The items as "text=data", the data read through QComboBox itself (AlignmentComboBox's own
// table is checked in tst_borderalignmentpickers).
QString items(const QComboBox &combo)
{
    return TestUtil::itemsText(combo);
}

bool isSeparator(const QComboBox &combo, int index)
{
    return combo.itemData(index, Qt::AccessibleDescriptionRole).toString() ==
           QLatin1String("separator");
}

// The names a screen reader reads for the items of the combo's list, separators left out.
QStringList listItemNames(QComboBox *combo)
{
    QStringList names;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo->view());
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        if (item && item->text(QAccessible::Description) != QLatin1String("separator"))
            names << item->text(QAccessible::Name);
    }
    return names;
}

// The picker as it would be without the names of its samples: the same picker, its sample items
// with an empty text and unmarked, as it was before they were named.
std::unique_ptr<QComboBox> withoutNames(const Make &make)
{
    std::unique_ptr<QComboBox> combo = make();
    for (int i = 0; i < combo->count(); ++i) {
        const QMap<int, QVariant> data = combo->model()->itemData(combo->model()->index(i, 0));
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            if (it.key() <= Qt::UserRole)
                continue;
            combo->setItemData(i, QVariant(), it.key());
            combo->setItemText(i, QString());
        }
    }
    return combo;
}

using Setup = std::function<void(QComboBox *)>;

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Setup)

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void startsAsDocumented_data() { rows(); }
    void startsAsDocumented();
    void ownDelegate_data() { rows(); }
    void ownDelegate();
    void valueWithoutCurrentItem_data() { rows(); }
    void valueWithoutCurrentItem();
    void changedOnlyForAnotherValue_data() { rows(); }
    void changedOnlyForAnotherValue();
    void keysPick_data() { rows(); }
    void keysPick();
    void speaksCurrentItem_data() { rows(); }
    void speaksCurrentItem();
    void samplesDrawnWithoutNames_data() { samplePickers(); }
    void samplesDrawnWithoutNames();
    void sizeAsShown_data();
    void sizeAsShown();

private:
    static void rows();
    static void samplePickers();
};

// The picker; its items; the item current at first and the value; the minimum width; its own
// delegate's class and the size hint of every row (empty: Qt's delegate); the value without a
// current item.
void TestPickers::rows()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QByteArray>("delegate");
    QTest::addColumn<QSize>("rowSize");
    QTest::addColumn<double>("none");

    const auto delegate = [](const QMetaObject &meta) { return QByteArray(meta.className()); };
    QTest::newRow("LineStyleComboBox")
        << make<LineStyleComboBox>()
        << QStringLiteral("None=0|Solid=1|Dash=2|Dot=3|Dash Dot=4|Dash Dot Dot=5") << 0
        << double(Qt::NoPen) << 80 << delegate(LineStyleDelegate::staticMetaObject) << QSize(80, 20)
        << double(Qt::NoPen);
    QTest::newRow("LineWeightComboBox")
        << make<LineWeightComboBox>() << QStringLiteral("1 pt=1|2 pt=2|3 pt=3|4 pt=4|5 pt=5|6 pt=6")
        << 0 << 1.0 << 80 << delegate(LineWeightDelegate::staticMetaObject) << QSize(80, 20) << 0.0;
    QTest::newRow("BrushStyleComboBox")
        << make<BrushStyleComboBox>()
        << QStringLiteral("No Brush=0|Solid=1|Extremely Dense=2|Very Dense=3|Somewhat Dense=4|"
                          "Half Dense=5|Somewhat Sparse=6|Very Sparse=7|Extremely Sparse=8|"
                          "Horizontal Lines=9|Vertical Lines=10|Cross=11|"
                          "Backward Diagonal Lines=12|Forward Diagonal Lines=13|"
                          "Diagonal Cross=14")
        << 0 << double(Qt::NoBrush) << 80 << delegate(BrushStyleDelegate::staticMetaObject)
        << QSize(80, 25) << double(Qt::NoBrush);
    QTest::newRow("ArrowStyleComboBox")
        << make<ArrowStyleComboBox>()
        << QStringLiteral("No Arrow=0|Line Arrow=1|Hollow Arrow=2|Filled Arrow=3") << 0
        << double(KIV::Common::Widgets::NoArrow) << 50 << delegate(ArrowDelegate::staticMetaObject)
        << QSize(50, 20) << double(KIV::Common::Widgets::NoArrow);
    // The separator has no data.
    QTest::newRow("BorderStyleComboBox")
        << make<BorderStyleComboBox>()
        << QStringLiteral("Bottom=4|Top=8|Left=1|Right=2|=|No Border=0|All Borders=15") << 5
        << double(KIV::Common::Widgets::NoBorder) << 0 << QByteArray() << QSize()
        << double(KIV::Common::Widgets::NoBorder);
    QTest::newRow("AlignmentComboBox")
        << make<AlignmentComboBox>() << QStringLiteral("Left=1|Center=132|Right=2") << 0
        << double(Qt::AlignLeft) << 0 << QByteArray() << QSize() << double(Qt::AlignLeft);
}

void TestPickers::startsAsDocumented()
{
    QFETCH(Make, make);
    QFETCH(QString, items);
    QFETCH(int, current);
    QFETCH(double, value);
    QFETCH(int, minimumWidth);

    const std::unique_ptr<QComboBox> combo = make();
    QCOMPARE(::items(*combo), items);
    QCOMPARE(combo->currentIndex(), current);
    QCOMPARE(::value(*combo), value);
    QCOMPARE(combo->minimumWidth(), minimumWidth);
}

void TestPickers::ownDelegate()
{
    QFETCH(Make, make);
    QFETCH(QByteArray, delegate);
    QFETCH(QSize, rowSize);

    const std::unique_ptr<QComboBox> combo = make();
    QAbstractItemDelegate *installed = combo->itemDelegate();
    if (delegate.isEmpty()) {
        QVERIFY(!QByteArray(installed->metaObject()->className()).startsWith("KIV::"));
        return;
    }
    QCOMPARE(QByteArray(installed->metaObject()->className()), delegate);
    QCOMPARE(installed->parent(), combo.get());
    QListView view;
    for (int row = 0; row < combo->count(); ++row)
        QCOMPARE(installed->sizeHint(TestUtil::itemOption(&view, QSize(10, 10), false),
                                     combo->model()->index(row, 0)),
                 rowSize);
}

// Whether the current item went away or was never chosen.
void TestPickers::valueWithoutCurrentItem()
{
    QFETCH(Make, make);
    QFETCH(double, none);

    const std::unique_ptr<QComboBox> unselected = make();
    unselected->setCurrentIndex(3);
    unselected->setCurrentIndex(-1);
    QCOMPARE(value(*unselected), none);

    const std::unique_ptr<QComboBox> emptied = make();
    emptied->setCurrentIndex(2);
    emptied->clear();
    QCOMPARE(emptied->currentIndex(), -1);
    QCOMPARE(value(*emptied), none);
}

// Another item holding the same value is no change; losing the current item is one only when
// the value read without one differs.
void TestPickers::changedOnlyForAnotherValue()
{
    QFETCH(Make, make);
    QFETCH(int, current);
    QFETCH(double, value);
    QFETCH(double, none);

    const std::unique_ptr<QComboBox> combo = make();
    combo->addItem(QStringLiteral("again"), combo->itemData(current));
    const auto changed = changes(combo.get());
    QSignalSpy indexes(combo.get(), qOverload<int>(&QComboBox::currentIndexChanged));
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(indexes.count(), 1);
    QCOMPARE(::value(*combo), value);
    QCOMPARE(changed->count(), 0);

    combo->setCurrentIndex(1);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(changed->takeFirst().at(0).toDouble(), ::value(*combo));
    // Every picker's second item holds another value than the one read without an item.
    combo->setCurrentIndex(-1);
    QCOMPARE(changed->count(), 1);
    QCOMPARE(changed->takeFirst().at(0).toDouble(), none);
    QCOMPARE(::value(*combo), none);
}

// The keys on the closed picker pick as the list does: Down picks the next item.
void TestPickers::keysPick()
{
    QFETCH(Make, make);
    QFETCH(int, current);

    QWidget window;
    const std::unique_ptr<QComboBox> combo = make();
    combo->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto changed = changes(combo.get());
    const QByteArray picked =
        QByteArray("2") + QByteArray(changed->signal()).replace("Changed(", "Picked(");
    QSignalSpy picks(combo.get(), picked.constData());
    QVERIFY(picks.isValid());

    combo->setFocus();
    QTest::keyClick(combo.get(), Qt::Key_Down);
    QVERIFY(combo->currentIndex() > current);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.takeFirst().at(0).toDouble(), value(*combo));
    QCOMPARE(changed->count(), 1);
}

// The pickers whose items show samples only.
void TestPickers::samplePickers()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("LineStyleComboBox") << make<LineStyleComboBox>();
    QTest::newRow("BrushStyleComboBox") << make<BrushStyleComboBox>();
    QTest::newRow("ArrowStyleComboBox") << make<ArrowStyleComboBox>();
}

// Every item has a text, which is what the closed picker gives as its current text and speaks
// as its value, and what its list's entry is called, the open list as the closed one.
void TestPickers::speaksCurrentItem()
{
    QFETCH(Make, make);

    QWidget window;
    const std::unique_ptr<QComboBox> combo = make();
    combo->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *closed = QAccessible::queryAccessibleInterface(combo.get());
    QVERIFY(closed);

    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        if (isSeparator(*combo, i))
            continue;
        combo->setCurrentIndex(i);
        const QString text = combo->itemText(i);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(closed->text(QAccessible::Value), text);
        texts << text;
    }
    QCOMPARE(listItemNames(combo.get()), texts);

    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(listItemNames(combo.get()), texts);
    combo->hidePopup();
    QTRY_VERIFY(!combo->view()->isVisible());
}

// The closed picker and each row of its list look exactly as they would without the names: the
// sample shows the style, its name is only read.
void TestPickers::samplesDrawnWithoutNames()
{
    QFETCH(Make, make);

    const std::unique_ptr<QComboBox> named = make();
    const std::unique_ptr<QComboBox> unnamed = withoutNames(make);
    QVERIFY(named->itemText(1) != unnamed->itemText(1));
    named->resize(160, 26);
    unnamed->resize(160, 26);
    QListView view;
    for (int i = 0; i < named->count(); ++i) {
        const QByteArray item = QByteArray::number(i);
        named->setCurrentIndex(i);
        unnamed->setCurrentIndex(i);
        QVERIFY2(TestUtil::render(named.get()) == TestUtil::render(unnamed.get()), item);
        // The focus frame of a row that does not show its selection across the whole row goes
        // round its text.
        for (const bool selected : {false, true}) {
            for (const bool wholeRow : {true, false}) {
                QStyleOptionViewItem option = TestUtil::itemOption(&view, QSize(160, 25), selected);
                option.showDecorationSelected = wholeRow;
                if (selected)
                    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
                const QModelIndex shown = named->model()->index(i, 0);
                const QModelIndex before = unnamed->model()->index(i, 0);
                QVERIFY2(TestUtil::paintItem(named->itemDelegate(), option, shown) ==
                             TestUtil::paintItem(unnamed->itemDelegate(), option, before),
                         item + (selected ? " selected" : "") + (wholeRow ? "" : " text only"));
            }
        }
    }
}

// Each sample picker asks for the room its shown texts take, as it did before its samples had
// names, whatever a host adds or sets that QComboBox sizes by.
void TestPickers::sizeAsShown_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Setup>("setup");

    const std::pair<const char *, Setup> setups[] = {
        {"as made", [](QComboBox *) {}},
        {"long host item",
         [](QComboBox *combo) {
             combo->addItem(QStringLiteral("A host's item, longer than every name"), 99);
         }},
        {"short host item with icon",
         [](QComboBox *combo) {
             QPixmap pixmap(16, 16);
             pixmap.fill(Qt::red);
             combo->addItem(QIcon(pixmap), QStringLiteral("Mine"), 98);
         }},
        {"minimum contents length", [](QComboBox *combo) { combo->setMinimumContentsLength(4); }},
        {"long minimum contents length",
         [](QComboBox *combo) { combo->setMinimumContentsLength(30); }},
        {"placeholder",
         [](QComboBox *combo) { combo->setPlaceholderText(QStringLiteral("Choose one, please")); }},
        {"adjusting to contents",
         [](QComboBox *combo) { combo->setSizeAdjustPolicy(QComboBox::AdjustToContents); }},
        {"larger font",
         [](QComboBox *combo) {
             QFont font = combo->font();
             font.setPixelSize(24);
             combo->setFont(font);
         }},
    };
    const std::pair<const char *, Make> pickers[] = {
        {"LineStyleComboBox", make<LineStyleComboBox>()},
        {"BrushStyleComboBox", make<BrushStyleComboBox>()},
        {"ArrowStyleComboBox", make<ArrowStyleComboBox>()},
    };
    for (const auto &picker : pickers)
        for (const auto &setup : setups)
            QTest::addRow("%s, %s", picker.first, setup.first) << picker.second << setup.second;
}

void TestPickers::sizeAsShown()
{
    QFETCH(Make, make);
    QFETCH(Setup, setup);

    QWidget window;
    const std::unique_ptr<QComboBox> named = make();
    const std::unique_ptr<QComboBox> unnamed = withoutNames(make);
    setup(named.get());
    setup(unnamed.get());
    QCOMPARE(named->sizeHint(), unnamed->sizeHint());
    QCOMPARE(named->minimumSizeHint(), unnamed->minimumSizeHint());

    // Shown in a layout, it takes the same width.
    auto *layout = new QHBoxLayout(&window);
    named->setParent(&window);
    layout->addWidget(named.get());
    layout->addStretch(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(named->width(), qMax(unnamed->sizeHint().width(), unnamed->minimumWidth()));
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
