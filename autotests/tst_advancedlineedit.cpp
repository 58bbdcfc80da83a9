// AdvancedLineEdit driven from the keyboard on a shown window, as a user types.

#include <controls/advancedlineedit.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

using KIV::Common::Widgets::Controls::AdvancedLineEdit;

namespace {

// Order and case matter. "alpha" stands before "alphabet" and "gamma" before "Gamut", so that Down
// leads from one to the other, and the capitals of "Delta" and "Gamut" tell case-sensitive
// matching from case-insensitive.
const QStringList Words = {QStringLiteral("alpha"), QStringLiteral("alphabet"),
                           QStringLiteral("beta"),  QStringLiteral("Delta"),
                           QStringLiteral("gamma"), QStringLiteral("Gamut")};

// Keys go where a user's would: to the open popup, else to the focus widget.
void type(const QString &keys)
{
    // The cast picks the QWidget overload, as a bare null pointer would also fit the one for
    // QWindow. Characters go through Latin-1 to a key code, so the strings should hold plain
    // ASCII.
    for (const QChar ch : keys)
        QTest::keyClick(static_cast<QWidget *>(nullptr), ch.toLatin1());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

} // namespace

// init() and cleanup() run around each test function and each data row, so a test may change the
// completer, the layout or the focus without affecting the next.
class TestAdvancedLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void completesWordUnderCursor_data();
    void completesWordUnderCursor();
    void typingOpensPopupOnFirstRow();
    void modifiersAlone_data();
    void modifiersAlone();
    void controlEWithoutCompleterGoesToLineEdit();
    void escapeClosesPopup();
    void popupIsAtLeast150Wide_data();
    void popupIsAtLeast150Wide();
    void replacedCompleterNoLongerInserts();
    void sharedCompleterFollowsFocus();
    void deletedCompleterIsForgotten();

private:
    // Owns both line edits and the completer through Qt's parent relation; the raw pointers below
    // are valid from init() until cleanup().
    std::unique_ptr<QWidget> window;
    AdvancedLineEdit *edit = nullptr;
    // Starts without a completer. It serves as the plain line edit in one test and shares the
    // completer in another.
    AdvancedLineEdit *other = nullptr;
    QCompleter *completer = nullptr;
};

void TestAdvancedLineEdit::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    edit = new AdvancedLineEdit(window.get());
    other = new AdvancedLineEdit(window.get());
    layout->addWidget(edit);
    layout->addWidget(other);
    // Belongs to the window and not to one of the edits, so that both can use it.
    completer = new QCompleter(Words, window.get());
    edit->setCompleter(completer);
    window->resize(400, 100);
    window->move(50, 50);
    window->show();
    window->activateWindow();
    // Keys without a target widget go to the one with focus, so the window must be active and the
    // edit focused before a test types anything.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
}

void TestAdvancedLineEdit::cleanup()
{
    window.reset();
}

