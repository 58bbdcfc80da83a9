// RichTextEditWidget driven through its toolbar as a user does: commands on a selection and on
// the word under the cursor, the controls following the cursor, lists, and the texts a host
// puts in and takes out.

#include "menutesting.h"
#include "qtversion.h"
#include "richtexttesting.h"
#include "testutil.h"

#include <controls/colors/colortoolbutton.h>
#include <kivcommonwidgets_constants.h>
#include <richtext/richtexteditwidget.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace QtVersion = KIV::Common::Widgets::QtVersion;
using KIV::Common::Widgets::DefaultFontFamily;
using KIV::Common::Widgets::RichTextEditWidget;
using KIV::Common::Widgets::Controls::ColorToolButton;

using FormatTest = std::function<bool(const QTextCharFormat &)>;
// Lets a FormatTest travel through QVariant, which addColumn<FormatTest>() and QFETCH use to hand
// a data row to its test. The macro specialises a Qt template, so it has to stay at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(FormatTest)

namespace {

// Names of the pictures under :/formatting/ that nameOf() compares a button's icon with. They
// double as keys of Editor::buttons, so a tool with a new picture must be added here or it is
// called "?" and the expected layout in buildsTheToolbar() no longer matches.
const QStringList ButtonImages = {
    QStringLiteral("align-left"),  QStringLiteral("align-center"),  QStringLiteral("align-right"),
    QStringLiteral("bold"),        QStringLiteral("italic"),        QStringLiteral("underline"),
    QStringLiteral("overbar"),     QStringLiteral("strikethrough"), QStringLiteral("subscript"),
    QStringLiteral("superscript"), QStringLiteral("clear")};

// The editor shown on screen, with its toolbar's controls named by what they show.
struct Editor
{
    // Shows the widget first and then collects its controls. With the default width the tools are
    // expected to fit on the bar; a test that passes a small width gets some of them hidden behind
    // the toolbar's extension button, and click() refuses those.
    explicit Editor(int width = 1400)
        : widget(nullptr)
    {
        widget.resize(width, 300);
        widget.show();
        // A window that does not appear gives a warning and the constructor goes on. A test that
        // then clicks a button that is not visible fails in click() with the button's name.
        if (!QTest::qWaitForWindowExposed(&widget))
            qWarning("editor not exposed");
        edit = widget.findChild<QTextEdit *>();
        toolBar = widget.findChild<QToolBar *>();
        // The actions come in the order of the bar, so `layout` records that order, with "-" for a
        // separator. A separator's widget is neither a tool button nor a combo box and so enters
        // neither hash.
        for (QAction *action : toolBar->actions()) {
            QWidget *control = toolBar->widgetForAction(action);
            const QString name = nameOf(control);
            layout << (action->isSeparator() ? QStringLiteral("-") : name);
            if (auto *button = qobject_cast<QToolButton *>(control))
                buttons.insert(name, button);
            if (auto *box = qobject_cast<QComboBox *>(control))
                boxes.insert(name, box);
        }
        // A name that is not in the hash gives a null pointer here, not an error; the tests use
        // these four pointers without checking them.
        family = qobject_cast<QFontComboBox *>(boxes.value(QStringLiteral("family")));
        size = boxes.value(QStringLiteral("size"));
        list = boxes.value(QStringLiteral("list"));
        color = qobject_cast<ColorToolButton *>(buttons.value(QStringLiteral("color")));
    }

    // Names a control by its kind first and by its text or picture last. The order of the casts
    // matters: a QFontComboBox is also a QComboBox and a ColorToolButton also a QToolButton, so
    // the special type has to be asked for before the general one.
    static QString nameOf(QWidget *control)
    {
        if (qobject_cast<QFontComboBox *>(control))
            return QStringLiteral("family");
        // The two plain combo boxes are told apart by whether the user can type into them: the
        // size box takes typed numbers, the list box offers a fixed choice.
        if (auto *box = qobject_cast<QComboBox *>(control))
            return box->isEditable() ? QStringLiteral("size") : QStringLiteral("list");
        if (qobject_cast<ColorToolButton *>(control))
            return QStringLiteral("color");
        auto *button = qobject_cast<QToolButton *>(control);
        if (button == nullptr)
            return QStringLiteral("?");
        // A button with a text is known by it, such as "Justify"; the picture is compared for
        // buttons that have none.
        if (!button->text().isEmpty())
            return button->text();
        // The comparison below is of whole images, and QImage's equality includes size and format.
        // It therefore needs pictures of 28 by 20 pixels and both sides in the same format, which
        // is why the source is converted to ARGB32.
        const QImage shown = TestUtil::iconImage(button->icon(), QSize(28, 20));
        for (const QString &image : ButtonImages) {
            const QImage source = QImage(QStringLiteral(":/formatting/") + image)
                                      .convertToFormat(QImage::Format_ARGB32);
            if (shown == source)
                return image;
        }
        return QStringLiteral("?");
    }

