// HtmlDelegate, RichTextComboBoxDelegate and RichTextComboBox: HTML texts drawn as formatted
// text, in the right colours, with the documented backgrounds and size hints.

#include "pickertesting.h"
#include "testutil.h"

#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>

#include <QListView>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

const QColor ActiveText(200, 0, 0);
const QColor InactiveText(0, 150, 0);
const QColor DisabledText(0, 0, 220);

QPalette groupPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Text, ActiveText);
    palette.setColor(QPalette::Inactive, QPalette::Text, InactiveText);
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, Qt::white);
    return palette;
}

QFont bigFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(28);
    return font;
}

QStyleOptionViewItem optionFor(QSize size, QStyle::State state)
{
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = groupPalette();
    option.font = bigFont();
    option.fontMetrics = QFontMetrics(option.font);
    option.state = state;
    return option;
}

bool hasColor(const QImage &image, const QColor &color)
{
    return !TestUtil::colorBounds(image, color.rgb()).isNull();
}

// Pixels that differ from white: where text was drawn.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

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
    const QRect boldInk = inkBounds(
        TestUtil::paintItem(&delegate, optionFor(QSize(400, 40), state), model.index(0, 0)));
    QVERIFY(!boldInk.isNull());
    QVERIFY2(qAbs(boldInk.width() -
                  QFontMetrics(bold).boundingRect(QStringLiteral("Bold")).width()) <= 2,
             qPrintable(QString::number(boldInk.width())));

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
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("expected");

    const int active = QStyle::State_Enabled | QStyle::State_Active;
    const int inactive = QStyle::State_Enabled;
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
    QTest::newRow("plain, selected") << plain << int(active | QStyle::State_Selected) << ActiveText;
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
    view.setItemDelegate(new HtmlDelegate(&view));
    view.resize(400, 100);
    view.setEnabled(false);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = TestUtil::render(view.viewport());
    QVERIFY(hasColor(image, DisabledText));
    QVERIFY(!hasColor(image, ActiveText));
    QVERIFY(!hasColor(image, InactiveText));
}

// The size of the unwrapped document with margin 1 in the option's font.
void TestHtmlDelegates::sizeHint_data()
{
    QTest::addColumn<QString>("text");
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
    const QSize hint =
        delegate.sizeHint(optionFor(QSize(10, 10), QStyle::State_Enabled), model.index(0, 0));
    QFont font = bigFont();
    font.setBold(bold);
    const QFontMetrics metrics(font);
    // Margin 1 on each side around one line of text.
    QVERIFY2(qAbs(hint.height() - (metrics.height() + 2)) <= 1,
             qPrintable(QString::number(hint.height())));
    if (shown.isEmpty()) {
        QTextDocument empty;
        empty.setDefaultFont(bigFont());
        empty.setDocumentMargin(1);
        QCOMPARE(hint, empty.size().toSize());
    } else {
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
        option.showDecorationSelected = true;
        option.palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 200));
        const QImage image = TestUtil::paintItem(&delegate, option, model.index(0, 0));
        QCOMPARE(image.pixel(0, 0), qRgb(10, 20, 200));
        QCOMPARE(image.pixel(299, 39), qRgb(10, 20, 200));
        QVERIFY(hasColor(image, ActiveText));
    }

    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("<b>Bold</b> text")));
    RichTextComboBoxDelegate delegate(nullptr);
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
    QVERIFY(ink.left() > 0 && ink.top() > 0 && ink.right() < 119);
    QVERIFY(!hasColor(plain, QColor(10, 20, 200)));
}

void TestHtmlDelegates::htmlDelegateFollowsChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("change");

    // A text with its own body element takes its colour from the document's style sheet.
    for (const char *text : {"<b>Bold</b> and plain", "<body><b>Bold</b> in a body</body>"}) {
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
        option.palette.setColor(QPalette::Active, QPalette::Text, Qt::magenta);
    }
    const QImage after = TestUtil::paintItem(&delegate, option, index);
    const HtmlDelegate fresh;
    QVERIFY(after != before);
    QCOMPARE(after, TestUtil::paintItem(&fresh, option, index));
}

void TestHtmlDelegates::richTextComboClosed()
{
    TestUtil::movePointerAway();
    QWidget window;
    auto *rich = new RichTextComboBox(&window);
    auto *plain = new QComboBox(&window);
    for (QComboBox *combo : {static_cast<QComboBox *>(rich), plain})
        combo->setFixedSize(160, 28);
    plain->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // No current item: only the control frame, as a plain empty combo draws it.
    QCOMPARE(TestUtil::render(rich), TestUtil::render(plain));

    const QString html = QStringLiteral("<b>Bold</b>");
    rich->addItem(html);
    plain->addItem(html);
    const QImage richImage = TestUtil::render(rich);
    const QImage plainImage = TestUtil::render(plain);
    QVERIFY(richImage != plainImage);
    // The markup is not shown: the drawn text is narrower than the plain combo's.
    QStyleOptionComboBox option;
    option.initFrom(plain);
    const QRect field =
        plain->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField);
    const QRect richText = TestUtil::darkBounds(richImage, field);
    QVERIFY(!richText.isNull());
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

    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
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
            combo.setItemText(0, QStringLiteral("<u>Underlined</u>"));
        } else if (change == QLatin1String("application font")) {
            QFont bigger = font;
            bigger.setPixelSize(18);
            QApplication::setFont(bigger);
        } else {
            QPalette red = palette;
            red.setColor(QPalette::Text, Qt::red);
            QApplication::setPalette(red);
        }
    };
    const TestUtil::ChangeImages images = TestUtil::imagesAroundChange(make, apply);
    QApplication::setFont(font);
    QApplication::setPalette(palette);
    QVERIFY(images.after != images.before);
    QCOMPARE(images.after, images.fresh);
}

QTEST_MAIN(TestHtmlDelegates)
#include "tst_htmldelegates.moc"
