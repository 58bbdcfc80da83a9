// HtmlDelegate, RichTextComboBoxDelegate and RichTextComboBox: HTML texts drawn as formatted
// text, in the right colours, with the documented backgrounds and size hints, and read to
// screen readers as plain text.

#include "pickertesting.h"
#include "testutil.h"

#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Paints the HTML delegates and the HTML combo box into images and judges them by their pixels:
// which colours occur, where there is ink, and whether two images are equal. The helpers build a
// style option with a different text colour for each colour group, so a colour found in an image
// tells which group was used. Data functions fill the tables that the test functions of the same
// name fetch row by row. The tests of changes paint, change something, paint again and compare
// with an object that starts afresh, which exposes a layout kept too long.
const QColor ActiveText(200, 0, 0);
const QColor InactiveText(0, 150, 0);
const QColor DisabledText(0, 0, 220);

QPalette groupPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Text, ActiveText);
    palette.setColor(QPalette::Inactive, QPalette::Text, InactiveText);
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledText);
    // inkBounds() counts every pixel that is not white, so the base is white in all three groups
    // to keep a base-coloured background from passing as text.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, Qt::white);
    return palette;
}

QFont bigFont()
{
    QFont font = QApplication::font();
    // hasColor() looks for an exact colour, which blended glyph edges do not have; strokes of this
    // size have solid pixels inside. A size in pixels also keeps the text independent of the
    // screen's resolution.
    font.setPixelSize(28);
    return font;
}

QStyleOptionViewItem optionFor(QSize size, QStyle::State state)
{
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = groupPalette();
    option.font = bigFont();
    // The metrics are a field of their own and do not follow the font, so they are set from it
    // after each change of font.
    option.fontMetrics = QFontMetrics(option.font);
    option.state = state;
    return option;
}

bool hasColor(const QImage &image, const QColor &color)
{
    // A null rectangle means that no pixel has the colour.
    return !TestUtil::colorBounds(image, color.rgb()).isNull();
}

// Pixels that differ from white: where text was drawn.
QRect inkBounds(const QImage &image)
{
    // Starts null and stays null for an all-white image. Ink at (3, 5) and (7, 6) gives a
    // rectangle 5 wide and 2 high.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The HTML texts the speaking tests use, and what a screen reader should hear for each.
const QString BoldHtml = QStringLiteral("<b>Bold</b> and plain");
const QString RedHtml = QStringLiteral("<span style=\"color:#b00000\">Red</span> part");
const QString PowerHtml = QStringLiteral("x<sup>2</sup> + y<sub>i</sub>");
const QString EntityHtml = QStringLiteral("Fish &amp; Chips");

// The names a screen reader hears for the items of a view, row by row and column by column,
// "|" between them; children of a tree's items are not walked.
QString itemNames(QAbstractItemView *view)
{
    QStringList names;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        const QAccessible::Role role = item ? item->role() : QAccessible::NoRole;
        if (role == QAccessible::ListItem || role == QAccessible::Cell ||
            role == QAccessible::TreeItem)
            names << item->text(QAccessible::Name);
    }
    return names.join(QLatin1Char('|'));
}

// The spoken texts a model keeps for its items, "|" between them, "-" for an item without one.
QString spokenTexts(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QVariant spoken = model.index(row, column, parent).data(Qt::AccessibleTextRole);
            texts << (spoken.isValid() ? spoken.toString() : QStringLiteral("-"));
        }
    }
    return texts.join(QLatin1Char('|'));
}

using ComboChange = std::function<void(RichTextComboBox *)>;

} // namespace

Q_DECLARE_METATYPE(ComboChange)

class TestHtmlDelegates : public QObject
{
    Q_OBJECT

private slots:
    void htmlTextIsFormatted();
    void colorGroups_data();
    void colorGroups();
    void disabledView();
    void sizeHint_data();
    void sizeHint();
    void selectionBackground();
    void htmlDelegateFollowsChanges_data();
    void htmlDelegateFollowsChanges();
    void richTextComboClosed();
    void richTextComboFollowsChanges_data();
    void richTextComboFollowsChanges();
    void richTextComboSpeaksPlainText_data();
    void richTextComboSpeaksPlainText();
    void richTextComboOwnTexts();
    void speakPlainTextFollowsModel();
    void speakPlainTextInTrees();
    void speakPlainTextOnce();
};

