// Moving colours into and out of the five colour controls as a user does: dropping colour data
// or colour text, pasting from the clipboard, dragging the colour out with the mouse, copying it.
// A colour taken in acts as a pick from the control's own menu, list or dialog, with the same
// change signals, once; anything else is refused and changes nothing.

#include "colortesting.h"
#include "menutesting.h"
#include "testutil.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QStyleOptionToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// These names pick the branch in Subject's constructor and label the rows of the data tables. The
// constructor's last branch is a plain else, so a name that matches none of the first four builds
// a ColorComboBox, while isCombo() stays false for it. A new control therefore needs a branch of
// its own there.
const QStringList ControlNames = {QStringLiteral("ColorButton"), QStringLiteral("FontColorButton"),
                                  QStringLiteral("ColorPushButton"),
                                  QStringLiteral("ColorToolButton"),
                                  QStringLiteral("ColorComboBox")};

// The colours the combo is expected to offer. transferTable() uses them to decide which rows the
// combo must refuse, so the list has to agree with the entries of ColorComboBox.
const QList<QColor> PaletteColors = {
    Qt::black,  Qt::white,      Qt::red,  Qt::darkRed,  Qt::green,    Qt::darkGreen,
    Qt::blue,   Qt::darkBlue,   Qt::cyan, Qt::darkCyan, Qt::magenta,  Qt::darkMagenta,
    Qt::yellow, Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray};

// Compares the 8-bit channels with alpha, not with QColor's ==, which also tells colour models
// apart. Alpha counts: QColor(255, 0, 0, 128) is not in the palette although opaque red is.
bool inPalette(const QColor &color)
{
    for (const QColor &entry : PaletteColors)
        if (entry.rgba() == color.rgba())
            return true;
    return false;
}

// Gives a colour as "#aarrggbb" so that comparisons ignore whether it is held as RGB or HSV and
// failures are readable: QColor(255, 0, 0, 128) becomes "#80ff0000". An invalid colour gets its
// own word because its name() would look like that of black.
QString described(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

// One control in a shown window, with a spy on the signal by which it reports the user's pick.
class Subject
{
public:
    explicit Subject(const QString &name)
        : name(name)
    {
        auto *layout = new QHBoxLayout(&window);
        if (name == QLatin1String("ColorButton")) {
            auto *button = new ColorButton(&window);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            signal = QMetaMethod::fromSignal(&ColorButton::colorPicked);
        } else if (name == QLatin1String("FontColorButton")) {
            auto *button = new FontColorButton(&window);
            label = new FontLabel(&window);
            button->setLabel(*label);
            layout->addWidget(label);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            signal = QMetaMethod::fromSignal(&ColorButton::colorPicked);
        } else if (name == QLatin1String("ColorPushButton")) {
            auto *button = new ColorPushButton(&window);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            signal = QMetaMethod::fromSignal(&ColorPushButton::colorPicked);
        } else if (name == QLatin1String("ColorToolButton")) {
            auto *button = new ColorToolButton(&window);
            control = button;
            color = [button] { return button->color(); };
            set = [button](const QColor &c) { button->setColor(c); };
            signal = QMetaMethod::fromSignal(&ColorToolButton::colorPicked);
        } else {
            auto *combo = new ColorComboBox(&window);
            control = combo;
            color = [combo] { return combo->color(); };
            set = [combo](const QColor &c) { combo->setColor(c); };
            signal = QMetaMethod::fromSignal(&ColorComboBox::colorPicked);
        }
        layout->addWidget(control);
        window.show();
    }

    bool isCombo() const { return name == QLatin1String("ColorComboBox"); }

    // Starts counting change signals afresh.
    void watch()
    {
        // Replaces the earlier spies, so counting begins at zero. Call it after set(), or the
        // signals of the set-up would be counted with those of the action under test.
        changes = std::make_unique<QSignalSpy>(control, signal);
        // Stays null for the other controls, and changeCount() then leaves this check out.
        indexChanges =
            isCombo()
                ? std::make_unique<QSignalSpy>(qobject_cast<QComboBox *>(control),
                                               qOverload<int>(&QComboBox::currentIndexChanged))
                : nullptr;
        labelChanges =
            label ? std::make_unique<QSignalSpy>(label, &FontLabel::textChanged) : nullptr;
    }

    // The change signals since watch(), checked to agree with one another; -1 when they do not.
    int changeCount() const
    {
        // Needs an earlier watch(), which creates the spies. For the combo, activated and
        // currentIndexChanged must come equally often: one activated with no index change gives
        // -1, which is why drop() and paste() read the spies directly when the current entry is
        // picked again.
        const int count = changes->count();
        if (indexChanges && indexChanges->count() != count)
            return -1;
        // A font label's text has to change exactly as often as the button reports a colour.
        if (labelChanges && labelChanges->count() != count)
            return -1;
        // The tool button reports the colour it took.
        if (name == QLatin1String("ColorToolButton"))
            for (const QList<QVariant> &arguments : std::as_const(*changes))
                if (arguments.constFirst().value<QColor>() != color())
                    return -1;
        return count;
    }

    // Must be one of ControlNames; isCombo() and changeCount() compare against it after
    // construction too.
    QString name;
    // Owns the control, the label and the layout. It is declared ahead of the spies, so they are
    // destroyed before the widgets they listen to.
    QWidget window;
    // The control under test, held as a plain QWidget and owned by the window.
    QWidget *control = nullptr;
    // Set for FontColorButton only; null for the other controls.
    FontLabel *label = nullptr;
    // Reads the control's colour. A function object is needed because QWidget, the type the
    // control is held by, has no getColor() or setColor().
    std::function<QColor()> color;
    std::function<void(const QColor &)> set;
    // Held as a QMetaMethod so that watch() can spy on signals of different classes with one call.
    QMetaMethod signal;
    // Null until watch() is called, as are the two spies below.
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> indexChanges;
    std::unique_ptr<QSignalSpy> labelChanges;
};

// Builds mime data with only the formats asked for: an invalid colour leaves out the colour data,
// and a null text leaves out the text. The test is isNull() and not isEmpty(), so a text that is
// empty but not null is still set. The caller owns the result.
std::unique_ptr<QMimeData> mimeData(const QColor &colorData, const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    if (colorData.isValid())
        data->setColorData(colorData);
    if (!text.isNull())
        data->setText(text);
    return data;
}

// The rectangle of the tool button's arrow part.
QRect arrowRect(QToolButton *button)
{
    // The option is filled by hand because QToolButton's own initStyleOption() is protected.
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    // The style sets aside a separate arrow part only for a button marked as split, so
    // MenuButtonPopup has to be given here for the rectangle to be of use.
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    option.rect = button->rect();
    return button->style()->subControlRect(QStyle::CC_ToolButton, &option,
                                           QStyle::SC_ToolButtonMenu, button);
}

// Closes every menu and dialog that opens while it lives, and remembers what they were. Scoped
// to one test, so that no closer of an earlier test takes a later test's dialog.
class Closer
{
public:
    // The timer also fires inside the nested event loop of a dialog or menu that blocks its
    // caller, so a test that opens one gets control back. Each tick closes at most one window,
    // with a modal one before a menu.
    Closer()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen << (qobject_cast<QColorDialog *>(modal) ? QStringLiteral("dialog")
                                                             : QStringLiteral("other modal"));
                // Closing a dialog rejects it, so the control should keep its colour, and
                // shortClickStillOpens() checks that it does.
                modal->close();
            } else if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                // Only a QMenu is taken here. The combo's list is a popup of another kind, so it
                // is neither closed nor recorded, and the test has to hide it itself.
                seen << QStringLiteral("menu");
                menu->close();
            }
        });
        timer.start();
    }

    // One word for each window closed, in order. Tests compare the whole list, so a second dialog
    // or menu would show up as an extra entry.
    QStringList seen;