    // Sends a real mouse click, so a button that is hidden or disabled cannot pass as working.
    // QVERIFY2 returns from this helper alone: the failure is recorded, but the calling test
    // carries on with its next line.
    void click(const QString &button)
    {
        QToolButton *target = buttons.value(button);
        QVERIFY2(target != nullptr && target->isVisible(), qPrintable(button));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Picks an item from the box's popup list, as a user does with the mouse.
    void choose(QComboBox *box, int index)
    {
        // The popup has to be open and exposed before an item's rectangle can be trusted as a
        // place to click. As in click(), a failed check leaves this function but not the test that
        // called it.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(index, box->modelColumn());
        // An item further down may lie outside the visible part of the list, where its rectangle
        // would be outside the viewport and the click would miss.
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        // The popup may close some time after the click, so this waits for it; otherwise the next
        // mouse event of the test could still go to the popup.
        QTRY_VERIFY(!view->isVisible());
    }

    // Types into an editable box and confirms with Enter.
    void type(QComboBox *box, const QString &text)
    {
        // The old text is deleted with a key of its own instead of being typed over. With an empty
        // `text` no character is typed, and without the Backspace the old value would stay and be
        // confirmed.
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(box->lineEdit(), text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }

    // Without an anchor both ends are put at `position`, which leaves no selection. With one, the
    // selection runs from the anchor to the cursor: setCursor(12, 2) selects characters 2 to 11
    // and leaves the cursor at 12, whose format the toolbar then shows.
    void setCursor(int position, int anchor = -1)
    {
        QTextCursor cursor(edit->document());
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }

    // One character per character of the document: '_' where `test` holds for its format.
    QString marks(const FormatTest &test) const
    {
        QString result;
        QTextCursor cursor(edit->document());
        // characterCount() includes the paragraph separator that ends the document, hence the
        // minus one: "one two" counts 8 and gives 7 marks.
        const int end = edit->document()->characterCount() - 1;
        // QTextCursor::charFormat() describes the character before the cursor, so position 1
        // stands for the first character and the loop runs up to and including `end`.
        for (int position = 1; position <= end; ++position) {
            cursor.setPosition(position);
            // At the start of a paragraph that has text, charFormat() describes the character
            // after the cursor instead. The character before is then the separator, which gets '|'
            // without asking for a format, so that first character is not counted twice.
            // "one\n\ntwo" with nothing marked gives "   ||   ".
            const bool separator =
                edit->document()->characterAt(position - 1) == QChar::ParagraphSeparator;
            result += separator                   ? QLatin1Char('|')
                      : test(cursor.charFormat()) ? QLatin1Char('_')
                                                  : QLatin1Char(' ');
        }
        return result;
    }

    // What the toolbar shows: family, size, checked buttons, colour, list style.
    QString controls() const
    {
        // The names are gathered in the fixed order of the list below, not in the order of
        // clicking, so expected strings can be written down. Each name must be a key of `buttons`,
        // since the pointer found is used unchecked.
        QStringList checked;
        for (const QString &name :
             {QStringLiteral("align-left"), QStringLiteral("align-center"),
              QStringLiteral("align-right"), QStringLiteral("Justify"), QStringLiteral("bold"),
              QStringLiteral("italic"), QStringLiteral("underline"), QStringLiteral("overbar"),
              QStringLiteral("strikethrough"), QStringLiteral("subscript"),
              QStringLiteral("superscript")})
            if (buttons.value(name)->isChecked())
                checked << name;
        // The index is tested, not the text, because an editable box can show a text that is no
        // entry of it. A size of 13 that the box does not offer reads "(none)". The colour is
        // written with its alpha, so black is "#ff000000".
        return QStringList{
            family->currentIndex() < 0 ? QStringLiteral("(none)") : family->currentText(),
            size->currentIndex() < 0 ? QStringLiteral("(none)") : size->currentText(),
            checked.join(QLatin1Char(',')), color->color().name(QColor::HexArgb),
            list->currentIndex() < 0 ? QStringLiteral("(none)") : list->currentText()}
            .join(QLatin1Char('|'));
    }

    // Held by value, so the editor and its controls go when the test function ends. The pointers
    // below refer to children of this widget and must not be deleted or kept beyond it.
    RichTextEditWidget widget;
    QTextEdit *edit = nullptr;
    QToolBar *toolBar = nullptr;
    QStringList layout;
    // Keyed by the names nameOf() gives. The colour button is in here too, being a QToolButton.
    QHash<QString, QToolButton *> buttons;
    QHash<QString, QComboBox *> boxes;
    QFontComboBox *family = nullptr;
    QComboBox *size = nullptr;
    QComboBox *list = nullptr;
    ColorToolButton *color = nullptr;
};

// Compares with the named constant because the numbers differ between Qt versions: Normal is 50 in
// Qt 5 and 400 in Qt 6. A semibold text counts as bold here as well.
bool isBold(const QTextCharFormat &f)
{
    return f.fontWeight() > QFont::Normal;
}

// A family of the family box that the font system resolves to itself, other than `other`.
QString realFamily(const QFontComboBox *box, const QString &other = QString())
{
    // QFontInfo tells which family is really used. A name that the system replaces by another is
    // passed over, because a test could not tell from the font shown whether that family had been
    // applied. The first match in the order of the box is returned, an empty string if there is
    // none, on which the callers skip their test.
    for (int i = 0; i < box->count(); ++i) {
        const QString family = box->itemText(i);
        if (family != other && QFontInfo(QFont(family)).family() == family)
            return family;
    }
    return QString();
}

// Finds the entry without opening the menu, so that a test can trigger it directly. The way
// through the open menu is tested in everyCommandIsReachable().
QAction *colorAction(ColorToolButton *button, const QString &text)
{
    return TestUtil::menuEntry(button->menu(), text);
}

// Clicks the entries of `path` in the next menu that opens, each in the submenu the one before
// opened; `entries` gets the texts the first menu shows.
void whenMenuShownPick(QStringList path, QStringList *entries = nullptr)
{
    // This merely sets up what happens once a popup appears, so it has to be called before the
    // click that opens the menu. The lambda owns a copy of `path` and shortens it, hence mutable;
    // `entries` is a plain pointer and must still be valid when the menu opens.
    TestUtil::whenPopupShown([path, entries](QWidget *popup) mutable {
        auto *menu = qobject_cast<QMenu *>(popup);
        if (menu == nullptr) {
            popup->close();
            return;
        }
        // The texts are collected before an entry is looked up, so the caller can name what the
        // menu did offer when the wanted entry is missing.
        if (entries != nullptr)
            for (const QAction *action : menu->actions())
                if (action->isVisible() && !action->isSeparator())
                    *entries << action->text();
        // Taking the first element leaves the rest for the submenu: {"Font Size", "14"} picks
        // "Font Size" here and leaves {"14"}. A missing entry closes the menu, so the test goes on
        // to its own check instead of being left with an open popup.
        QAction *entry = TestUtil::menuEntry(menu, path.takeFirst());
        if (entry == nullptr) {
            menu->close();
            return;
        }
        if (!path.isEmpty()) {
            // The watch for the submenu starts before the parent entry is clicked, because that
            // click is what opens it.
            TestUtil::Detail::whenShown(
                [menu]() {
                    // While the first menu is still the active popup this gives null, which means
                    // not yet; a different active popup is taken to be the submenu.
                    QWidget *open = QApplication::activePopupWidget();
                    return open != menu ? open : nullptr;
                },
                [path](QWidget *submenu) {
                    // If another popup has become active in the meantime, or none is, the submenu
                    // is no longer the one to click in and is left alone.
                    if (QWidget *popup = QApplication::activePopupWidget(); popup != submenu)
                        return;
                    auto *sub = qobject_cast<QMenu *>(submenu);
                    // Picks the next entry and goes no deeper, so a path may have two elements at
                    // most, as those in everyCommandIsReachable() do.
                    QAction *subEntry = sub ? TestUtil::menuEntry(sub, path.first()) : nullptr;
                    if (subEntry == nullptr) {
                        submenu->close();
                        return;
                    }
                    QTest::mouseClick(sub, Qt::LeftButton, {},
                                      sub->actionGeometry(subEntry).center());
                },
                5000);
        }
        // For a path of one entry this click carries out the command; for a longer one it opens
        // the submenu that the watch above is waiting for.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
}

} // namespace

// Qt Test runs the private slots one after the other, and a slot named with _data supplies the
// rows for the one it is named after. The class has no fields: each test builds its own widgets,
// so a document changed in one cannot influence the next.
class TestRichTextEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheToolbar();
    void startsInTheDefaultFormat();
    void characterCommands_data();
    void characterCommands();
    void boldWritesNamedWeights();
    void commandInEmptySpaceFormatsTypedText();
    void familyAndSize();
    void familyReplacesAFamilyList();
    void sizeBoxSaysTheShownSize_data();
    void sizeBoxSaysTheShownSize();
    void invalidSizesAreIgnored_data();
    void invalidSizesAreIgnored();
    void subscriptAndSuperscriptAreExclusive();
    void colorFromTheMenu();
    void clearRestoresTheDefaultFormat();
    void alignment_data();
    void alignment();
    void controlsFollowTheCursor_data();
    void controlsFollowTheCursor();
    void listStyles_data();
    void listStyles();
    void listStyleOnAListItemKeepsItsFormat();
    void standardOnAListItem();
    void listStyleIsOneUndoStep();
    void listOfAStyleNotOffered();
    void hostTexts();
    void everyCommandIsReachable_data();
    void everyCommandIsReachable();
    void moreToolsByKeyboard();
    void boxKeysGiveTheTextBack_data();
    void boxKeysGiveTheTextBack();
    void textAreaNamedAfterTheEditor_data();
    void textAreaNamedAfterTheEditor();
};

void TestRichTextEditWidget::buildsTheToolbar()
{
    Editor editor;
    QCOMPARE(editor.toolBar->windowTitle(), QStringLiteral("Default Actions"));
    // One string checks names, order and separators together. An icon button whose picture is not
    // recognised would show up in it as "?".
    QCOMPARE(editor.layout.join(QLatin1Char('|')),
             QStringLiteral("family|size|-|align-left|align-center|align-right|Justify|-|bold|"
                            "italic|underline|overbar|strikethrough|subscript|superscript|color|-|"
                            "list|-|clear"));
    QVERIFY(editor.buttons.value(QStringLiteral("bold"))->isCheckable());
    QVERIFY(!editor.buttons.value(QStringLiteral("clear"))->isCheckable());

    // The order of these entries is relied on elsewhere: entry n stands for the Qt list style with
    // the value -n, from ListDisc at -1 to ListUpperRoman at -8, and listStyles() checks exactly
    // that relation.
    QStringList listItems;
    for (int i = 0; i < editor.list->count(); ++i)
        listItems << editor.list->itemText(i);
    QCOMPARE(listItems.join(QLatin1Char('|')),
             QStringLiteral("Standard|Bullet List (Disc)|Bullet List (Circle)|"
                            "Bullet List (Square)|Ordered List (Decimal)|"
                            "Ordered List (Alpha lower)|Ordered List (Alpha upper)|"
                            "Ordered List (Roman lower)|Ordered List (Roman upper)"));
    QStringList sizes;
    for (int i = 0; i < editor.size->count(); ++i)
        sizes << editor.size->itemText(i);
    // The standard sizes depend on the platform, so the expected list is asked from Qt and not
    // written out.
    QStringList standard;
    for (const int size : QFontDatabase::standardSizes())
        standard << QString::number(size);
    QCOMPARE(sizes, standard);

    QCOMPARE(editor.family->minimumSize(), QSize(120, 25));
    QCOMPARE(editor.size->minimumSize(), QSize(40, 25));
    QCOMPARE(editor.widget.layout()->contentsMargins(), QMargins(3, 3, 3, 3));
    QVERIFY(editor.toolBar->geometry().bottom() < editor.edit->geometry().top());
}

void TestRichTextEditWidget::startsInTheDefaultFormat()
{
    Editor editor;
    // The size box is filled from this list, so 10 can be its current entry on platforms that have
    // it there.
    if (!QFontDatabase::standardSizes().contains(10))
        QSKIP("the platform's standard sizes lack 10");
    QCOMPARE(editor.size->currentText(), QStringLiteral("10"));
    QCOMPARE(editor.list->currentIndex(), 0);
    QCOMPARE(editor.color->color(), QColor(Qt::black));
    // The document is still empty, so this is the format that the first typed character would
    // take.
    const QTextCharFormat format = editor.edit->currentCharFormat();
    QCOMPARE(QtVersion::firstFontFamily(format), DefaultFontFamily);
    QCOMPARE(format.fontPointSize(), 10.0);
    QCOMPARE(format.font().styleHint(), QFont::SansSerif);
    QCOMPARE(format.foreground(), QBrush(Qt::black));
    QCOMPARE(format.fontWeight(), int(QFont::Normal));
    // The box is expected to show the family the system really uses for the default one. If the
    // box does not have that family, findText() gives -1 and the box must have no current entry
    // either.
    const int family = editor.family->findText(QFontInfo(format.font()).family());
    QCOMPARE(editor.family->currentIndex(), family);
}

// Pairs a button with the test that recognises its effect in the document. The lambdas are wrapped
// in FormatTest because Qt Test wants the value streamed into a column to be of exactly the
// column's type.
void TestRichTextEditWidget::characterCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<FormatTest>("test");

    QTest::newRow("bold") << QStringLiteral("bold") << FormatTest(isBold);
    QTest::newRow("italic") << QStringLiteral("italic")
                            << FormatTest([](const QTextCharFormat &f) { return f.fontItalic(); });
    QTest::newRow("underline") << QStringLiteral("underline")
                               << FormatTest([](const auto &f) { return f.fontUnderline(); });
    QTest::newRow("overline") << QStringLiteral("overbar")
                              << FormatTest([](const auto &f) { return f.fontOverline(); });
    QTest::newRow("strike-out") << QStringLiteral("strikethrough")
                                << FormatTest([](const auto &f) { return f.fontStrikeOut(); });
    QTest::newRow("subscript") << QStringLiteral("subscript") << FormatTest([](const auto &f) {
        return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
    });
    QTest::newRow("superscript") << QStringLiteral("superscript") << FormatTest([](const auto &f) {
        return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    });
}

void TestRichTextEditWidget::characterCommands()
{
    QFETCH(QString, button);
    QFETCH(FormatTest, test);
    Editor editor;
    // "two" takes up positions 4 to 7 and the cursor will stand at 5, behind its "t".
    editor.widget.setPlainText(QStringLiteral("one two three"));

    // The word under the cursor, without changing what is selected.
    editor.setCursor(5);
    editor.click(button);
    // The command reaches the whole word on both sides of the cursor and no space around it: four
    // blanks, three marks, six blanks.
    QCOMPARE(editor.marks(test), QStringLiteral("    ___      "));
    QVERIFY(editor.buttons.value(button)->isChecked());
    QVERIFY(!editor.edit->textCursor().hasSelection());
    QCOMPARE(editor.edit->textCursor().position(), 5);
    // A typed character takes the format at the cursor, so the marked word grows from three
    // characters to four and the text becomes "one tXwo three".
    QTest::keyClicks(editor.edit, QStringLiteral("X"));
    QCOMPARE(editor.marks(test), QStringLiteral("    ____      "));

    // A selection, across word boundaries; clicking again turns it off.
    editor.setCursor(12, 2);
    // The button shows the format at the cursor, position 12 in "three", and not that of the whole
    // selection, part of which is already formatted. It is off, so the click below turns the
    // format on for all ten selected characters instead of toggling them one by one.
    QVERIFY(!editor.buttons.value(button)->isChecked());
    editor.click(button);
    QCOMPARE(editor.marks(test), QStringLiteral("  __________  "));
    QCOMPARE(editor.edit->textCursor().selectedText(), QStringLiteral("e tXwo thr"));
    // Position 6 is inside "tXwo", which covers 4 to 8, and nothing is selected. The click takes
    // the format from that word and leaves the "e" and the space before it as well as " thr" after
    // it, giving two marks, a gap of four, then four marks.
    editor.setCursor(6);
    QVERIFY(editor.buttons.value(button)->isChecked());
    editor.click(button);
    QCOMPARE(editor.marks(test), QStringLiteral("  __    ____  "));
}

void TestRichTextEditWidget::boldWritesNamedWeights()
{
    // Each Qt counts weights in its own units; a bare number would be thin on one of them.
    Editor editor;
    // With the cursor in "one" the first click splits the paragraph, and its first fragment is
    // then that word. This is the fragment both checks of the stored weight look at.
    editor.widget.setPlainText(QStringLiteral("one two"));
    editor.setCursor(1);
    editor.click(QStringLiteral("bold"));
    QCOMPARE(editor.edit->document()->begin().begin().fragment().charFormat().fontWeight(),
             int(QFont::Bold));
    // The format's own property and the font made from it are checked separately, as the named
    // value has to survive in both.
    QCOMPARE(editor.edit->currentCharFormat().font().weight(), int(QFont::Bold));
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("<b>one</b>")));
    editor.click(QStringLiteral("bold"));
    QCOMPARE(editor.edit->document()->begin().begin().fragment().charFormat().fontWeight(),
             int(QFont::Normal));
    QCOMPARE(editor.edit->currentCharFormat().font().weight(), int(QFont::Normal));
    // The closing bracket matters: the written text contains "<body", which a search for "<b"
    // alone would find.
    QVERIFY(!editor.widget.getHtmlText().contains(QStringLiteral("<b>")));
}

