// The compact HTML of RichTextEditWidget: exact output for documents built piece by piece, and
// the round trip setHtmlText(getHtmlText()) over seeded random documents.

#include "qtversion.h"
#include "wellformedmarkup.h"

#include <kivcommonwidgets_constants.h>
#include <richtext/richtexteditwidget.h>

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QtTest>

#include <functional>

namespace QtVersion = KIV::Common::Widgets::QtVersion;
using KIV::Common::Widgets::DefaultFontFamily;
using KIV::Common::Widgets::EmptyParagraphHtml;
using KIV::Common::Widgets::RichTextEditWidget;

using DocumentBuilder = std::function<void(QTextDocument *)>;
// Lets the builder type stand as a column type: QTest::addColumn and QFETCH pass values through
// the meta-type system. The macro has to sit outside any namespace and ahead of the first use of
// the type as a column.
Q_DECLARE_METATYPE(DocumentBuilder)

namespace {

// Fixed start of the expected HTML; the tests compare against Head, a body and Tail. The body's
// family and its size of 10pt are also what describe() fills in for runs that carry none, so a
// change here has to be matched there.
const QString Head = QStringLiteral(
    "<style type=\"text/css\">p, ul, ol, li { white-space: pre-wrap; margin: 0px; }</style>"
    "<body style=\"font-family:'MS Shell Dlg 2'; font-size:10pt;\">");
const QString Tail = QStringLiteral("</body>");
// Opening tag expected for an item with text. It stays the same whatever spacing the item's block
// has, because that spacing is expected on the paragraph inside the item; see the row "spaced list
// items".
const QString Item = QStringLiteral("<li style=\"-qt-block-indent:0; text-indent:0px;\">");
// An empty item has no paragraph inside it, so the item tag itself says that it is empty and,
// where there is any, carries the block's spacing.
const QString EmptyItem =
    QStringLiteral("<li style=\"-qt-paragraph-type:empty; -qt-block-indent:0; text-indent:0px;\">");
// Disc and Decimal open lists of the styles -1 and -4 at indent 1, the default that listOf() uses.
// Rows with another style or indent spell the tag out.
const QString Disc = QStringLiteral("<ul style=\"-qt-list-indent: 1;\">");
const QString Decimal = QStringLiteral("<ol style=\"-qt-list-indent: 1;\">");

// Sets raw properties by their id instead of going through the typed setters, so a row holds
// exactly the properties it names and can hold values without a named meaning, such as a vertical
// alignment given as a bare number or a negative size.
QTextCharFormat charFormat(std::initializer_list<std::pair<int, QVariant>> properties)
{
    QTextCharFormat format;
    for (const auto &property : properties)
        format.setProperty(property.first, property.second);
    return format;
}

// Appends a run to the last block.
void run(QTextDocument *document, const QString &text, const QTextCharFormat &format = {})
{
    // The format is passed along explicitly because insertText() without one would continue the
    // format of the text before the cursor. An empty format therefore gives a run without
    // properties, even right after a bold one.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

// Appends a block; the first call takes the document's own first block.
QTextCursor paragraph(QTextDocument *document, const QString &text = QString(),
                      const QTextCharFormat &format = {})
{
    // A new QTextDocument already has one empty block, so inserting a block for the first
    // paragraph would leave a stray one in front. Whether that block is taken is kept as a dynamic
    // property on the document itself, which lets each document start afresh and needs no state
    // here. Later blocks get fresh formats, so neither alignment, spacing nor list membership
    // carries over from the block before. The returned cursor stands at the end of the new block.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (document->property("firstBlockTaken").toBool())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    document->setProperty("firstBlockTaken", true);
    if (!text.isEmpty())
        cursor.insertText(text, format);
    return cursor;
}

void align(QTextCursor cursor, Qt::Alignment alignment)
{
    // The format holds nothing but the alignment, so merging it leaves margins, indents and list
    // membership of the block as they are.
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
}

// Makes the cursor's block the first item of a new list and returns the list, which belongs to the
// document, so that callers can add later blocks to it. The style is an int because some rows need
// values outside Qt's named styles, such as 0 and -9.
QTextList *listOf(QTextCursor cursor, int style, int indent = 1)
{
    QTextListFormat format;
    format.setStyle(static_cast<QTextListFormat::Style>(style));
    format.setIndent(indent);
    return cursor.createList(format);
}

QTextEdit *textEdit(RichTextEditWidget &widget)
{
    // Searches the children of the widget by type. The result is used without a null check, so the
    // tests depend on the widget having a QTextEdit among its descendants from construction on.
    return widget.findChild<QTextEdit *>();
}

// What the writer keeps of a document, resolved the way a reader sees it: runs without a family
// or size take the body's, a block's alignment is the one of the four that the writer names,
// margins are whole pixels. An empty paragraph carries no format of its own in the written HTML.
QString describe(const QTextDocument *document)
{
    QStringList blocks;
    // Numbers the lists in the order in which they first appear. Pointers differ between a
    // document and the one read back from its HTML, but these numbers agree when the blocks are
    // grouped in the same way.
    QHash<const QTextList *, int> lists;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text;
        // The length of a block includes its separator, so an empty paragraph has length 1. Its
        // alignment is left out because the written HTML has none for it; its margins and indents
        // are described all the same.
        if (block.length() > 1) {
            // Single bits are tested in a fixed order, so extra flags do not matter: left with
            // AlignAbsolute is still "left", and AlignCenter, which sets both centre bits, is
            // "center".
            const Qt::Alignment a = block.blockFormat().alignment();
            text = a & Qt::AlignLeft                           ? QStringLiteral("left")
                   : a & (Qt::AlignHCenter | Qt::AlignVCenter) ? QStringLiteral("center")
                   : a & Qt::AlignRight                        ? QStringLiteral("right")
                   : a & Qt::AlignJustify                      ? QStringLiteral("justify")
                                                               : QStringLiteral("none");
        }
        // Margins are rounded as the writer rounds them, so 12.5 in the original and 13 after
        // reading both give 13. The text indent is not rounded to whole pixels, since the writer
        // keeps its fraction.
        const QTextBlockFormat format = block.blockFormat();
        text += QStringLiteral(" margins %1,%2,%3,%4 indent %5,%6")
                    .arg(qRound(format.topMargin()))
                    .arg(qRound(format.bottomMargin()))
                    .arg(qRound(format.leftMargin()))
                    .arg(qRound(format.rightMargin()))
                    .arg(format.indent())
                    .arg(format.textIndent());
        if (const QTextList *list = block.textList()) {
            // An unknown list gets the current size of the map as its number: the first list is 0,
            // the second 1, and a later item of the first list finds 0 again.
            const int number = lists.value(list, lists.size());
            lists.insert(list, number);
            text += QStringLiteral(" list%1(%2,%3)")
                        .arg(number)
                        .arg(list->format().style())
                        .arg(list->format().indent());
        }
        // Starts empty for each block, and the property string is never empty because of its
        // commas, so the first character of a block always shows its properties.
        QString lastRun;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // A missing size reads as 0 and is then described as 10, the size of the body. A run
            // without a size and one with an explicit 10pt are thus the same here, as they look
            // the same to a reader.
            const double size = f.doubleProperty(QTextFormat::FontPointSize);
            const QString family = QtVersion::firstFontFamily(f);
            // Reduces a run to what the markup can say. A missing foreground gives black, just
            // like an explicit black, which the writer leaves out. Weights above normal all become
            // one "b", so demibold and bold compare equal. A missing vertical alignment reads as
            // 0.
            const QString properties =
                QStringList{family.isEmpty() ? DefaultFontFamily : family,
                            QString::number(size > 0 ? size : 10.0),
                            f.foreground().color().name(),
                            f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() > QFont::Normal
                                ? QStringLiteral("b")
                                : QString(),
                            f.fontItalic() ? QStringLiteral("i") : QString(),
                            f.fontUnderline() ? QStringLiteral("u") : QString(),
                            f.fontStrikeOut() ? QStringLiteral("s") : QString(),
                            f.fontOverline() ? QStringLiteral("o") : QString(),
                            QString::number(f.intProperty(QTextFormat::TextVerticalAlignment))}
                    .join(QLatin1Char(','));
            // Runs of equal properties may be split or merged differently after reading.
            for (const QChar c : fragment.text()) {
                // Comparing per character instead of per fragment makes the split invisible:
                // fragments "ab" and "c" with equal properties are described like a single "abc".
                if (properties != lastRun)
                    text += QStringLiteral(" [") + properties + QStringLiteral("] ");
                lastRun = properties;
                if (c == QChar::LineSeparator)
                    text += QStringLiteral("<br>");
                else
                    text += c;
            }
        }
        blocks << text;
    }
    // One line per block, so a failed comparison shows the paragraph in which two documents part.
    return blocks.join(QLatin1Char('\n'));
}

