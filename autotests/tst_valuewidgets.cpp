// The values of the value widgets as a host sets and reads them: every style picker's setter
// from one table, and every value widget's USER property, which QDataWidgetMapper and item
// delegates read and write.

#include "colortesting.h"
#include "menutesting.h"
#include "pickertesting.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>
#include <richtext/richtexteditwidget.h>

#include <QDataWidgetMapper>
#include <QItemDelegate>
#include <QMetaProperty>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

namespace {

// A style picker as the setter table uses it: made, given a value through its own setter, and
// read back through its own getter, the value as a number.
struct Picker
{
    // No parent is given, so the returned pointer is the combo's only owner.
    std::function<std::unique_ptr<QComboBox>()> make;
    // A double carries both kinds of value in the table: enumerators and flags, which it holds
    // exactly, and fractional line weights.
    std::function<void(QComboBox &, double)> set;
    std::function<double(const QComboBox &)> get;
};

// Combo and Value are named by the caller; Set and Get are deduced from the member function
// pointers. The casts down to Combo are unchecked, so set and get may be used only on a combo from
// the same Picker's make. A value goes through int to become an enum or flags: 4.0 becomes 4 and
// then Qt::DashDotLine.
template <typename Combo, typename Value, typename Set, typename Get>
Picker picker(Set set, Get get)
{
    return {[] { return std::make_unique<Combo>(); },
            [set](QComboBox &combo, double value) {
                (static_cast<Combo &>(combo).*set)(Value(int(value)));
            },
            [get](const QComboBox &combo) {
                // Back the same way, from enum or flags through int to double, so that setters()
                // can compare it with the item's user data.
                return double(int((static_cast<const Combo &>(combo).*get)()));
            }};
}

// Turns the name in a table row into the functions for that class. The last return takes every
// name not matched above and gives the line weight picker, so a new picker needs a branch here as
// well as its rows in setters_data().
Picker pickerNamed(const QString &name)
{
    if (name == QLatin1String("LineStyleComboBox"))
        return picker<LineStyleComboBox, Qt::PenStyle>(&LineStyleComboBox::setLineStyle,
                                                       &LineStyleComboBox::lineStyle);
    if (name == QLatin1String("BrushStyleComboBox"))
        return picker<BrushStyleComboBox, Qt::BrushStyle>(&BrushStyleComboBox::setBrushStyle,
                                                          &BrushStyleComboBox::brushStyle);
    if (name == QLatin1String("ArrowStyleComboBox"))
        return picker<ArrowStyleComboBox, ArrowStyle>(&ArrowStyleComboBox::setArrowStyle,
                                                      &ArrowStyleComboBox::arrowStyle);
    if (name == QLatin1String("BorderStyleComboBox"))
        return picker<BorderStyleComboBox, QFlags<Borders>>(&BorderStyleComboBox::setBorderStyle,
                                                            &BorderStyleComboBox::borderStyle);
    if (name == QLatin1String("AlignmentComboBox"))
        return picker<AlignmentComboBox, Qt::Alignment>(&AlignmentComboBox::setAlignment,
                                                        &AlignmentComboBox::alignment);
    // The weight is a float: no rounding through int.
    return {[] { return std::make_unique<LineWeightComboBox>(); },
            [](QComboBox &combo, double value) {
                // Cut to an int, the table's 2.5 would be set as 2, and its row would no longer
                // try a weight that lies between two items.
                static_cast<LineWeightComboBox &>(combo).setLineWeight(float(value));
            },
            [](const QComboBox &combo) {
                return double(static_cast<const LineWeightComboBox &>(combo).lineWeight());
            }};
}

// A value widget as the USER property test uses it: made, its value shown as text through its
// own getter, and changed as a user changes it.
struct ValueWidget
{
    // The widget belongs to the parent; callers must not delete it.
    std::function<QWidget *(QWidget *parent)> make;
    // Reads the class's own getter and not the USER property, so a property that disagrees with
    // the getter is noticed.
    std::function<QString(QWidget *)> shown;
    // Must have changed the value by the time it returns, because userProperty() submits straight
    // afterwards.
    std::function<void(QWidget *)> change;
};

// Wraps a function that takes the concrete widget into one that takes a QWidget pointer. Widget
// cannot be deduced and must be named, and it has to be the class that make creates in the same
// ValueWidget, as the cast is unchecked.
template <typename Widget, typename Shown>
std::function<QString(QWidget *)> shownBy(Shown shown)
{
    return [shown](QWidget *widget) { return shown(*static_cast<Widget *>(widget)); };
}

// QString::number() drops trailing zeros from a double, so 3.0 reads "3"; the "shown" column is
// written that way.
QString number(double value)
{
    return QString::number(value);
}

// A combo's value shown by its getter, changed to the next item with the Down key.
template <typename Combo, typename Get>
ValueWidget comboWidget(Get get)
{
    // The cast to int turns an enum or flags into its number: Qt::DashLine is shown as "2". A
    // fractional getter would lose its fraction here, so it needs its own functions.
    return {[](QWidget *parent) { return new Combo(parent); },
            shownBy<Combo>([get](const Combo &combo) { return number(int((combo.*get)())); }),
            [](QWidget *widget) { QTest::keyClick(widget, Qt::Key_Down); }};
}

// A colour button changed through the colour dialog it opens when clicked.
template <typename Button>
ValueWidget dialogButton()
{
    // Button needs a constructor taking the parent and a color() getter; nothing else ties this to
    // one class.
    return {[](QWidget *parent) { return new Button(parent); },
            shownBy<Button>([](const Button &button) { return button.color().name(); }),
            [](QWidget *widget) {
                // The answer is arranged before the click that opens the dialog, and the flag is
                // read right after it, so the dialog must have been answered by the time
                // mouseClick() returns.
                const auto seen = TestUtil::answerColorDialog(QColor(Qt::red));
                QTest::mouseClick(widget, Qt::LeftButton);
                // Tells a dialog that never appeared from one whose colour was not taken over. A
                // failure returns from this lambda only; userProperty() still goes on to submit.
                QVERIFY(*seen);
            }};
}

// The counterpart of pickerNamed() for the USER property test. Here too the last return takes
// every unmatched name, giving the rich text editor, so a new widget needs its own branch before
// it.
ValueWidget valueWidget(const QString &name)
{
    if (name == QLatin1String("LineStyleComboBox"))
        return comboWidget<LineStyleComboBox>(&LineStyleComboBox::lineStyle);
    if (name == QLatin1String("BrushStyleComboBox"))
        return comboWidget<BrushStyleComboBox>(&BrushStyleComboBox::brushStyle);
    if (name == QLatin1String("ArrowStyleComboBox"))
        return comboWidget<ArrowStyleComboBox>(&ArrowStyleComboBox::arrowStyle);
    if (name == QLatin1String("BorderStyleComboBox"))
        return comboWidget<BorderStyleComboBox>(&BorderStyleComboBox::borderStyle);
    if (name == QLatin1String("AlignmentComboBox"))
        return comboWidget<AlignmentComboBox>(&AlignmentComboBox::alignment);
    // Not built by comboWidget(), whose cast to int would hide the fraction of a weight.
    if (name == QLatin1String("LineWeightComboBox"))
        return {[](QWidget *parent) { return new LineWeightComboBox(parent); },
                shownBy<LineWeightComboBox>(
                    [](const LineWeightComboBox &combo) { return number(combo.lineWeight()); }),
                [](QWidget *widget) { QTest::keyClick(widget, Qt::Key_Down); }};
    if (name == QLatin1String("ColorComboBox"))
        return {
            [](QWidget *parent) { return new ColorComboBox(parent); },
            shownBy<ColorComboBox>([](const ColorComboBox &combo) { return combo.color().name(); }),
            [](QWidget *widget) { QTest::keyClick(widget, Qt::Key_Down); }};
    if (name == QLatin1String("ColorButton"))
        return dialogButton<ColorButton>();
    if (name == QLatin1String("FontColorButton"))
        return dialogButton<FontColorButton>();
    if (name == QLatin1String("ColorPushButton"))
        return {[](QWidget *parent) { return new ColorPushButton(parent); },
                shownBy<ColorPushButton>(
                    [](const ColorPushButton &button) { return button.color().name(); }),
                [](QWidget *widget) {
                    // Arranged before the menu opens. The item named here decides the colour the
                    // table expects in the model: "Dark Green" is written as #008000.
                    TestUtil::whenMenuShownClick(QStringLiteral("Dark Green"));
                    QTest::mouseClick(widget, Qt::LeftButton);
                }};
    if (name == QLatin1String("ColorToolButton"))
        return {[](QWidget *parent) { return new ColorToolButton(parent); },
                shownBy<ColorToolButton>(
                    [](const ColorToolButton &button) { return button.color().name(); }),
                [](QWidget *widget) {
                    // The click on the item is arranged first, since showMenu() is the last step
                    // and nothing after it makes the choice. "Yellow" must match the #ffff00 of
                    // the table row.
                    TestUtil::whenMenuShownClick(QStringLiteral("Yellow"));
                    static_cast<ColorToolButton *>(widget)->showMenu();
                }};
    // The rich text editor: typed into at the end of its text.
    return {[](QWidget *parent) { return new RichTextEditWidget(parent); },
            shownBy<RichTextEditWidget>(
                [](const RichTextEditWidget &editor) { return editor.getPlainText(); }),
            [](QWidget *widget) {
                // The keys have to go to the text edit inside the widget, which findChild() looks
                // for at any depth.
                auto *edit = widget->findChild<QTextEdit *>();
                QVERIFY(edit);
                // Ctrl+End puts the cursor after the last character whatever its place before.
                // Typed at the start, " world" would not turn "Hello" into "Hello world".
                QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(edit, QStringLiteral(" world"));
            }};
}

// A model value as text: its type and value; HTML as the text it holds.
QString valueText(const QVariant &value)
{
    // Every string is taken as HTML. The markup an editor writes holds more than the text typed,
    // so only the plain text is compared: a document with the paragraph "Hello world" gives "html
    // Hello world".
    if (value.userType() == QMetaType::QString) {
        QTextDocument document;
        document.setHtml(value.toString());
        return QStringLiteral("html ") + document.toPlainText();
    }
    // name() gives #rrggbb without the alpha channel, so two colours that differ only in opacity
    // read the same.
    if (value.userType() == QMetaType::QColor)
        return QStringLiteral("QColor ") + value.value<QColor>().name();
    // The type name is part of the text, so a property that hands back the right number as another
    // type fails: an int 3 gives "int 3", a double 4.0 gives "double 4".
    return QLatin1String(value.typeName()) + QLatin1Char(' ') + value.toString();
}

} // namespace