void TestRichTextEditWidget::commandInEmptySpaceFormatsTypedText()
{
    // In an empty paragraph there is no word under the cursor (between words Qt takes the one
    // before), so only what is typed next takes the format.
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one\n\ntwo"));
    // The first paragraph takes up 0 to 3 with its separator, so position 4 is the empty paragraph
    // between "one" and "two".
    editor.setCursor(4);
    editor.click(QStringLiteral("bold"));
    // The click has changed neither of the neighbouring words; the format waits at the cursor
    // until something is typed.
    QCOMPARE(editor.marks(isBold), QStringLiteral("   ||   "));
    QTest::keyClicks(editor.edit, QStringLiteral("AB"));
    QCOMPARE(editor.widget.getPlainText(), QStringLiteral("one\nAB\ntwo"));
    QCOMPARE(editor.marks(isBold), QStringLiteral("   |__|   "));
}

void TestRichTextEditWidget::familyAndSize()
{
    Editor editor;
    const QString family = realFamily(editor.family);
    if (family.isEmpty())
        QSKIP("no font family resolves to itself");
    editor.widget.setPlainText(QStringLiteral("one two"));
    // One command is applied to each word, so that the marks show that a command changes its own
    // word and nothing of the other.
    editor.setCursor(1);
    editor.type(editor.family, family);
    editor.setCursor(5);
    // A fraction that is no entry of the size box: the typed number counts, not the choice of
    // entries.
    editor.type(editor.size, QStringLiteral("14.5"));

    const auto familyMarks = editor.marks(
        [&family](const QTextCharFormat &f) { return QtVersion::firstFontFamily(f) == family; });
    QCOMPARE(familyMarks, QStringLiteral("___    "));
    QCOMPARE(editor.marks([](const auto &f) { return f.fontPointSize() == 14.5; }),
             QStringLiteral("    ___"));
    // The first word has the new family and still the default size of 10 pt, so choosing a family
    // must not drop the size. The string has to match what the editor writes to the letter,
    // including the two spaces.
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("font-family: '") + family +
                                                 QStringLiteral("';  font-size: 10pt; \">one")));
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("font-size: 14.5pt; \">two")));
}