// A random document of every property the writer knows.
void randomDocument(QTextDocument *document, quint32 seed)
{
    // The same seed gives the same sequence of draws and so the same document, which makes a
    // failing seed repeatable. Adding, removing or reordering a draw anywhere below changes the
    // documents behind the seeds.
    QRandomGenerator random(seed);
    // Draws one entry with equal chance, so repeating an entry in a list makes it more frequent:
    // the empty family stands twice among six, and about a third of the runs get no family. The
    // list must not be empty.
    const auto pick = [&random](const auto &choices) {
        return choices[random.bounded(int(choices.size()))];
    };
    // Pieces that a careless writer or reader would damage: markup characters, a ready-made
    // entity, literal overline tags, placeholders of QString::arg(), leading and doubled blanks, a
    // tab, the soft line break U+2028 and characters beyond ASCII.
    const QStringList pieces = {
        QStringLiteral("word"),    QStringLiteral(" "),
        QStringLiteral("  two  "), QStringLiteral("<"),
        QStringLiteral(">"),       QStringLiteral("&"),
        QStringLiteral("%1"),      QStringLiteral("%2%"),
        QStringLiteral("\""),      QStringLiteral("'"),
        QStringLiteral("\t"),      QStringLiteral("<o>"),
        QStringLiteral("</o>"),    QString(QChar(0x2028)),
        QStringLiteral("&amp;"),   QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80")};
    // An empty string stands for a run without a family. The default family is listed as well,
    // since set explicitly it must be described like none, and the last entry mixes quotes,
    // markup, a backslash and a placeholder.
    const QStringList families = {QString(),
                                  QString(),
                                  QStringLiteral("Arial"),
                                  QStringLiteral("Courier New"),
                                  DefaultFontFamily,
                                  QStringLiteral("Q\"u'o<t>e&s\\ %1")};
    // 0 stands for a run without a size, and the 10 is described like it. 10.5 checks that a
    // fraction survives.
    const QList<double> sizes = {0, 0, 8, 10, 10.5, 12, 36};
    // The invalid colour stands for none. Explicit black is dropped by the writer, which does no
    // harm to the round trip because describe() sees both alike.
    const QList<QColor> colors = {QColor(), QColor(Qt::black), QColor(Qt::red),
                                  QColor(0x12, 0x34, 0x56)};
    const QList<Qt::Alignment> alignments = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                             Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    // The repeated zeros keep most paragraphs free of a given margin. 12.5 comes back as 13, which
    // describe() evens out by rounding both sides.
    const QList<qreal> margins = {0, 0, 0, 4, 12, 12.5, 40};
    const QList<qreal> textIndents = {0, 0, 15, -7.5};

    // The lists that later blocks may still join. The inner one is set only while there is an
    // outer one, and both are dropped together, so a nested list always has a list around it.
    QTextList *outer = nullptr;
    QTextList *inner = nullptr;
    // From 1 to 12 blocks, as the upper bound is excluded.
    const int blockCount = 1 + random.bounded(12);
    for (int b = 0; b < blockCount; ++b) {
        QTextCursor cursor = paragraph(document);
        align(cursor, pick(alignments));
        // Merged on top of the alignment set just before, which this format does not mention. The
        // margins are set even when they are 0, so explicit zeros are covered as well as values.
        QTextBlockFormat spacing;
        spacing.setTopMargin(pick(margins));
        spacing.setBottomMargin(pick(margins));
        spacing.setLeftMargin(pick(margins));
        spacing.setRightMargin(pick(margins));
        // One block in three is indented, by 1 or 2.
        spacing.setIndent(random.bounded(3) == 0 ? random.bounded(1, 3) : 0);
        spacing.setTextIndent(pick(textIndents));
        cursor.mergeBlockFormat(spacing);
        // Lists: in no list, in an outer list, or in a list nested inside it.
        const int level = random.bounded(3);
        // Two times out of three the lists stay open across a plain paragraph, so a later block
        // can join them again and the writer has to put the paragraph between two items. Otherwise
        // both are forgotten and the next item starts a new list.
        if (level == 0) {
            if (random.bounded(3) == 0)
                outer = inner = nullptr; // a paragraph that ends the lists
        } else if (level == 1 || outer == nullptr) {
            // Back in the outer list the nested one has ended: lists nest, they do not overlap.
            inner = nullptr;
            // The style runs from -1 to -8, the eight that the writer has tags for, and the indent
            // from 0 to 3. A list already open is replaced one time in four, which gives
            // neighbouring lists.
            if (outer == nullptr || random.bounded(4) == 0)
                outer = listOf(cursor, -1 - random.bounded(8), random.bounded(4));
            else
                outer->add(cursor.block());
        } else {
            // Reached only with an outer list open. A replaced inner list gets no further items,
            // so two lists nested in the same outer one follow each other and do not interleave.
            if (inner == nullptr || random.bounded(4) == 0)
                inner = listOf(cursor, -1 - random.bounded(8), random.bounded(1, 5));
            else
                inner->add(cursor.block());
        }
        const int runs = random.bounded(5); // 0: an empty paragraph
        for (int r = 0; r < runs; ++r) {
            QTextCharFormat format;
            // Properties are set only for a valid pick, so a run may lack family, size or colour
            // altogether, which is a different state from holding the default value.
            const QString family = pick(families);
            if (!family.isEmpty())
                QtVersion::replaceFormatFontFamily(format, family);
            if (const double size = pick(sizes); size > 0)
                format.setFontPointSize(size);
            if (const QColor color = pick(colors); color.isValid())
                format.setForeground(color);
            // A third of the runs have a weight, and half of those are explicitly normal, so a
            // weight that is present but not bold has to be written without a tag.
            if (random.bounded(3) == 0)
                format.setFontWeight(random.bounded(2) ? QFont::Bold : QFont::Normal);
            // The flags are set in both cases, true and false. An explicit false must be written
            // like a missing property.
            format.setFontItalic(random.bounded(3) == 0);
            format.setFontUnderline(random.bounded(3) == 0);
            format.setFontStrikeOut(random.bounded(3) == 0);
            format.setFontOverline(random.bounded(3) == 0);
            // 0, 1 and 2 are normal, superscript and subscript.
            format.setProperty(QTextFormat::TextVerticalAlignment, random.bounded(3));
            QString text;
            // One to three pieces are joined, so that pieces meet inside a run and can form
            // sequences that none of them holds alone.
            for (int p = 1 + random.bounded(3); p > 0; --p)
                text += pick(pieces);
            // The cursor moves on with the inserted text, so the runs of a block follow each other
            // in the order drawn.
            cursor.insertText(text, format);
        }
    }
}

} // namespace

// Checks the writer in three ways: against exact expected HTML, by reading foreign HTML and
// writing it again, and by comparing a document with what is read back from its own HTML. QtTest
// calls the slot with the suffix _data first and then the slot of the same name once for each row,
// so the two names have to stay in step. Each call makes its own widget, and no state passes
// between rows.
class TestRichTextHtml : public QObject
{
    Q_OBJECT

private slots:
    void writesExactly_data();
    void writesExactly();
    void writesTypedText();
    void writesPlainText();
    void writesEachQtsFormatsAlike_data();
    void writesEachQtsFormatsAlike();
    void readsOtherHtml_data();
    void readsOtherHtml();
    void roundTrip_data();
    void roundTrip();
    void overlineTagsAreTranslated_data();
    void overlineTagsAreTranslated();
    void familiesComeBackUnchanged_data();
    void familiesComeBackUnchanged();
};