// A fragment with a bold part shows the part bold and no markup.
void TestHtmlDelegates::htmlTextIsFormatted()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("<b>Bold</b>")));
    model.appendRow(new QStandardItem(QStringLiteral("Plain")));
    HtmlDelegate delegate;
    const QStyle::State state = QStyle::State_Enabled | QStyle::State_Active;

    QFont bold = bigFont();
    bold.setBold(true);
    // The item is 400 pixels wide, far more than the word needs, so the ink is not cut off at the
    // edge.
    const QRect boldInk = inkBounds(
        TestUtil::paintItem(&delegate, optionFor(QSize(400, 40), state), model.index(0, 0)));
    QVERIFY(!boldInk.isNull());
    // Compares ink with ink: boundingRect() measures the drawn glyphs, not the advance. Visible
    // tags would make the text far wider than the bold word alone.
    QVERIFY2(qAbs(boldInk.width() -
                  QFontMetrics(bold).boundingRect(QStringLiteral("Bold")).width()) <= 2,
             qPrintable(QString::number(boldInk.width())));

    // The same measure for a text without markup, which has to come out in the regular weight.
    const QRect plainInk = inkBounds(
        TestUtil::paintItem(&delegate, optionFor(QSize(400, 40), state), model.index(1, 0)));
    QVERIFY(qAbs(plainInk.width() -
                 QFontMetrics(bigFont()).boundingRect(QStringLiteral("Plain")).width()) <= 2);
}

// The text takes the option's text colour of the item's colour group, for fragments, whole
// documents and plain text alike; a colour of the text's own stays.
void TestHtmlDelegates::colorGroups_data()
{
    QTest::addColumn<QString>("text");
    // The state travels through the table as an int and is turned back into QStyle::State when the
    // option is built.
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("expected");

    const int active = QStyle::State_Enabled | QStyle::State_Active;
    const int inactive = QStyle::State_Enabled;
    // Active without Enabled: the missing Enabled flag has to win, or the text would come out in
    // the active colour.
    const int disabled = QStyle::State_Active;
    const QString fragment = QStringLiteral("<b>Bold</b> text");
    const QString document = QStringLiteral("<html><body><p><b>Whole</b></p></body></html>");
    const QString plain = QStringLiteral("Plain words");
    QTest::newRow("fragment, active") << fragment << active << ActiveText;
    QTest::newRow("fragment, inactive") << fragment << inactive << InactiveText;
    QTest::newRow("fragment, disabled") << fragment << disabled << DisabledText;
    QTest::newRow("document, inactive") << document << inactive << InactiveText;
    QTest::newRow("document, disabled") << document << disabled << DisabledText;
    QTest::newRow("plain, disabled") << plain << disabled << DisabledText;
    // Selection does not switch to the palette's highlighted text colour; the active text colour
    // is expected here as well.
    QTest::newRow("plain, selected") << plain << int(active | QStyle::State_Selected) << ActiveText;
    // The colour in the markup has to hold even for a disabled item, where the text would
    // otherwise turn to the disabled colour.
    QTest::newRow("own colour") << QStringLiteral("<b><font color=\"#ff00ff\">Own</font></b>")
                                << disabled << QColor(255, 0, 255);
}

void TestHtmlDelegates::colorGroups()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QColor, expected);

    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    HtmlDelegate delegate;
    const QImage image = TestUtil::paintItem(
        &delegate, optionFor(QSize(400, 40), QStyle::State(state)), model.index(0, 0));
    QVERIFY(hasColor(image, expected));
    // The first check alone would accept a text drawn partly in another group's colour, such as a
    // bold part in one and the rest in another.
    for (const QColor &other : {ActiveText, InactiveText, DisabledText})
        if (other != expected)
            QVERIFY2(!hasColor(image, other), qPrintable(other.name()));
}