void TestAdvancedLineEdit::completesWordUnderCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<int>("caseSensitivity");
    QTest::addColumn<int>("completionMode");
    // Typed as they stand, except: "v" Down, "<" Up, "^" Ctrl+E, "!" Return with the popup open.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");

    // The enum values are stored as int because the columns are declared as int; the test casts
    // them back.
    const int cs = Qt::CaseSensitive;
    const int ci = Qt::CaseInsensitive;
    const int popup = QCompleter::PopupCompletion;
    const int unfiltered = QCompleter::UnfilteredPopupCompletion;
    // The prefix starts after the blank: "al" finds "alpha" as the first row, and Return adds the
    // missing "pha" to give "one alpha".
    QTest::newRow("second word, first entry")
        << QString() << -1 << cs << popup << QStringLiteral("one al!") << QStringLiteral("al")
        << QStringLiteral("one alpha");
    QTest::newRow("second word, next entry")
        << QString() << -1 << cs << popup << QStringLiteral("one alv!") << QStringLiteral("al")
        << QStringLiteral("one alphabet");
    // Typing "be" in front of " two" gives "be two". The word ends at the blank, so "ta" is
    // inserted and " two" stays.
    QTest::newRow("first word, second untouched")
        << QStringLiteral(" two") << 0 << cs << popup << QStringLiteral("be!")
        << QStringLiteral("be") << QStringLiteral("beta two");
    // The insertion counts from the cursor: "gam" with the cursor before "m" becomes "ga"+"ma".
    QTest::newRow("cursor inside the word")
        << QStringLiteral("gam") << 2 << cs << popup << QStringLiteral("^!")
        << QStringLiteral("gam") << QStringLiteral("gama");
    // "GAM" matches "gamma" and "Gamut" when case is ignored. Down picks the second, and its
    // remaining "ut" is appended to the letters as typed, hence "GAMut" and not "Gamut".
    QTest::newRow("case-insensitive keeps typed letters")
        << QString() << -1 << ci << popup << QStringLiteral("GAMv!") << QStringLiteral("GAM")
        << QStringLiteral("GAMut");
    // "beta" has no letters beyond the four typed, so nothing is added and the capitals stay.
    QTest::newRow("completion as long as prefix")
        << QString() << -1 << ci << popup << QStringLiteral("BETA!") << QStringLiteral("BETA")
        << QStringLiteral("BETA");
    // An unfiltered popup also offers "alpha" for the prefix "alphab": nothing is inserted.
    QTest::newRow("completion shorter than prefix")
        << QString() << -1 << cs << unfiltered << QStringLiteral("alphab<!")
        << QStringLiteral("alphab") << QStringLiteral("alphab");
    // The prefix is the whole word "alphabet" with the cursor after "alphab". Up picks "alpha",
    // which has nothing beyond eight letters, so the rest of the word, "et", is replaced by
    // nothing.
    QTest::newRow("shorter completion replaces rest of word")
        << QStringLiteral("alphabet") << 6 << cs << unfiltered << QStringLiteral("^<!")
        << QStringLiteral("alphabet") << QStringLiteral("alphab");
}

void TestAdvancedLineEdit::completesWordUnderCursor()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, caseSensitivity);
    QFETCH(int, completionMode);
    QFETCH(QString, keys);
    QFETCH(QString, prefix);
    QFETCH(QString, expected);

    // Set before the first key, because these settings decide which rows the popup offers.
    completer->setCaseSensitivity(Qt::CaseSensitivity(caseSensitivity));
    completer->setCompletionMode(QCompleter::CompletionMode(completionMode));
    edit->setText(text);
    edit->setCursorPosition(cursor < 0 ? text.size() : cursor);
    // "v", "<", "^" and "!" act as commands here, so a row cannot type them as text; a word
    // containing "v" would press Down.
    for (const QChar ch : keys) {
        if (ch == QLatin1Char('v')) {
            press(Qt::Key_Down);
        } else if (ch == QLatin1Char('<')) {
            press(Qt::Key_Up);
        } else if (ch == QLatin1Char('^')) {
            press(Qt::Key_E, Qt::ControlModifier);
        } else if (ch == QLatin1Char('!')) {
            // Return must reach the popup and not the line edit, so its visibility is checked
            // first. The prefix is compared now, while the choice is still open.
            QVERIFY(completer->popup()->isVisible());
            QCOMPARE(completer->completionPrefix(), prefix);
            press(Qt::Key_Return);
        } else {
            type(QString(ch));
        }
    }
    QCOMPARE(edit->text(), expected);
    QVERIFY(!completer->popup()->isVisible());
}