// Fills the table with builders and the body each should produce, without Head and Tail. The
// builders run later, in writesExactly(), when the loop variables here are gone, so the lambdas
// capture by value. Captures such as f = format also serve the language: C++17 does not let a
// lambda capture a structured binding by its name.
void TestRichTextHtml::writesExactly_data()
{
    QTest::addColumn<DocumentBuilder>("build");
    QTest::addColumn<QString>("body");

    const QTextCharFormat bold = charFormat({{QTextFormat::FontWeight, int(QFont::Bold)}});

    // The builder does nothing: the one empty block of an untouched document is written as an
    // empty paragraph, not as an empty body.
    QTest::newRow("new editor") << DocumentBuilder([](QTextDocument *) {}) << EmptyParagraphHtml;
    // A run without properties gets no span, whereas the alignment is written even though it was
    // never set.
    QTest::newRow("default paragraph")
        << DocumentBuilder([](QTextDocument *d) { paragraph(d, QStringLiteral("Hello")); })
        << QStringLiteral("<p align=\"left\">Hello</p>");
    // The declarations come in the writer's own order, family, colour, size, and the weight goes
    // into a tag inside the span instead of into the style.
    QTest::newRow("red 12pt bold Arial")
        << DocumentBuilder([](QTextDocument *d) {
               QTextCharFormat f;
               QtVersion::replaceFormatFontFamily(f, QStringLiteral("Arial"));
               f.setForeground(QColor(Qt::red));
               f.setFontPointSize(12);
               f.setFontWeight(QFont::Bold);
               align(paragraph(d, QStringLiteral("Hi"), f), Qt::AlignLeft);
           })
        << QStringLiteral("<p align=\"left\"><span style=\"font-family: 'Arial'; color: #ff0000; "
                          "font-size: 12pt; \"><b>Hi</b></span></p>");
    // The first call fills the block that the document already has, so three calls give three
    // paragraphs and the empty ones at both ends must be kept.
    QTest::newRow("empty paragraphs around text") << DocumentBuilder([](QTextDocument *d) {
        paragraph(d);
        paragraph(d, QStringLiteral("x"));
        paragraph(d);
    }) << EmptyParagraphHtml + QStringLiteral("<p align=\"left\">x</p>") + EmptyParagraphHtml;

    // Alignment attributes, tested in the order left, centre (either axis), right, justify.
    const QList<std::pair<Qt::Alignment, QString>> alignments = {
        {Qt::AlignLeft | Qt::AlignAbsolute, QStringLiteral("align=\"left\"")},
        {Qt::AlignHCenter, QStringLiteral("align=\"center\"")},
        {Qt::AlignCenter, QStringLiteral("align=\"center\"")},
        {Qt::AlignVCenter, QStringLiteral("align=\"center\"")},
        {Qt::AlignRight | Qt::AlignAbsolute, QStringLiteral("align=\"right\"")},
        {Qt::AlignRight, QStringLiteral("align=\"right\"")},
        {Qt::AlignJustify, QStringLiteral("align=\"justify\"")},
        {Qt::AlignBottom, QString()},
    };
    // AlignBottom names no horizontal side and has an empty attribute; the blank after the tag
    // name is still expected there. The row names show the flags in hexadecimal, so left with
    // AlignAbsolute is "alignment 11" and AlignCenter is "alignment 84".
    for (const auto &alignment : alignments) {
        QTest::addRow("alignment %x", int(alignment.first))
            << DocumentBuilder([a = alignment.first](QTextDocument *d) {
                   align(paragraph(d, QStringLiteral("x")), a);
               })
            << QStringLiteral("<p ") + alignment.second + QStringLiteral(">x</p>");
    }

    // Spacing and indents: only what differs from a plain paragraph, margins in whole pixels.
    const auto spaced = [](qreal top, qreal bottom, qreal left, qreal right, int indent,
                           qreal textIndent) {
        // Sets all six values, zeros included, so the rows also show that a value set explicitly
        // to zero is not written.
        QTextBlockFormat format;
        format.setTopMargin(top);
        format.setBottomMargin(bottom);
        format.setLeftMargin(left);
        format.setRightMargin(right);
        format.setIndent(indent);
        format.setTextIndent(textIndent);
        return format;
    };
    // Rounding comes before the decision to leave a value out: 12.5 becomes 13, -3.6 becomes -4,
    // and 0.4 and 0.2 become 0 and vanish. A margin of 1e12 stops at the largest int, 2147483647.
    // The text indent keeps fractions such as 0.25 but has six significant digits, so -12345678 is
    // written as -12345700, without an exponent.
    const QList<std::tuple<const char *, QTextBlockFormat, QString>> spacings = {
        {"paragraph margins", spaced(12, 12, 0, 0, 0, 0),
         QStringLiteral("style=\"margin-top:12px; margin-bottom:12px;\"")},
        {"every margin and indent", spaced(1, 2, 3, 4, 2, -7.5),
         QStringLiteral("style=\"margin-top:1px; margin-bottom:2px; margin-left:3px; "
                        "margin-right:4px; -qt-block-indent:2; text-indent:-7.5px;\"")},
        {"margins rounded", spaced(12.5, 0.4, 0, -3.6, 0, 0),
         QStringLiteral("style=\"margin-top:13px; margin-right:-4px;\"")},
        {"text indent only", spaced(0, 0, 0, 0, 0, 0.25),
         QStringLiteral("style=\"text-indent:0.25px;\"")},
        {"large indents", spaced(1e12, 0, 0, 0, 0, -12345678),
         QStringLiteral("style=\"margin-top:2147483647px; text-indent:-12345700px;\"")},
        {"no spacing", spaced(0, 0.2, 0, 0, 0, 0), QString()},
    };
    // Every spacing is tried on a paragraph with text and on an empty one, because the two are
    // written differently: the empty one has no alignment and puts its spacing behind the
    // declaration that marks it as empty.
    for (const auto &[name, format, style] : spacings) {
        // The blank belongs to the attribute. Without a style, the tag has to end right after the
        // alignment.
        const QString attribute = style.isEmpty() ? QString() : QLatin1Char(' ') + style;
        QTest::newRow(name) << DocumentBuilder([f = format](QTextDocument *d) {
            paragraph(d, QStringLiteral("x")).mergeBlockFormat(f);
        }) << QStringLiteral("<p align=\"left\"") + attribute + QStringLiteral(">x</p>");
        // The expected style starts with seven characters, the attribute name, the equals sign and
        // the opening quote. mid(7) cuts these off so that the declarations can follow the empty
        // mark inside the same attribute; the closing quote is still part of the rest. With no
        // spacing at all the result is the plain empty paragraph.
        QTest::addRow("%s, empty paragraph", name)
            << DocumentBuilder([f = format](QTextDocument *d) { paragraph(d).mergeBlockFormat(f); })
            << (style.isEmpty() ? EmptyParagraphHtml
                                : QStringLiteral("<p style=\"-qt-paragraph-type:empty; ") +
                                      style.mid(7) + QStringLiteral("><br /></p>"));
    }
    // Both items have spacing, but in different places: the item with text leaves it to its inner
    // paragraph and keeps the standard item tag, the empty item has to carry it in the item tag.
    QTest::newRow("spaced list items")
        << DocumentBuilder([spaced](QTextDocument *d) {
               QTextCursor first = paragraph(d, QStringLiteral("x"));
               first.mergeBlockFormat(spaced(12, 0, 0, 0, 1, 5));
               QTextList *list = listOf(first, -1);
               QTextCursor second = paragraph(d);
               second.mergeBlockFormat(spaced(0, 12, 0, 0, 1, 5));
               list->add(second.block());
           })
        << Disc + Item +
               QStringLiteral("<p align=\"left\" style=\"margin-top:12px; "
                              "-qt-block-indent:1; text-indent:5px;\">x</p></li>"
                              "<li style=\"-qt-paragraph-type:empty; "
                              "margin-bottom:12px; -qt-block-indent:1; "
                              "text-indent:5px;\"></li></ul>");

    // Tags: the first in the order sub/sup, i, u, b, s, o is the innermost.
    const QList<std::tuple<const char *, QTextCharFormat, QString>> tags = {
        {"sub", charFormat({{QTextFormat::TextVerticalAlignment, 2}}),
         QStringLiteral("<sub>x</sub>")},
        {"sup", charFormat({{QTextFormat::TextVerticalAlignment, 1}}),
         QStringLiteral("<sup>x</sup>")},
        {"other vertical alignment", charFormat({{QTextFormat::TextVerticalAlignment, 3}}),
         QStringLiteral("x")},
        {"italic", charFormat({{QTextFormat::FontItalic, true}}), QStringLiteral("<i>x</i>")},
        {"underline style", charFormat({{QTextFormat::TextUnderlineStyle, 1}}),
         QStringLiteral("<u>x</u>")},
        {"wave underline", charFormat({{QTextFormat::TextUnderlineStyle, 7}}), QStringLiteral("x")},
        {"underline flag", charFormat({{QTextFormat::FontUnderline, true}}),
         QStringLiteral("<u>x</u>")},
        {"bold", bold, QStringLiteral("<b>x</b>")},
        {"demibold", charFormat({{QTextFormat::FontWeight, int(QFont::DemiBold)}}),
         QStringLiteral("<b>x</b>")},
        {"normal weight", charFormat({{QTextFormat::FontWeight, int(QFont::Normal)}}),
         QStringLiteral("x")},
        {"strike-out", charFormat({{QTextFormat::FontStrikeOut, true}}),
         QStringLiteral("<s>x</s>")},
        {"overline", charFormat({{QTextFormat::FontOverline, true}}), QStringLiteral("<o>x</o>")},
        {"bold italic subscript",
         charFormat({{QTextFormat::FontWeight, int(QFont::Bold)},
                     {QTextFormat::FontItalic, true},
                     {QTextFormat::TextVerticalAlignment, 2}}),
         QStringLiteral("<b><i><sub>x</sub></i></b>")},
        {"every tag",
         charFormat({{QTextFormat::TextVerticalAlignment, 1},
                     {QTextFormat::FontItalic, true},
                     {QTextFormat::TextUnderlineStyle, 1},
                     {QTextFormat::FontWeight, int(QFont::Black)},
                     {QTextFormat::FontStrikeOut, true},
                     {QTextFormat::FontOverline, true}}),
         QStringLiteral("<o><s><b><u><i><sup>x</sup></i></u></b></s></o>")},
        {"tags inside the span",
         charFormat({{QTextFormat::FontOverline, true},
                     {QTextFormat::FontItalic, true},
                     {QTextFormat::FontPointSize, 9.0}}),
         QStringLiteral("<span style=\"font-size: 9pt; \"><o><i>x</i></o></span>")},
    };
    // Values that have no tag, such as vertical alignment 3, underline style 7 or a normal weight,
    // must leave the bare x instead of falling back to a similar tag.
    for (const auto &[name, format, expected] : tags) {
        QTest::newRow(name) << DocumentBuilder([f = format](QTextDocument *d) {
            paragraph(d, QStringLiteral("x"), f);
        }) << QStringLiteral("<p align=\"left\">") + expected + QStringLiteral("</p>");
    }

    // Span declarations: family, colour, size, joined by single blanks and trimmed.
    const QList<std::tuple<const char *, QTextCharFormat, QString>> spans = {
        {"family only",
         charFormat({{QTextFormat::FontFamilies, QStringList{QStringLiteral("Serif")}}}),
         QStringLiteral("font-family: 'Serif';")},
        {"colour only", charFormat({{QTextFormat::ForegroundBrush, QBrush(QColor(0, 0, 255))}}),
         QStringLiteral("color: #0000ff;")},
        {"size only", charFormat({{QTextFormat::FontPointSize, 12.0}}),
         QStringLiteral("font-size: 12pt;")},
        {"half size", charFormat({{QTextFormat::FontPointSize, 10.5}}),
         QStringLiteral("font-size: 10.5pt;")},
        // Six significant digits, without the exponent Qt's reader does not take.
        {"large size", charFormat({{QTextFormat::FontPointSize, 1234567.0}}),
         QStringLiteral("font-size: 1234570pt;")},
        {"tiny size", charFormat({{QTextFormat::FontPointSize, 0.0000123456}}),
         QStringLiteral("font-size: 0.0000123456pt;")},
        {"family and size",
         charFormat({{QTextFormat::FontFamilies, QStringList{DefaultFontFamily}},
                     {QTextFormat::FontPointSize, 10.0}}),
         QStringLiteral("font-family: 'MS Shell Dlg 2';  font-size: 10pt;")},
        {"family and colour",
         charFormat({{QTextFormat::FontFamilies, QStringList{QStringLiteral("Serif")}},
                     {QTextFormat::ForegroundBrush, QBrush(QColor(0xab, 0xcd, 0xef))}}),
         QStringLiteral("font-family: 'Serif'; color: #abcdef;")},
        {"colour and size",
         charFormat({{QTextFormat::ForegroundBrush, QBrush(Qt::darkGreen)},
                     {QTextFormat::FontPointSize, 8.0}}),
         QStringLiteral("color: #008000; font-size: 8pt;")},
        {"explicit black",
         charFormat({{QTextFormat::ForegroundBrush, QBrush(Qt::black)},
                     {QTextFormat::FontPointSize, 8.0}}),
         QStringLiteral("font-size: 8pt;")},
        {"family with markup and quotes",
         charFormat(
             {{QTextFormat::FontFamilies, QStringList{QStringLiteral("A\"B'C<o>&D\\X %1")}}}),
         QStringLiteral("font-family: 'A&quot;B\\&#39;C&lt;o&gt;&amp;D\\\\X %1';")},
        {"family with line breaks",
         charFormat({{QTextFormat::FontFamilies, QStringList{QStringLiteral("Li\nne\r\fs")}}}),
         QStringLiteral("font-family: 'Lines';")},
        {"family of left-out characters",
         charFormat({{QTextFormat::FontFamilies, QStringList{QStringLiteral("\n\r\f")}},
                     {QTextFormat::FontPointSize, 12.0}}),
         QStringLiteral("font-size: 12pt;")},
    };
    // The three declarations keep their places when joined: with family and size but no colour,
    // the blanks on both sides of the missing one remain and give two in a row. Blanks at the ends
    // are trimmed, and one is then put before the closing quote. A family is escaped twice, first
    // for the quoted CSS string, with a backslash before an apostrophe or backslash, and then for
    // the HTML attribute. If nothing is left of a family once line breaks are dropped, its
    // declaration is omitted.
    for (const auto &[name, format, style] : spans) {
        QTest::newRow(name) << DocumentBuilder([f = format](QTextDocument *d) {
            paragraph(d, QStringLiteral("x"), f);
        })
                            << QStringLiteral("<p align=\"left\"><span style=\"") + style +
                                   QStringLiteral(" \">x</span></p>");
    }
    // A size that is not above zero counts as none. With no markup left to tell them apart, the
    // two runs are written together without a span.
    QTest::newRow("zero and negative sizes") << DocumentBuilder([](QTextDocument *d) {
        paragraph(d, QStringLiteral("x"), charFormat({{QTextFormat::FontPointSize, 0.0}}));
        run(d, QStringLiteral("y"), charFormat({{QTextFormat::FontPointSize, -3.0}}));
    }) << QStringLiteral("<p align=\"left\">xy</p>");

    // Text: entities, line breaks, fragments.
    QTest::newRow("escaped text") << DocumentBuilder([](QTextDocument *d) {
        // Quotes stay as they are in text, unlike in the style attribute. The entity typed as text
        // has its ampersand escaped again, so it is read back as the characters typed and not as a
        // single ampersand. The placeholders must not be filled in while the HTML is put together.
        paragraph(d, QStringLiteral("a<b & c>d %1 %2 \"q\" 'a' &amp;"));
    }) << QStringLiteral("<p align=\"left\">a&lt;b &amp; c&gt;d %1 %2 \"q\" 'a' &amp;amp;</p>");
    // Inside the run's markup, a line break keeps the run's format.
    QTest::newRow("soft line breaks") << DocumentBuilder([bold](QTextDocument *d) {
        paragraph(d, QStringLiteral("one\u2028two\u2028"), bold);
    }) << QStringLiteral("<p align=\"left\"><b>one<br />two<br /></b></p>");
    // A paragraph with just a line break is not an empty paragraph: it holds one character, so it
    // has an alignment and lacks the empty mark.
    QTest::newRow("line break only")
        << DocumentBuilder([](QTextDocument *d) { paragraph(d, QStringLiteral("\u2028")); })
        << QStringLiteral("<p align=\"left\"><br /></p>");
    // Fragments that differ only in what the markup does not say (the weight of a bold run, a
    // link) are one run to a reader, and written as one.
    QTest::newRow("fragments written alike") << DocumentBuilder([bold](QTextDocument *d) {
        paragraph(d, QStringLiteral("a"), bold);
        run(d, QStringLiteral("b"), charFormat({{QTextFormat::FontWeight, int(QFont::DemiBold)}}));
        // Copied from the bold format so that the anchor is the only difference. The link itself
        // does not appear in the expected HTML.
        QTextCharFormat link = bold;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("https://example.org/"));
        run(d, QStringLiteral("c\u2028d"), link);
        // The plain run ends the merged bold one. The bold f after it opens a tag of its own, as
        // only neighbouring runs are joined.
        run(d, QStringLiteral("e"));
        run(d, QStringLiteral("f"), bold);
    }) << QStringLiteral("<p align=\"left\"><b>abc<br />d</b>e<b>f</b></p>");
    // Runs are joined only if their whole markup is equal. The first two share the size but differ
    // in bold and italic, so the equal span is closed and opened again instead of being kept
    // around both.
    QTest::newRow("two fragments, spans not merged")
        << DocumentBuilder([](QTextDocument *d) {
               paragraph(d, QStringLiteral("a"),
                         charFormat({{QTextFormat::FontPointSize, 12.0},
                                     {QTextFormat::FontWeight, int(QFont::Bold)}}));
               run(d, QStringLiteral("b"),
                   charFormat(
                       {{QTextFormat::FontPointSize, 12.0}, {QTextFormat::FontItalic, true}}));
               run(d, QStringLiteral("c"));
           })
        << QStringLiteral("<p align=\"left\"><span style=\"font-size: 12pt; \"><b>a</b></span>"
                          "<span style=\"font-size: 12pt; \"><i>b</i></span>c</p>");

    // Lists of every style, each with one item, at the indent they have.
    const QList<std::pair<int, QString>> listTags = {
        {-1, QStringLiteral("<ul style=\"-qt-list-indent: 3;\">|</ul>")},
        {-2, QStringLiteral("<ul type=\"circle\" style=\"-qt-list-indent: 3;\">|</ul>")},
        {-3, QStringLiteral("<ul type=\"square\" style=\"-qt-list-indent: 3;\">|</ul>")},
        {-4, QStringLiteral("<ol style=\"-qt-list-indent: 3;\">|</ol>")},
        {-5, QStringLiteral("<ol type=\"a\" style=\"-qt-list-indent: 3;\">|</ol>")},
        {-6, QStringLiteral("<ol type=\"A\" style=\"-qt-list-indent: 3;\">|</ol>")},
        {-7, QStringLiteral("<ol type=\"i\" style=\"-qt-list-indent: 3;\">|</ol>")},
        {-8, QStringLiteral("<ol type=\"I\" style=\"-qt-list-indent: 3;\">|</ol>")},
    };
    // The bar marks where the item goes: the part before it is the opening tag of the list, the
    // part after it the closing tag.
    for (const auto &[style, tagPair] : listTags) {
        const QStringList pair = tagPair.split(QLatin1Char('|'));
        QTest::addRow("list style %d", style) << DocumentBuilder([s = style](QTextDocument *d) {
            QTextListFormat format;
            format.setStyle(static_cast<QTextListFormat::Style>(s));
            format.setIndent(3); // the list's own indent
            paragraph(d, QStringLiteral("x")).createList(format);
        }) << pair[0] + Item + QStringLiteral("<p align=\"left\">x</p></li>") + pair[1];
    }
    // Style -9 has no list tag. The item with text is written as an ordinary paragraph, and the
    // empty item leaves nothing behind, not even an empty paragraph.
    QTest::newRow("style outside the table") << DocumentBuilder([](QTextDocument *d) {
        // The order of the two blocks rests on C++17, which evaluates the list expression before
        // the argument of add(). The x therefore becomes the first block and the empty one the
        // second.
        listOf(paragraph(d, QStringLiteral("x")), -9)->add(paragraph(d).block());
    }) << QStringLiteral("<p align=\"left\">x</p>");
    // 0 is treated like any other style without a tag, with the same outcome as in the row before.
    QTest::newRow("list style zero") << DocumentBuilder([](QTextDocument *d) {
        listOf(paragraph(d, QStringLiteral("x")), 0)->add(paragraph(d).block());
    }) << QStringLiteral("<p align=\"left\">x</p>");
    // Empty items at the start and at the end must not be lost or end the list early, and they
    // contain no line break, unlike an empty paragraph outside a list.
    QTest::newRow("empty items") << DocumentBuilder([](QTextDocument *d) {
        QTextList *list = listOf(paragraph(d), -1);
        list->add(paragraph(d, QStringLiteral("x")).block());
        list->add(paragraph(d).block());
    })
                                 << Disc + EmptyItem + QStringLiteral("</li>") + Item +
                                        QStringLiteral("<p align=\"left\">x</p></li>") + EmptyItem +
                                        QStringLiteral("</li></ul>");
    // The document knows no parent of a list. The nesting follows from the order of the blocks:
    // the outer list still has the item d after b and c, so it stays open while the inner one is
    // written. The inner list is expected between two items of the outer one, not inside an item,
    // and is closed before d.
    QTest::newRow("nested list")
        << DocumentBuilder([](QTextDocument *d) {
               QTextList *outer = listOf(paragraph(d, QStringLiteral("a")), -1);
               QTextList *inner = listOf(paragraph(d, QStringLiteral("b")), -4);
               inner->add(paragraph(d, QStringLiteral("c")).block());
               outer->add(paragraph(d, QStringLiteral("d")).block());
               paragraph(d, QStringLiteral("after"));
           })
        << Disc + Item + QStringLiteral("<p align=\"left\">a</p></li>") + Decimal + Item +
               QStringLiteral("<p align=\"left\">b</p></li>") + Item +
               QStringLiteral("<p align=\"left\">c</p></li></ol>") + Item +
               QStringLiteral("<p align=\"left\">d</p></li></ul><p align=\"left\">after</p>");
    // The list still has an item to come, so it stays open and the paragraphs between are written
    // inside it, with an explicit block indent of 0. The paragraph after the closed lists in the
    // row before has no such declaration.
    QTest::newRow("plain paragraphs between items")
        << DocumentBuilder([](QTextDocument *d) {
               QTextList *list = listOf(paragraph(d, QStringLiteral("a")), -2);
               paragraph(d, QStringLiteral("plain"));
               paragraph(d);
               list->add(paragraph(d, QStringLiteral("b")).block());
           })
        << QStringLiteral("<ul type=\"circle\" style=\"-qt-list-indent: 1;\">") + Item +
               QStringLiteral(
                   "<p align=\"left\">a</p></li><p align=\"left\" "
                   "style=\"-qt-block-indent:0;\">plain</p><p "
                   "style=\"-qt-paragraph-type:empty; -qt-block-indent:0;\"><br /></p>") +
               Item + QStringLiteral("<p align=\"left\">b</p></li></ul>");
    // A host can interleave two lists; the outer one then closes after the inner one.
    QTest::newRow("interleaved lists")
        << DocumentBuilder([](QTextDocument *d) {
               // When c is written, the inner list still waits for d and cannot be closed, so c
               // ends up inside it although it belongs to the outer list. The grouping of the
               // items is therefore not kept here, and randomDocument() avoids building such
               // documents.
               QTextList *a = listOf(paragraph(d, QStringLiteral("a")), -1);
               QTextList *b = listOf(paragraph(d, QStringLiteral("b")), -4);
               a->add(paragraph(d, QStringLiteral("c")).block());
               b->add(paragraph(d, QStringLiteral("d")).block());
               paragraph(d, QStringLiteral("after"));
           })
        << Disc + Item + QStringLiteral("<p align=\"left\">a</p></li>") + Decimal + Item +
               QStringLiteral("<p align=\"left\">b</p></li>") + Item +
               QStringLiteral("<p align=\"left\">c</p></li>") + Item +
               QStringLiteral("<p align=\"left\">d</p></li></ol></ul><p align=\"left\">after</p>");
    // The indents are written as the lists have them, here 0 and 2, and are not worked out from
    // the depth of nesting.
    QTest::newRow("list indents")
        << DocumentBuilder([](QTextDocument *d) {
               QTextList *outer = listOf(paragraph(d, QStringLiteral("a")), -1, 0);
               listOf(paragraph(d, QStringLiteral("b")), -4, 2);
               outer->add(paragraph(d, QStringLiteral("c")).block());
           })
        << QStringLiteral("<ul style=\"-qt-list-indent: 0;\">") + Item +
               QStringLiteral("<p align=\"left\">a</p></li><ol style=\"-qt-list-indent: 2;\">") +
               Item + QStringLiteral("<p align=\"left\">b</p></li></ol>") + Item +
               QStringLiteral("<p align=\"left\">c</p></li></ul>");
    // Alignment and run markup go into the paragraph within the item; the item tag does not
    // change.
    QTest::newRow("formatted list item")
        << DocumentBuilder([bold](QTextDocument *d) {
               QTextCursor cursor = paragraph(d, QStringLiteral("x"), bold);
               align(cursor, Qt::AlignRight);
               listOf(cursor, -5);
           })
        << QStringLiteral("<ol type=\"a\" style=\"-qt-list-indent: 1;\">") + Item +
               QStringLiteral("<p align=\"right\"><b>x</b></p></li></ol>");
}

