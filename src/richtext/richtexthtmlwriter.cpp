#include "richtexthtmlwriter.h"
#include "qtversion.h"

#include <kivcommonwidgets_constants.h>

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace KIV::Common::Widgets {

namespace {

constexpr char16_t LineSeparator = 0x2028;

// The opening and closing markup of every run written in one character format: span, then tags.
struct RunMarkup
{
    bool ready = false;
    QString open;
    QString close;
};

// The character reference that stands for a markup character in text, or a null string for any
// other character.
QLatin1String markupReference(char16_t c)
{
    switch (c) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    default:
        return QLatin1String();
    }
}

// A number with six significant digits, as QString::number() writes it, but never in exponent
// notation, which Qt's CSS reader does not take.
QString cssNumber(double value)
{
    QString text = QString::number(value, 'g', 6);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    const int exponent = text.mid(e + 1).toInt();
    text = QString::number(text.toDouble(), 'f', qMax(0, 5 - exponent));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

bool isHexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The family goes into a CSS string in single quotes inside a double-quoted attribute. Markup
// characters become character references; a quote or backslash also needs a CSS backslash once
// Qt's reader has turned the reference back. NUL, line feed, form feed and carriage return
// cannot stand in a CSS string at all (Qt's reader would drop the whole style), so they are left
// out, and so are backslashes before a hexadecimal digit, which Qt's reader takes for a
// character escape however they are written.
QString familyForStyle(QString family)
{
    family.remove(QChar(0));
    family.remove(QLatin1Char('\n'));
    family.remove(QLatin1Char('\f'));
    family.remove(QLatin1Char('\r'));
    QString out;
    out.reserve(family.size() + 8);
    for (qsizetype i = 0; i < family.size(); ++i) {
        const QChar ch = family.at(i);
        const QLatin1String reference = markupReference(ch.unicode());
        if (!reference.isNull()) {
            out += reference;
            continue;
        }
        switch (ch.unicode()) {
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("\\&#39;");
            break;
        case '\\': {
            qsizetype end = i + 1;
            while (end < family.size() && family.at(end) == QLatin1Char('\\'))
                ++end;
            if (end == family.size() || !isHexDigit(family.at(end)))
                for (qsizetype n = i; n < end; ++n)
                    out += QStringLiteral("\\\\");
            i = end - 1;
            break;
        }
        default:
            out += ch;
        }
    }
    return out;
}

RunMarkup runMarkup(const QTextCharFormat &format)
{
    // Innermost first.
    QLatin1String tags[6];
    int count = 0;
    const QTextCharFormat::VerticalAlignment verticalAlignment = format.verticalAlignment();
    if (verticalAlignment == QTextCharFormat::AlignSubScript)
        tags[count++] = QLatin1String("sub");
    else if (verticalAlignment == QTextCharFormat::AlignSuperScript)
        tags[count++] = QLatin1String("sup");
    if (format.boolProperty(QTextFormat::FontItalic))
        tags[count++] = QLatin1String("i");
    if (format.fontUnderline())
        tags[count++] = QLatin1String("u");
    if (format.hasProperty(QTextFormat::FontWeight) &&
        format.intProperty(QTextFormat::FontWeight) > QFont::Normal)
        tags[count++] = QLatin1String("b");
    if (format.boolProperty(QTextFormat::FontStrikeOut))
        tags[count++] = QLatin1String("s");
    if (format.boolProperty(QTextFormat::FontOverline))
        tags[count++] = QLatin1String("o");

    const QString family = QtVersion::firstFontFamily(format);
    const QColor color = format.foreground().color();
    const double size = format.doubleProperty(QTextFormat::FontPointSize);
    // A family of characters that are all left out is no family to a reader.
    const QString writtenFamily = familyForStyle(family);
    QString familyPart;
    if (!writtenFamily.isEmpty())
        familyPart = QStringLiteral("font-family: '") + writtenFamily + QStringLiteral("';");
    QString colorPart;
    // Written without alpha, any black reads back as the default colour.
    if (color.rgb() != qRgb(0, 0, 0))
        colorPart = QStringLiteral("color: ") + color.name() + QLatin1Char(';');
    QString sizePart;
    if (size > 0)
        sizePart = QStringLiteral("font-size: ") + cssNumber(size) + QStringLiteral("pt;");
    const QString style =
        QString(familyPart + QLatin1Char(' ') + colorPart + QLatin1Char(' ') + sizePart).trimmed();

    RunMarkup markup;
    markup.ready = true;
    if (!style.isEmpty())
        markup.open = QStringLiteral("<span style=\"") + style + QStringLiteral(" \">");
    for (int i = count - 1; i >= 0; --i)
        markup.open += QLatin1Char('<') + tags[i] + QLatin1Char('>');
    for (int i = 0; i < count; ++i)
        markup.close += QStringLiteral("</") + tags[i] + QLatin1Char('>');
    if (!style.isEmpty())
        markup.close += QStringLiteral("</span>");
    return markup;
}

QString alignmentAttribute(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return QStringLiteral("align=\"left\"");
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter))
        return QStringLiteral("align=\"center\"");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("align=\"right\"");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("align=\"justify\"");
    return QString();
}