void TestAdvancedLineEdit::typingOpensPopupOnFirstRow()
{
    type(QStringLiteral("x g"));
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionPrefix(), QStringLiteral("g"));
    // The first match must already be selected, so that Return works without an arrow key. Opening
    // the popup leaves the text alone, as the last check of this part shows.
    QCOMPARE(completer->popup()->currentIndex().row(), 0);
    QCOMPARE(completer->popup()->currentIndex().data().toString(), QStringLiteral("gamma"));
    QCOMPARE(edit->text(), QStringLiteral("x g"));

    // Moving the cursor back into the first word makes it the prefix.
    press(Qt::Key_Escape);
    edit->setText(QStringLiteral("alp gam"));
    // The cursor stands after the "a", yet the prefix expected below is "alp": the word counts as
    // a whole, also the part behind the cursor.
    edit->setCursorPosition(1);
    press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionPrefix(), QStringLiteral("alp"));
    QCOMPARE(edit->text(), QStringLiteral("alp gam"));
}

void TestAdvancedLineEdit::modifiersAlone_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("popup");

    // A modifier key's own press reports that modifier as held (QKeyEvent::modifiers()).
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0 << QString() << false;
    QTest::newRow("Control alone") << int(Qt::Key_Control) << 0 << QString() << false;
    // Typed with Shift, the letter arrives as a capital "D" and matches "Delta" case-sensitively,
    // so the popup opens. Pressing Shift alone must not open it.
    QTest::newRow("Shift+D") << int('D') << int(Qt::ShiftModifier) << QStringLiteral("D") << true;
}

void TestAdvancedLineEdit::modifiersAlone()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, popup);

    // A letter goes through the char overload, which takes the text of the key event from it; the
    // codes of keys such as Shift lie far above 0x80 and need the Qt::Key overload.
    if (key < 0x80)
        QTest::keyClick(edit, char(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), text);
    QCOMPARE(completer->popup()->isVisible(), popup);
    if (popup)
        QCOMPARE(completer->popup()->currentIndex().data().toString(), QStringLiteral("Delta"));
}

namespace {

// Counts the Ctrl+E presses that reach the window: QLineEdit passes keys it has no use for on.
class ControlEWatcher : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Installed on the window, the filter sees presses that a child has passed on. It looks at
        // the key and not at the modifiers, and returns false so that the event goes its normal
        // way.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_E)
            ++seen;
        return false;
    }
};

} // namespace

void TestAdvancedLineEdit::controlEWithoutCompleterGoesToLineEdit()
{
    ControlEWatcher watcher;
    window->installEventFilter(&watcher);
    // This edit has no completer, so Ctrl+E should run through it unused and arrive at the window
    // once.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    other->setText(QStringLiteral("alpha beta"));
    other->setCursorPosition(0);
    press(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(watcher.seen, 1);
    QCOMPARE(other->text(), QStringLiteral("alpha beta"));
    QVERIFY(!completer->popup()->isVisible());

    // With the completer the same keys only open the popup; QLineEdit never sees them.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("alpha beta"));
    edit->setCursorPosition(0);
    press(Qt::Key_E, Qt::ControlModifier);
    // Still 1, from the other edit: the press was consumed before it could reach the window.
    QCOMPARE(watcher.seen, 1);
    QVERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionPrefix(), QStringLiteral("alpha"));
    QCOMPARE(edit->text(), QStringLiteral("alpha beta"));
}

void TestAdvancedLineEdit::escapeClosesPopup()
{
    type(QStringLiteral("al"));
    QVERIFY(completer->popup()->isVisible());
    press(Qt::Key_Escape);
    QVERIFY(!completer->popup()->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("al"));
    // The popup took the keys while it was open; closing it must leave the user where they were
    // typing.
    QVERIFY(edit->hasFocus());
}

void TestAdvancedLineEdit::popupIsAtLeast150Wide_data()
{
    QTest::addColumn<int>("editWidth");
    QTest::addColumn<int>("popupWidth");
    // The three rows lie below, on and above the minimum of 150.
    QTest::newRow("narrow") << 100 << 150;
    QTest::newRow("exactly 150") << 150 << 150;
    QTest::newRow("wide") << 300 << 300;
}