// Builds straight into the document of the inner editor and compares the whole HTML, so one stray
// blank fails the row. As the text has matched by then, the check for well-formed markup also
// holds the expected strings of the table to that rule.
void TestRichTextHtml::writesExactly()
{
    QFETCH(DocumentBuilder, build);
    QFETCH(QString, body);
    RichTextEditWidget widget(nullptr);
    build(textEdit(widget)->document());
    QCOMPARE(widget.getHtmlText(), Head + body + Tail);
    QVERIFY(TestUtil::isWellFormedMarkup(widget.getHtmlText()));
}

void TestRichTextHtml::writesTypedText()
{
    // Typed text carries the editor's default format: family and size, no colour (black).
    RichTextEditWidget widget(nullptr);
    // Key events take the editor's own input path, so the text gets the format that the editor has
    // at its cursor. Runs inserted by paragraph() have no format, which is why they have no span
    // and this text has one. The double blank in the style marks the missing colour.
    QTest::keyClicks(textEdit(widget), QStringLiteral("Hi"));
    QCOMPARE(widget.getHtmlText(),
             Head +
                 QStringLiteral("<p align=\"left\"><span style=\"font-family: 'MS Shell Dlg 2';  "
                                "font-size: 10pt; \">Hi</span></p>") +
                 Tail);
}

