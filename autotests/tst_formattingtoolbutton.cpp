// FormattingToolButton: the image or text of each kind, checkability, icon size and what a
// screen reader meets.

#include "testutil.h"
#include "translationtesting.h"

#include <controls/formatting/formattingtoolbutton.h>

#include <QAccessible>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// A kind outside the enumeration is reported when the button is made.
void expectUnknownKindReported(int kind)
{
    // Has to run before the button is constructed, because the warning comes from there. For a
    // kind inside the range it registers nothing, as an expected message that never arrives would
    // fail the test. The tables use -1, 13 and 99 to reach this branch.
    if (kind < FormattingToolButton::AlignLeft || kind > FormattingToolButton::Underline)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("FormattingToolButton: unknown icon kind ") +
                                        QString::number(kind) +
                                        QStringLiteral("; the button shows no image")));
}

} // namespace

// One table of kinds feeds both kinds(), which checks the button's properties and icon pixels, and
// shownAsItsPicture(), which compares the painted result with a plain QToolButton. The remaining
// tests cover the constructor that takes an icon size, the reaction to clicks, and what the
// accessibility interface reports and does. Buttons are built anew in each test and data row, so
// no checked state is carried along.
class TestFormattingToolButton : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void shownAsItsPicture_data();
    void shownAsItsPicture();
    void iconSize_data();
    void iconSize();
    void togglesWhenClicked();
    void spokenAsToggleButtons_data();
    void spokenAsToggleButtons();
};

void TestFormattingToolButton::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    // An empty image or text in a row means that the button must have none.
    const QString none;
    using B = FormattingToolButton;
    // Kinds travel as int, which needs no metatype registration and lets the table hold values
    // outside the enumeration; the tests cast them back.
    QTest::newRow("align left") << int(B::AlignLeft) << QStringLiteral(":/formatting/align-left")
                                << none << true;
    QTest::newRow("align right") << int(B::AlignRight) << QStringLiteral(":/formatting/align-right")
                                 << none << true;
    QTest::newRow("align center") << int(B::AlignCenter)
                                  << QStringLiteral(":/formatting/align-center") << none << true;
    // The one valid kind without a picture: it shows a text in its place.
    QTest::newRow("justify") << int(B::Justify) << none << QStringLiteral("Justify") << true;
    QTest::newRow("bold") << int(B::Bold) << QStringLiteral(":/formatting/bold") << none << true;
    // Clear is an action and not a state, hence the only row that is not checkable.
    QTest::newRow("clear") << int(B::Clear) << QStringLiteral(":/formatting/clear") << none
                           << false;
    QTest::newRow("italic") << int(B::Italic) << QStringLiteral(":/formatting/italic") << none
                            << true;
    QTest::newRow("overbar") << int(B::Overbar) << QStringLiteral(":/formatting/overbar") << none
                             << true;
    QTest::newRow("strikethrough")
        << int(B::Strikethrough) << QStringLiteral(":/formatting/strikethrough") << none << true;
    QTest::newRow("subscript") << int(B::Subscript) << QStringLiteral(":/formatting/subscript")
                               << none << true;
    QTest::newRow("superscript") << int(B::Superscript)
                                 << QStringLiteral(":/formatting/superscript") << none << true;
    QTest::newRow("text color") << int(B::TextColor) << QStringLiteral(":/formatting/text-color")
                                << none << true;
    QTest::newRow("underline") << int(B::Underline) << QStringLiteral(":/formatting/underline")
                               << none << true;
    // An unknown kind still yields a usable button: checkable, but without picture or text.
    QTest::newRow("below range") << -1 << none << none << true;
    QTest::newRow("above range") << 13 << none << none << true;
}

void TestFormattingToolButton::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, image);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QWidget parent;
    expectUnknownKindReported(kind);
    FormattingToolButton button(FormattingToolButton::Icon(kind), &parent);
    QCOMPARE(button.parent(), &parent);
    QCOMPARE(button.isCheckable(), checkable);
    QVERIFY(!button.isChecked());
    QCOMPARE(button.text(), text);
    // The constructor without a size argument sets 30 x 30, larger than the 28 x 20 pictures.
    QCOMPARE(button.iconSize(), QSize(30, 30));
    // Justify and the unknown kinds end here, as they have no pixels to compare.
    if (image.isEmpty()) {
        QVERIFY(button.icon().isNull());
        return;
    }
    // Converted to a fixed format because images that differ in format can compare unequal even
    // when they look the same.
    const QImage expected = QImage(image).convertToFormat(QImage::Format_ARGB32);
    // Also catches a missing resource, since a null image has size 0 x 0 and would otherwise only
    // be compared with whatever the icon gives.
    QCOMPARE(expected.size(), QSize(28, 20));
    // Asks the icon for the picture's own size, so that no scaling can alter the pixels.
    QCOMPARE(TestUtil::iconImage(button.icon(), QSize(28, 20)), expected);
}