private:
    // Declared after the list its handler writes to, so it is destroyed first and no tick can
    // reach a list that is gone.
    QTimer timer;
};

// Where a user presses: the middle of the control; on the tool button its main part or its
// arrow.
QPoint pressPoint(QWidget *control, bool onArrow)
{
    // For the controls that are not tool buttons, onArrow has no effect.
    auto *toolButton = qobject_cast<QToolButton *>(control);
    if (!toolButton)
        return control->rect().center();
    const QRect arrow = arrowRect(toolButton);
    // Takes the arrow to lie on the right, with the main part running from 0 to its left edge: an
    // arrow that begins at x = 30 gives a press at x = 15.
    return onArrow ? arrow.center() : QPoint(arrow.left() / 2, control->height() / 2);
}

} // namespace

class TestColorTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void drop_data();
    void drop();
    void paste_data();
    void paste();
    void dropOnComboActsAsPickInTheList();
    void colorTexts_data();
    void colorTexts();
    void copy_data();
    void copy();
    void textReadsBackToTheSameColor();
    void dragWithTheMouse_data();
    void dragWithTheMouse();
    void shortClickStillOpens_data();
    void shortClickStillOpens();
    void clickFocusesForPaste_data();
    void clickFocusesForPaste();
    void focusIsShown_data();
    void focusIsShown();
    void contextMenu_data();
    void contextMenu();
    void keysWinOverHostShortcuts();
    void disabledControlTakesNothing_data();
    void disabledControlTakesNothing();

private:
    // Not a slot, so QtTest does not take it for a test of its own.
    static void transferTable();
};

void TestColorTransfer::init()
{
    // The pointer and the clipboard outlive a single test. Both are reset so that a row sees only
    // what it puts there itself.
    TestUtil::movePointerAway();
    QGuiApplication::clipboard()->clear();
}