// Both tests run from tables that name the widget by a string; pickerNamed() and valueWidget()
// turn it into functions when the row runs. The tables therefore need only types QtTest already
// knows, and the functions need no metatype.
class TestValueWidgets : public QObject
{
    Q_OBJECT

private slots:
    void setters_data();
    void setters();
    void userProperty_data();
    void userProperty();
};

// The picker, the item to start from, the user data of an item a host appended (-1: none), the
// value to set, then the item current afterwards and the number of change signals reaching it.
void TestValueWidgets::setters_data()
{
    // Each row must supply its values in the order of these columns and with exactly these types,
    // as QTestData checks the type. That is why the enumerators are cast to double and the weights
    // are written 3.0 and not 3.
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("extraData");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("changes");

    // Fills the first column and returns the row by reference, so the caller streams the other
    // five into it. The tag joins both names, as in "LineStyleComboBox: dash dot", which keeps
    // tags apart when pickers share a row name such as "already current".
    const auto row = [](const char *picker, const char *name) -> QTestData & {
        return QTest::addRow("%s: %s", picker, name) << QString::fromLatin1(picker);
    };

    const char *const line = "LineStyleComboBox";
    row(line, "dash dot") << 0 << -1 << double(Qt::DashDotLine) << 4 << 1;
    row(line, "back to none") << 3 << -1 << double(Qt::NoPen) << 0 << 1;
    row(line, "already current") << 2 << -1 << double(Qt::DashLine) << 2 << 0;
    // A value without an item must leave the combo as it was: the index stays at 1 and no signal
    // is sent.
    row(line, "custom dash: no item") << 1 << -1 << double(Qt::CustomDashLine) << 1 << 0;
    // The picker's own items take indexes 0 to 5, so the appended one, holding 2 like
    // Qt::DashLine, lands at 6. Both match; the single signal means index 2 is never current on
    // the way.
    row(line, "two matches: last wins once") << 0 << 2 << double(Qt::DashLine) << 6 << 1;

    const char *const weight = "LineWeightComboBox";
    // The weights here sit one above their index: 3.0 is found at 2 and 6.0 at 5.
    row(weight, "3 pt") << 0 << -1 << 3.0 << 2 << 1;
    row(weight, "6 pt") << 0 << -1 << 6.0 << 5 << 1;
    row(weight, "2.5: no item") << 1 << -1 << 2.5 << 1 << 0;
    row(weight, "0: no item") << 4 << -1 << 0.0 << 4 << 0;
    // The weight 4 is at index 3 already, and the appended item with the same data is at 6.
    row(weight, "two matches: last wins once") << 0 << 4 << 4.0 << 6 << 1;

    const char *const brush = "BrushStyleComboBox";
    row(brush, "backward diagonal") << 0 << -1 << double(Qt::BDiagPattern) << 12 << 1;
    row(brush, "no brush") << 5 << -1 << double(Qt::NoBrush) << 0 << 1;
    row(brush, "already current") << 1 << -1 << double(Qt::SolidPattern) << 1 << 0;
    // Qt::LinearGradientPattern is 15, one past the last of the picker's own indexes, 0 to 14. It
    // must match neither an item nor a position.
    row(brush, "gradient: no item") << 3 << -1 << double(Qt::LinearGradientPattern) << 3 << 0;
    // Qt::HorPattern is 9, the same as the appended item's data, and that item comes after the
    // picker's fifteen own ones, at 15.
    row(brush, "two matches: last wins once") << 0 << 9 << double(Qt::HorPattern) << 15 << 1;

    const char *const arrow = "ArrowStyleComboBox";
    row(arrow, "filled") << 0 << -1 << double(FilledArrow) << 3 << 1;
    row(arrow, "hollow") << 3 << -1 << double(HollowArrow) << 2 << 1;
    row(arrow, "no arrow") << 1 << -1 << double(NoArrow) << 0 << 1;
    row(arrow, "already current") << 1 << -1 << double(LineArrow) << 1 << 0;
    // A number outside the listed arrows, passed through the enum type; it must be ignored like
    // any value without an item.
    row(arrow, "7: no item") << 2 << -1 << 7.0 << 2 << 0;
    row(arrow, "two matches: last wins once") << 0 << 1 << double(LineArrow) << 4 << 1;

    const char *const border = "BorderStyleComboBox";
    row(border, "all borders") << 5 << -1 << double(AllBorders) << 6 << 1;
    row(border, "top") << 5 << -1 << double(TopBorder) << 1 << 1;
    // A combination of borders has to equal an item's data as a whole. Sharing one bit with the
    // "top" item is not enough to select it.
    row(border, "left and top: no item") << 2 << -1 << double(LeftBorder | TopBorder) << 2 << 0;
    // The one expected signal shows that the setter goes from 0 straight to 5, without making the
    // separator current for a moment.
    row(border, "no border, not via the separator") << 0 << -1 << double(NoBorder) << 5 << 1;
    row(border, "already current") << 6 << -1 << double(AllBorders) << 6 << 0;
    row(border, "16: no item") << 3 << -1 << 16.0 << 3 << 0;

    // The first index that accepts the value wins; the getter gives the item's own value.
    const char *const alignment = "AlignmentComboBox";
    // Qt::AlignRight is 2 and Qt::AlignVCenter 128, so 130 is set. The item's own data may differ
    // from that, which is why setters() compares the getter with the item and not with the value
    // set.
    row(alignment, "right and vcenter")
        << 0 << -1 << double(Qt::AlignRight | Qt::AlignVCenter) << 2 << 1;
    row(alignment, "right") << 1 << -1 << double(Qt::AlignRight) << 2 << 1;
    // Qt::AlignCenter is 4 + 128 = 132, the horizontal and the vertical centre together.
    row(alignment, "center") << 0 << -1 << double(Qt::AlignCenter) << 1 << 1;
    row(alignment, "left and vcenter")
        << 2 << -1 << double(Qt::AlignLeft | Qt::AlignVCenter) << 0 << 1;
    // Only the 4 of the 132: the vertical part may be left out for right, as above, but not for
    // the centre.
    row(alignment, "hcenter alone: no item") << 2 << -1 << double(Qt::AlignHCenter) << 2 << 0;
    row(alignment, "justify: no item") << 1 << -1 << double(Qt::AlignJustify) << 1 << 0;
    row(alignment, "already current") << 0 << -1 << double(Qt::AlignLeft) << 0 << 0;
}