void TestRichTextEditWidget::familyReplacesAFamilyList()
{
    // Text read from a CSS family list carries the list; the family box must still change what
    // is shown, what the box then follows and what is written.
    Editor editor;
    // Two different families that resolve to themselves are needed, or the change from one to the
    // other could not be seen.
    const QString listed = realFamily(editor.family);
    const QString chosen = realFamily(editor.family, listed);
    if (chosen.isEmpty())
        QSKIP("the platform offers fewer than two font families");
    const QString span = QStringLiteral("<span style=\"font-family: '%1'; font-size: 10pt;\">");
    // The argument closes the quote and opens another, so families A and B turn '%1' into 'A',
    // 'B', a list of two. The second span names A alone and shows that the command leaves " two"
    // as it was.
    editor.widget.setHtmlText(
        QStringLiteral("<p>") + span.arg(listed + QStringLiteral("', '") + chosen) +
        QStringLiteral("one</span>") + span.arg(listed) + QStringLiteral(" two</span></p>"));
    editor.setCursor(1);
    QCOMPARE(editor.family->currentText(), listed);
    editor.type(editor.family, chosen);

    // Asks for the family actually used for display, not the one stored. If the old list still
    // won, this would say `listed` although `chosen` had been set as well.
    QCOMPARE(editor.marks([&chosen](const QTextCharFormat &f) {
        return QFontInfo(f.font()).family() == chosen;
    }),
             QStringLiteral("___    "));
    // Going to the other word and back makes the box read the family from the text again; without
    // this it might still just show what was typed into it.
    editor.setCursor(5);
    editor.setCursor(2);
    QCOMPARE(editor.family->currentText(), chosen);
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("<span style=\"font-family: '") +
                                                 chosen +
                                                 QStringLiteral("';  font-size: 10pt; \">one")));
}

void TestRichTextEditWidget::sizeBoxSaysTheShownSize_data()
{
    QTest::addColumn<QString>("html");        // null: the plain text "one two"
    QTest::addColumn<int>("applicationSize"); // 0: the platform's
    QTest::addColumn<QString>("size");

    QTest::newRow("HTML naming no size")
        << QStringLiteral("<p>one two</p>") << 0 << QStringLiteral("10");
    // A null string selects the branch with setPlainText(). An empty but non-null string would be
    // set as HTML.
    QTest::newRow("plain text") << QString() << 0 << QStringLiteral("10");
    QTest::newRow("compact HTML")
        << QStringLiteral("<style type=\"text/css\">p, ul, ol, li { white-space: pre-wrap; "
                          "margin: 0px; }</style><body style=\"font-family:'MS Shell Dlg 2'; "
                          "font-size:10pt;\"><p align=\"left\">one two</p></body>")
        << 0 << QStringLiteral("10");
    // This row and the next put the application's size above and below 10, so a size taken over
    // from the application is noticed in either direction.
    QTest::newRow("large application font")
        << QStringLiteral("<p>one two</p>") << 15 << QStringLiteral("10");
    QTest::newRow("small application font")
        << QStringLiteral("<p>one two</p>") << 7 << QStringLiteral("10");
    // A size given for the body applies to text that names none itself, and goes before the
    // editor's default of 10.
    QTest::newRow("size of the body")
        << QStringLiteral("<body style=\"font-size:9pt;\"><p>one two</p></body>") << 0
        << QStringLiteral("9");
    QTest::newRow("size of the text")
        << QStringLiteral("<p><span style=\"font-size:14pt\">one two</span></p>") << 0
        << QStringLiteral("14");
}

void TestRichTextEditWidget::sizeBoxSaysTheShownSize()
{
    // The size box, the text on screen and the written HTML read back agree on the size, whatever
    // the application's font.
    QFETCH(QString, html);
    QFETCH(int, applicationSize);
    QFETCH(QString, size);
    // The application font is shared by the whole process. The guard puts it back on whichever way
    // the function is left, including the early return of a failed check, so that later tests
    // start from the platform's font.
    const QFont applicationFont = QApplication::font();
    const auto restore =
        qScopeGuard([applicationFont]() { QApplication::setFont(applicationFont); });
    // Set before the editor is created, so that the editor is built under the changed font.
    if (applicationSize > 0) {
        QFont font = applicationFont;
        font.setPointSize(applicationSize);
        QApplication::setFont(font);
    }
    Editor editor;
    if (html.isNull())
        editor.widget.setPlainText(QStringLiteral("one two"));
    else
        editor.widget.setHtmlText(html);
    // The click is aimed at the spot where position 5 is drawn, so the box follows a real click
    // into the text. The check after it makes sure that the click did land there, as the size read
    // for "two" would otherwise mean nothing.
    QTextCursor inTwo(editor.edit->document());
    inTwo.setPosition(5);
    QTest::mouseClick(editor.edit->viewport(), Qt::LeftButton, {},
                      editor.edit->cursorRect(inTwo).center());
    QCOMPARE(editor.edit->textCursor().position(), 5);

    // A text without a size of its own is shown in the document's default font, so the format's
    // font is completed from that before the size is read. Position 5 describes the "t" of "two".
    const auto shownSize = [](const QTextEdit *edit, int position) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        return QString::number(
            cursor.charFormat().font().resolve(edit->document()->defaultFont()).pointSizeF());
    };
    QCOMPARE(editor.size->currentText(), size);
    QCOMPARE(shownSize(editor.edit, 5), size);
    // A second editor reads what the first has written. This catches a size that looks right on
    // screen but is missing from the HTML or changed in it.
    RichTextEditWidget reader(nullptr);
    reader.setHtmlText(editor.widget.getHtmlText());
    QCOMPARE(shownSize(reader.findChild<QTextEdit *>(), 5), size);
}

void TestRichTextEditWidget::invalidSizesAreIgnored_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"abc", "0", "-3", "inf", "nan", ""})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestRichTextEditWidget::invalidSizesAreIgnored()
{
    QFETCH(QString, text);
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one two"));
    editor.setCursor(1);
    // Comparing the whole HTML before and after catches a change to anything in the text, not just
    // to its size.
    const QString before = editor.widget.getHtmlText();
    editor.type(editor.size, text);
    QCOMPARE(editor.widget.getHtmlText(), before);
    QCOMPARE(editor.edit->currentCharFormat().fontPointSize(), 10.0);
    // type() sends its keys to the line edit without giving the box the focus, and the refused
    // text is expected to stay. When the box does have the focus, boxKeysGiveTheTextBack() expects
    // the size at the cursor to return instead.
    QCOMPARE(editor.size->currentText(), text);
}

void TestRichTextEditWidget::subscriptAndSuperscriptAreExclusive()
{
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("x2"));
    // Selects the "2" alone, with the cursor behind it.
    editor.setCursor(2, 1);
    editor.click(QStringLiteral("superscript"));
    QVERIFY(editor.buttons.value(QStringLiteral("superscript"))->isChecked());
    // Both commands write the same property, the vertical alignment, so the second replaces the
    // first, and the buttons have to show that too.
    editor.click(QStringLiteral("subscript"));
    QVERIFY(editor.buttons.value(QStringLiteral("subscript"))->isChecked());
    QVERIFY(!editor.buttons.value(QStringLiteral("superscript"))->isChecked());
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("\"><sub>2</sub></span>")));
    // "sup>" is the end of the opening and of the closing tag, so one search covers both.
    QVERIFY(!editor.widget.getHtmlText().contains(QStringLiteral("sup>")));
}

void TestRichTextEditWidget::colorFromTheMenu()
{
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one two"));
    editor.setCursor(5);
    QAction *darkBlue = colorAction(editor.color, QStringLiteral("Dark Blue"));
    QVERIFY(darkBlue != nullptr);
    darkBlue->trigger();
    // The colour goes to the word under the cursor, as with the character commands, and the button
    // takes it over.
    QCOMPARE(editor.marks([](const auto &f) { return f.foreground().color() == Qt::darkBlue; }),
             QStringLiteral("    ___"));
    QCOMPARE(editor.color->color(), QColor(Qt::darkBlue));
    QVERIFY(editor.widget.getHtmlText().contains(QStringLiteral("color: #000080;")));

    // "Clear" gives the text back its default colour instead of making it invisible.
    editor.setCursor(5);
    colorAction(editor.color, QStringLiteral("Clear"))->trigger();
    // Compares the brush and not just its colour: a brush with no pattern also reports black, so a
    // text left without a foreground would pass a comparison of colours.
    QCOMPARE(editor.marks([](const auto &f) { return f.foreground() == QBrush(Qt::black); }),
             QStringLiteral("_______"));
    QCOMPARE(editor.color->color(), QColor(Qt::black));
}

