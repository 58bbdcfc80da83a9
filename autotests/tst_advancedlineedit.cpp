// AdvancedLineEdit driven from the keyboard on a shown window, as a user types.

#include <controls/general/advancedlineedit.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <iterator>

using KIV::Common::Widgets::Controls::AdvancedLineEdit;

namespace {

// Rows and letter case matter to the tests: "al" matches "alpha" and then "alphabet", in that
// order. A case-sensitive "g" leaves just "gamma", while a case-insensitive "GAM" also finds
// "Gamut" as its second match. Reordering or adding words shifts what a given number of Down or Up
// presses selects.
const QStringList Words = {QStringLiteral("alpha"), QStringLiteral("alphabet"),
                           QStringLiteral("beta"),  QStringLiteral("Delta"),
                           QStringLiteral("gamma"), QStringLiteral("Gamut")};

// Keys go where a user's would: to the open popup, else to the focus widget.
void type(const QString &keys)
{
    // The cast selects the QWidget overload of keyClick(); a bare nullptr would fit the QWindow
    // one as well. toLatin1() turns a character outside Latin-1 into 0, so test strings have to
    // stay within Latin-1.
    for (const QChar ch : keys)
        QTest::keyClick(static_cast<QWidget *>(nullptr), ch.toLatin1());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

struct NamedKey
{
    // Spelled as between the braces and matched exactly, including case.
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// A name is looked up whole, so "Ctrl+E" is an entry of its own and not a combination parsed at
// run time. A new combination needs its own row here.
const NamedKey NamedKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Alt", Qt::Key_Alt, Qt::NoModifier},
    {"Ctrl", Qt::Key_Control, Qt::NoModifier},
    {"Shift", Qt::Key_Shift, Qt::NoModifier},
    {"Ctrl+E", Qt::Key_E, Qt::ControlModifier},
};

// Characters are typed as they stand; "{Name}" presses a key of NamedKeys.
void pressKeys(const QString &keys)
{
    // Traced on "al{Down}p": "a" and "l" are typed, "{" at index 2 finds "}" at 7, mid(3, 4)
    // yields "Down", and the loop resumes at index 8 with "p". A literal "{" therefore cannot be
    // typed through this function.
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) != QLatin1Char('{')) {
            type(keys.mid(i, 1));
            continue;
        }
        const int end = keys.indexOf(QLatin1Char('}'), i);
        const QString name = keys.mid(i + 1, end - i - 1);
        // Leaves i on the closing brace, so that the loop's own increment steps past it.
        i = end;
        const NamedKey *named = std::find_if(
            std::begin(NamedKeys), std::end(NamedKeys),
            [&name](const NamedKey &candidate) { return name == QLatin1String(candidate.name); });
        // indexOf() returns -1 when the brace is never closed, which has to be caught along with
        // an unknown name. qFatal() ends the whole run, since a misspelled key is an error in the
        // test data and not a failed check.
        if (end < 0 || named == std::end(NamedKeys))
            qFatal("pressKeys: no key named %s", qPrintable(name));
        press(named->key, named->modifiers);
    }
}

// The entry the user moved to in the popup, or an empty string while nothing is chosen.
QString chosenEntry(const QCompleter *completer)
{
    // Reads the selection, not the current index, because what counts here is what the popup shows
    // as picked.
    const QModelIndexList chosen = completer->popup()->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : chosen.constFirst().data().toString();
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row, so no
// row sees text, completer settings or popups left by the one before. A slot named like a test
// plus "_data" supplies that test's rows.
class TestAdvancedLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void completesWordUnderCursor_data();
    void completesWordUnderCursor();
    void popupOnlyWhileTyping_data();
    void popupOnlyWhileTyping();
    void typingOpensPopupWithNothingChosen();
    void modifiersAlone_data();
    void modifiersAlone();
    void controlEWithoutCompleterGoesToLineEdit();
    void escapeClosesPopup();
    void popupIsAtLeast150Wide_data();
    void popupIsAtLeast150Wide();
    void replacedCompleterNoLongerInserts();
    void sharedCompleterFollowsFocus();
    void deletedCompleterIsForgotten();
    void completerOutlivesALineEdit();

private:
    // Owns both line edits and the completer through Qt's parent-child tree; the raw pointers
    // below only refer to them. A test may delete one of them early, as a QObject leaves its
    // parent when destroyed and is not deleted again with the window.
    std::unique_ptr<QWidget> window;
    AdvancedLineEdit *edit = nullptr;
    // Gets no completer in init(); tests that need it to have one attach it themselves.
    AdvancedLineEdit *other = nullptr;
    QCompleter *completer = nullptr;
};