// Every case for every control: what the mime data holds and the colour the control should
// end with, or an invalid colour when it refuses.
void TestColorTransfer::transferTable()
{
    // The column names and types must match the QFETCH lines in drop() and paste().
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colorData");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");

    struct Case
    {
        const char *tag;
        QColor colorData;
        QString text;
        QColor expected;
    };
    // A null string, which mimeData() takes to mean no text format at all.
    const QString none;
    // An invalid expected colour means the data must be refused. Fractions are rounded half up: an
    // alpha of 0.5 is 127.5 and becomes 128, and 25% is 63.75 and becomes 64. In hsl(120, 100%,
    // 25%) the green channel comes to half of 255, again 128, which is Qt::darkGreen. A channel of
    // 300 is clamped to 255.
    const Case cases[] = {
        {"colour data", QColor(10, 20, 30), none, QColor(10, 20, 30)},
        {"colour data of a palette colour in HSV", QColor(Qt::darkCyan).toHsv(), none,
         QColor(Qt::darkCyan)},
        {"colour data before text", QColor(1, 2, 3), QStringLiteral("#ffffff"), QColor(1, 2, 3)},
        {"#rgb", QColor(), QStringLiteral("#369"), QColor(0x33, 0x66, 0x99)},
        {"#rgb of a palette colour", QColor(), QStringLiteral("#f00"), QColor(Qt::red)},
        {"#rrggbb", QColor(), QStringLiteral("#3366cc"), QColor(0x33, 0x66, 0xcc)},
        {"#aarrggbb, alpha first", QColor(), QStringLiteral("#80ff0000"), QColor(255, 0, 0, 128)},
        {"rgb()", QColor(), QStringLiteral("rgb(0, 128, 128)"), QColor(Qt::darkCyan)},
        {"rgba() with a fraction", QColor(), QStringLiteral("rgba(255, 0, 0, 0.5)"),
         QColor(255, 0, 0, 128)},
        {"rgba() with a percentage", QColor(), QStringLiteral("rgba(255, 0, 0, 25%)"),
         QColor(255, 0, 0, 64)},
        {"hsl()", QColor(), QStringLiteral("hsl(120, 100%, 25%)"), QColor(Qt::darkGreen)},
        {"hsla()", QColor(), QStringLiteral("hsla(240, 100%, 50%, 0.5)"), QColor(0, 0, 255, 128)},
        {"name", QColor(), QStringLiteral("teal"), QColor(Qt::darkCyan)},
        {"name outside the palette", QColor(), QStringLiteral("orange"), QColor(255, 165, 0)},
        {"spaces around", QColor(), QStringLiteral("  \t#3366cc \n"), QColor(0x33, 0x66, 0xcc)},
        {"out of range, clamped", QColor(), QStringLiteral("rgb(300, 0, 0)"), QColor(Qt::red)},
        {"garbage", QColor(), QStringLiteral("not a colour"), QColor()},
        {"rgb() with two values", QColor(), QStringLiteral("rgb(1, 2)"), QColor()},
        {"#12345", QColor(), QStringLiteral("#12345"), QColor()},
        {"text after the colour", QColor(), QStringLiteral("rgb(1, 2, 3) x"), QColor()},
        {"empty text", QColor(), QString(QLatin1String("")), QColor()},
        {"empty mime data", QColor(), none, QColor()},
    };
    // Each control gets the 22 cases and one more for its own colour, 115 rows in all.
    for (const QString &control : ControlNames) {
        for (const Case &row : cases) {
            // The combo offers the palette only.
            const bool refusedByCombo = control == QLatin1String("ColorComboBox") &&
                                        row.expected.isValid() && !inPalette(row.expected);
            // For the combo, a readable colour outside the palette becomes a refusal. "#369" is
            // (51, 102, 153), which no entry has, so the combo's row expects an invalid colour
            // while the other controls expect to take it.
            QTest::addRow("%s: %s", qPrintable(control), row.tag)
                << control << row.colorData << row.text
                << (refusedByCombo ? QColor() : row.expected);
        }
        // Relies on drop() and paste() both setting the control to blue first, so that this text
        // names the colour it already has.
        QTest::addRow("%s: its own colour again", qPrintable(control))
            << control << QColor() << QStringLiteral("blue") << QColor(Qt::blue);
    }
}

void TestColorTransfer::drop_data()
{
    transferTable();
}

