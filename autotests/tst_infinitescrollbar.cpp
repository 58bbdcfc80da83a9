// InfiniteScrollBar: its numbers after a sequence of calls, one table row per sequence, and the
// same numbers as a screen reader reads and sets them.

#include <controls/general/infinitescrollbar.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtTest>

#include <limits>

using KIV::Common::Widgets::Controls::InfiniteScrollBar;

namespace {

// Runs "max 100, value 25, drag 3333, min 20, slider 1234, scroll" on the bar. "drag" moves the
// slider as a user does and calls takeSliderPosition(); "slider" moves it without telling the bar.
void run(InfiniteScrollBar &bar, const QString &script)
{
    // A script is read left to right and each step is applied to the same bar, so the order of
    // steps matters as it does for a host.
    const double inf = std::numeric_limits<double>::infinity();
    // An empty script yields no steps, which is how the "new" rows look at an untouched bar.
    const QStringList steps = script.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const QString op = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        const double number = arg == QStringLiteral("nan")    ? std::nan("")
                              : arg == QStringLiteral("inf")  ? inf
                              : arg == QStringLiteral("-inf") ? -inf
                                                              : arg.toDouble();
        if (op == QStringLiteral("max"))
            bar.setMaximumF(number);
        else if (op == QStringLiteral("min"))
            bar.setMinimumF(number);
        else if (op == QStringLiteral("value"))
            bar.setValueF(number);
        else if (op == QStringLiteral("slider"))
            bar.QAbstractSlider::setSliderPosition(arg.toInt());
        else if (op == QStringLiteral("drag")) {
            // The qualified call goes straight to the integer slider of the base class. "drag"
            // differs from "slider" by the call after it, which makes the bar take its value from
            // the new position.
            bar.QAbstractSlider::setSliderPosition(arg.toInt());
            bar.takeSliderPosition();
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// "minimum|maximum|value|slider position|slider range"
QString state(const InfiniteScrollBar &bar)
{
    // QString::number() prints six significant digits, so rounding noise in the doubles stays out
    // of the comparison and 1e308 reads "1e+308". The expected columns have to be written in that
    // form.
    return QStringList{QString::number(bar.minimumF()), QString::number(bar.maximumF()),
                       QString::number(bar.valueF()), QString::number(bar.sliderPosition()),
                       QString::number(bar.QAbstractSlider::minimum()) + QStringLiteral("..") +
                           QString::number(bar.QAbstractSlider::maximum())}
        .join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the ending, which then runs once per row.
class TestInfiniteScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void draggingByMouse();
    void keyboardSteps_data();
    void keyboardSteps();
    void spokenValue_data();
    void spokenValue();
    void valueSetByScreenReader_data();
    void valueSetByScreenReader();
};

void TestInfiniteScrollBar::numbers_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // The values are streamed in the order of the columns above: script first, then the expected
    // state() text.
    auto row = [](const char *name, const char *script, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(script) << QString::fromLatin1(expected);
    };
    // A new bar applies nothing: QScrollBar's own range stays.
    row("new", "", "0|0|0|0|0..99");
    // 5 is clamped into 0 to 0, which is the value already held, so even the slider range stays as
    // it was.
    row("value on empty range", "value 5", "0|0|0|0|0..99");
    row("maximum then value", "max 100, value 25", "0|100|25|2500|0..10000");
    // 50 is below the maximum of 100 and is ignored: the range can be widened by setMaximumF() but
    // not narrowed.
    row("maximum only grows", "max 100, value 25, max 50", "0|100|25|2500|0..10000");
    // The slider is put at 7 by hand to show whether anything is recomputed; a recomputation would
    // bring it back to 0.
    row("equal maximum changes nothing", "max 100, slider 7, max 100", "0|100|0|7|0..10000");
    // 50 of 100 puts the slider at 5000. Once the maximum is 200 the value is still 50, now a
    // quarter of the range, so the slider has to drop to 2500.
    row("growing maximum moves slider", "max 100, value 50, max 200", "0|200|50|2500|0..10000");
    row("value above maximum", "max 100, value 250", "0|100|100|10000|0..10000");
    row("value below minimum", "max 100, min 10, value -5", "10|100|10|0|0..10000");
    // Setting the value it already has must not touch the slider: 1234 stays, where a
    // recomputation would give 2500.
    row("same value leaves slider", "max 100, value 25, slider 1234, value 25",
        "0|100|25|1234|0..10000");
    row("clamped to same value leaves slider", "max 100, value 100, slider 1, value 300",
        "0|100|100|1|0..10000");
    // 1 of 3 is 3333.33 of 10000, and the fraction is cut off.
    row("position truncates", "max 3, value 1", "0|3|1|3333|0..10000");
    row("negative range truncates toward zero", "min -3, max 0, value -2", "-3|0|-2|3333|0..10000");
    row("fraction", "max 1, value 0.25", "0|1|0.25|2500|0..10000");
    // The minimum stops at the maximum, so 20 becomes 10. The range is then empty and the slider
    // stands at 0.
    row("minimum above maximum", "max 10, min 20", "10|10|10|0|0..10000");
    // The minimum of 5 first lifts the value from 0 to 5. With -10 as the minimum, 5 lies 15 into
    // a range of 20, hence 7500.
    row("minimum moves down", "max 10, min 5, min -10", "-10|10|5|7500|0..10000");
    row("equal minimum changes nothing", "max 10, min 5, slider 9, min 5", "5|10|5|9|0..10000");
    row("minimum raises value", "max 10, value 2, min 4", "4|10|4|0|0..10000");
    // The maximum starts at 0, and -5 is below it, so it is ignored. The value 0 is then the upper
    // end of -10 to 0.
    row("maximum not below minimum", "min -10, max -5", "-10|0|0|10000|0..10000");
    // 3333 stands for 3.333, which becomes the whole number 3, and the slider is moved on to 3000
    // to match it.
    row("drag rounds down", "max 10, drag 3333", "0|10|3|3000|0..10000");
    row("drag rounds up", "max 10, drag 3500", "0|10|4|4000|0..10000");
    row("drag to end", "max 10, drag 10000", "0|10|10|10000|0..10000");
    row("drag to start", "max 10, value 5, drag 0", "0|10|0|0|0..10000");
    row("drag with minimum", "min -10, max 10, drag 2500", "-10|10|-5|2500|0..10000");
    // 0.5 rounds to 1, which is beyond the maximum, so the value is clamped back to 0.5 and the
    // slider keeps its end position.
    row("drag to rounded fraction", "max 0.5, drag 10000", "0|0.5|0.5|10000|0..10000");
    // 9000 stands for 0.36, which rounds to 0, so both value and slider go to the start.
    row("drag to fraction rounded to current", "max 0.4, value 0.4, drag 9000",
        "0|0.4|0|0|0..10000");
    row("not-a-number ignored", "max 10, value 5, value nan, max nan, min nan",
        "0|10|5|5000|0..10000");
    row("infinity ignored", "max 10, value 5, max inf, min -inf, value inf",
        "0|10|5|5000|0..10000");
    // The width of this range, 2e308, is more than a double can hold and becomes infinity. The
    // value is still kept exactly, while the slider stays at 0.
    row("huge range", "min -1e308, max 1e308, value 1e308", "-1e+308|1e+308|1e+308|0|0..10000");
}

void TestInfiniteScrollBar::numbers()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    InfiniteScrollBar bar;
    run(bar, script);
    QCOMPARE(state(bar), expected);
}

void TestInfiniteScrollBar::draggingByMouse()
{
    // A host wires the bar as the class expects and reads valueF() after a drag.
    InfiniteScrollBar bar;
    bar.setOrientation(Qt::Horizontal);
    bar.resize(300, 20);
    bar.setMaximumF(50);
    // -1 lies outside 0 to 50, so a signal that doesn't arrive can't pass for a value that was
    // read.
    double seen = -1;
    QObject::connect(&bar, &QScrollBar::sliderMoved, &bar, [&bar, &seen]() {
        bar.takeSliderPosition();
        seen = bar.valueF();
    });
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // QAbstractSlider emits sliderMoved() only while the slider is held down, so the move has to
    // come between these two calls.
    bar.setSliderDown(true);
    bar.QAbstractSlider::setSliderPosition(6000);
    bar.setSliderDown(false);
    // 6000 of 10000 over a range of 50 is 30, already a whole number, so the slider isn't moved
    // on.
    QCOMPARE(seen, 30.0);
    QCOMPARE(bar.valueF(), 30.0);
    QCOMPARE(bar.sliderPosition(), 6000);
}

void TestInfiniteScrollBar::keyboardSteps_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");