// The start tag of each list style the writer knows, up to its style, and its end tag; lists of
// any other style are written as plain paragraphs.
const struct ListMarkup
{
    QTextListFormat::Style style;
    QLatin1String start;
    QLatin1String end;
} ListMarkups[] = {
    {QTextListFormat::ListDisc, QLatin1String("<ul"), QLatin1String("</ul>")},
    {QTextListFormat::ListCircle, QLatin1String("<ul type=\"circle\""), QLatin1String("</ul>")},
    {QTextListFormat::ListSquare, QLatin1String("<ul type=\"square\""), QLatin1String("</ul>")},
    {QTextListFormat::ListDecimal, QLatin1String("<ol"), QLatin1String("</ol>")},
    {QTextListFormat::ListLowerAlpha, QLatin1String("<ol type=\"a\""), QLatin1String("</ol>")},
    {QTextListFormat::ListUpperAlpha, QLatin1String("<ol type=\"A\""), QLatin1String("</ol>")},
    {QTextListFormat::ListLowerRoman, QLatin1String("<ol type=\"i\""), QLatin1String("</ol>")},
    {QTextListFormat::ListUpperRoman, QLatin1String("<ol type=\"I\""), QLatin1String("</ol>")},
};

const ListMarkup *listMarkup(const QTextList *list)
{
    if (list == nullptr)
        return nullptr;
    const QTextListFormat::Style style = list->format().style();
    for (const ListMarkup &markup : ListMarkups) {
        if (markup.style == style)
            return &markup;
    }
    return nullptr;
}

// The margins of a paragraph as declarations, each followed by a blank; none for the margins of
// the style element (0). Qt's reader keeps whole pixels only, so that is what is written.
QString marginDeclarations(const QTextBlockFormat &format)
{
    const std::pair<QLatin1String, qreal> margins[] = {
        {QLatin1String("margin-top:"), format.topMargin()},
        {QLatin1String("margin-bottom:"), format.bottomMargin()},
        {QLatin1String("margin-left:"), format.leftMargin()},
        {QLatin1String("margin-right:"), format.rightMargin()},
    };
    QString declarations;
    for (const auto &[name, margin] : margins) {
        const int pixels = qRound(qBound(qreal(INT_MIN), margin, qreal(INT_MAX)));
        if (pixels != 0)
            declarations += name + QString::number(pixels) + QStringLiteral("px; ");
    }
    return declarations;
}

class Writer
{
public:
    explicit Writer(const QTextDocument &document)
        : document(document)
    {}