// Selects by value through the picker's own setter, and hands that call to setterSelects() as a
// callback along with the start, the extra item and what to expect.
void TestValueWidgets::setters()
{
    QFETCH(QString, picker);
    QFETCH(int, start);
    QFETCH(int, extraData);
    QFETCH(double, value);
    QFETCH(int, expectedIndex);
    QFETCH(int, changes);

    const Picker kind = pickerNamed(picker);
    const std::unique_ptr<QComboBox> combo = kind.make();
    // A false result ends the row here, because a check that fails inside a helper returns only
    // from the helper. The getter is compared only once the expected item is current.
    if (!TestUtil::setterSelects(
            *combo, start, extraData, [&]() { kind.set(*combo, value); }, expectedIndex, changes))
        return;
    // Through the base class: the item's own user data.
    QCOMPARE(kind.get(*combo), combo->QComboBox::itemData(expectedIndex).toDouble());
}

// The widget, its USER property ("type name") and change signal, the value the model holds, the
// widget's value once mapped (through its own getter), and what the model holds after a user
// changed the widget (valueText()).
void TestValueWidgets::userProperty_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    // Signatures are in Qt's normalized form, with types only and no spaces, since they are
    // compared as text with methodSignature().
    QTest::addColumn<QString>("notify");
    // A QVariant column, so that each row can store the type its widget's model would hold; the
    // rows wrap the value themselves to match it.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");

    // For a property without a notify signal: notifySignal() then gives an invalid method, whose
    // signature is empty.
    const QString none;
    const auto row = [](const char *widget) -> QTestData & {
        return QTest::newRow(widget) << QString::fromLatin1(widget);
    };
    // The pickers exchange the integers their items keep; Down picks the next item.
    row("LineStyleComboBox") << "int lineStyle"
                             << "lineStyleChanged(int)" << QVariant(int(Qt::DashLine)) << "2"
                             << "int 3";
    // The model starts with the int 3, which is converted on its way into the double property.
    // After Down it holds "double 4": the submit writes the property's type, not the type stored
    // before.
    row("LineWeightComboBox") << "double lineWeight"
                              << "lineWeightChanged(double)" << QVariant(3) << "3"
                              << "double 4";
    row("BrushStyleComboBox") << "int brushStyle"
                              << "brushStyleChanged(int)" << QVariant(int(Qt::BDiagPattern)) << "12"
                              << "int 13";
    row("ArrowStyleComboBox") << "int arrowStyle"
                              << "arrowStyleChanged(int)" << QVariant(int(LineArrow)) << "1"
                              << "int 2";
    // The items keep flag values, so the next one after 4 is 8 and not 5.
    row("BorderStyleComboBox") << "int borderStyle"
                               << "borderStyleChanged(int)" << QVariant(int(BottomBorder)) << "4"
                               << "int 8";
    // Left with the vertical centre is "Left", whose own value is 1.
    row("AlignmentComboBox") << "int alignment"
                             << "alignmentChanged(int)"
                             << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) << "1"
                             << "int 132";
    // Down goes by the order of the list, where #ff00ff follows dark cyan.
    row("ColorComboBox") << "QColor color"
                         << "colorChanged(QColor)" << QVariant(QColor(Qt::darkCyan)) << "#008080"
                         << "QColor #ff00ff";
    // The model starts blue because dialogButton() answers with red; starting from red, the row
    // could not show that a change arrived.
    row("ColorButton") << "QColor color"
                       << "colorChanged(QColor)" << QVariant(QColor(Qt::blue)) << "#0000ff"
                       << "QColor #ff0000";
    row("FontColorButton") << "QColor color"
                           << "colorChanged(QColor)" << QVariant(QColor(Qt::blue)) << "#0000ff"
                           << "QColor #ff0000";
    row("ColorPushButton") << "QColor color"
                           << "colorChanged(QColor)" << QVariant(QColor(Qt::blue)) << "#0000ff"
                           << "QColor #008000";
    row("ColorToolButton") << "QColor color"
                           << "colorChanged(QColor)" << QVariant(QColor(Qt::blue)) << "#0000ff"
                           << "QColor #ffff00";
    row("RichTextEditWidget") << "QString htmlText" << none
                              << QVariant(QStringLiteral("<p>Hello</p>")) << "Hello"
                              << "html Hello world";
}