void TestRichTextEditWidget::clearRestoresTheDefaultFormat()
{
    Editor editor;
    // The first word carries every character format the toolbar offers, with subscript left out
    // because superscript takes its place, while " plain" has no format of its own.
    editor.widget.setHtmlText(
        QStringLiteral("<p><span style=\"font-family: 'Serif'; color: #ff0000; font-size: 20pt;\">"
                       "<o><s><b><u><i><sup>styled</sup></i></u></b></s></o></span> plain</p>"));
    editor.setCursor(3);
    QVERIFY(editor.buttons.value(QStringLiteral("bold"))->isChecked());
    editor.click(QStringLiteral("clear"));
    // The exact text shows that "styled" is left with the default family and size and nothing
    // else, and that " plain" has not been given a span. The paragraph keeps its margins, which
    // belong to it and not to the characters.
    QCOMPARE(editor.widget.getHtmlText(),
             QStringLiteral("<style type=\"text/css\">p, ul, ol, li { white-space: pre-wrap; "
                            "margin: 0px; }</style><body style=\"font-family:'MS Shell Dlg 2'; "
                            "font-size:10pt;\"><p align=\"left\" style=\"margin-top:12px; "
                            "margin-bottom:12px;\"><span style=\"font-family: 'MS Shell Dlg 2';  "
                            "font-size: 10pt; \">styled</span> plain</p></body>"));
    // Leaves out the first two fields, family and size, and compares the checked buttons, the
    // colour and the list. Of the buttons just the alignment stays on.
    QCOMPARE(editor.controls().section(QLatin1Char('|'), 2),
             QStringLiteral("align-left|#ff000000|Standard"));
}

void TestRichTextEditWidget::alignment_data()
{
    // The flags are stored as int, so that expected and actual value have the same type in
    // QCOMPARE. Left and right come with AlignAbsolute, which keeps them on their side in
    // right-to-left text.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("left") << QStringLiteral("align-left") << int(Qt::AlignLeft | Qt::AlignAbsolute)
                          << QStringLiteral("left");
    QTest::newRow("centre") << QStringLiteral("align-center") << int(Qt::AlignHCenter)
                            << QStringLiteral("center");
    QTest::newRow("right") << QStringLiteral("align-right")
                           << int(Qt::AlignRight | Qt::AlignAbsolute) << QStringLiteral("right");
    QTest::newRow("justify") << QStringLiteral("Justify") << int(Qt::AlignJustify)
                             << QStringLiteral("justify");
}

void TestRichTextEditWidget::alignment()
{
    QFETCH(QString, button);
    QFETCH(int, alignment);
    QFETCH(QString, attribute);
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one\ntwo\nthree"));
    editor.setCursor(9, 5); // the second and third paragraphs
    // The paragraphs are left-aligned to begin with, so without this a button that did nothing
    // would pass.
    if (button == QStringLiteral("align-left"))
        editor.click(QStringLiteral("Justify")); // so that left is a change
    editor.click(button);
    const QTextBlock first = editor.edit->document()->begin();
    // The first paragraph lies outside the selection and keeps Qt's plain AlignLeft, without the
    // AlignAbsolute that the command sets.
    QCOMPARE(int(first.blockFormat().alignment()), int(Qt::AlignLeft));
    QCOMPARE(int(first.next().blockFormat().alignment()), alignment);
    QCOMPARE(int(first.next().next().blockFormat().alignment()), alignment);
    // The untouched first paragraph is written with align="left" too, which makes three for that
    // row and two for the others.
    QCOMPARE(editor.widget.getHtmlText().count(QStringLiteral("<p align=\"") + attribute),
             attribute == QStringLiteral("left") ? 3 : 2);
    // The group is exclusive.
    int checked = 0;
    for (const char *name : {"align-left", "align-center", "align-right", "Justify"})
        checked += editor.buttons.value(QString::fromLatin1(name))->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(editor.buttons.value(button)->isChecked());
}

void TestRichTextEditWidget::controlsFollowTheCursor_data()
{
    QTest::addColumn<QString>("html");     // with %1 for a family of the family box
    QTest::addColumn<QString>("controls"); // likewise

    // The style attribute is left open after the family; each row adds its size and whatever else
    // it needs and closes it. The expected strings have the form that Editor::controls() returns.
    const QString span = QStringLiteral("<span style=\"font-family: '%1';");
    QTest::newRow("family and size")
        << QStringLiteral("<p>") + span + QStringLiteral(" font-size: 14pt;\">x</span></p>")
        << QStringLiteral("%1|14|align-left|#ff000000|Standard");
    // A size the box has no entry for must show as no entry, and not as the nearest one or the one
    // shown before.
    QTest::newRow("size not offered")
        << QStringLiteral("<p>") + span + QStringLiteral(" font-size: 13pt;\">x</span></p>")
        << QStringLiteral("%1|(none)|align-left|#ff000000|Standard");
    QTest::newRow("every style")
        << QStringLiteral("<p align=\"center\">") + span +
               QStringLiteral(" font-size: 10pt; color: #00ff00;\"><o><s><b><u><i><sub>x</sub></i>"
                              "</u></b></s></o></span></p>")
        << QStringLiteral("%1|10|align-center,bold,italic,underline,overbar,strikethrough,"
                          "subscript|#ff00ff00|Standard");
    QTest::newRow("superscript, right")
        << QStringLiteral("<p align=\"right\">") + span +
               QStringLiteral(" font-size: 10pt;\"><sup>x</sup></span></p>")
        << QStringLiteral("%1|10|align-right,superscript|#ff000000|Standard");
    // The bold button is expected for weights above Medium: 600 is read as 75 by Qt 5 and as 600
    // by Qt 6, above 57 and 500. An oblique text counts as italic.
    QTest::newRow("semibold, oblique, justified")
        << QStringLiteral("<p align=\"justify\">") + span +
               QStringLiteral(" font-size: 10pt; font-weight: 600; font-style: oblique;\">x"
                              "</span></p>")
        << QStringLiteral("%1|10|Justify,bold,italic|#ff000000|Standard");
    // Qt 5 reads a CSS weight as an eighth of it (456 is QFont::Medium), Qt 6 as it stands
    // (below QFont::Medium); neither is above it.
    QTest::newRow("medium is not bold")
        << QStringLiteral("<p>") + span +
               QStringLiteral(" font-size: 10pt; font-weight: 456;\">x</span></p>")
        << QStringLiteral("%1|10|align-left|#ff000000|Standard");
    QTest::newRow("decimal list") << QStringLiteral("<ol><li>") + span +
                                         QStringLiteral(" font-size: 8pt;\">x</span></li></ol>")
                                  << QStringLiteral(
                                         "%1|8|align-left|#ff000000|Ordered List (Decimal)");
    QTest::newRow("square list") << QStringLiteral("<ul type=\"square\"><li>") + span +
                                        QStringLiteral(" font-size: 8pt;\">x</span></li></ul>")
                                 << QStringLiteral(
                                        "%1|8|align-left|#ff000000|Bullet List (Square)");
    QTest::newRow("roman list") << QStringLiteral("<ol type=\"I\"><li>") + span +
                                       QStringLiteral(" font-size: 8pt;\">x</span></li></ol>")
                                << QStringLiteral(
                                       "%1|8|align-left|#ff000000|Ordered List (Roman upper)");
}

void TestRichTextEditWidget::controlsFollowTheCursor()
{
    QFETCH(QString, html);
    QFETCH(QString, controls);
    Editor editor;
    // Both paragraphs need a family that shows under its own name in the box, and the two must
    // differ, or it could not be seen whether the box followed.
    const QString family = realFamily(editor.family);
    const QString other = realFamily(editor.family, family);
    if (other.isEmpty())
        QSKIP("the platform offers fewer than two font families");

    // Start in a paragraph whose format differs in every respect, so that every control follows.
    editor.widget.setHtmlText(
        QStringLiteral("<ul type=\"circle\"><li align=\"justify\"><span style=\"font-family: '") +
        other +
        QStringLiteral("'; font-size: 30pt; color: #123456;\"><o><s><b><u><i><sup>first</sup></i>"
                       "</u></b></s></o></span></li></ul>") +
        html.arg(family));
    // Inside "first", which takes up positions 0 to 5. This check also proves that the controls
    // had really left their starting state.
    editor.setCursor(3);
    QCOMPARE(editor.controls(),
             other + QStringLiteral("|(none)|Justify,bold,italic,underline,overbar,strikethrough,"
                                    "superscript|#ff123456|Bullet List (Circle)"));
    // The second paragraph starts at 6 and holds a single "x", so position 7 is right behind it
    // and has its format.
    editor.setCursor(7);
    QCOMPARE(editor.controls(), controls.arg(family));
}

// The rows run over the real list styles. Entry 0, "Standard", takes a paragraph out of its list
// and is tested in standardOnAListItem().
void TestRichTextEditWidget::listStyles_data()
{
    QTest::addColumn<int>("index");
    for (int index = 1; index <= 8; ++index)
        QTest::addRow("index %d", index) << index;
}