// Builds a fresh window per row and returns only once the first line edit has the keyboard focus,
// which type() and press() depend on because they name no target widget.
void TestAdvancedLineEdit::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    // Creation order sets the tab order: Tab goes from edit to other, and
    // sharedCompleterFollowsFocus() relies on that.
    edit = new AdvancedLineEdit(window.get());
    other = new AdvancedLineEdit(window.get());
    layout->addWidget(edit);
    layout->addWidget(other);
    completer = new QCompleter(Words, window.get());
    edit->setWordCompleter(completer);
    window->resize(400, 100);
    window->move(50, 50);
    window->show();
    window->activateWindow();
    // The window has to be active before focus is requested, since a widget gets keyboard focus
    // only in the active window. Both waits let events run until the window system has caught up.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
}

void TestAdvancedLineEdit::cleanup()
{
    window.reset();
}

// Each row starts from a text and a cursor position, plays its keys and states the resulting text.
// The two enum columns travel as int and are cast back in the test.
void TestAdvancedLineEdit::completesWordUnderCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<int>("caseSensitivity");
    QTest::addColumn<int>("completionMode");
    // Typed as they stand, except: "v" Down, "<" Up, "^" Ctrl+E, "!" Return with the popup open.
    QTest::addColumn<QString>("keys");
    // Compared at "!", just before Return, so it shows which word was looked up, apart from what
    // gets inserted.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");

    const int cs = Qt::CaseSensitive;
    const int ci = Qt::CaseInsensitive;
    const int popup = QCompleter::PopupCompletion;
    const int unfiltered = QCompleter::UnfilteredPopupCompletion;
    // "al" is the prefix although the field holds "one al". Down picks "alpha", and Return adds
    // the remaining "pha".
    QTest::newRow("second word, first entry")
        << QString() << -1 << cs << popup << QStringLiteral("one alv!") << QStringLiteral("al")
        << QStringLiteral("one alpha");
    QTest::newRow("second word, next entry")
        << QString() << -1 << cs << popup << QStringLiteral("one alvv!") << QStringLiteral("al")
        << QStringLiteral("one alphabet");
    // Typing "be" at position 0 gives "be two"; the completion adds "ta" at the cursor and leaves
    // " two" behind it.
    QTest::newRow("first word, second untouched")
        << QStringLiteral(" two") << 0 << cs << popup << QStringLiteral("bev!")
        << QStringLiteral("be") << QStringLiteral("beta two");
    // The insertion counts from the cursor: "gam" with the cursor before "m" becomes "ga"+"ma".
    QTest::newRow("cursor inside the word")
        << QStringLiteral("gam") << 2 << cs << popup << QStringLiteral("^v!")
        << QStringLiteral("gam") << QStringLiteral("gama");
    // The second match is "Gamut". Its first three letters are covered by the prefix, so just "ut"
    // is added and the typed capitals stay.
    QTest::newRow("case-insensitive keeps typed letters")
        << QString() << -1 << ci << popup << QStringLiteral("GAMvv!") << QStringLiteral("GAM")
        << QStringLiteral("GAMut");
    // Entry and prefix both have four letters, so nothing is left to insert and the field does not
    // turn into "beta".
    QTest::newRow("completion as long as prefix")
        << QString() << -1 << ci << popup << QStringLiteral("BETAv!") << QStringLiteral("BETA")
        << QStringLiteral("BETA");
    // An unfiltered popup also offers "alpha" for the prefix "alphab": nothing is inserted.
    QTest::newRow("completion shorter than prefix")
        << QString() << -1 << cs << unfiltered << QStringLiteral("alphab<<!")
        << QStringLiteral("alphab") << QStringLiteral("alphab");
    // The prefix is the whole eight-letter word though the cursor stands after six letters. The
    // text before the cursor is kept, the "et" after it goes, and the shorter entry has nothing to
    // add.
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

    // Set before any key is pressed, so that the row's first lookup already uses these settings.
    completer->setCaseSensitivity(Qt::CaseSensitivity(caseSensitivity));
    completer->setCompletionMode(QCompleter::CompletionMode(completionMode));
    edit->setText(text);
    // Has to follow setText(), which moves the cursor to the end.
    edit->setCursorPosition(cursor < 0 ? text.size() : cursor);
    for (const QChar ch : keys) {
        // The letter "v" is taken as a command, so a row cannot type a word containing it.
        if (ch == QLatin1Char('v')) {
            press(Qt::Key_Down);
        } else if (ch == QLatin1Char('<')) {
            press(Qt::Key_Up);
        } else if (ch == QLatin1Char('^')) {
            press(Qt::Key_E, Qt::ControlModifier);
        } else if (ch == QLatin1Char('!')) {
            // Without an open popup Return would go to the line edit, and the row would no longer
            // test choosing an entry.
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

void TestAdvancedLineEdit::popupOnlyWhileTyping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: at the end
    // False leaves the completer in its default filtered popup mode.
    QTest::addColumn<bool>("unfiltered");
    QTest::addColumn<QString>("keys"); // as pressKeys() takes them
    QTest::addColumn<QString>("expected");
    // The state expected after the last key, not at some point on the way.
    QTest::addColumn<bool>("popup");
    // Compared only in rows that expect an open popup.
    QTest::addColumn<QString>("chosen");

    const QString none;
    QTest::newRow("typed word, nothing chosen")
        << none << -1 << false << QStringLiteral("al") << QStringLiteral("al") << true << none;
    QTest::newRow("Enter without a choice keeps the word")
        << none << -1 << false << QStringLiteral("al{Return}") << QStringLiteral("al") << false
        << none;
    QTest::newRow("Down chooses the first entry")
        << none << -1 << false << QStringLiteral("al{Down}") << QStringLiteral("al") << true
        << QStringLiteral("alpha");
    QTest::newRow("chosen entry completes")
        << none << -1 << false << QStringLiteral("al{Down}{Down}{Return}")
        << QStringLiteral("alphabet") << false << none;
    // With nothing chosen, Up enters the list from its end: the matches for "al" are "alpha" and
    // "alphabet", so the latter is taken.
    QTest::newRow("Up chooses the last entry")
        << none << -1 << false << QStringLiteral("al{Up}{Return}") << QStringLiteral("alphabet")
        << false << none;
    // "alp" still matches both entries, yet the selection made for "al" must not carry over to the
    // new list.
    QTest::newRow("typing on drops the choice")
        << none << -1 << false << QStringLiteral("al{Down}p") << QStringLiteral("alp") << true
        << none;
    // The blank leaves an empty word at the cursor. An empty prefix matches every entry, so
    // without a special case the whole list would open here.
    QTest::newRow("blank after a word") << none << -1 << false << QStringLiteral("hello ")
                                        << QStringLiteral("hello ") << false << none;
    QTest::newRow("Enter after a blank keeps the text")
        << none << -1 << false << QStringLiteral("hello {Return}") << QStringLiteral("hello ")
        << false << none;
    // Unlike "hello ", this row has an open popup when the blank arrives, so the blank has to
    // close it.
    QTest::newRow("blank after a matching word")
        << none << -1 << false << QStringLiteral("al ") << QStringLiteral("al ") << false << none;
    // "alx" matches nothing; deleting the "x" counts as typing and brings the list back.
    QTest::newRow("Backspace back to a match")
        << none << -1 << false << QStringLiteral("alx{Backspace}") << QStringLiteral("al") << true
        << none;
    QTest::newRow("Backspace over the whole word")
        << none << -1 << false << QStringLiteral("a{Backspace}") << QString() << false << none;
    // Builds one row per key. Down is among them: in an empty field it does not open the list,
    // which is left to Ctrl+E.
    for (const char *key : {"Alt", "Ctrl", "Shift", "Right", "Left", "End", "Home", "Down"})
        QTest::newRow(qPrintable(QStringLiteral("%1 in an empty field").arg(QLatin1String(key))))
            << none << -1 << false << QLatin1Char('{') + QLatin1String(key) + QLatin1Char('}')
            << QString() << false << none;
    // The text is set by the program and only the cursor moves, so a matching word alone does not
    // open the list.
    QTest::newRow("End inside a matching word")
        << QStringLiteral("al") << 0 << false << QStringLiteral("{End}") << QStringLiteral("al")
        << false << none;
    QTest::newRow("Home inside a matching word")
        << QStringLiteral("al") << -1 << false << QStringLiteral("{Home}") << QStringLiteral("al")
        << false << none;
    QTest::newRow("Right inside a matching word")
        << QStringLiteral("al") << 0 << false << QStringLiteral("{Right}") << QStringLiteral("al")
        << false << none;
    // The popup is already open and the cursor is still within "al", so it stays open.
    QTest::newRow("cursor moved within the word")
        << none << -1 << false << QStringLiteral("al{Left}") << QStringLiteral("al") << true
        << none;
    // Three steps left take the cursor from 5 to 2, the end of "be". That word would match "beta",
    // but moving there closes the list instead of offering it.
    QTest::newRow("cursor moved out of the word")
        << none << -1 << false << QStringLiteral("be al{Left}{Left}{Left}")
        << QStringLiteral("be al") << false << none;
    QTest::newRow("End after Escape")
        << none << -1 << false << QStringLiteral("al{Escape}{Home}{End}") << QStringLiteral("al")
        << false << none;
    // Ctrl+E reopens the list for the same word, and the entry chosen before Escape must not be
    // selected again.
    QTest::newRow("Escape drops the choice")
        << none << -1 << false << QStringLiteral("al{Down}{Escape}{Ctrl+E}") << QStringLiteral("al")
        << true << none;
    QTest::newRow("Ctrl+E in an empty field offers every entry")
        << none << -1 << false << QStringLiteral("{Ctrl+E}") << QString() << true << none;
    QTest::newRow("Ctrl+E, Enter keeps the empty field")
        << none << -1 << false << QStringLiteral("{Ctrl+E}{Return}") << QString() << false << none;
    // The unfiltered list holds the whole word list, matches or not, and Return still inserts
    // nothing until an entry is chosen.
    QTest::newRow("unfiltered: Enter keeps the word")
        << none << -1 << true << QStringLiteral("alph{Return}") << QStringLiteral("alph") << false
        << none;
    QTest::newRow("unfiltered: Down chooses the closest match")
        << none << -1 << true << QStringLiteral("alph{Down}") << QStringLiteral("alph") << true
        << QStringLiteral("alpha");
}

// The list opens while a word is typed (or on Ctrl+E) with nothing chosen in it; only an entry
// the user moved to is ever inserted.
void TestAdvancedLineEdit::popupOnlyWhileTyping()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, unfiltered);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(bool, popup);
    QFETCH(QString, chosen);

    if (unfiltered)
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    edit->setText(text);
    edit->setCursorPosition(cursor < 0 ? text.size() : cursor);
    pressKeys(keys);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(completer->popup()->isVisible(), popup);
    if (popup)
        QCOMPARE(chosenEntry(completer), chosen);
    // Holds with the popup open as well: the line edit keeps the focus while the list is shown.
    QVERIFY(edit->hasFocus());
}