// The model's value reaches the widget, and the user's change reaches the model, through
// QDataWidgetMapper with its own delegate and with a QStyledItemDelegate.
void TestValueWidgets::userProperty()
{
    QFETCH(QString, widget);
    QFETCH(QString, property);
    QFETCH(QString, notify);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, written);

    const ValueWidget kind = valueWidget(widget);
    // Everything is built anew for each delegate, so the second pass starts from the stored value
    // and not from what the first one wrote.
    for (const bool styled : {false, true}) {
        // Declared before the model and the mapper, so it is destroyed after them: the mapper
        // never outlives the editor it is mapped to.
        QWidget window;
        QWidget *editor = kind.make(&window);
        const QMetaProperty user = editor->metaObject()->userProperty();
        // The type is compared along with the name, since it decides what the delegates write into
        // the model.
        QCOMPARE(QLatin1String(user.typeName()) + QLatin1Char(' ') + QLatin1String(user.name()),
                 property);
        QCOMPARE(QString::fromLatin1(user.notifySignal().methodSignature()), notify);

        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), stored);
        QDataWidgetMapper mapper;
        // The mapper does not take ownership of a delegate set on it, so the delegate gets it as
        // parent.
        if (styled)
            mapper.setItemDelegate(new QStyledItemDelegate(&mapper));
        mapper.setModel(&model);
        // Nothing is written until submit() is called. Focus moving to a dialog or a menu during
        // the change cannot commit a value early.
        mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        // No property is named, which leaves the choice to the delegate: it uses the USER
        // property.
        mapper.addMapping(editor, 0);
        // Makes row 0 current and so fills the editor; it has to come after the model and the
        // mapping are set.
        mapper.toFirst();
        window.show();
        // The key presses and clicks below need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Checked before the change, so a wrong result afterwards can be told from a value that
        // never reached the widget.
        QCOMPARE(kind.shown(editor), shown);

        kind.change(editor);
        QVERIFY(mapper.submit());
        // setData() wrote the edit role and this reads the display role; QStandardItem keeps one
        // value for both.
        QCOMPARE(valueText(model.data(model.index(0, 0))), written);
    }
}

QTEST_MAIN(TestValueWidgets)
#include "tst_valuewidgets.moc"
