// ColorButton and FontColorButton: the swatch, the colour dialog, the applyColor() hook and the
// label that FontColorButton recolours.

#include "colortesting.h"
#include "testutil.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>

#include <QColorDialog>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Records the applied colours and calls reaching the override.
class RecordingButton : public ColorButton
{
public:
    using ColorButton::ColorButton;
    // One entry per call in call order, repeats included, so comparing the whole list checks both
    // the number of calls and their sequence.
    QList<QColor> applied;

protected:
    void applyColor(const QColor &color) override
    {
        // The call is noted and then passed on to the base version, so the button still takes the
        // colour and the tests can check color() and the swatch next to the record.
        applied << color;
        ColorButton::applyColor(color);
    }
};

// Asks for 16 by 16, the one size that newButton() finds in the icon.
QImage swatchImage(const ColorButton &button)
{
    return TestUtil::iconImage(button.icon(), QSize(16, 16));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
// whose rows the slot without that ending reads with QFETCH. Each test builds its own widgets, but
// the recent colours of ColorRowMenu are static and outlive a test, so a test that checks them has
// to clear them first.
class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void newButton();
    void setColorEmitsOnlyChanges();
    void dialog_data();
    void dialog();
    void dialogOpensAtTheColor_data();
    void dialogOpensAtTheColor();
    void overrideSeesEveryColor();
    void alphaChannel_data();
    void alphaChannel();
    void fontColorButtonHasItsOwnMetaObject();
    void fontColorButtonColorsItsLabel_data();
    void fontColorButtonColorsItsLabel();
    void fontColorButtonDialog();
    void labelAttachedLaterKeepsItsColor();
    void labelDestroyed();
};

void TestColorButton::newButton()
{
    QWidget parent;
    ColorButton button(&parent);
    QCOMPARE(button.parent(), &parent);
    QCOMPARE(button.color(), QColor(Qt::black));
    QCOMPARE(button.size(), QSize(24, 24));
    // Minimum and maximum equal to the size mean that no layout can stretch or shrink the button.
    QCOMPARE(button.minimumSize(), QSize(24, 24));
    QCOMPARE(button.maximumSize(), QSize(24, 24));
    QCOMPARE(button.icon().availableSizes(), QList<QSize>{QSize(16, 16)});
    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(button), Qt::black, ColorTestUtil::frameOf(&button)));
    QVERIFY(button.text().isEmpty());
}

// The hook sees every colour set; the signal only a change.
void TestColorButton::setColorEmitsOnlyChanges()
{
    QWidget parent;
    RecordingButton button(&parent);
    QSignalSpy spy(&button, &ColorButton::colorChanged);
    QSignalSpy picks(&button, &ColorButton::colorPicked);
    button.setColor(Qt::darkMagenta);
    // The repeat is the point of the test: it adds a second entry to the applied list while the
    // count of colorChanged() stays at 1.
    button.setColor(Qt::darkMagenta);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(Qt::darkMagenta));
    QCOMPARE(picks.count(), 0);
    // The outer parentheses are needed because the preprocessor would take the comma between the
    // braces for a separator of macro arguments.
    QCOMPARE(button.applied, (QList<QColor>{QColor(Qt::darkMagenta), QColor(Qt::darkMagenta)}));
    QCOMPARE(button.color(), QColor(Qt::darkMagenta));
    QVERIFY(ColorTestUtil::isSwatch(swatchImage(button), Qt::darkMagenta,
                                    ColorTestUtil::frameOf(&button)));
}

void TestColorButton::dialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::newRow("accepted") << QColor(12, 34, 56);
    // A default-constructed QColor is invalid and stands for a cancelled dialog; dialog() derives
    // its expectations from isValid().
    QTest::newRow("cancelled") << QColor();
}

void TestColorButton::dialog()
{
    QFETCH(QColor, answer);
    QWidget window;
    // The window on the stack owns the button and deletes it when the test ends, also when a
    // failed check returns early.
    auto *button = new ColorButton(&window);
    // Yellow instead of the initial black, so that the cancelled row can tell a kept colour from a
    // reset one. It is set before the spies exist and so is not counted.
    button->setColor(Qt::yellow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorButton::colorChanged);
    QSignalSpy picks(button, &ColorButton::colorPicked);

    // The answer has to be arranged before the click: the check of the flag right after
    // mouseClick() expects the dialog to have come and gone by then.
    auto seen = TestUtil::answerColorDialog(answer);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(*seen);

    // Accepted expects 12, 34, 56 with one change and one pick; cancelled expects yellow with none
    // of either.
    const QColor expected = answer.isValid() ? answer : QColor(Qt::yellow);
    QCOMPARE(spy.count(), answer.isValid() ? 1 : 0);
    QCOMPARE(picks.count(), answer.isValid() ? 1 : 0);
    if (answer.isValid())
        QCOMPARE(picks.at(0).at(0).value<QColor>(), answer);
    QCOMPARE(button->color(), expected);
    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(*button), expected, ColorTestUtil::frameOf(button)));
}