void TestAdvancedLineEdit::typingOpensPopupWithNothingChosen()
{
    type(QStringLiteral("x g"));
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionPrefix(), QStringLiteral("g"));
    // Checks the current index too, which popupOnlyWhileTyping() does not look at: a current entry
    // can exist without being selected.
    QVERIFY(!completer->popup()->currentIndex().isValid());
    QCOMPARE(edit->text(), QStringLiteral("x g"));
    // Down moves into the list, to its first row.
    press(Qt::Key_Down);
    QCOMPARE(completer->popup()->currentIndex().row(), 0);
    QCOMPARE(chosenEntry(completer), QStringLiteral("gamma"));
    QCOMPARE(edit->text(), QStringLiteral("x g"));

    // Moving the cursor back into the first word makes it the prefix.
    press(Qt::Key_Escape);
    edit->setText(QStringLiteral("alp gam"));
    // The cursor stands after the "a", yet the expected prefix below is all of "alp": the word is
    // taken on both sides of the cursor.
    edit->setCursorPosition(1);
    press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionPrefix(), QStringLiteral("alp"));
    QCOMPARE(edit->text(), QStringLiteral("alp gam"));
}

void TestAdvancedLineEdit::modifiersAlone_data()
{
    // Values below 0x80 are characters to type, larger ones are Qt::Key codes such as Key_Shift.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("popup");

    // A modifier key's own press reports that modifier as held (QKeyEvent::modifiers()).
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0 << QString() << false;
    QTest::newRow("Control alone") << int(Qt::Key_Control) << 0 << QString() << false;
    // Shift held for a capital must not suppress the popup. Case-sensitively, "D" matches "Delta"
    // alone.
    QTest::newRow("Shift+D") << int('D') << int(Qt::ShiftModifier) << QStringLiteral("D") << true;
}