void TestRichTextEditWidget::listStyles()
{
    QFETCH(int, index);
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one\ntwo"));
    // Just the second paragraph is indented, to see what becomes of an indent when the paragraph
    // turns into a list item.
    QTextBlockFormat indented;
    indented.setIndent(2);
    QTextCursor(editor.edit->document()->begin().next()).mergeBlockFormat(indented);
    editor.setCursor(5);
    editor.choose(editor.list, index);

    const QTextBlock block = editor.edit->document()->begin().next();
    QVERIFY(block.textList() != nullptr);
    // The styles of QTextListFormat are negative numbers in the order of the box: entry 4,
    // "Ordered List (Decimal)", is ListDecimal with the value -4.
    QCOMPARE(int(block.textList()->format().style()), -index);
    // The new list lies one step deeper than the paragraph did: 2 + 1 = 3. The paragraph's own
    // indent has to go to 0, or both would add up on screen.
    QCOMPARE(block.textList()->format().indent(), 3); // the paragraph's indent moves to the list
    QCOMPARE(block.blockFormat().indent(), 0);
    QVERIFY(editor.edit->document()->begin().textList() == nullptr);
    QCOMPARE(editor.list->currentIndex(), index);
    // Moving to the plain paragraph and back shows that the box reads the list at the cursor and
    // does not just keep the last choice.
    editor.setCursor(1);
    QCOMPARE(editor.list->currentIndex(), 0);
    editor.setCursor(5);
    QCOMPARE(editor.list->currentIndex(), index);
}

void TestRichTextEditWidget::listStyleOnAListItemKeepsItsFormat()
{
    Editor editor;
    editor.widget.setHtmlText(QStringLiteral("<ol><li>one</li><li>two</li><li>three</li></ol>"));
    QTextList *old = editor.edit->document()->begin().textList();
    // Gives the list an indent and a prefix that differ from a new list's, so that it can be seen
    // whether they are carried over.
    QTextListFormat format = old->format();
    format.setIndent(4);
    format.setNumberPrefix(QStringLiteral("("));
    old->setFormat(format);
    editor.setCursor(5);
    editor.choose(editor.list, 7);

    const QTextBlock second = editor.edit->document()->begin().next();
    QTextList *created = second.textList();
    // The item gets a list of its own. `old` may still be used here because two items remain in
    // it; Qt removes a list from the document once its last item leaves.
    QVERIFY(created != nullptr && created != old);
    QCOMPARE(int(created->format().style()), int(QTextListFormat::ListLowerRoman));
    // The indent is taken over as it is. The extra step seen in listStyles() is for paragraphs
    // that were in no list before.
    QCOMPARE(created->format().indent(), 4);
    QCOMPARE(created->format().numberPrefix(), QStringLiteral("("));
    QCOMPARE(old->count(), 2);
    QCOMPARE(editor.widget.getPlainText(), QStringLiteral("one\ntwo\nthree"));
}

void TestRichTextEditWidget::standardOnAListItem()
{
    Editor editor;
    editor.widget.setHtmlText(QStringLiteral(
        "<ul><li><b>bold item</b></li><li><h2><b>bold</b> head</h2></li><li>last</li></ul>"));
    // "bold item" and its separator fill 0 to 9, so position 13 is in the "bold" of the second
    // item. A <ul> without a type is a disc list, entry 1 of the box.
    editor.setCursor(13);
    QCOMPARE(editor.list->currentIndex(), 1);
    editor.choose(editor.list, 0);

    const QTextBlock second = editor.edit->document()->begin().next();
    QVERIFY(second.textList() == nullptr);
    // "Standard" takes away more than the list: the heading level goes, and so does the bold type
    // of the text.
    QCOMPARE(second.blockFormat().headingLevel(), 0);
    QCOMPARE(editor.marks(isBold), QStringLiteral("_________|         |    "));
    // "bold" and "head" began with different formats and may still be separate fragments, so the
    // loop goes through them all. It asks for exactly Normal, where isBold() would let a lighter
    // weight pass.
    for (auto it = second.begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Normal));
    // The items on either side are not touched; the first is still in its list and, by the marks
    // above, still bold.
    QVERIFY(editor.edit->document()->begin().textList() != nullptr);
    QCOMPARE(editor.list->currentIndex(), 0);
    QVERIFY(!editor.buttons.value(QStringLiteral("bold"))->isChecked());

    // The paragraph now stands between the list's items; written and read back, it stays there,
    // neither indented nor in the list.
    RichTextEditWidget reader(nullptr);
    reader.setHtmlText(editor.widget.getHtmlText());
    QCOMPARE(TestUtil::shownText(reader.findChild<QTextEdit *>()->document()),
             TestUtil::shownText(editor.edit->document()));
    // Reading and writing once more gives the same HTML, so a text does not change by being stored
    // and loaded again.
    QCOMPARE(reader.getHtmlText(), editor.widget.getHtmlText());
}

void TestRichTextEditWidget::listStyleIsOneUndoStep()
{
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one"));
    // With an indent present the command has two things to do, create the list and clear the
    // paragraph's indent, and a single undo has to take back both.
    QTextBlockFormat indented;
    indented.setIndent(1);
    QTextCursor(editor.edit->document()).mergeBlockFormat(indented);
    // Taken after the indent was set, which is an edit of its own. The one undo() must stop here,
    // with the indent at 1, and not go back to 0.
    const QString before = editor.widget.getHtmlText();
    editor.setCursor(1);
    editor.choose(editor.list, 2);
    QVERIFY(editor.edit->document()->begin().textList() != nullptr);
    editor.edit->undo();
    QVERIFY(editor.edit->document()->begin().textList() == nullptr);
    QCOMPARE(editor.edit->document()->begin().blockFormat().indent(), 1);
    QCOMPARE(editor.widget.getHtmlText(), before);
}

void TestRichTextEditWidget::listOfAStyleNotOffered()
{
    // A host's list of no style the box offers shows no entry, neither a wrong one nor
    // "Standard", and choosing a style turns it into that one.
    Editor editor;
    editor.widget.setPlainText(QStringLiteral("one\ntwo"));
    QTextListFormat undefined;
    // This style has the value 0. By the rule that entry n stands for style -n it would look like
    // entry 0, "Standard", so it has to be told apart from a paragraph without a list.
    undefined.setStyle(QTextListFormat::ListStyleUndefined);
    QTextCursor(editor.edit->document()->begin().next()).createList(undefined);
    editor.setCursor(1);
    QCOMPARE(editor.list->currentIndex(), 0);
    editor.setCursor(5);
    QCOMPARE(editor.list->currentIndex(), -1);
    editor.choose(editor.list, 4);
    const QTextList *list = editor.edit->document()->begin().next().textList();
    QVERIFY(list != nullptr);
    QCOMPARE(int(list->format().style()), int(QTextListFormat::ListDecimal));
    QCOMPARE(editor.list->currentIndex(), 4);
}

void TestRichTextEditWidget::hostTexts()
{
    // The editor is not shown here: a host can put texts in and take them out before it is on
    // screen.
    RichTextEditWidget widget(nullptr);
    // The "%1" has to come back as it is; text that went through QString::arg() somewhere on its
    // way would lose it. Paragraphs come out as lines, and escaped characters as themselves.
    widget.setHtmlText(QStringLiteral("<p>a <b>b</b> <o>c</o> &lt;d&gt; %1</p><p>e</p>"));
    QCOMPARE(widget.getPlainText(), QStringLiteral("a b c <d> %1\ne"));
    // Plain text is not searched for markup: the tags stay visible characters and are escaped when
    // HTML is asked for.
    widget.setPlainText(QStringLiteral("<b>not markup</b>"));
    QCOMPARE(widget.getPlainText(), QStringLiteral("<b>not markup</b>"));
    QVERIFY(widget.getHtmlText().contains(QStringLiteral("&lt;b&gt;not markup&lt;/b&gt;")));
}

void TestRichTextEditWidget::everyCommandIsReachable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("crowded"); // too narrow for the sixteen tools, whatever the fonts
    QTest::newRow("400 px") << 400 << true;
    QTest::newRow("600 px") << 600 << true;
    // False here does not demand that everything fits, which depends on the fonts; it merely drops
    // the demand that something is hidden. The commands are checked either way.
    QTest::newRow("1024 px") << 1024 << false;
    QTest::newRow("1600 px") << 1600 << false;
    // As narrow as the editor goes: the first tool alone stays on the bar.
    QTest::newRow("narrowest") << 1 << true;
}