void TestColorButton::dialogOpensAtTheColor_data()
{
    QTest::addColumn<bool>("fontColorButton");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QColor>("color");
    // What the dialog should show, as opposed to the colour set on the button. The two differ only
    // in the row with alpha off, where alpha 100 is shown as 255.
    QTest::addColumn<QColor>("opened");
    QTest::newRow("palette colour") << false << false << QColor(Qt::red) << QColor(Qt::red);
    QTest::newRow("other colour") << false << false << QColor(12, 34, 56) << QColor(12, 34, 56);
    QTest::newRow("translucent, alpha on")
        << false << true << QColor(10, 20, 30, 100) << QColor(10, 20, 30, 100);
    // Without its alpha channel the dialog shows the colour opaque; OK still keeps it as it was.
    QTest::newRow("translucent, alpha off")
        << false << false << QColor(10, 20, 30, 100) << QColor(10, 20, 30);
    QTest::newRow("FontColorButton") << true << false << QColor(Qt::red) << QColor(Qt::red);
    QTest::newRow("FontColorButton, alpha on")
        << true << true << QColor(0, 128, 64, 200) << QColor(0, 128, 64, 200);
}

// The dialog starts at the button's colour, so OK without a change changes and sends nothing: it
// is no pick either.
void TestColorButton::dialogOpensAtTheColor()
{
    QFETCH(bool, fontColorButton);
    QFETCH(bool, alpha);
    QFETCH(QColor, color);
    QFETCH(QColor, opened);
    QWidget window;
    // Both arms convert to a ColorButton pointer, so setLabel() below needs the cast back, which
    // is valid only under the same flag.
    auto *button = fontColorButton ? new FontColorButton(&window) : new ColorButton(&window);
    auto *label = new FontLabel(&window);
    if (fontColorButton)
        static_cast<FontColorButton *>(button)->setLabel(*label);
    button->setAlphaEnabled(alpha);
    button->setColor(color);
    // The list is shared by the whole process, so entries left by an earlier test could fail the
    // check for an empty list at the end.
    ColorRowMenu::setRecentColors({});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &ColorButton::colorChanged);
    QSignalSpy picks(button, &ColorButton::colorPicked);
    QSignalSpy labelSpy(label, &FontLabel::textChanged);

    const auto shown = TestUtil::acceptColorDialogAsOpened();
    QTest::mouseClick(button, Qt::LeftButton);

    // Comparing names in HexArgb form makes alpha count and leaves out how the QColor is stored:
    // 10, 20, 30 with alpha 100 reads #640a141e, and its opaque form #ff0a141e.
    QCOMPARE(shown->name(QColor::HexArgb), opened.name(QColor::HexArgb));
    QCOMPARE(button->color().name(QColor::HexArgb), color.name(QColor::HexArgb));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(labelSpy.count(), 0);
    QVERIFY(ColorRowMenu::recentColors().isEmpty());
}

void TestColorButton::overrideSeesEveryColor()
{
    QWidget window;
    auto *button = new RecordingButton(&window);
    // Construction applies black without the override.
    QVERIFY(button->applied.isEmpty());
    // A virtual call made while the ColorButton part is under construction runs ColorButton's own
    // version, because the derived part does not exist yet. The list is therefore empty although
    // the button is already black.
    QCOMPARE(button->color(), QColor(Qt::black));

    button->setColor(Qt::green);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto seen = TestUtil::answerColorDialog(QColor(1, 2, 3));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(*seen);
    // Green came through setColor() and 1, 2, 3 through the dialog, so both routes pass the hook,
    // once each.
    QCOMPARE(button->applied, (QList<QColor>{QColor(Qt::green), QColor(1, 2, 3)}));
}

// Its own class to Designer, QUiLoader and qobject_cast, and a ColorButton all the same.
void TestColorButton::fontColorButtonHasItsOwnMetaObject()
{
    FontColorButton button;
    QCOMPARE(button.metaObject(), &FontColorButton::staticMetaObject);
    // Without its own Q_OBJECT the comparison above would still hold, as both sides would be the
    // meta-object inherited from ColorButton. The class name and the superclass tell the two
    // apart.
    QCOMPARE(button.metaObject()->className(), "KIV::Common::Widgets::Controls::FontColorButton");
    QCOMPARE(button.metaObject()->superClass(), &ColorButton::staticMetaObject);
    QVERIFY(button.inherits("KIV::Common::Widgets::Controls::ColorButton"));
    // The detour through QObject drops the static type, so the cast has to be decided at run time
    // from the meta-object.
    QCOMPARE(qobject_cast<FontColorButton *>(static_cast<QObject *>(&button)), &button);
    QCOMPARE(button.size(), QSize(24, 24));
    QCOMPARE(button.color(), QColor(Qt::black));
}