    // Over -2.5 to 7.5, from 1.25 (the slider at 3750): the arrow keys step by singleStep() 1
    // and Page Up and Down by pageStep() 3 of the bar's own units; Home and End go to its ends.
    const Qt::Orientation across = Qt::Horizontal;
    const Qt::Orientation upright = Qt::Vertical;
    // Qt's scroll bars invert their controls: on a horizontal one Left steps up, Right down.
    QTest::newRow("Left") << across << 1.25 << int(Qt::Key_Left) << 2.25 << 4750;
    QTest::newRow("Right") << across << 1.25 << int(Qt::Key_Right) << 0.25 << 2750;
    QTest::newRow("Down") << upright << 1.25 << int(Qt::Key_Down) << 2.25 << 4750;
    QTest::newRow("Up") << upright << 1.25 << int(Qt::Key_Up) << 0.25 << 2750;
    QTest::newRow("Page Down") << across << 1.25 << int(Qt::Key_PageDown) << 4.25 << 6750;
    QTest::newRow("Page Up") << across << 1.25 << int(Qt::Key_PageUp) << -1.75 << 750;
    QTest::newRow("Home") << across << 1.25 << int(Qt::Key_Home) << -2.5 << 0;
    QTest::newRow("End") << upright << 1.25 << int(Qt::Key_End) << 7.5 << 10000;
    // A step beyond an end stops there.
    QTest::newRow("Left, near the end") << across << 7.0 << int(Qt::Key_Left) << 7.5 << 10000;
    QTest::newRow("Page Up, near the start") << across << -1.0 << int(Qt::Key_PageUp) << -2.5 << 0;
    QTest::newRow("Down, at the end") << upright << 7.5 << int(Qt::Key_Down) << 7.5 << 10000;
    QTest::newRow("Home, at the start") << across << -2.5 << int(Qt::Key_Home) << -2.5 << 0;
}