void TestHtmlDelegates::disabledView()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("<i>Tilted</i> and <b>bold</b>")));
    QListView view;
    view.setPalette(groupPalette());
    view.setFont(bigFont());
    view.setModel(&model);
    // The view does not take ownership of a delegate, so the view is made its parent to have it
    // deleted.
    view.setItemDelegate(new HtmlDelegate(&view));
    view.resize(400, 100);
    // Here the view derives the item's state from its own, where the other tests set the flags by
    // hand.
    view.setEnabled(false);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Only the viewport is rendered, which leaves the view's frame out of the image.
    const QImage image = TestUtil::render(view.viewport());
    QVERIFY(hasColor(image, DisabledText));
    QVERIFY(!hasColor(image, ActiveText));
    QVERIFY(!hasColor(image, InactiveText));
}

// The size of the unwrapped document with margin 1 in the option's font.
void TestHtmlDelegates::sizeHint_data()
{
    QTest::addColumn<QString>("text");
    // The text as it reads without markup; its width in the chosen weight is what the hint is
    // measured against.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bold");

    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("plain") << QStringLiteral("Plain") << QStringLiteral("Plain") << false;
    QTest::newRow("bold fragment")
        << QStringLiteral("<b>Bold</b>") << QStringLiteral("Bold") << true;
    QTest::newRow("long line unwrapped")
        << QStringLiteral("one two three four five six seven eight nine ten")
        << QStringLiteral("one two three four five six seven eight nine ten") << false;
}

void TestHtmlDelegates::sizeHint()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, bold);

    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    HtmlDelegate delegate;
    // The option's rectangle is only 10 by 10, so a hint that wrapped or clipped the text to it
    // would be too small.
    const QSize hint =
        delegate.sizeHint(optionFor(QSize(10, 10), QStyle::State_Enabled), model.index(0, 0));
    QFont font = bigFont();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    // Margin 1 on each side around one line of text.
    QVERIFY2(qAbs(hint.height() - (metrics.height() + 2)) <= 1,
             qPrintable(QString::number(hint.height())));
    // With no text there is no advance to measure, so the size of an empty document with the same
    // font and margin is the reference.
    if (shown.isEmpty()) {
        QTextDocument empty;
        empty.setDefaultFont(bigFont());
        empty.setDocumentMargin(1);
        QCOMPARE(hint, empty.size().toSize());
    } else {
        // The 2 added are the left and right margins. An advance of 70 expects 72 and accepts 70
        // to 74.
        QVERIFY2(qAbs(hint.width() - (metrics.horizontalAdvance(shown) + 2)) <= 2,
                 qPrintable(QString::number(hint.width())));
    }
}

// A selected item gets the highlight across its whole rectangle; an unselected one no
// background at all. HtmlDelegate keeps the text colour on the highlight.
void TestHtmlDelegates::selectionBackground()
{
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("<b>Bold</b> text")));
        HtmlDelegate delegate;
        QStyleOptionViewItem option = optionFor(
            QSize(300, 40), QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected);
        // Asks the style to highlight the whole item and not just the part behind the text.
        option.showDecorationSelected = true;
        option.palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 200));
        const QImage image = TestUtil::paintItem(&delegate, option, model.index(0, 0));
        QCOMPARE(image.pixel(0, 0), qRgb(10, 20, 200));
        // The last pixel of a 300 by 40 image; with (0, 0) it shows that the highlight reaches
        // both opposite corners.
        QCOMPARE(image.pixel(299, 39), qRgb(10, 20, 200));
        QVERIFY(hasColor(image, ActiveText));
    }

    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("<b>Bold</b> text")));
    RichTextComboBoxDelegate delegate(nullptr);
    // showDecorationSelected is left unset for this delegate, and the highlight still has to reach
    // all four corners.
    QStyleOptionViewItem option = optionFor(
        QSize(120, 24), QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected);
    option.palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 200));
    const QImage selected = TestUtil::paintItem(&delegate, option, model.index(0, 0));
    for (const QPoint &corner : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 23), QPoint(119, 23)})
        QCOMPARE(selected.pixel(corner), qRgb(10, 20, 200));
    QVERIFY(inkBounds(selected) == selected.rect());

    option.state &= ~QStyle::State_Selected;
    const QImage plain = TestUtil::paintItem(&delegate, option, model.index(0, 0));
    const QRect ink = inkBounds(plain);
    QVERIFY(!ink.isNull());
    // A background drawn over the item would count as ink and put the left edge at 0 or the right
    // edge at 119.
    QVERIFY(ink.left() > 0 && ink.top() > 0 && ink.right() < 119);
    QVERIFY(!hasColor(plain, QColor(10, 20, 200)));
}