    QString write()
    {
        out.reserve(document.characterCount() + document.blockCount() * 32 + 256);
        out += QStringLiteral("<style type=\"text/css\">p, ul, ol, li { white-space: pre-wrap; "
                              "margin: 0px; }</style>");
        out += RichTextHtmlWriter::bodyStartTag();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            writeBlock(block);
        for (auto it = openLists.rbegin(); it != openLists.rend(); ++it)
            out += it->markup->end;
        out += QStringLiteral("</body>");
        return out;
    }

private:
    void writeBlock(const QTextBlock &block)
    {
        const QTextList *list = block.textList();
        const ListMarkup *const markup = listMarkup(list);
        bool first = false;
        bool last = false;
        if (markup != nullptr) {
            // item(0) and item(count - 1) instead of itemNumber(), which searches the list.
            first = list->item(0) == block;
            last = list->item(list->count() - 1) == block;
        }
        QTextBlock::iterator it = block.begin();
        while (!it.atEnd() && !it.fragment().isValid())
            ++it;
        // Every valid fragment writes something, so the block's runs are empty exactly when it
        // has none.
        const bool hasRuns = !it.atEnd();
        const QTextBlockFormat format = block.blockFormat();
        if (first) {
            out += markup->start;
            out += QStringLiteral(" style=\"-qt-list-indent: ") +
                   QString::number(list->format().indent()) + QStringLiteral(";\">");
            openLists.push_back({list, markup, false});
        }
        // The spacing and indents of a paragraph, or of an item's paragraph; Qt's reader takes
        // those of an empty item from the item itself.
        QString paragraphStyle = marginDeclarations(format);
        if (markup != nullptr && !hasRuns) {
            out += QStringLiteral("<li style=\"-qt-paragraph-type:empty; ") + paragraphStyle +
                   QStringLiteral("-qt-block-indent:") + QString::number(format.indent()) +
                   QStringLiteral("; text-indent:") + cssNumber(format.textIndent()) +
                   QStringLiteral("px;\">");
        } else {
            if (markup != nullptr)
                out += QStringLiteral("<li style=\"-qt-block-indent:0; text-indent:0px;\">");
            // Inside a list's element Qt's reader indents a paragraph of no list by the list's
            // depth unless it is told otherwise.
            if (format.indent() != 0 || (markup == nullptr && !openLists.empty()))
                paragraphStyle += QStringLiteral("-qt-block-indent:") +
                                  QString::number(format.indent()) + QStringLiteral("; ");
            if (format.textIndent() != 0)
                paragraphStyle += QStringLiteral("text-indent:") + cssNumber(format.textIndent()) +
                                  QStringLiteral("px; ");
            paragraphStyle.chop(1);
        }
        if (hasRuns) {
            out += QStringLiteral("<p ");
            out += alignmentAttribute(format.alignment());
            if (!paragraphStyle.isEmpty())
                out += QStringLiteral(" style=\"") + paragraphStyle + QLatin1Char('"');
            out += QLatin1Char('>');
            for (; !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid())
                    writeFragment(fragment);
            }
            closeRun();
            out += QStringLiteral("</p>");
        } else if (list == nullptr) {
            if (paragraphStyle.isEmpty())
                out += EmptyParagraphHtml;
            else
                out += QStringLiteral("<p style=\"-qt-paragraph-type:empty; ") + paragraphStyle +
                       QStringLiteral("\"><br /></p>");
        }
        if (markup != nullptr)
            out += QStringLiteral("</li>");
        if (last)
            closeList(list);
    }

    // Lists that a host interleaved (items of one on both sides of another's last item) would
    // close out of order; such a list is closed once the lists opened inside it are, so that the
    // elements stay nested.
    void closeList(const QTextList *list)
    {
        auto it = std::find_if(openLists.begin(), openLists.end(),
                               [list](const OpenList &open) { return open.list == list; });
        if (it == openLists.end())
            return;
        it->ended = true;
        while (!openLists.empty() && openLists.back().ended) {
            out += openLists.back().markup->end;
            openLists.pop_back();
        }
    }

    void writeFragment(const QTextFragment &fragment)
    {
        const std::size_t index = markupIndex(fragment);
        const RunMarkup &markup = markups[index];
        // Runs that differ only in what the markup does not say are written as one, since a
        // reader gives them one format and would write them so.
        if (!openRun || markups[openIndex].open != markup.open) {
            closeRun();
            out += markup.open;
            openRun = true;
            openIndex = index;
        }
        const QString text = fragment.text();
        const QChar *run = text.constData();
        const QChar *const end = run + text.size();
        for (const QChar *p = run; p != end; ++p) {
            const char16_t c = p->unicode();
            const QLatin1String reference = markupReference(c);
            if (reference.isNull() && c != '\n' && c != LineSeparator)
                continue;
            out.append(run, int(p - run));
            run = p + 1;
            // A line break inside the run's markup keeps the run's format, which gives an empty
            // line its height.
            if (!reference.isNull())
                out += reference;
            else
                out += QStringLiteral("<br />");
        }
        out.append(run, int(end - run));
    }

    void closeRun()
    {
        if (openRun)
            out += markups[openIndex].close;
        openRun = false;
    }

    // The index of the fragment's markup in `markups`, which it may grow.
    std::size_t markupIndex(const QTextFragment &fragment)
    {
        const auto index = static_cast<std::size_t>(fragment.charFormatIndex());
        if (index >= markups.size())
            markups.resize(index + 1);
        RunMarkup &markup = markups[index];
        if (!markup.ready)
            markup = runMarkup(fragment.charFormat());
        return index;
    }

    const QTextDocument &document;
    QString out;
    // By the document's format index: documents hold few distinct formats.
    std::vector<RunMarkup> markups;
    // The run whose markup is open in the current paragraph.
    bool openRun = false;
    std::size_t openIndex = 0;

    struct OpenList
    {
        const QTextList *list;
        const ListMarkup *markup;
        bool ended;
    };
    std::vector<OpenList> openLists;
};

} // namespace

QString RichTextHtmlWriter::write(const QTextDocument &document)
{
    return Writer(document).write();
}

QString RichTextHtmlWriter::toQtHtml(const QString &compactHtml)
{
    QString html = compactHtml;
    if (html.contains(QLatin1String("<o>")))
        html.replace(QLatin1String("<o>"),
                     QLatin1String("<span style = \"text-decoration: overline\">"));
    if (html.contains(QLatin1String("</o>")))
        html.replace(QLatin1String("</o>"), QLatin1String("</span>"));
    // Qt's reader would give the body's family and size to every run as its own, and they would
    // then be written with each run; the editor's default font is the body's.
    const QString body = bodyStartTag();
    if (html.contains(body))
        html.replace(body, QStringLiteral("<body>"));
    return html;
}

QString RichTextHtmlWriter::bodyStartTag()
{
    return QStringLiteral("<body style=\"font-family:'") + DefaultFontFamily +
           QStringLiteral("'; font-size:") + QString::number(DefaultPointSize) +
           QStringLiteral("pt;\">");
}

} // namespace KIV::Common::Widgets