// Starts from blue, drops the row's data and checks the outcome against the expected colour. The
// combo's own entry, a change and a refusal each have a different signal count to meet.
void TestColorTransfer::drop()
{
    QFETCH(QString, control);
    QFETCH(QColor, colorData);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(Qt::blue);
    subject.watch();

    // Kept in a local because both the drop helper and the forced event below use the bare
    // pointer.
    const auto data = mimeData(colorData, text);
    const ColorTestUtil::DropResult result = ColorTestUtil::dropOnto(subject.control, data.get());

    if (expected.isValid()) {
        QVERIFY(result.entered);
        QVERIFY(result.dropped);
        QCOMPARE(described(subject.color()), described(expected));
        // A pick of the current entry again is a pick too; the combo's index stays.
        const bool sameEntry = subject.isCombo() && expected == QColor(Qt::blue);
        if (sameEntry) {
            // changeCount() would return -1 here, since activated comes once and
            // currentIndexChanged not at all.
            QCOMPARE(subject.changes->count(), 1);
            QCOMPARE(subject.indexChanges->count(), 0);
        } else {
            // This includes the buttons given their own blue again: they too must report once.
            QCOMPARE(subject.changeCount(), 1);
        }
    } else {
        // Refused: the drag shows "not allowed", and a drop delivered anyway is not taken.
        QVERIFY(!result.entered);
        // A drag refused on entering would not normally end in a drop. Sending the event directly
        // checks that the drop handler also refuses by itself and does not lean on the enter
        // check.
        QDropEvent forced(subject.control->rect().center(), Qt::CopyAction, data.get(),
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(subject.control, &forced);
        QVERIFY(!forced.isAccepted());
        // Blue is the colour set at the start, so this shows that the refused data left no trace.
        QCOMPARE(described(subject.color()), described(QColor(Qt::blue)));
        QCOMPARE(subject.changeCount(), 0);
    }
}

void TestColorTransfer::paste_data()
{
    transferTable();
}

// The same table as drop(), run through the clipboard and the platform's Paste key. There is no
// entered or dropped result to look at here, so a refusal shows only in the unchanged colour and a
// count of 0.
void TestColorTransfer::paste()
{
    QFETCH(QString, control);
    QFETCH(QColor, colorData);
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(Qt::blue);
    subject.control->setFocus();
    subject.watch();

    // The clipboard takes ownership of the mime data, hence release(); keeping the unique_ptr as
    // owner would delete it twice.
    QGuiApplication::clipboard()->setMimeData(mimeData(colorData, text).release());
    QTest::keySequence(subject.control, QKeySequence::Paste);

    const QColor now = expected.isValid() ? expected : QColor(Qt::blue);
    QCOMPARE(described(subject.color()), described(now));
    const bool sameEntry = subject.isCombo() && expected == QColor(Qt::blue);
    if (sameEntry)
        QCOMPARE(subject.changes->count(), 1);
    else
        QCOMPARE(subject.changeCount(), expected.isValid() ? 1 : 0);
}

// The combo reports a dropped colour with exactly the signals, in number, that a pick in its
// list by the user sends, the overloads a Qt keeps for older hosts included.
void TestColorTransfer::dropOnComboActsAsPickInTheList()
{
    // Finds the signals by name through the meta-object instead of listing them, so each overload
    // that the Qt in use declares gets its own spy.
    const auto changeSignals = [](QComboBox *combo) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = combo->metaObject();
        // Starts at 0 to include inherited methods, because these signals are declared in
        // QComboBox and not in the derived class.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            if (method.methodType() == QMetaMethod::Signal &&
                (name == "activated" || name == "textActivated" || name == "currentIndexChanged" ||
                 name == "currentTextChanged"))
                spies.push_back(std::make_unique<QSignalSpy>(combo, method));
        }
        return spies;
    };
    // Gives text such as "activated(int)=1", one item for each spy. Both combos share a class and
    // so list their signals in the same order, which lets the two texts be compared directly.
    const auto counts = [](const std::vector<std::unique_ptr<QSignalSpy>> &spies) {
        QStringList text;
        for (const auto &spy : spies)
            text << QString::fromLatin1(spy->signal()) + QLatin1Char('=') +
                        QString::number(spy->count());
        return text.join(QLatin1Char(' '));
    };

    QWidget window;
    auto *picked = new ColorComboBox(&window);
    auto *dropped = new ColorComboBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only this combo needs the focus, as it is driven by the keyboard; the other gets a drop.
    picked->setFocus();
    const auto pickSpies = changeSignals(picked);
    const auto dropSpies = changeSignals(dropped);
    // Without this, finding no signals would leave two empty lists that compare equal, and the
    // test would pass having checked nothing.
    QVERIFY(pickSpies.size() >= 4);

    // The user goes one entry down, from Black to White.
    QTest::keyClick(picked, Qt::Key_Down);
    const auto data = mimeData(QColor(), QStringLiteral("white"));
    QVERIFY(ColorTestUtil::dropOnto(dropped, data.get()).dropped);

    QCOMPARE(picked->currentText(), QStringLiteral("White"));
    QCOMPARE(dropped->currentText(), QStringLiteral("White"));
    // Compares every signal by its signature, so a difference names the overload that was sent too
    // often or too seldom.
    QCOMPARE(counts(dropSpies), counts(pickSpies));
    for (const auto &spy : dropSpies)
        QCOMPARE(spy->count(), 1);
}