// A key moves the value by the bar's step in the units it shows, the slider with it, and tells
// the host once, as a drag does.
void TestInfiniteScrollBar::keyboardSteps()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, from);
    QFETCH(int, key);
    QFETCH(double, value);
    QFETCH(int, position);

    InfiniteScrollBar bar;
    bar.setOrientation(orientation);
    bar.resize(orientation == Qt::Horizontal ? QSize(300, 20) : QSize(20, 300));
    // The range comes before the value, because a value is clamped to the range in force when it
    // is set: on a new bar 1.25 would end as 0.
    bar.setMinimumF(-2.5);
    bar.setMaximumF(7.5);
    bar.setValueF(from);
    bar.setPageStep(3);
    // A QScrollBar has no focus policy of its own by default.
    bar.setFocusPolicy(Qt::StrongFocus);
    bar.show();
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    bar.setFocus();
    const int before = bar.sliderPosition();
    // The spy starts after the set-up, so it counts what the key causes and nothing else.
    QSignalSpy changed(&bar, &QAbstractSlider::valueChanged);

    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.valueF(), value);
    QCOMPARE(bar.sliderPosition(), position);
    QCOMPARE(bar.QAbstractSlider::value(), position);
    // A key pressed at the end it leads to moves nothing and must stay silent.
    QCOMPARE(changed.count(), position == before ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(changed.at(0).at(0).toInt(), position);
    // Spoken in the same units.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), value);
}

void TestInfiniteScrollBar::spokenValue_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("spoken"); // "value|minimum|maximum|step|value text"

    // The numbers the bar stands for, never the slider's 0 to 10000.
    QTest::newRow("new") << QString() << QStringLiteral("0|0|0|0|0");
    QTest::newRow("shown range") << QStringLiteral("min -2.5, max 7.5, value 1.25")
                                 << QStringLiteral("1.25|-2.5|7.5|1|1.25");
    QTest::newRow("dragged") << QStringLiteral("max 100, drag 3333")
                             << QStringLiteral("33|0|100|1|33");
    // The value read out comes from the bar and not from the slider, which at 9000 would give 90.
    QTest::newRow("slider moved without telling the bar")
        << QStringLiteral("max 100, value 25, slider 9000") << QStringLiteral("25|0|100|1|25");
    QTest::newRow("huge range") << QStringLiteral("min -1e308, max 1e308, value 1e308")
                                << QStringLiteral("1e+308|-1e+308|1e+308|1|1e+308");
}

void TestInfiniteScrollBar::spokenValue()
{
    QFETCH(QString, script);
    QFETCH(QString, spoken);
    InfiniteScrollBar bar;
    bar.setOrientation(Qt::Horizontal);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    run(bar, script);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
    QCOMPARE(iface->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QStringList numbers;
    for (const QVariant &number : {value->currentValue(), value->minimumValue(),
                                   value->maximumValue(), value->minimumStepSize()}) {
        QCOMPARE(number.userType(), int(QMetaType::Double));
        numbers << QString::number(number.toDouble());
    }
    QCOMPARE(numbers.join(QLatin1Char('|')) + QLatin1Char('|') + iface->text(QAccessible::Value),
             spoken);
}

void TestInfiniteScrollBar::valueSetByScreenReader_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected"); // as state() gives it

    QTest::newRow("within the range")
        << QVariant(3.75) << QStringLiteral("-2.5|7.5|3.75|6250|0..10000");
    QTest::newRow("as text") << QVariant(QStringLiteral("-2.5"))
                             << QStringLiteral("-2.5|7.5|-2.5|0|0..10000");
    QTest::newRow("clamped") << QVariant(100) << QStringLiteral("-2.5|7.5|7.5|10000|0..10000");
    // Text that is no number must not count as 0: that would move the value to 0 and the slider to
    // 2500.
    QTest::newRow("no number: unchanged")
        << QVariant(QStringLiteral("much")) << QStringLiteral("-2.5|7.5|1.25|3750|0..10000");
}

void TestInfiniteScrollBar::valueSetByScreenReader()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    InfiniteScrollBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    run(bar, QStringLiteral("min -2.5, max 7.5, value 1.25"));
    QAccessibleValueInterface *values =
        QAccessible::queryAccessibleInterface(&bar)->valueInterface();
    values->setCurrentValue(value);
    QCOMPARE(state(bar), expected);
    QCOMPARE(values->currentValue().toDouble(), bar.valueF());
}

QTEST_MAIN(TestInfiniteScrollBar)
#include "tst_infinitescrollbar.moc"