void TestHtmlDelegates::htmlDelegateFollowsChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("change");

    // A text with its own body element takes its colour from the document's style sheet.
    for (const char *text : {"<b>Bold</b> and plain", "<body><b>Bold</b> in a body</body>"}) {
        // Two texts with five changes each make ten rows, because both ways of colouring the text
        // have to follow every change.
        for (const char *change : {"text", "font", "inactive", "disabled", "text colour"})
            QTest::addRow("%s: %s", text, change)
                << QString::fromLatin1(text) << QString::fromLatin1(change);
    }
}

// The delegate keeps laid-out documents between paints; a row painted again after its text,
// font or text colour changed shows what a delegate that never painted it shows.
void TestHtmlDelegates::htmlDelegateFollowsChanges()
{
    QFETCH(QString, text);
    QFETCH(QString, change);

    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option =
        optionFor(QSize(260, 40), QStyle::State_Enabled | QStyle::State_Active);
    HtmlDelegate delegate;
    // This first paint gives the delegate something to keep, so the same delegate has to be used
    // for the second paint.
    const QImage before = TestUtil::paintItem(&delegate, option, index);

    if (change == QLatin1String("text")) {
        model.setData(index, QStringLiteral("<i>Italic</i> now"));
    } else if (change == QLatin1String("font")) {
        option.font.setPixelSize(16);
        option.fontMetrics = QFontMetrics(option.font);
    } else if (change == QLatin1String("inactive")) {
        option.state &= ~QStyle::State_Active;
    } else if (change == QLatin1String("disabled")) {
        option.state &= ~QStyle::State_Enabled;
    } else {
        // The option is enabled and active, so the Active entry is the one in use; a change to
        // another group would not show.
        option.palette.setColor(QPalette::Active, QPalette::Text, Qt::magenta);
    }
    const QImage after = TestUtil::paintItem(&delegate, option, index);
    const HtmlDelegate fresh;
    // Without a visible change the comparison below would pass even for a delegate that kept its
    // old layout.
    QVERIFY(after != before);
    QCOMPARE(after, TestUtil::paintItem(&fresh, option, index));
}

void TestHtmlDelegates::richTextComboClosed()
{
    // A style may draw a combo box differently under the mouse pointer, which would make the two
    // images differ.
    TestUtil::movePointerAway();
    QWidget window;
    auto *rich = new RichTextComboBox(&window);
    auto *plain = new QComboBox(&window);
    // Both get the same size, as the images are compared whole and one edit field rectangle serves
    // both.
    for (QComboBox *combo : {static_cast<QComboBox *>(rich), plain})
        combo->setFixedSize(160, 28);
    plain->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // No current item: only the control frame, as a plain empty combo draws it.
    QCOMPARE(TestUtil::render(rich), TestUtil::render(plain));

    const QString html = QStringLiteral("<b>Bold</b>");
    // The first item added to an empty combo box becomes the current one, so both now show it
    // without a further call.
    rich->addItem(html);
    plain->addItem(html);
    const QImage richImage = TestUtil::render(rich);
    const QImage plainImage = TestUtil::render(plain);
    QVERIFY(richImage != plainImage);
    // The markup is not shown: the drawn text is narrower than the plain combo's.
    QStyleOptionComboBox option;
    // Takes the rectangle and state from the plain combo. Measuring only inside the edit field
    // keeps the frame and the arrow out of the dark pixels.
    option.initFrom(plain);
    const QRect field =
        plain->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField);
    const QRect richText = TestUtil::darkBounds(richImage, field);
    QVERIFY(!richText.isNull());
    // The plain combo draws the tags as letters, so its text is wider than the word alone.
    QVERIFY(richText.width() < TestUtil::darkBounds(plainImage, field).width());

    // Paired with the delegate, the list shows the HTML as well.
    rich->setItemDelegate(new RichTextComboBoxDelegate(rich));
    QVERIFY(qobject_cast<RichTextComboBoxDelegate *>(rich->itemDelegate()));
}