void TestRichTextHtml::writesPlainText()
{
    RichTextEditWidget widget(nullptr);
    // The two line breaks leave an empty paragraph in the middle, and the markup characters and
    // the placeholder have to come out as text. The empty paragraph is expected without a span,
    // although its neighbours have one.
    widget.setPlainText(QStringLiteral("a <b>\n\n%1"));
    // The text takes the editor's default format.
    const QString span = QStringLiteral("<span style=\"font-family: 'MS Shell Dlg 2';  "
                                        "font-size: 10pt; \">");
    QCOMPARE(widget.getHtmlText(), Head + QStringLiteral("<p align=\"left\">") + span +
                                       QStringLiteral("a &lt;b&gt;</span></p>") +
                                       EmptyParagraphHtml + QStringLiteral("<p align=\"left\">") +
                                       span + QStringLiteral("%1</span></p>") + Tail);
    // The blocks are joined by line breaks again, so the text returns exactly as it was set,
    // including the empty line.
    QCOMPARE(widget.getPlainText(), QStringLiteral("a <b>\n\n%1"));
}

void TestRichTextHtml::writesEachQtsFormatsAlike_data()
{
    // Formats made through the API that both Qt 5 and Qt 6 offer, which each stores in its own
    // way (a single family or a family list, weights in its own units). The expected texts are
    // the same whichever Qt the library is built against, and read back they are written again
    // as they stand.
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<QString>("written"); // the run "x"

    // Builds the expected span, with the blank that the writer leaves before the closing quote.
    // The text can be replaced for runs that have tags inside the span.
    const auto span = [](const QString &style, const QString &text = QStringLiteral("x")) {
        return QStringLiteral("<span style=\"") + style + QStringLiteral(" \">") + text +
               QStringLiteral("</span>");
    };
    // By default only the properties set explicitly on the font are taken over. A font made from a
    // family alone then gives a format without a size or weight, so the row expects a family
    // declaration and nothing else.
    const auto withFont = [](const QFont &font,
                             QTextCharFormat::FontPropertiesInheritanceBehavior behavior =
                                 QTextCharFormat::FontPropertiesSpecifiedOnly) {
        QTextCharFormat format;
        format.setFont(font, behavior);
        return format;
    };
    const auto withFamilies = [](const QStringList &families) {
        QTextCharFormat format;
        format.setFontFamilies(families);
        return format;
    };
    // Capturing by reference is fine here, since the lambda is used only while this function runs;
    // what a row stores is the finished format and text.
    const auto addFamilyRow = [&span](const char *name, const QTextCharFormat &format,
                                      const QString &family) {
        const QString written =
            span(QStringLiteral("font-family: '") + family + QStringLiteral("';"));
        // The column holds the base class QTextFormat, which the meta-type system knows. The test
        // turns it back with toCharFormat().
        QTest::newRow(name) << QTextFormat(format) << written;
    };

    // The family: the first of a list, wherever the format keeps it.
    addFamilyRow("family list", withFamilies({QStringLiteral("Serif")}), QStringLiteral("Serif"));
    // Just the first family is written and the second is given up. The round trip still matches
    // because describe() looks at the first family too.
    addFamilyRow("family list of two",
                 withFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")}),
                 QStringLiteral("DejaVu Serif"));
    addFamilyRow("family of a font", withFont(QFont(QStringLiteral("Courier New"))),
                 QStringLiteral("Courier New"));
    QFont twoFamilies;
    twoFamilies.setFamilies({QStringLiteral("One"), QStringLiteral("Two")});
    addFamilyRow("families of a font", withFont(twoFamilies), QStringLiteral("One"));
    // Merged formats: Qt 5 then holds a single family beside a list, as its HTML reader makes
    // for a font element inside a CSS family list.
    QTextCharFormat merged =
        withFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    // The properties merged in win over those already there, so the single family of the font has
    // to be found in place of the first entry of the older list.
    merged.merge(withFont(QFont(QStringLiteral("Courier New"))));
    addFamilyRow("font family merged over a list", merged, QStringLiteral("Courier New"));
    QTextCharFormat replaced;
    QtVersion::replaceFormatFontFamily(replaced, QStringLiteral("Arial"));
    // Builds on the format of the row above, which has stored its own copy, so these steps have to
    // stay in this order.
    merged.merge(replaced);
    addFamilyRow("family replaced as the editor does", merged, QStringLiteral("Arial"));
    // The family property may be present with nothing in it. That must count as no family and not
    // give an empty declaration; the size is there so that a span is written at all.
    QTextCharFormat noFamily = withFamilies({});
    noFamily.setFontPointSize(12);
    QTest::newRow("empty family list")
        << QTextFormat(noFamily) << span(QStringLiteral("font-size: 12pt;"));

    // Weights: bold above QFont::Normal, in whichever units the Qt counts.
    const std::tuple<const char *, QFont::Weight, bool> weights[] = {
        {"Thin", QFont::Thin, false},    {"ExtraLight", QFont::ExtraLight, false},
        {"Light", QFont::Light, false},  {"Normal", QFont::Normal, false},
        {"Medium", QFont::Medium, true}, {"DemiBold", QFont::DemiBold, true},
        {"Bold", QFont::Bold, true},     {"ExtraBold", QFont::ExtraBold, true},
        {"Black", QFont::Black, true},
    };
    // Medium is the first weight above normal and already counts as bold. Which bold weight it was
    // is lost in the HTML, and describe() ignores it as well, so the comparison after reading
    // still holds.
    for (const auto &[name, weight, isBold] : weights) {
        QTextCharFormat format;
        format.setFontWeight(weight);
        QTest::addRow("weight %s", name)
            << QTextFormat(format) << (isBold ? QStringLiteral("<b>x</b>") : QStringLiteral("x"));
    }
    QFont boldFont;
    boldFont.setBold(true);
    QTest::newRow("bold font") << QTextFormat(withFont(boldFont)) << QStringLiteral("<b>x</b>");
    // Turning bold off sets the weight explicitly to normal, so the format has a weight that must
    // not lead to a tag.
    QFont notBoldFont;
    notBoldFont.setBold(false);
    QTest::newRow("bold font turned off")
        << QTextFormat(withFont(notBoldFont)) << QStringLiteral("x");
    const QString arial12 = QStringLiteral("font-family: 'Arial';  font-size: 12pt;");
    // All properties of the font are copied here, also those left at their defaults. Underline,
    // strike-out and overline are then present but off and must not add tags.
    QTest::newRow("every property of a font")
        << QTextFormat(withFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold, true),
                                QTextCharFormat::FontPropertiesAll))
        << span(arial12, QStringLiteral("<b><i>x</i></b>"));

    // Sizes in general format with six significant digits.
    const std::pair<double, QString> sizes[] = {
        {10.25, QStringLiteral("10.25")},
        {1.0 / 3, QStringLiteral("0.333333")},
        {123456.5, QStringLiteral("123457")},
    };
    // Writing loses digits, for example 123456.5 becomes 123457. The comparison of the
    // descriptions is not upset by it, because QString::number() in describe() also uses six
    // significant digits.
    for (const auto &[size, text] : sizes) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        const QString style = QStringLiteral("font-size: ") + text + QStringLiteral("pt;");
        QTest::addRow("size %s", qPrintable(text)) << QTextFormat(format) << span(style);
    }

    // Colours: six hexadecimal digits without alpha; black, which is what a reader gives text
    // without a colour, is left out.
    const std::tuple<const char *, QColor, QString> colors[] = {
        {"half-transparent red", QColor(255, 0, 0, 128), QStringLiteral("#ff0000")},
        {"colour from floats", QColor::fromRgbF(0.3, 0.6, 0.9), QStringLiteral("#4d99e6")},
        {"colour from HSV", QColor::fromHsv(200, 100, 50), QStringLiteral("#1e2b32")},
    };
    // The components are those of the colour in RGB: 0.3 of 255 is 76.5 and gives 77, or 4d, while
    // 0.6 gives 153, or 99. The alpha of 128 in the first row leaves no trace.
    for (const auto &[name, color, hex] : colors) {
        QTextCharFormat format;
        format.setForeground(color);
        const QString style = QStringLiteral("color: ") + hex + QLatin1Char(';');
        QTest::newRow(name) << QTextFormat(format) << span(style);
    }
    // Without its alpha this is plain black, and black is not written, so no span is expected.
    QTextCharFormat transparent;
    transparent.setForeground(QColor(0, 0, 0, 0));
    QTest::newRow("transparent black") << QTextFormat(transparent) << QStringLiteral("x");
}