// The text is both the row's tag and its input. Channels are rounded half up, so 10% of 255 is
// 25.5 and becomes 26.
void TestColorTransfer::colorTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    const QColor refused;
    const auto row = [](const char *text, const QColor &expected) {
        QTest::newRow(text) << QString::fromUtf8(text) << expected;
    };
    // Function names, units and keywords in any case.
    row("RGB(1, 2, 3)", QColor(1, 2, 3));
    row("Rgba(1, 2, 3, 1)", QColor(1, 2, 3));
    // Comma form: three numbers or three percentages, an optional alpha.
    row("rgb(10%, 50%, 100%)", QColor(26, 128, 255));
    // The comma form does not mix percentages and numbers; the space form further down does.
    row("rgb(10%, 50, 100)", refused);
    row("rgba(1, 2, 3)", QColor(1, 2, 3));
    // A fourth value is an alpha under either function name, just as the line above has rgba()
    // without one.
    row("rgb(1, 2, 3, 0.5)", QColor(1, 2, 3, 128));
    row("rgb( 1 ,2 , 3 )", QColor(1, 2, 3));
    // Space form: any mix, "/ alpha", "none" for a missing component.
    row("rgb(10% 50 100)", QColor(26, 50, 100));
    row("rgb(1 2 3 / 50%)", QColor(1, 2, 3, 128));
    row("rgb(1 2 3/0.5)", QColor(1, 2, 3, 128));
    // A missing alpha counts as 0, so the colour is fully transparent, not opaque.
    row("rgb(1 2 3 / none)", QColor(1, 2, 3, 0));
    row("rgb(none 2 3)", QColor(0, 2, 3));
    // The keyword "none" belongs to the space form only.
    row("rgb(none, 2, 3)", refused);
    // Numbers as CSS writes them, rounded half up and clamped.
    row("rgb(1.5, 2.4, 2.5)", QColor(2, 2, 3));
    // Exponents, a leading point and a plus sign are all read: 1e2 is 100 and .5e1 is 5.
    row("rgb(1e2, .5e1, +3)", QColor(100, 5, 3));
    row("rgb(-10, 0, 0)", QColor(0, 0, 0));
    // An alpha of 2 is clamped to 1, which gives an opaque black; the next row clamps -1 to 0.
    row("rgba(0, 0, 0, 2)", QColor(0, 0, 0));
    row("rgba(0, 0, 0, -1)", QColor(0, 0, 0, 0));
    // Too large for a double, yet still a number above the range, so it is clamped to 255. The
    // next row is the opposite end, too small to be told from 0.
    row("rgb(1e999, 0, 0)", QColor(255, 0, 0));
    row("rgb(1e-999, 0, 0)", QColor(0, 0, 0));
    // Near misses.
    row("rgb(1, 2, 3,)", refused);
    row("rgb(1,,2,3)", refused);
    row("rgb(1 2, 3)", refused);
    row("rgb(1 2 3 4)", refused);
    row("rgb(1, 2, 3, 4, 5)", refused);
    row("rgb (1, 2, 3)", refused);
    row("rgb(1, 2, 3", refused);
    row("rgb(1px, 2, 3)", refused);
    row("rgb(1deg, 2, 3)", refused);
    // A decimal point must have a digit after it.
    row("rgb(1., 2, 3)", refused);
    row("rgb()", refused);
    row("cmyk(1, 2, 3, 4)", refused);
    row("(1, 2, 3)", refused);
    // Hue in degrees or any angle unit, turned into the circle.
    row("hsl(120deg, 100%, 50%)", QColor(0, 255, 0));
    // Half a turn, 200 of 400 grads and pi radians are all 180 degrees, so this row and the next
    // two give cyan.
    row("hsl(0.5turn, 100%, 50%)", QColor(0, 255, 255));
    row("hsl(200grad, 100%, 50%)", QColor(0, 255, 255));
    row("hsl(3.14159265rad, 100%, 50%)", QColor(0, 255, 255));
    // -120 + 360 is 240, blue. In the next row 480 - 360 is 120, green.
    row("hsl(-120, 100%, 50%)", QColor(0, 0, 255));
    row("hsl(480, 100%, 50%)", QColor(0, 255, 0));
    row("hsl(120%, 100%, 50%)", refused);
    // Unlike a channel, a hue is wrapped and not clamped, and an endless value has no place on the
    // circle, so it is refused.
    row("hsl(1e999, 100%, 50%)", refused);
    // Saturation and lightness: percentages, plain numbers in the space form only.
    row("hsl(120, 100, 50)", refused);
    row("hsl(120 100 50)", QColor(0, 255, 0));
    // The saturation is clamped to 100%.
    row("hsl(120, 150%, 50%)", QColor(0, 255, 0));
    row("hsl(0, 0%, 50%)", QColor(128, 128, 128));
    row("hsla(120 100% 50% / 0.25)", QColor(0, 255, 0, 64));
    row("hsl(none 0% 50%)", QColor(128, 128, 128));
    // The spread between channels is (1 - |2 * 0.4 - 1|) * 0.5 = 0.4 around a lightness of 0.4, so
    // they run from 0.2 to 0.6. Hue 210 lies halfway between cyan and blue, which puts green at
    // 0.4: (51, 102, 153).
    row("hsl(210, 50%, 40%)", QColor(51, 102, 153));
    // Qt's names.
    row("#FFF", QColor(255, 255, 255));
    // Eight digits start with the alpha, here 0x12, as in Qt and not as in CSS, where it comes
    // last.
    row("#12345678", QColor(0x34, 0x56, 0x78, 0x12));
    row("TEAL", QColor(0, 128, 128));
    row("transparent", QColor(0, 0, 0, 0));
    row("#ggg", refused);
    row("#", refused);
    row("teal!", refused);
}

// The colour texts read through a drop, beyond the cases every control is tried with: the CSS
// forms, how their numbers round and clamp, and the near misses that are refused.
void TestColorTransfer::colorTexts()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QWidget window;
    auto *button = new ColorPushButton(&window);
    button->setColor(Qt::yellow);
    const auto data = mimeData(QColor(), text);
    const ColorTestUtil::DropResult result = ColorTestUtil::dropOnto(button, data.get());
    QCOMPARE(result.dropped, expected.isValid());
    QCOMPARE(described(button->color()),
             described(expected.isValid() ? expected : QColor(Qt::yellow)));
}

// The combo gets only the opaque palette colour, as it has no entry for the translucent ones. The
// alpha is written with three decimals: 128 / 255 is 0.50196, hence "0.502".
void TestColorTransfer::copy_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    for (const QString &control : ControlNames) {
        const bool combo = control == QLatin1String("ColorComboBox");
        QTest::addRow("%s: opaque", qPrintable(control))
            << control << QColor(Qt::darkCyan) << QStringLiteral("#008080");
        if (!combo) {
            QTest::addRow("%s: translucent", qPrintable(control))
                << control << QColor(51, 102, 204, 128)
                << QStringLiteral("rgba(51, 102, 204, 0.502)");
            QTest::addRow("%s: transparent", qPrintable(control))
                << control << QColor(0, 0, 0, 0) << QStringLiteral("rgba(0, 0, 0, 0)");
        }
    }
}