void TestRichTextEditWidget::everyCommandIsReachable()
{
    // Each command is on the bar, or one click away behind the bar's own button for the tools
    // that do not fit; taken from there it does what its tool does.
    QFETCH(int, width);
    QFETCH(bool, crowded);
    Editor editor(width);
    // Qt's QToolBar gives its extension button this object name and makes it a direct child, so
    // the search cannot pick up a button inside one of the tools.
    auto *more = editor.toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                          Qt::FindDirectChildrenOnly);
    QVERIFY(more != nullptr);
    const QString family = realFamily(editor.family);
    if (family.isEmpty())
        QSKIP("no font family resolves to itself");

    const auto blockAlignment = [&editor]() {
        return editor.edit->document()->begin().blockFormat().alignment();
    };
    const auto markedInTwo = [&editor](const FormatTest &test) {
        return editor.marks(test) == QStringLiteral("    ___");
    };
    struct Command
    {
        QString tool;        // as Editor names it
        QStringList entries; // the path through the menu of tools that do not fit
        QString html;        // the text it works on, the cursor in "two"
        // Tells whether the command had its effect, asked after the menu has closed. For the boxes
        // and the colour it checks the control on the bar too, which has to follow although the
        // menu was used.
        std::function<bool()> done;
    };
    // The paragraph starts justified, so that left, centre and right are changes to it. The row
    // for "Justify" starts from a centred one for the same reason, and the row for "clear" from
    // bold text.
    const QString justified = QStringLiteral("<p align=\"justify\">one two</p>");
    // One row for each tool, in the order of the bar, because the list is compared with
    // Editor::layout below.
    const QList<Command> commands = {
        {QStringLiteral("family"),
         {QStringLiteral("Font Family"), family},
         justified,
         [&]() {
             return editor.family->currentText() == family &&
                    markedInTwo([&family](const QTextCharFormat &f) {
                        return QFontInfo(f.font()).family() == family;
                    });
         }},
        {QStringLiteral("size"),
         {QStringLiteral("Font Size"), QStringLiteral("14")},
         justified,
         [&]() {
             return editor.size->currentText() == QStringLiteral("14") &&
                    markedInTwo([](const QTextCharFormat &f) { return f.fontPointSize() == 14; });
         }},
        {QStringLiteral("align-left"),
         {QStringLiteral("Align Left")},
         justified,
         [&]() { return blockAlignment() == (Qt::AlignLeft | Qt::AlignAbsolute); }},
        {QStringLiteral("align-center"),
         {QStringLiteral("Align Center")},
         justified,
         [&]() { return blockAlignment() == Qt::AlignHCenter; }},
        {QStringLiteral("align-right"),
         {QStringLiteral("Align Right")},
         justified,
         [&]() { return blockAlignment() == (Qt::AlignRight | Qt::AlignAbsolute); }},
        {QStringLiteral("Justify"),
         {QStringLiteral("Justify")},
         QStringLiteral("<p align=\"center\">one two</p>"),
         [&]() { return blockAlignment() == Qt::AlignJustify; }},
        {QStringLiteral("bold"),
         {QStringLiteral("Bold")},
         justified,
         [&]() { return markedInTwo(isBold); }},
        {QStringLiteral("italic"),
         {QStringLiteral("Italic")},
         justified,
         [&]() { return markedInTwo([](const auto &f) { return f.fontItalic(); }); }},
        {QStringLiteral("underline"),
         {QStringLiteral("Underline")},
         justified,
         [&]() { return markedInTwo([](const auto &f) { return f.fontUnderline(); }); }},
        {QStringLiteral("overbar"),
         {QStringLiteral("Overline")},
         justified,
         [&]() { return markedInTwo([](const auto &f) { return f.fontOverline(); }); }},
        {QStringLiteral("strikethrough"),
         {QStringLiteral("Strikethrough")},
         justified,
         [&]() { return markedInTwo([](const auto &f) { return f.fontStrikeOut(); }); }},
        {QStringLiteral("subscript"),
         {QStringLiteral("Subscript")},
         justified,
         [&]() {
             return markedInTwo([](const auto &f) {
                 return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
             });
         }},
        {QStringLiteral("superscript"),
         {QStringLiteral("Superscript")},
         justified,
         [&]() {
             return markedInTwo([](const auto &f) {
                 return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
             });
         }},
        {QStringLiteral("color"),
         {QStringLiteral("Text Color"), QStringLiteral("Dark Blue")},
         justified,
         [&]() {
             return editor.color->color() == QColor(Qt::darkBlue) && markedInTwo([](const auto &f) {
                        return f.foreground().color() == QColor(Qt::darkBlue);
                    });
         }},
        {QStringLiteral("list"),
         {QStringLiteral("List Style"), QStringLiteral("Ordered List (Decimal)")},
         justified,
         [&]() {
             const QTextList *list = editor.edit->document()->begin().textList();
             return list != nullptr && list->format().style() == QTextListFormat::ListDecimal &&
                    editor.list->currentIndex() == 4;
         }},
        {QStringLiteral("clear"),
         {QStringLiteral("Clear Formatting")},
         QStringLiteral("<p align=\"justify\"><b>one two</b></p>"),
         [&]() { return editor.marks(isBold) == QStringLiteral("____   "); }},
    };

    QStringList tools = editor.layout;
    tools.removeAll(QStringLiteral("-"));
    QStringList checked;
    for (const Command &command : commands)
        checked << command.tool;
    // Fails when a tool is added to the bar, removed or moved without this table following, so
    // that no tool goes untested here.
    QCOMPARE(checked, tools);

    QStringList hidden;
    for (const Command &command : commands) {
        // A tool is in one of the two hashes, and value() gives null for the other, so the buttons
        // are asked when no box has the name.
        QWidget *tool = editor.boxes.value(command.tool);
        if (tool == nullptr)
            tool = editor.buttons.value(command.tool);
        // A tool counts as on the bar if it is visible, lies wholly inside the bar and is not
        // covered by the extension button. One that is cut off must therefore be reachable through
        // the menu.
        const bool onBar = tool->isVisible() && editor.toolBar->rect().contains(tool->geometry()) &&
                           !(more->isVisible() && tool->geometry().intersects(more->geometry()));
        if (onBar)
            continue;
        hidden << command.tool;
        QVERIFY2(more->isVisible() && more->isEnabled(), qPrintable(command.tool));

        // The text is set anew for each command, so the effect of the one before cannot be taken
        // for this one's. Position 5 is in "two".
        editor.widget.setHtmlText(command.html);
        editor.setCursor(5);
        QStringList entries;
        // Has to stand before the click: the menu is worked by this callback as soon as it opens,
        // and `entries` is filled at that moment.
        whenMenuShownPick(command.entries, &entries);
        QTest::mouseClick(more, Qt::LeftButton);
        // Checked before the effect, so a missing entry is reported along with the texts the menu
        // did show, and not just as a command that did nothing.
        QVERIFY2(entries.contains(command.entries.first()),
                 qPrintable(command.tool + QStringLiteral(": ") + entries.join(QLatin1Char('|'))));
        // Waits for menu and submenu to close, so that an open popup cannot take the events meant
        // for the next command.
        QTRY_VERIFY2(QApplication::activePopupWidget() == nullptr, qPrintable(command.tool));
        QVERIFY2(command.done(), qPrintable(command.tool));
    }
    if (crowded)
        QVERIFY(!hidden.isEmpty());
    // The extension button is there exactly when something is hidden: a bar on which everything
    // fits must not show it.
    QCOMPARE(more->isVisible(), !hidden.isEmpty());
}