void TestAdvancedLineEdit::modifiersAlone()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, popup);

    // The char overload sends a key event that carries text to insert. Both calls address the line
    // edit directly and not the focus widget.
    if (key < 0x80)
        QTest::keyClick(edit, char(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), text);
    QCOMPARE(completer->popup()->isVisible(), popup);
    if (popup) {
        QCOMPARE(completer->completionCount(), 1);
        // currentCompletion() reports the completer's own current row, which starts at the first
        // match, so it can name "Delta" while the popup has nothing chosen.
        QCOMPARE(completer->currentCompletion(), QStringLiteral("Delta"));
        QCOMPARE(chosenEntry(completer), QString());
    }
}

namespace {

// Counts the Ctrl+E presses that reach the window: QLineEdit passes keys it has no use for on.
class ControlEWatcher : public QObject
{
public:
    // Counts presses of the E key whatever the modifiers, so a test using it must not type a plain
    // "e" while watching.
    int seen = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_E)
            ++seen;
        // Returning false lets the event go on to the window, so watching changes nothing.
        return false;
    }
};

} // namespace

void TestAdvancedLineEdit::controlEWithoutCompleterGoesToLineEdit()
{
    ControlEWatcher watcher;
    window->installEventFilter(&watcher);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    other->setText(QStringLiteral("alpha beta"));
    other->setCursorPosition(0);
    press(Qt::Key_E, Qt::ControlModifier);
    // other has no completer, so the press travels up to its parent window and is counted once.
    QCOMPARE(watcher.seen, 1);
    QCOMPARE(other->text(), QStringLiteral("alpha beta"));
    QVERIFY(!completer->popup()->isVisible());

    // With the completer the same keys only open the popup; QLineEdit never sees them.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("alpha beta"));
    edit->setCursorPosition(0);
    press(Qt::Key_E, Qt::ControlModifier);
    // Still 1 from the first half: the second press was used up before it could reach the window.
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
    QVERIFY(edit->hasFocus());
}