// Copy puts the colour on the clipboard as colour data and as text, and changes nothing.
void TestColorTransfer::copy()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(QString, text);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(color);
    subject.control->setFocus();
    subject.watch();

    QTest::keySequence(subject.control, QKeySequence::Copy);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), text);
    // The colour data has to hold the exact colour, while the text may round its alpha.
    QCOMPARE(described(qvariant_cast<QColor>(data->colorData())), described(color));
    QCOMPARE(subject.changeCount(), 0);
}

// The text written for every alpha reads back to the same colour, and a translucent colour is
// never written as a plain "#rrggbb" that would lose its alpha.
void TestColorTransfer::textReadsBackToTheSameColor()
{
    QWidget window;
    auto *source = new ColorPushButton(&window);
    auto *target = new ColorPushButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRegularExpression rgba(
        QStringLiteral("^rgba\\(\\d{1,3}, \\d{1,3}, \\d{1,3}, (0|1|0\\.\\d{1,3})\\)$"));
    for (int alpha = 0; alpha <= 255; ++alpha) {
        const QColor color(200, 7, 99, alpha);
        source->setColor(color);
        QTest::keySequence(source, QKeySequence::Copy);
        const QString text = QGuiApplication::clipboard()->text();
        if (alpha == 255)
            QCOMPARE(text, QStringLiteral("#c80763"));
        else
            QVERIFY2(rgba.match(text).hasMatch(), qPrintable(text));
        const auto data = mimeData(QColor(), text);
        QVERIFY2(ColorTestUtil::dropOnto(target, data.get()).dropped, qPrintable(text));
        QCOMPARE(described(target->color()), described(color));
    }
}

void TestColorTransfer::dragWithTheMouse_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("onArrow");
    QTest::addColumn<QColor>("color");
    for (const QString &control : ControlNames) {
        const bool combo = control == QLatin1String("ColorComboBox");
        // The buttons drag a translucent colour to show that the alpha survives the trip; the
        // combo can hold only a palette colour.
        QTest::addRow("%s", qPrintable(control))
            << control << false << (combo ? QColor(Qt::darkCyan) : QColor(51, 102, 204, 128));
    }
    QTest::addRow("ColorToolButton arrow")
        << QStringLiteral("ColorToolButton") << true << QColor(Qt::darkRed);
}

// A press and a move beyond the drag distance start a drag of the colour, with a swatch for a
// pixmap; no menu, list or dialog opens and nothing is reported. The text the drag carries,
// dropped on another control, gives the same colour.
void TestColorTransfer::dragWithTheMouse()
{
    QFETCH(QString, control);
    QFETCH(bool, onArrow);
    QFETCH(QColor, color);
    Subject subject(control);
    auto *target = new ColorPushButton(&subject.window);
    subject.window.layout()->addWidget(target);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(color);
    subject.watch();
    Closer closer;

    const QPoint from = pressPoint(subject.control, onArrow);
    const QPoint to = from + QPoint(0, 3 * QApplication::startDragDistance());
    const ColorTestUtil::DragSeen drag = ColorTestUtil::dragFrom(subject.control, from, to);

    QVERIFY(drag.started);
    QCOMPARE(drag.source, subject.control);
    QCOMPARE(described(drag.color), described(color));
    QVERIFY(!drag.pixmap.isNull());
    QVERIFY(ColorTestUtil::hasFrame(drag.pixmap, ColorTestUtil::frameOf(subject.control)));
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QTest::qWait(50);
    QCOMPARE(closer.seen, QStringList());
    QCOMPARE(subject.changeCount(), 0);
    if (auto *button = qobject_cast<QAbstractButton *>(subject.control))
        QVERIFY(!button->isDown());

    const auto data = mimeData(QColor(), drag.text);
    QVERIFY2(ColorTestUtil::dropOnto(target, data.get()).dropped, qPrintable(drag.text));
    QCOMPARE(described(target->color()), described(color));
}

// The last column tells what the click leads to. "signal" is the main part of the tool button,
// which opens nothing and reports its colour instead.
void TestColorTransfer::shortClickStillOpens_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("onArrow");
    QTest::addColumn<QString>("opens");
    QTest::newRow("ColorButton") << QStringLiteral("ColorButton") << false
                                 << QStringLiteral("dialog");
    QTest::newRow("FontColorButton")
        << QStringLiteral("FontColorButton") << false << QStringLiteral("dialog");
    QTest::newRow("ColorPushButton")
        << QStringLiteral("ColorPushButton") << false << QStringLiteral("menu");
    QTest::newRow("ColorToolButton main part")
        << QStringLiteral("ColorToolButton") << false << QStringLiteral("signal");
    QTest::newRow("ColorToolButton arrow")
        << QStringLiteral("ColorToolButton") << true << QStringLiteral("menu");
    QTest::newRow("ColorComboBox")
        << QStringLiteral("ColorComboBox") << false << QStringLiteral("list");
}