void TestRichTextEditWidget::moreToolsByKeyboard()
{
    // Tab goes from the tools on the bar to the button for the others, Space opens its menu and
    // the arrow keys and Enter pick from it.
    Editor editor(400);
    editor.widget.setHtmlText(QStringLiteral("<p><b>one two</b></p>"));
    editor.setCursor(5);
    auto *more = editor.toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                          Qt::FindDirectChildrenOnly);
    QVERIFY(more != nullptr && more->isVisible());
    // "clear" is the last tool, so at 400 pixels it is behind the button. The test depends on
    // this, as it is the command picked from the menu below.
    QVERIFY(!editor.buttons.value(QStringLiteral("clear"))->isVisible());

    editor.family->setFocus(Qt::TabFocusReason);
    QVERIFY(editor.family->hasFocus());
    // Twenty steps are more than the sixteen tools, so the loop ends with a failed check, not
    // endlessly, if Tab does not reach the button.
    for (int tab = 0; tab < 20 && !more->hasFocus(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != nullptr);
        // Each stop has to be something the user can see; a hidden tool that took the focus would
        // be reported here by name.
        QVERIFY2(QApplication::focusWidget()->isVisible(),
                 qPrintable(Editor::nameOf(QApplication::focusWidget())));
    }
    QVERIFY(more->hasFocus());

    QString picked;
    // Set up before Space is pressed, because the keys for the menu have to be sent while it is
    // open.
    TestUtil::whenPopupShown([&picked](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        if (menu == nullptr) {
            popup->close();
            return;
        }
        // Goes down until the wanted entry is active, at most twenty times, so a menu without it
        // cannot hold up the test.
        for (int down = 0; down < 20; ++down) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() != nullptr &&
                menu->activeAction()->text() == QStringLiteral("Clear Formatting"))
                break;
        }
        // Notes which entry is about to be taken, since the menu is gone afterwards. If it is the
        // wrong one, the comparison below shows its text.
        if (menu->activeAction() != nullptr)
            picked = menu->activeAction()->text();
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(more, Qt::Key_Space);
    QCOMPARE(picked, QStringLiteral("Clear Formatting"));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    // The text was bold throughout and the cursor in "two", so that word alone has lost its
    // format.
    QCOMPARE(editor.marks(isBold), QStringLiteral("____   "));
}

void TestRichTextEditWidget::boxKeysGiveTheTextBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sizes"); // '_' where the text is at 14 pt
    QTest::addColumn<QString>("shown"); // what the box shows afterwards
    QTest::addColumn<QString>("after"); // the text after typing "x" with the focus given back
    // The cursor stands in "two" of "one two".
    QTest::newRow("size, Enter") << "size"
                                 << "14" << int(Qt::Key_Return) << "    ___"
                                 << "14"
                                 << "one twxo";
    // The Enter key of the keypad has a key code of its own, Key_Enter instead of Key_Return, and
    // has to work in the same way.
    QTest::newRow("size, keypad Enter") << "size"
                                        << "14" << int(Qt::Key_Enter) << "    ___"
                                        << "14"
                                        << "one twxo";
    // The typed 14 is given up: no text changes and the box goes back to 10, the size at the
    // cursor.
    QTest::newRow("size, Escape") << "size"
                                  << "14" << int(Qt::Key_Escape) << "       "
                                  << "10"
                                  << "one twxo";
    // Enter on a text that is no size applies nothing, and still the box recovers and the focus
    // returns.
    QTest::newRow("size, Enter on no size") << "size"
                                            << "big" << int(Qt::Key_Return) << "       "
                                            << "10"
                                            << "one twxo";
    // The name of a family is not known until the test runs, so `typed` stays empty, and
    // "(family)" and "(before)" stand for the family then chosen and the one shown at the start.
    QTest::newRow("family, Enter") << "family"
                                   << "" << int(Qt::Key_Return) << "       "
                                   << "(family)"
                                   << "one twxo";
    QTest::newRow("family, Escape") << "family"
                                    << "" << int(Qt::Key_Escape) << "       "
                                    << "(before)"
                                    << "one twxo";
}

// Enter and Escape in the size and family boxes end the work there: Enter applies what the box
// holds, Escape shows the format at the cursor again and applies nothing; either way the focus
// goes back to the text, so that the next keys type there (and no dialog closes on Enter).
void TestRichTextEditWidget::boxKeysGiveTheTextBack()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, sizes);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    Editor editor;
    // A widget can have the keyboard focus only in the active window, and the checks of hasFocus()
    // below depend on that.
    QApplication::setActiveWindow(&editor.widget);
    QVERIFY(QTest::qWaitForWindowActive(&editor.widget));
    editor.widget.setPlainText(QStringLiteral("one two"));
    // Between the "w" and the "o" of "two", so the "x" typed at the end gives "one twxo" if the
    // cursor has not moved.
    editor.setCursor(6);
    QComboBox *target = box == QLatin1String("size") ? editor.size : editor.family;
    const QString before = editor.family->currentText();
    QString family = typed;
    if (box == QLatin1String("family")) {
        // The family must differ from the one shown at the start, or applying it and giving it up
        // would look the same.
        family = realFamily(editor.family, before);
        if (family.isEmpty())
            QSKIP("the platform offers fewer than two font families");
    }

    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // The keys go to whatever widget holds the focus, as a user's would, and not to the line edit
    // by name.
    QWidget *keys = QApplication::focusWidget();
    target->lineEdit()->selectAll();
    QTest::keyClicks(keys, family);
    // Makes sure that the box holds exactly the typed text before the key under test is pressed,
    // with nothing left of the old text or added by completion.
    QCOMPARE(target->currentText(), family);
    QTest::keyClick(keys, Qt::Key(key));

    QVERIFY(editor.edit->hasFocus());
    QCOMPARE(editor.marks([](const QTextCharFormat &f) { return f.fontPointSize() == 14; }), sizes);
    // Replaces the two placeholders of the family rows by the names found at run time; other
    // values are taken literally.
    const QString expected = shown == QLatin1String("(family)")   ? family
                             : shown == QLatin1String("(before)") ? before
                                                                  : shown;
    QCOMPARE(target->currentText(), expected);
    if (box == QLatin1String("family")) {
        // For the family rows the text itself is checked as well: Enter puts the family on the
        // word under the cursor, Escape leaves it alone.
        const bool applied = key != Qt::Key_Escape;
        QCOMPARE(editor.marks([&family](const QTextCharFormat &f) {
            return QtVersion::firstFontFamily(f) == family;
        }),
                 applied ? QStringLiteral("    ___") : QStringLiteral("       "));
    }
    // Sent to the focused widget, whichever that is. If the focus were still in the box, the "x"
    // would be missing from the text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(editor.widget.getPlainText(), after);
}

void TestRichTextEditWidget::textAreaNamedAfterTheEditor_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing") << "nothing"
                             << "Rich text";
    QTest::newRow("its accessible name") << "accessible name"
                                         << "Letter body";
    // The label below is written "&Notes:"; the ampersand marks its shortcut key and must not be
    // part of the name that is read out.
    QTest::newRow("a label") << "label"
                             << "Notes:";
    QTest::newRow("its window title") << "window title"
                                      << "Draft";
    // The name is set when the window is already on screen, so it must be passed on when it
    // changes and not just once at the start.
    QTest::newRow("a name given later") << "later"
                                        << "Summary";
}

// The text area, which screen readers reach and read, is named after the editor: its accessible
// name, a label that names it, its title, else "Rich text". setFocus() on the editor reaches the
// text.
void TestRichTextEditWidget::textAreaNamedAfterTheEditor()
{
    QFETCH(QString, given);
    QFETCH(QString, name);
    // Marks accessibility as in use before the widgets are built, as it is when a screen reader is
    // running.
    QAccessible::setActive(true);
    QWidget window;
    // The layout belongs to the window and makes the widgets added to it children of the window,
    // so they are deleted with it although they are created without a parent.
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("&Notes:"));
    auto *editor = new RichTextEditWidget;
    auto *other = new QLineEdit;
    layout->addWidget(label);
    layout->addWidget(editor);
    layout->addWidget(other);
    if (given == QLatin1String("accessible name"))
        editor->setAccessibleName(QStringLiteral("Letter body"));
    else if (given == QLatin1String("label"))
        label->setBuddy(editor);
    else if (given == QLatin1String("window title"))
        editor->setWindowTitle(QStringLiteral("Draft"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *text = editor->findChild<QTextEdit *>();
    QVERIFY(text);
    // Puts the focus on another widget first, so that the check below proves that setFocus() on
    // the editor moved it into the text.
    other->setFocus(Qt::OtherFocusReason);
    if (given == QLatin1String("later"))
        editor->setAccessibleName(QStringLiteral("Summary"));

    editor->setFocus(Qt::OtherFocusReason);
    QVERIFY(text->hasFocus());
    // Asks through the interface that assistive tools use, so the name checked is the one they get
    // and not merely a property of the widget.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(text);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
}

// Supplies main(), which creates the application object and runs the test slots. As the Q_OBJECT
// class is defined in a .cpp file, the generated .moc file has to be included after it.
QTEST_MAIN(TestRichTextEditWidget)
#include "tst_richtexteditwidget.moc"