void TestAdvancedLineEdit::popupIsAtLeast150Wide_data()
{
    QTest::addColumn<int>("editWidth");
    // The larger of the edit's width and 150.
    QTest::addColumn<int>("popupWidth");
    QTest::newRow("narrow") << 100 << 150;
    QTest::newRow("exactly 150") << 150 << 150;
    QTest::newRow("wide") << 300 << 300;
}

void TestAdvancedLineEdit::popupIsAtLeast150Wide()
{
    QFETCH(int, editWidth);
    QFETCH(int, popupWidth);

    // A widget still in the layout would have its geometry overwritten the next time the layout is
    // applied.
    window->layout()->removeWidget(edit);
    edit->setGeometry(10, 10, editWidth, 30);
    type(QStringLiteral("a"));
    QVERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->popup()->width(), popupWidth);
    // Below the line edit's rectangle, or below a 150 x 25 one at its top-left corner.
    const QRect over = editWidth >= 150 ? edit->rect() : QRect(0, 0, 150, 25);
    // QRect's bottom is top + height - 1, so the 100-wide edit expects the popup 24 pixels below
    // its top-left corner, and the 300 x 30 one expects 29.
    QCOMPARE(completer->popup()->pos(), edit->mapToGlobal(over.bottomLeft()));
}