// A press with a move shorter than the drag distance is the control's own click.
void TestColorTransfer::shortClickStillOpens()
{
    QFETCH(QString, control);
    QFETCH(bool, onArrow);
    QFETCH(QString, opens);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(Qt::darkGreen);
    subject.watch();
    // Needed before the click: if the dialog or menu blocks in its own event loop, releaseAt()
    // returns only once the closer has shut it.
    Closer closer;

    const QPoint from = pressPoint(subject.control, onArrow);
    const QPoint near = from + QPoint(1, 1);
    // The move is 2 pixels in Manhattan length. With a start distance of 2 or less it would count
    // as a drag, and the test would no longer check a click.
    QVERIFY((near - from).manhattanLength() < QApplication::startDragDistance());
    // Watches from before the press, so that any drag started by the small move is caught.
    ColorTestUtil::DragWatcher watcher(subject.control);
    ColorTestUtil::pressAt(subject.control, from);
    // Nothing opens while the button is held.
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    ColorTestUtil::moveTo(subject.control, near);
    ColorTestUtil::releaseAt(subject.control, near);

    if (opens == QLatin1String("list")) {
        auto *combo = qobject_cast<QComboBox *>(subject.control);
        QTRY_VERIFY(combo->view()->isVisible());
        // The closer leaves this list alone, so it is hidden here and does not stay open into the
        // next test.
        combo->hidePopup();
    }
    QCOMPARE(subject.changeCount(), opens == QLatin1String("signal") ? 1 : 0);
    const bool closed = opens == QLatin1String("dialog") || opens == QLatin1String("menu");
    // Retried because the closer may need a few more ticks. For the list and the signal the
    // expected value is an empty list.
    QTRY_COMPARE(closer.seen, closed ? QStringList{opens} : QStringList());
    QVERIFY(!watcher.seen.started);
    QCOMPARE(described(subject.color()), described(QColor(Qt::darkGreen)));
}

void TestColorTransfer::clickFocusesForPaste_data()
{
    shortClickStillOpens_data();
}

// Ctrl+V goes to the control the user clicked last, not to one that kept the focus from before.
void TestColorTransfer::clickFocusesForPaste()
{
    QFETCH(QString, control);
    QFETCH(bool, onArrow);
    QFETCH(QString, opens);
    Subject subject(control);
    auto *previous = new ColorPushButton(&subject.window);
    previous->setColor(Qt::lightGray);
    subject.window.layout()->addWidget(previous);
    subject.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&subject.window));
    subject.set(Qt::darkGreen);
    // As a right click on it leaves it.
    previous->setFocus(Qt::MouseFocusReason);
    QVERIFY(previous->hasFocus());
    Closer closer;

    const QPoint at = pressPoint(subject.control, onArrow);
    ColorTestUtil::pressAt(subject.control, at);
    ColorTestUtil::releaseAt(subject.control, at);
    if (opens == QLatin1String("list")) {
        auto *combo = qobject_cast<QComboBox *>(subject.control);
        QTRY_VERIFY(combo->view()->isVisible());
        combo->hidePopup();
    }
    const bool closed = opens == QLatin1String("dialog") || opens == QLatin1String("menu");
    QTRY_COMPARE(closer.seen, closed ? QStringList{opens} : QStringList());
    // The offscreen platform gives the activation back to no window once a dialog closed, and
    // leaves it with a closed menu's window; the window counts as active already while that
    // window, its transient child, has it, so wait until the application has moved in again.
    subject.window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&subject.window));
    QCOMPARE(QApplication::focusWidget(), subject.control);

    QGuiApplication::clipboard()->setText(QStringLiteral("teal"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    QCOMPARE(described(subject.color()), described(QColor(Qt::darkCyan)));
    QCOMPARE(previous->color(), QColor(Qt::lightGray));
}

void TestColorTransfer::focusIsShown_data()
{
    QTest::addColumn<QString>("control");
    for (const QString &control : ControlNames)
        QTest::newRow(qPrintable(control)) << control;
}

// The keys of copy and paste act on the focused control, so it shows its focus also when a click
// gave it, where a style such as Fusion otherwise waits for the keyboard to move the focus.
void TestColorTransfer::focusIsShown()
{
    QFETCH(QString, control);
    Subject subject(control);
    auto *other = new QLineEdit(&subject.window);
    subject.window.layout()->addWidget(other);
    subject.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&subject.window));
    other->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = TestUtil::render(subject.control);

    subject.control->setFocus(Qt::MouseFocusReason);
    QVERIFY(subject.control->hasFocus());
    QVERIFY(TestUtil::render(subject.control) != unfocused);
    // The rest of the window keeps the look it has while the mouse moves the focus.
    QVERIFY(!subject.window.testAttribute(Qt::WA_KeyboardFocusChange));

    other->setFocus(Qt::MouseFocusReason);
    QCOMPARE(TestUtil::render(subject.control), unfocused);
}