void TestColorButton::fontColorButtonColorsItsLabel_data()
{
    QTest::addColumn<bool>("withLabel");
    QTest::newRow("with label") << true;
    QTest::newRow("without label") << false;
}

void TestColorButton::fontColorButtonColorsItsLabel()
{
    QFETCH(bool, withLabel);
    QWidget window;
    auto *button = new FontColorButton(&window);
    auto *label = new FontLabel(&window);
    QFont font(QStringLiteral("Serif"));
    font.setPointSize(11);
    label->updateFont(font);
    if (withLabel)
        button->setLabel(*label);

    // Both lambdas append to this one list, so it keeps the order of signals across the two
    // objects, which separate spies would not show.
    QStringList events;
    connect(button, &FontColorButton::colorChanged, this,
            [&] { events << QStringLiteral("button ") + button->color().name(); });
    connect(label, &FontLabel::textChanged, this,
            [&] { events << QStringLiteral("label ") + label->fontColor().name(); });

    button->setColor(Qt::blue);

    QVERIFY(
        ColorTestUtil::isSwatch(swatchImage(*button), Qt::blue, ColorTestUtil::frameOf(button)));
    if (withLabel) {
        // The button reports before the label. Each name is read inside the slot, so both objects
        // must already hold blue when they send.
        QCOMPARE(events,
                 (QStringList{QStringLiteral("button #0000ff"), QStringLiteral("label #0000ff")}));
        QCOMPARE(label->fontColor(), QColor(Qt::blue));
        // The colour must also reach the palette, under the role the label uses for its
        // foreground, and not just the stored value.
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::blue));
        QCOMPARE(label->text(), QStringLiteral("Serif, 11"));
    } else {
        QCOMPARE(events, QStringList{QStringLiteral("button #0000ff")});
        // An invalid colour means that none was ever set, so the unattached label was left alone.
        QVERIFY(!label->fontColor().isValid());
    }
}

void TestColorButton::fontColorButtonDialog()
{
    QWidget window;
    auto *button = new FontColorButton(&window);
    auto *label = new FontLabel(&window);
    button->setLabel(*label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy labelSpy(label, &FontLabel::textChanged);

    auto seen = TestUtil::answerColorDialog(QColor(0, 128, 64));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(labelSpy.count(), 1);
    QCOMPARE(label->fontColor(), QColor(0, 128, 64));

    // A new flag replaces the old one, which is already true from the first dialog and would prove
    // nothing about the second.
    seen = TestUtil::answerColorDialog(QColor());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(*seen);
    // The spy counts across both clicks, so a total still at 1 means that the cancelled dialog
    // sent nothing.
    QCOMPARE(labelSpy.count(), 1);
    QCOMPARE(label->fontColor(), QColor(0, 128, 64));
}

void TestColorButton::labelAttachedLaterKeepsItsColor()
{
    QWidget window;
    auto *button = new FontColorButton(&window);
    auto *label = new FontLabel(&window);
    label->updateFontColor(Qt::red);
    // Attaching copies no colour in either direction: the label stays red and the button black
    // until the next setColor() carries dark gray over.
    button->setLabel(*label);
    QCOMPARE(label->fontColor(), QColor(Qt::red));
    QCOMPARE(button->color(), QColor(Qt::black));
    button->setColor(Qt::darkGray);
    QCOMPARE(label->fontColor(), QColor(Qt::darkGray));
}

void TestColorButton::labelDestroyed()
{
    QWidget window;
    auto *button = new FontColorButton(&window);
    auto *label = new FontLabel(&window);
    button->setLabel(*label);
    // A deleted child takes itself off its parent's list, so the window will not delete it again.
    // The button must lose its link to the label too, or setColor() below would reach a dead
    // object.
    delete label;
    QSignalSpy spy(button, &ColorButton::colorChanged);
    button->setColor(Qt::cyan);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button->color(), QColor(Qt::cyan));
}

void TestColorButton::alphaChannel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("off, as by default") << false;
    QTest::newRow("on") << true;
}

// With alpha enabled the colour dialog shows its alpha channel and a translucent pick keeps its
// alpha; by default the dialog has none and picks are opaque.
void TestColorButton::alphaChannel()
{
    QFETCH(bool, enabled);
    QWidget window;
    auto *button = new ColorButton(&window);
    QVERIFY(!button->isAlphaEnabled());
    button->setAlphaEnabled(enabled);
    QCOMPARE(button->isAlphaEnabled(), enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto alphaShown = std::make_shared<bool>(false);
    const auto seen = TestUtil::answerColorDialog(QColor(10, 20, 30, 100), alphaShown);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(*seen);
    QCOMPARE(*alphaShown, enabled);
    // Both rows give the dialog the same answer with alpha 100; it survives when alpha is enabled
    // and becomes 255 otherwise.
    QCOMPARE(button->color(), QColor(10, 20, 30, enabled ? 100 : 255));
}

// The .moc file has to be included below because a class with Q_OBJECT is declared in this .cpp;
// without it the link would lack the meta-object code.
QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