void TestAdvancedLineEdit::replacedCompleterNoLongerInserts()
{
    // Lives on the stack and is thus gone before cleanup() destroys the line edit.
    QCompleter replacement(QStringList{QStringLiteral("omega")});
    edit->setText(QStringLiteral("al"));
    // Gives the old completer a matching prefix, so that a connection left behind would turn "al"
    // into "alpha" and be noticed.
    completer->setCompletionPrefix(QStringLiteral("al"));
    edit->setWordCompleter(&replacement);
    QCOMPARE(edit->wordCompleter(), &replacement);
    emit completer->activated(QStringLiteral("alpha"));
    QCOMPARE(edit->text(), QStringLiteral("al"));

    edit->setText(QString());
    type(QStringLiteral("om"));
    QVERIFY(replacement.popup()->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("omega"));

    // Setting the same completer twice connects it once.
    edit->setWordCompleter(&replacement);
    edit->setWordCompleter(&replacement);
    // The completer still has the prefix "om" from the typing above, so one activation adds "ega".
    // A second connection would run the insertion again on the finished word.
    edit->setText(QStringLiteral("om"));
    emit replacement.activated(QStringLiteral("omega"));
    QCOMPARE(edit->text(), QStringLiteral("omega"));
    edit->setWordCompleter(nullptr);
    QCOMPARE(edit->wordCompleter(), nullptr);
}

void TestAdvancedLineEdit::sharedCompleterFollowsFocus()
{
    // A QCompleter serves one widget at a time, so the line edit that gains the focus has to claim
    // it.
    other->setWordCompleter(completer);
    // The spies start after init() has focused edit, so that first focus change is not in the
    // counts below.
    QSignalSpy editIn(edit, &AdvancedLineEdit::focusIn);
    QSignalSpy editOut(edit, &AdvancedLineEdit::focusOut);
    QSignalSpy otherIn(other, &AdvancedLineEdit::focusIn);

    edit->setText(QStringLiteral("first"));
    press(Qt::Key_Tab);
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(editOut.count(), 1);
    QCOMPARE(otherIn.count(), 1);
    QCOMPARE(completer->widget(), other);

    type(QStringLiteral("be"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(other->text(), QStringLiteral("beta"));
    // Both line edits are attached to the completer, but only the one it currently serves may take
    // the chosen entry.
    QCOMPARE(edit->text(), QStringLiteral("first"));

    press(Qt::Key_Backtab);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(editIn.count(), 1);
    QCOMPARE(completer->widget(), edit);
}

void TestAdvancedLineEdit::deletedCompleterIsForgotten()
{
    delete completer;
    // Clears the test's own pointer; edit has to notice the deletion by itself, and typing must
    // then work as in a plain line edit.
    completer = nullptr;
    QCOMPARE(edit->wordCompleter(), nullptr);
    type(QStringLiteral("al"));
    QCOMPARE(edit->text(), QStringLiteral("al"));
}

void TestAdvancedLineEdit::completerOutlivesALineEdit()
{
    // The word completer is never QLineEdit's own, which would complete the whole text.
    QCOMPARE(edit->QLineEdit::completer(), nullptr);
    other->setWordCompleter(completer);
    // Destroying one user of the completer must neither detach it from the other nor leave it
    // pointing at the deleted widget.
    delete edit;
    edit = nullptr;
    QCOMPARE(completer->widget(), other);
    other->setText(QStringLiteral("say al"));
    completer->setCompletionPrefix(QStringLiteral("al"));
    // Emitted by hand, with no popup involved. setText() left the cursor at the end, so "pha" is
    // added after "say al".
    emit completer->activated(QStringLiteral("alpha"));
    QCOMPARE(other->text(), QStringLiteral("say alpha"));
}

// QTEST_MAIN supplies main(). The moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file; ControlEWatcher has no signals or slots and does without.
QTEST_MAIN(TestAdvancedLineEdit)
#include "tst_advancedlineedit.moc"