void TestColorTransfer::contextMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("pasteEnabled");
    QTest::addColumn<QColor>("pasted");
    for (const QString &control : ControlNames) {
        const bool combo = control == QLatin1String("ColorComboBox");
        QTest::addRow("%s: no colour", qPrintable(control))
            << control << QStringLiteral("hello") << false << QColor();
        QTest::addRow("%s: palette colour", qPrintable(control))
            << control << QStringLiteral("teal") << true << QColor(Qt::darkCyan);
        // A readable colour that the combo has no entry for: Paste has to be disabled there and
        // enabled on the buttons.
        QTest::addRow("%s: other colour", qPrintable(control))
            << control << QStringLiteral("#3366cc") << !combo
            << (combo ? QColor() : QColor(0x33, 0x66, 0xcc));
    }
}

// "Copy Color" and "Paste Color", the latter enabled only while the clipboard holds a colour
// the control takes.
void TestColorTransfer::contextMenu()
{
    QFETCH(QString, control);
    QFETCH(QString, clipboard);
    QFETCH(bool, pasteEnabled);
    QFETCH(QColor, pasted);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(Qt::blue);
    subject.watch();
    // Set before the menu opens, because the state of Paste Color is read as soon as the menu is
    // up.
    QGuiApplication::clipboard()->setText(clipboard);

    const QPoint at = subject.control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, subject.control->mapToGlobal(at));
    QApplication::sendEvent(subject.control, &event);
    // Read right after the event, so the menu has to be open by then without blocking the sender.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(TestUtil::actionsText(menu->actions()), QStringLiteral("Copy Color|Paste Color"));
    QVERIFY(menu->actions().at(0)->isEnabled());
    QCOMPARE(menu->actions().at(1)->isEnabled(), pasteEnabled);

    if (pasteEnabled) {
        // The geometry is in the menu's own coordinates, which is what mouseClick() expects, so
        // this is a real click on the entry and not a call to trigger().
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(1)).center());
        QCOMPARE(described(subject.color()), described(pasted));
        QCOMPARE(subject.changeCount(), 1);
    } else {
        // Copy: the clipboard gets the colour, the control stays.
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(0)).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#0000ff"));
        QCOMPARE(subject.changeCount(), 0);
    }
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

// With the focus on a colour control, Copy and Paste reach the control even though the host
// window has actions on the same keys; elsewhere the host's actions get them.
void TestColorTransfer::keysWinOverHostShortcuts()
{
    QMainWindow window;
    auto *central = new QWidget(&window);
    auto *layout = new QHBoxLayout(central);
    auto *button = new ColorPushButton(central);
    auto *other = new QPushButton(QStringLiteral("Other"), central);
    layout->addWidget(button);
    layout->addWidget(other);
    window.setCentralWidget(central);
    auto *hostCopy = new QAction(QStringLiteral("Copy"), &window);
    hostCopy->setShortcut(QKeySequence::Copy);
    auto *hostPaste = new QAction(QStringLiteral("Paste"), &window);
    hostPaste->setShortcut(QKeySequence::Paste);
    window.addAction(hostCopy);
    window.addAction(hostPaste);
    QSignalSpy copies(hostCopy, &QAction::triggered);
    QSignalSpy pastes(hostPaste, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    button->setFocus();
    QVERIFY(button->hasFocus());
    button->setColor(QColor(Qt::darkMagenta));
    QTest::keySequence(button, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#800080"));
    QGuiApplication::clipboard()->setText(QStringLiteral("rgb(1, 2, 3)"));
    QTest::keySequence(button, QKeySequence::Paste);
    QCOMPARE(button->color(), QColor(1, 2, 3));
    QCOMPARE(copies.count(), 0);
    QCOMPARE(pastes.count(), 0);

    other->setFocus();
    QTest::keySequence(other, QKeySequence::Copy);
    QTest::keySequence(other, QKeySequence::Paste);
    QCOMPARE(copies.count(), 1);
    QCOMPARE(pastes.count(), 1);
    QCOMPARE(button->color(), QColor(1, 2, 3));
}

void TestColorTransfer::disabledControlTakesNothing_data()
{
    QTest::addColumn<QString>("control");
    for (const QString &control : ControlNames)
        QTest::newRow(qPrintable(control)) << control;
}

void TestColorTransfer::disabledControlTakesNothing()
{
    QFETCH(QString, control);
    Subject subject(control);
    QVERIFY(QTest::qWaitForWindowExposed(&subject.window));
    subject.set(Qt::blue);
    subject.control->setEnabled(false);
    subject.watch();

    // Red is in the palette, so the combo too would take it when enabled, and only the disabled
    // state can explain a refusal. The clipboard text below names the same colour for the same
    // reason.
    const auto data = mimeData(QColor(Qt::red), QString());
    QVERIFY(!ColorTestUtil::dropOnto(subject.control, data.get()).entered);
    QGuiApplication::clipboard()->setText(QStringLiteral("red"));
    QTest::keySequence(subject.control, QKeySequence::Paste);
    const QPoint centre = subject.control->rect().center();
    // The same distance that starts a drag in dragWithTheMouse(), so a drag that fails to start is
    // due to the control being disabled.
    const ColorTestUtil::DragSeen drag = ColorTestUtil::dragFrom(
        subject.control, centre, centre + QPoint(0, 3 * QApplication::startDragDistance()));

    QVERIFY(!drag.started);
    QCOMPARE(described(subject.color()), described(QColor(Qt::blue)));
    QCOMPARE(subject.changeCount(), 0);
}

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestColorTransfer)
#include "tst_colortransfer.moc"