void TestHtmlDelegates::richTextComboFollowsChanges_data()
{
    QTest::addColumn<QString>("change");

    for (const char *change :
         {"current item", "item text", "application font", "application palette"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The closed combo keeps its current text laid out between paints; a changed text or
// application font shows at the next paint.
void TestHtmlDelegates::richTextComboFollowsChanges()
{
    QFETCH(QString, change);

    // Kept as copies, because two of the changes alter the whole application and have to be
    // undone.
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    // Each combo comes with the same size and the same two items, so images of different ones can
    // be compared.
    const auto make = [] {
        auto combo = std::make_unique<RichTextComboBox>(nullptr);
        combo->resize(200, 28);
        combo->addItem(QStringLiteral("<b>Bold</b> text"));
        combo->addItem(QStringLiteral("<i>Italic</i> words"));
        return combo;
    };
    const auto apply = [&](RichTextComboBox &combo) {
        if (change == QLatin1String("current item")) {
            combo.setCurrentIndex(1);
        } else if (change == QLatin1String("item text")) {
            // Item 0 is the current one after filling, so this changes the text on show while the
            // current index stays.
            combo.setItemText(0, QStringLiteral("<u>Underlined</u>"));
        } else if (change == QLatin1String("application font")) {
            QFont bigger = font;
            // Starts from the saved font and sets a fixed size, so applying the change twice gives
            // the same result as once.
            bigger.setPixelSize(18);
            QApplication::setFont(bigger);
        } else {
            QPalette red = palette;
            // Without a group argument the colour is set for all groups, so it shows whatever
            // state the combo is painted in.
            red.setColor(QPalette::Text, Qt::red);
            QApplication::setPalette(red);
        }
    };
    const TestUtil::ChangeImages images = TestUtil::imagesAroundChange(make, apply);
    // Restored before the checks, because a failing check returns at once and would leave the
    // changed font and palette to whatever runs next.
    QApplication::setFont(font);
    QApplication::setPalette(palette);
    // If the change had no visible effect, the comparison with `fresh` would say nothing about an
    // outdated layout.
    QVERIFY(images.after != images.before);
    QCOMPARE(images.after, images.fresh);
}

// However its items come or change, the closed combo and the entries of its list are read as the
// plain text the combo shows, never as markup.
void TestHtmlDelegates::richTextComboSpeaksPlainText_data()
{
    QTest::addColumn<ComboChange>("change");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("current");

    QTest::newRow("addItems") << ComboChange([](RichTextComboBox *combo) {
        combo->addItems({BoldHtml, RedHtml, PowerHtml, EntityHtml});
    }) << QStringLiteral("Bold and plain|Red part|x2 + yi|Fish & Chips")
                              << 1;
    QTest::newRow("addItem and insertItem") << ComboChange([](RichTextComboBox *combo) {
        combo->addItem(RedHtml, 7);
        combo->insertItem(0, QIcon(), BoldHtml);
    }) << QStringLiteral("Bold and plain|Red part")
                                            << 0;
    QTest::newRow("setItemText") << ComboChange([](RichTextComboBox *combo) {
        combo->addItems({QStringLiteral("Plain first"), BoldHtml});
        combo->setItemText(0, RedHtml);
        combo->setItemText(1, QStringLiteral("Plain now"));
    }) << QStringLiteral("Red part|Plain now")
                                 << 0;
    QTest::newRow("the model's own setData") << ComboChange([](RichTextComboBox *combo) {
        combo->addItem(QStringLiteral("Plain"));
        combo->model()->setData(combo->model()->index(0, 0), PowerHtml);
    }) << QStringLiteral("x2 + yi") << 0;
    QTest::newRow("a host's model") << ComboChange([](RichTextComboBox *combo) {
        auto *model = new QStandardItemModel(combo);
        model->appendRow(new QStandardItem(EntityHtml));
        combo->setModel(model);
        model->appendRow(new QStandardItem(BoldHtml));
    }) << QStringLiteral("Fish & Chips|Bold and plain")
                                    << 1;
    QTest::newRow("cleared and filled again") << ComboChange([](RichTextComboBox *combo) {
        combo->addItem(BoldHtml);
        combo->clear();
        combo->addItem(RedHtml);
    }) << QStringLiteral("Red part") << 0;
}

void TestHtmlDelegates::richTextComboSpeaksPlainText()
{
    QFETCH(ComboChange, change);
    QFETCH(QString, names);
    QFETCH(int, current);

    QWidget window;
    auto *combo = new RichTextComboBox(&window);
    combo->setItemDelegate(new RichTextComboBoxDelegate(combo));
    combo->resize(220, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    change(combo);
    combo->setCurrentIndex(current);
    // What the closed combo shows is painted first, as on screen.
    combo->repaint();

    QAccessibleInterface *closed = QAccessible::queryAccessibleInterface(combo);
    QCOMPARE(closed->role(), QAccessible::ComboBox);
    const QString shown = names.split(QLatin1Char('|')).at(current);
    QCOMPARE(closed->text(QAccessible::Value), shown);
    // On X11 a combo box is named after what it shows, its label naming it through a relation.
    QCOMPARE(closed->text(QAccessible::Name), shown);
    QCOMPARE(itemNames(combo->view()), names);

    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(closed->child(0), QAccessible::queryAccessibleInterface(combo->view()));
    QCOMPARE(closed->indexOfChild(closed->child(0)), 0);
    QCOMPARE(itemNames(combo->view()), names);
    combo->hidePopup();
    QTRY_VERIFY(!combo->view()->isVisible());
    // Its actions open the list as any combo box's do, and come back at once.
    QVERIFY(closed->actionInterface());
    QCOMPARE(closed->actionInterface()->actionNames(),
             QStringList({QAccessibleActionInterface::showMenuAction(),
                          QAccessibleActionInterface::pressAction()}));
    closed->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo->view()->isVisible());
    closed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!combo->view()->isVisible());
}

// What the combo speaks besides its items: its own name when it shows nothing, a rich tool tip
// as plain text, the text typed into it when editable, and a host's own spoken text for an item.
void TestHtmlDelegates::richTextComboOwnTexts()
{
    QWidget window;
    auto *combo = new RichTextComboBox(&window);
    combo->setAccessibleName(QStringLiteral("Greeting"));
    combo->setToolTip(QStringLiteral("<b>Pick</b> a greeting"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *closed = QAccessible::queryAccessibleInterface(combo);
    QCOMPARE(closed->text(QAccessible::Name), QStringLiteral("Greeting"));
    QCOMPARE(closed->text(QAccessible::Value), QString());
    QCOMPARE(closed->text(QAccessible::Description), QStringLiteral("Pick a greeting"));

    combo->addItem(BoldHtml);
    combo->setItemData(0, QStringLiteral("Bold words"), Qt::AccessibleTextRole);
    combo->addItem(RedHtml);
    QCOMPARE(itemNames(combo->view()), QStringLiteral("Bold words|Red part"));

    combo->setEditable(true);
    QCOMPARE(closed->childCount(), 2);
    QCOMPARE(closed->child(1), QAccessible::queryAccessibleInterface(combo->lineEdit()));
    combo->lineEdit()->setText(QStringLiteral("Typed <b>here</b>"));
    QCOMPARE(closed->text(QAccessible::Value), QStringLiteral("Typed <b>here</b>"));
}

// A host's model followed with speakPlainText(): every HTML text gets its plain text as spoken
// text, also those that come or change later; plain texts get none, and one that turns plain
// from HTML is read as it is.
void TestHtmlDelegates::speakPlainTextFollowsModel()
{
    QWidget window;
    auto *list = new QListWidget(&window);
    list->setItemDelegate(new HtmlDelegate(list));
    list->addItems({BoldHtml, QStringLiteral("Plain")});
    HtmlDelegate::speakPlainText(list->model());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(spokenTexts(*list->model()), QStringLiteral("Bold and plain|-"));
    QCOMPARE(itemNames(list), QStringLiteral("Bold and plain|Plain"));

    // What the view's entries read then (Qt renews them as the rows move only while a screen
    // reader listens).
    list->addItem(RedHtml);
    list->insertItem(0, EntityHtml);
    list->item(2)->setText(PowerHtml);
    QCOMPARE(spokenTexts(*list->model()),
             QStringLiteral("Fish & Chips|Bold and plain|x2 + yi|Red part"));
    list->item(1)->setText(QStringLiteral("Plain now"));
    QCOMPARE(spokenTexts(*list->model()),
             QStringLiteral("Fish & Chips|Plain now|x2 + yi|Red part"));

    // A table's every column, and its columns that come later.
    auto *table = new QTableWidget(1, 2, &window);
    table->setItemDelegate(new HtmlDelegate(table));
    table->setItem(0, 0, new QTableWidgetItem(BoldHtml));
    HtmlDelegate::speakPlainText(table->model());
    table->setItem(0, 1, new QTableWidgetItem(RedHtml));
    table->insertColumn(2);
    table->setItem(0, 2, new QTableWidgetItem(PowerHtml));
    QCOMPARE(spokenTexts(*table->model()), QStringLiteral("Bold and plain|Red part|x2 + yi"));

    // A spoken text of the host's own stays until the display text changes.
    auto *own = new QListWidgetItem(BoldHtml);
    own->setData(Qt::AccessibleTextRole, QStringLiteral("Strong words"));
    list->addItem(own);
    QCOMPARE(own->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Strong words"));
    own->setText(RedHtml);
    QCOMPARE(own->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Red part"));
    own->setData(Qt::AccessibleTextRole, QStringLiteral("Red words"));
    QCOMPARE(own->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Red words"));

    // A model reset, and a model that keeps no spoken texts, which reads its display texts.
    QStandardItemModel model;
    model.appendRow(new QStandardItem(BoldHtml));
    HtmlDelegate::speakPlainText(&model);
    model.clear();
    model.appendRow(new QStandardItem(EntityHtml));
    QCOMPARE(spokenTexts(model), QStringLiteral("Fish & Chips"));
    QStringListModel strings({BoldHtml});
    HtmlDelegate::speakPlainText(&strings);
    QCOMPARE(spokenTexts(strings), QStringLiteral("-"));

    QTest::ignoreMessage(QtWarningMsg,
                         "HtmlDelegate::speakPlainText: null model; nothing to speak");
    HtmlDelegate::speakPlainText(nullptr);
}

// Items at every depth: those there when the model is followed, those that come with a parent,
// and those added below an item later.
void TestHtmlDelegates::speakPlainTextInTrees()
{
    QStandardItemModel model;
    auto *top = new QStandardItem(BoldHtml);
    top->appendRow(new QStandardItem(RedHtml));
    model.appendRow(top);
    HtmlDelegate::speakPlainText(&model);

    auto *second = new QStandardItem(QStringLiteral("Second"));
    auto *child = new QStandardItem(EntityHtml);
    child->appendRow(new QStandardItem(PowerHtml));
    second->appendRow(child);
    model.appendRow(second);
    top->appendRow(new QStandardItem(PowerHtml));

    const QModelIndex first = model.index(0, 0);
    const QModelIndex secondIndex = model.index(1, 0);
    QCOMPARE(spokenTexts(model), QStringLiteral("Bold and plain|-"));
    QCOMPARE(spokenTexts(model, first), QStringLiteral("Red part|x2 + yi"));
    QCOMPARE(spokenTexts(model, secondIndex), QStringLiteral("Fish & Chips"));
    QCOMPARE(spokenTexts(model, model.index(0, 0, secondIndex)), QStringLiteral("x2 + yi"));

    QTreeView view;
    view.setModel(&model);
    view.setItemDelegate(new HtmlDelegate(&view));
    view.expandAll();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(itemNames(&view).startsWith(QStringLiteral("Bold and plain|Red part|x2 + yi|")));
}

// Following a model again adds nothing: each change is written once.
void TestHtmlDelegates::speakPlainTextOnce()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Plain")));
    HtmlDelegate::speakPlainText(&model);
    HtmlDelegate::speakPlainText(&model);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setData(model.index(0, 0), BoldHtml);
    // The display text, then its spoken text, once.
    QCOMPARE(changes.count(), 2);
    int spokenChanges = 0;
    for (const QList<QVariant> &change : std::as_const(changes))
        spokenChanges += change.at(2).value<QVector<int>>() == QVector<int>{Qt::AccessibleTextRole};
    QCOMPARE(spokenChanges, 1);
    QCOMPARE(model.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

QTEST_MAIN(TestHtmlDelegates)
#include "tst_htmldelegates.moc"