void TestFormattingToolButton::shownAsItsPicture_data()
{
    kinds_data();
}

// In the light palette a shown button looks exactly like a plain tool button showing the
// bundle picture, at the default and a smaller icon size.
void TestFormattingToolButton::shownAsItsPicture()
{
    QFETCH(int, kind);
    QFETCH(QString, image);
    // Rows without a picture leave before a button is made, so no unknown-kind warning is raised
    // here and none needs to be expected.
    if (image.isEmpty())
        return;
    // A pointer resting on one of the buttons could have it painted as hovered, and the two
    // renderings would then differ for a reason unrelated to the icon.
    TestUtil::movePointerAway();
    for (const QSize &iconSize : {QSize(30, 30), QSize(16, 16)}) {
        QWidget window;
        FormattingToolButton button(FormattingToolButton::Icon(kind), iconSize, &window);
        QToolButton plain(&window);
        plain.setIcon(QIcon(QPixmap(image)));
        plain.setIconSize(iconSize);
        plain.setCheckable(button.isCheckable());
        // Both buttons take the size hint of the button under test, because renderings of
        // different sizes could not match.
        for (QToolButton *b : {static_cast<QToolButton *>(&button), &plain})
            b->resize(button.sizeHint());
        // Placed below the first button, so that neither covers the other.
        plain.move(0, button.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(TestUtil::render(&button), TestUtil::render(&plain));
    }
}

void TestFormattingToolButton::iconSize_data()
{
    // One row for each way a kind can turn out: with a picture, with a text, or unknown.
    QTest::addColumn<int>("kind");
    QTest::newRow("image") << int(FormattingToolButton::Italic);
    QTest::newRow("text") << int(FormattingToolButton::Justify);
    QTest::newRow("out of range") << 99;
}

void TestFormattingToolButton::iconSize()
{
    QFETCH(int, kind);
    QWidget parent;
    expectUnknownKindReported(kind);
    FormattingToolButton button(FormattingToolButton::Icon(kind), QSize(16, 16), &parent);
    // The requested size must hold even where there is no icon to draw, as with Justify or kind
    // 99.
    QCOMPARE(button.iconSize(), QSize(16, 16));
}

void TestFormattingToolButton::togglesWhenClicked()
{
    QWidget window;
    auto *bold = new FormattingToolButton(FormattingToolButton::Bold, &window);
    auto *clear = new FormattingToolButton(FormattingToolButton::Clear, &window);
    // Child widgets start at (0, 0), so without this move Clear would lie on top of Bold.
    clear->move(40, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy toggled(bold, &QToolButton::toggled);
    QSignalSpy clicked(clear, &QToolButton::clicked);

    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(bold->isChecked());
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(!bold->isChecked());
    // One signal for switching on and one for switching off.
    QCOMPARE(toggled.count(), 2);

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Clear reports the click but stays unchecked, as it is not checkable.
    QVERIFY(!clear->isChecked());
}

void TestFormattingToolButton::spokenAsToggleButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("germanName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("germanDescription");
    using B = FormattingToolButton;
    // Turns the literals into QString with fromUtf8(), since the German texts contain umlauts.
    // Taking B::Icon restricts this table to the named kinds, so no unknown-kind warning can occur
    // in the test.
    const auto row = [](const char *tag, B::Icon kind, const char *name, const char *germanName,
                        const char *description, const char *germanDescription) {
        QTest::newRow(tag) << int(kind) << QString::fromUtf8(name) << QString::fromUtf8(germanName)
                           << QString::fromUtf8(description)
                           << QString::fromUtf8(germanDescription);
    };
    row("align left", B::AlignLeft, "Align Left", "Linksbündig",
        "Aligns the paragraph with the left margin", "Richtet den Absatz am linken Rand aus");
    row("align right", B::AlignRight, "Align Right", "Rechtsbündig",
        "Aligns the paragraph with the right margin", "Richtet den Absatz am rechten Rand aus");
    row("align center", B::AlignCenter, "Align Center", "Zentriert",
        "Centers the paragraph between the margins", "Zentriert den Absatz zwischen den Rändern");
    // Justify shows its fixed English text; its name and what it does are translated.
    row("justify", B::Justify, "Justify", "Blocksatz", "Aligns the paragraph with both margins",
        "Richtet den Absatz an beiden Rändern aus (Blocksatz)");
    row("bold", B::Bold, "Bold", "Fett", "Sets the text in bold", "Setzt den Text fett");
    row("clear", B::Clear, "Clear Formatting", "Formatierung entfernen",
        "Removes the formatting of the text", "Entfernt die Formatierung des Textes");
    row("italic", B::Italic, "Italic", "Kursiv", "Sets the text in italics",
        "Setzt den Text kursiv");
    // The spoken name differs from the enumerator here: Overbar is announced as "Overline".
    row("overbar", B::Overbar, "Overline", "Überstrichen", "Draws a line over the text",
        "Überstreicht den Text");
    row("strikethrough", B::Strikethrough, "Strikethrough", "Durchgestrichen",
        "Draws a line through the text", "Streicht den Text durch");
    row("subscript", B::Subscript, "Subscript", "Tiefgestellt", "Lowers the text below the line",
        "Stellt den Text tief");
    row("superscript", B::Superscript, "Superscript", "Hochgestellt",
        "Raises the text above the line", "Stellt den Text hoch");
    row("text color", B::TextColor, "Text Color", "Textfarbe", "Shows the text in the chosen color",
        "Zeigt den Text in der gewählten Farbe");
    row("underline", B::Underline, "Underline", "Unterstrichen", "Draws a line under the text",
        "Unterstreicht den Text");
}

// A screen reader meets each checkable button as a toggle button (Qt speaks a checkable tool
// button as a check box): role Button, checkable, checked and pressed while on, with the actions
// Press and Toggle; Clear, which toggles nothing, as a plain button whose one action is Press.
// Every button, Justify too, says what it does in its description, in the installed language.
void TestFormattingToolButton::spokenAsToggleButtons()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, germanName);
    QFETCH(QString, description);
    QFETCH(QString, germanDescription);
    // The untranslated pass comes first, followed by the German one; each builds a new button, so
    // its texts are formed in the language of that pass.
    for (const bool german : {false, true}) {
        // Declared before the window and therefore destroyed after it, so the translation outlasts
        // the button that is checked under it.
        std::unique_ptr<TestUtil::GermanTranslation> translation;
        if (german)
            translation = std::make_unique<TestUtil::GermanTranslation>();
        QWidget window;
        auto *button = new FormattingToolButton(FormattingToolButton::Icon(kind), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), german ? germanName : name);
        QCOMPARE(iface->text(QAccessible::Description), german ? germanDescription : description);

        const bool checkable = button->isCheckable();
        // The state flags are bit-fields, which cannot bind to the references QCOMPARE takes;
        // bool() makes a copy that can.
        QCOMPARE(bool(iface->state().checkable), checkable);
        QVERIFY(!iface->state().checked);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        // The comparison covers the order as well: Press comes before Toggle.
        const QStringList offered = checkable ? QStringList{press, toggle} : QStringList{press};
        QCOMPARE(actions->actionNames(), offered);
        QSignalSpy clicked(button, &QToolButton::clicked);
        // Sent to Clear too, although Clear does not offer it, to show that it is then without
        // effect. Bold ends up checked, pressed and clicked once; Clear stays unchecked with no
        // click.
        actions->doAction(toggle);
        QCOMPARE(button->isChecked(), checkable);
        QCOMPARE(bool(iface->state().checked), checkable);
        QCOMPARE(bool(iface->state().pressed), checkable);
        QCOMPARE(clicked.count(), checkable ? 1 : 0);
        // Press acts like a mouse click. Bold goes back to unchecked, with a total of 2 clicks,
        // while Clear gets its first.
        actions->doAction(press);
        QVERIFY(!button->isChecked());
        QVERIFY(!iface->state().checked);
        QCOMPARE(clicked.count(), checkable ? 2 : 1);
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFormattingToolButton)
#include "tst_formattingtoolbutton.moc"