void TestAdvancedLineEdit::popupIsAtLeast150Wide()
{
    QFETCH(int, editWidth);
    QFETCH(int, popupWidth);

    // Taken out of the layout first, as the layout would otherwise set the width itself and undo
    // the geometry given here.
    window->layout()->removeWidget(edit);
    edit->setGeometry(10, 10, editWidth, 30);
    type(QStringLiteral("a"));
    QVERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->popup()->width(), popupWidth);
    // Below the line edit's rectangle, or below a 150 x 25 one at its top-left corner.
    const QRect over = editWidth >= 150 ? edit->rect() : QRect(0, 0, 150, 25);
    // QRect's bottom is top + height - 1, so a 100 wide edit expects the popup at its own (0, 24)
    // and a 150 x 30 one at (0, 29), both mapped to the screen.
    QCOMPARE(completer->popup()->pos(), edit->mapToGlobal(over.bottomLeft()));
}

void TestAdvancedLineEdit::replacedCompleterNoLongerInserts()
{
    // Lives on the stack and ends before the window does, so the edit is told to let go of it at
    // the end of the test.
    QCompleter replacement(QStringList{QStringLiteral("omega")});
    edit->setText(QStringLiteral("al"));
    // With the prefix "al" in place, a connection that was left over would turn the text into
    // "alpha" at the signal below.
    completer->setCompletionPrefix(QStringLiteral("al"));
    edit->setCompleter(&replacement);
    QCOMPARE(edit->completer(), &replacement);
    // Emitted by hand, as the replaced completer has no popup open from which a user could choose.
    emit completer->activated(QStringLiteral("alpha"));
    QCOMPARE(edit->text(), QStringLiteral("al"));

    edit->setText(QString());
    type(QStringLiteral("om"));
    QVERIFY(replacement.popup()->isVisible());
    press(Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("omega"));

    // Setting the same completer twice connects it once.
    edit->setCompleter(&replacement);
    edit->setCompleter(&replacement);
    edit->setText(QStringLiteral("om"));
    // Two connections would run the insertion twice, which is why the text is compared after a
    // single signal.
    emit replacement.activated(QStringLiteral("omega"));
    QCOMPARE(edit->text(), QStringLiteral("omega"));
    edit->setCompleter(nullptr);
    QCOMPARE(edit->completer(), nullptr);
}

void TestAdvancedLineEdit::sharedCompleterFollowsFocus()
{
    other->setCompleter(completer);
    // The edit already has focus at this point, so the spies count just the changes made by Tab
    // and Backtab below.
    QSignalSpy editIn(edit, &AdvancedLineEdit::focusIn);
    QSignalSpy editOut(edit, &AdvancedLineEdit::focusOut);
    QSignalSpy otherIn(other, &AdvancedLineEdit::focusIn);

    edit->setText(QStringLiteral("first"));
    press(Qt::Key_Tab);
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(editOut.count(), 1);
    QCOMPARE(otherIn.count(), 1);
    // A completer serves one widget at a time, so the edit that gains focus has to claim it;
    // otherwise the popup and the insertion would belong to the edit left behind.
    QCOMPARE(completer->widget(), other);

    type(QStringLiteral("be"));
    press(Qt::Key_Return);
    // The choice goes to the edit with focus, and the text of the first one stays as it was,
    // although both are attached to the same completer.
    QCOMPARE(other->text(), QStringLiteral("beta"));
    QCOMPARE(edit->text(), QStringLiteral("first"));

    press(Qt::Key_Backtab);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(editIn.count(), 1);
    QCOMPARE(completer->widget(), edit);
}

void TestAdvancedLineEdit::deletedCompleterIsForgotten()
{
    // Deleting it also takes it off the window's child list, so cleanup() does not delete it
    // again.
    delete completer;
    completer = nullptr;
    QCOMPARE(edit->completer(), nullptr);
    // Typing must still work as in a plain line edit once the completer is gone.
    type(QStringLiteral("al"));
    QCOMPARE(edit->text(), QStringLiteral("al"));
}

QTEST_MAIN(TestAdvancedLineEdit)
#include "tst_advancedlineedit.moc"