// Checks the written run first and then feeds the HTML back into the same widget. Writing it once
// more must give the same text, and the document must match the description made before it was
// replaced.
void TestRichTextHtml::writesEachQtsFormatsAlike()
{
    QFETCH(QTextFormat, format);
    QFETCH(QString, written);
    RichTextEditWidget widget(nullptr);
    QTextDocument *document = textEdit(widget)->document();
    paragraph(document, QStringLiteral("x"), format.toCharFormat());
    // Taken before setHtmlText(), which replaces the content that it describes.
    const QString original = describe(document);
    const QString html = widget.getHtmlText();
    QCOMPARE(html,
             Head + QStringLiteral("<p align=\"left\">") + written + QStringLiteral("</p>") + Tail);

    widget.setHtmlText(html);
    QCOMPARE(widget.getHtmlText(), html);
    QCOMPARE(describe(document), original);
}

void TestRichTextHtml::readsOtherHtml_data()
{
    // HTML of other writers, Qt's own included, which Qt 5 and Qt 6 read alike; written back,
    // each gives the same text on both.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("body");
    // Qt's reader spaces paragraphs, headings and lists, as they are then shown.
    const QString spaced = QStringLiteral("<p align=\"left\" style=\"margin-top:12px; "
                                          "margin-bottom:12px;\">");

    // Of a list of families just the first survives in the written HTML.
    QTest::newRow("CSS family list")
        << QStringLiteral("<p><span style=\"font-family:'DejaVu Serif','DejaVu Sans'\">x</span>"
                          "</p>")
        << spaced + QStringLiteral("<span style=\"font-family: 'DejaVu Serif'; \">x</span></p>");
    // The attributes of the old font element end up in the same span style as CSS would.
    QTest::newRow("font element")
        << QStringLiteral("<p><font face=\"Arial\" color=\"#0000ff\">x</font></p>")
        << spaced + QStringLiteral("<span style=\"font-family: 'Arial'; color: #0000ff; \">x"
                                   "</span></p>");
    // Weights of 600 and more, the keyword and the strong element all give the same bold tag. 300
    // lies below normal and is written as plain text, joined with the blanks around it.
    QTest::newRow("CSS weights")
        << QStringLiteral("<p><span style=\"font-weight:600\">a</span> <span "
                          "style=\"font-weight:300\">b</span> <span style=\"font-weight:bold\">c"
                          "</span> <strong>d</strong> <span style=\"font-weight:900\">e</span>"
                          "</p>")
        << spaced + QStringLiteral("<b>a</b> b <b>c</b> <b>d</b> <b>e</b></p>");
    // Qt 5 writes bold as weight 600, Qt 6 as 700.
    const QString qtParagraph = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; "
        "font-size:12pt; font-weight:%1; color:#ff0000;\">Hi</span></p>");
    // The paragraph's own zeros for margins and indents are nothing to write, so there is no style
    // attribute as in the rows built on the spaced paragraph.
    const QString qtWritten =
        QStringLiteral("<p align=\"left\"><span style=\"font-family: 'Arial'; color: #ff0000; "
                       "font-size: 12pt; \"><b>Hi</b></span></p>");
    // The weight is filled into the one placeholder of the paragraph. Both values lie above
    // normal, so both rows share one expected text.
    QTest::newRow("Qt 5 HTML") << qtParagraph.arg(600) << qtWritten;
    QTest::newRow("Qt 6 HTML") << qtParagraph.arg(700) << qtWritten;
    // The source names the size first; the output has the writer's order, with the colour before
    // the size.
    QTest::newRow("size and colour")
        << QStringLiteral("<p><span style=\"font-size:10.5pt; color:#00ff00\">x</span></p>")
        << spaced + QStringLiteral("<span style=\"color: #00ff00; font-size: 10.5pt; \">x</span>"
                                   "</p>");
    // An overline that arrives as CSS leaves as the overline tag. The neighbouring subscript and
    // superscript are separate runs, each with its own tag and nothing between them.
    QTest::newRow("tags") << QStringLiteral("<p><span style=\"text-decoration: overline\">o</span> "
                                            "<s>s</s> <u>u</u> <i>i</i> <sub>1</sub><sup>2</sup>"
                                            "</p>")
                          << spaced + QStringLiteral("<o>o</o> <s>s</s> <u>u</u> <i>i</i> "
                                                     "<sub>1</sub><sup>2</sup></p>");
    // The heading does not come back as a heading: it is written as a bold paragraph with a larger
    // top margin and without a font size.
    QTest::newRow("heading and alignment")
        << QStringLiteral("<h1>Title</h1><p align=\"center\">c</p><p align=\"right\">r</p>")
        << QStringLiteral("<p align=\"left\" style=\"margin-top:18px; margin-bottom:12px;\"><b>"
                          "Title</b></p><p align=\"center\" style=\"margin-top:12px; "
                          "margin-bottom:12px;\">c</p><p align=\"right\" style=\"margin-top:12px; "
                          "margin-bottom:12px;\">r</p>");
    // The reader puts the spacing of the list on its ends, so the first item has the top margin
    // and the last one the bottom margin. The line break stays within the paragraph of its item.
    QTest::newRow("list and line break")
        << QStringLiteral("<ol type=\"a\"><li>one<br>two</li><li>three</li></ol>")
        << QStringLiteral("<ol type=\"a\" style=\"-qt-list-indent: 1;\">") + Item +
               QStringLiteral(
                   "<p align=\"left\" style=\"margin-top:12px;\">one<br />two</p></li>") +
               Item +
               QStringLiteral(
                   "<p align=\"left\" style=\"margin-bottom:12px;\">three</p></li></ol>");
}

void TestRichTextHtml::readsOtherHtml()
{
    // The result is compared with the writer's own form of the content and not with the input,
    // since foreign HTML is not expected to come back as it was.
    QFETCH(QString, html);
    QFETCH(QString, body);
    RichTextEditWidget widget(nullptr);
    widget.setHtmlText(html);
    QCOMPARE(widget.getHtmlText(), Head + body + Tail);
}

void TestRichTextHtml::roundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    // One row per seed, with the seed in its name, so a failure names the document to build again
    // and the other seeds still run.
    for (quint32 seed = 1; seed <= 60; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestRichTextHtml::roundTrip()
{
    QFETCH(quint32, seed);
    RichTextEditWidget widget(nullptr);
    QTextDocument *document = textEdit(widget)->document();
    // Works on the live document of the editor, so getHtmlText() writes exactly what was built.
    randomDocument(document, seed);
    // Description and plain text have to be taken now, before setHtmlText() replaces the content
    // they are compared with.
    const QString original = describe(document);
    const QString plain = widget.getPlainText();

    const QString first = widget.getHtmlText();
    // Checked before reading back, so broken markup is reported as such and not as a difference
    // between two documents.
    QVERIFY(TestUtil::isWellFormedMarkup(first));
    widget.setHtmlText(first);
    QCOMPARE(describe(textEdit(widget)->document()), original);
    QCOMPARE(widget.getPlainText(), plain);

    // Byte for byte, as a host's text taken through an editor without an edit.
    QCOMPARE(widget.getHtmlText(), first);
}

void TestRichTextHtml::overlineTagsAreTranslated_data()
{
    QTest::addColumn<QString>("html");
    // One character for each character of the plain text, an underscore where it is overlined and
    // a blank where it is not. Both strings must have the same length: for "a word b" that is two
    // blanks, four underscores and two blanks.
    QTest::addColumn<QString>("overlined"); // the overlined characters of the plain text
    QTest::addColumn<QString>("plain");

    QTest::newRow("one word") << QStringLiteral("<p>a <o>word</o> b</p>")
                              << QStringLiteral("  ____  ") << QStringLiteral("a word b");
    // Each opening and closing tag is translated on its own, so the inner close ends the inner
    // overline and c is still covered by the outer one. Just d remains without.
    QTest::newRow("nested, replaced one for one")
        << QStringLiteral("<p><o>a<o>b</o>c</o>d</p>") << QStringLiteral("___ ")
        << QStringLiteral("abcd");
    // A closing tag without an opening one disappears and neither ends the paragraph nor shows up
    // as text.
    QTest::newRow("unbalanced close")
        << QStringLiteral("<p>a</o>b</p>") << QStringLiteral("  ") << QStringLiteral("ab");
    QTest::newRow("upper case is not the tag")
        << QStringLiteral("<p><O>a</O></p>") << QStringLiteral(" ") << QStringLiteral("a");
    QTest::newRow("escaped tag stays text")
        << QStringLiteral("<p>&lt;o&gt;x&lt;/o&gt;</p>") << QStringLiteral("        ")
        << QStringLiteral("<o>x</o>");
}

void TestRichTextHtml::overlineTagsAreTranslated()
{
    QFETCH(QString, html);
    QFETCH(QString, overlined);
    QFETCH(QString, plain);
    RichTextEditWidget widget(nullptr);
    widget.setHtmlText(html);
    // Has to come first: the loop below uses the length of the expected text for positions in the
    // document, which fits only if the two texts agree.
    QCOMPARE(widget.getPlainText(), plain);
    QString seen;
    QTextCursor cursor(textEdit(widget)->document());
    for (int i = 0; i < plain.size(); ++i) {
        // The format at a cursor is that of the character before it, so character i is examined
        // from position i + 1. Index and position match because each row has a single paragraph
        // and begins at position 0.
        cursor.setPosition(i + 1);
        seen += cursor.charFormat().fontOverline() ? QLatin1Char('_') : QLatin1Char(' ');
    }
    QCOMPARE(seen, overlined);
}

void TestRichTextHtml::familiesComeBackUnchanged_data()
{
    QTest::addColumn<QString>("family");
    // Differs from the family where characters cannot survive the trip, as in the last two rows.
    // In the last one, a backslash before f, 1, 3 or e is lost, two in a row before e are both
    // lost, and those before g and at the end remain.
    QTest::addColumn<QString>("readBack");

    // Names with characters that could end the quoted string, the declaration or the attribute too
    // early, or that look like an entity or an overline tag. Blanks at the ends and doubled ones
    // have to survive as well.
    const QStringList unchanged = {
        QStringLiteral("Arial"),         QStringLiteral("It's"),
        QStringLiteral("\"Quoted\""),    QStringLiteral("<o>over</o>"),
        QStringLiteral("a&b &amp; c"),   QStringLiteral("back\\slash\\'"),
        QStringLiteral("x\"><b>inject"), QStringLiteral("semi;colon}brace"),
        QStringLiteral(" spaced  out "), QStringLiteral("%1 %2"),
        QStringLiteral("tab\tbed"),      QString::fromUtf8("\xe5\xae\x8b\xe4\xbd\x93")};
    for (const QString &family : unchanged)
        QTest::newRow(qPrintable(family)) << family << family;
    // Line feed, carriage return and form feed are each removed without a replacement, so the
    // parts close up.
    QTest::newRow("line breaks dropped")
        << QStringLiteral("one\ntwo\r\nthree\f") << QStringLiteral("onetwothree");
    // Qt's reader turns a backslash before a hexadecimal digit into a character escape, also
    // where a line break stood between them.
    QTest::newRow("backslashes before hexadecimal digits dropped")
        << QStringLiteral("a\\f \\1 \\g \\\n3 \\\\e \\\\") << QStringLiteral("af 1 \\g 3 e \\\\");
}

void TestRichTextHtml::familiesComeBackUnchanged()
{
    QFETCH(QString, family);
    QFETCH(QString, readBack);
    RichTextEditWidget widget(nullptr);
    QTextCharFormat format;
    QtVersion::replaceFormatFontFamily(format, family);
    // In the style, colour and size follow the family. If the family ended its string early, the
    // rest of the declaration would be misread and these two would be lost, which is why they are
    // checked at the end.
    format.setFontPointSize(13);
    format.setForeground(QColor(Qt::blue));
    paragraph(textEdit(widget)->document(), QStringLiteral("x"), format);

    const QString html = widget.getHtmlText();
    QVERIFY(TestUtil::isWellFormedMarkup(html));
    widget.setHtmlText(html);
    // The document has one paragraph with one run, so the first fragment of the first block is the
    // x.
    const QTextCharFormat read =
        textEdit(widget)->document()->begin().begin().fragment().charFormat();
    QCOMPARE(QtVersion::firstFontFamily(read), readBack);
    // The rest of the style survives as well.
    QCOMPARE(read.fontPointSize(), 13.0);
    QCOMPARE(read.foreground().color(), QColor(Qt::blue));
}

// Creates the application object that widgets need before the tests run. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestRichTextHtml)
#include "tst_richtexthtml.moc"
