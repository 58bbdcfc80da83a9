/*
 * Turns a QTextDocument into compact HTML in one pass over its blocks, and separately rewrites
 * such HTML for Qt's reader. A Writer made for the call walks the blocks, opens a list's element
 * at its first item, closes it at its last, and passes each block's fragments on to be escaped and
 * wrapped. The wrapping markup is built once per character format and then found again by the
 * document's format index. The pieces are appended to one string, so the order of the calls is the
 * order of the HTML. The rewriting for Qt is plain text replacement and uses no Writer.
 */
#include "richtexthtmlwriter.h"
#include "qtversion.h"

#include <kivcommonwidgets_constants.h>

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace KIV::Common::Widgets {

namespace {

// Qt's character for a line break inside a block; a fragment's text can hold it, and it is written
// like a line feed.
constexpr char16_t LineSeparator = 0x2028;

// The opening and closing markup of every run written in one character format: span, then tags.
struct RunMarkup
{
    // Tells a filled entry from one that only resizing the table created. Empty strings cannot
    // tell this, as a format with nothing to say has empty markup too.
    bool ready = false;
    QString open;
    QString close;
};

// The family goes into a CSS string in single quotes inside a double-quoted attribute. Markup
// characters become character references; a quote or backslash also needs a CSS backslash once
// Qt's reader has turned the reference back. NUL, line feed, form feed and carriage return
// cannot stand in a CSS string at all (Qt's reader would drop the whole style), so they are left
// out.
QString familyForStyle(const QString &family)
{
    QString out;
    out.reserve(family.size() + 8);
    for (const QChar ch : family) {
        switch (ch.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            // For the family A'B the reader decodes the reference to a quote behind a backslash,
            // and CSS then takes the pair as a plain quote instead of the end of the string.
            out += QStringLiteral("\\&#39;");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case 0:
        case '\n':
        case '\f':
        case '\r':
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// Collects the tags from the inside out, then writes them backwards to open and forwards to close,
// so that they nest. Italic and bold are stored as i, b: the run opens with span, b, i and closes
// with i, b, span. Six places are enough because sub and sup exclude each other.
RunMarkup runMarkup(const QTextCharFormat &format)
{
    // Innermost first.
    QLatin1String tags[6];
    int count = 0;
    const int verticalAlignment = format.intProperty(QTextFormat::TextVerticalAlignment);
    if (verticalAlignment == 2)
        tags[count++] = QLatin1String("sub");
    else if (verticalAlignment == 1)
        tags[count++] = QLatin1String("sup");
    if (format.boolProperty(QTextFormat::FontItalic))
        tags[count++] = QLatin1String("i");
    if (format.fontUnderline())
        tags[count++] = QLatin1String("u");
    // Any weight above normal becomes b, so a demi-bold run and a black one are written alike.
    if (format.hasProperty(QTextFormat::FontWeight) &&
        format.intProperty(QTextFormat::FontWeight) > QFont::Normal)
        tags[count++] = QLatin1String("b");
    if (format.boolProperty(QTextFormat::FontStrikeOut))
        tags[count++] = QLatin1String("s");
    if (format.boolProperty(QTextFormat::FontOverline))
        tags[count++] = QLatin1String("o");

    const QString family = QtVersion::firstFontFamily(format);
    // A format without a foreground has a brush whose colour is black, so leaving out opaque black
    // covers both unset and explicitly black text.
    const QColor color = format.foreground().color();
    const double size = format.doubleProperty(QTextFormat::FontPointSize);
    QString familyPart;
    if (!family.isEmpty())
        familyPart =
            QStringLiteral("font-family: '") + familyForStyle(family) + QStringLiteral("';");
    QString colorPart;
    if (color.rgba() != qRgb(0, 0, 0))
        colorPart = QStringLiteral("color: ") + color.name() + QLatin1Char(';');
    QString sizePart;
    // The property reads as 0 where the format has no point size, and the run then gets no
    // font-size.
    if (size > 0)
        sizePart = QStringLiteral("font-size: %1pt;").arg(size);
    // The joining spaces are there even when parts are missing. Trimming leaves a format with only
    // a 12 pt size as "font-size: 12pt;", and one with no part as an empty string, which below
    // means no span at all.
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

// The flags are tested in order and the first match wins. Without a match the result is empty and
// the paragraph is written with no align attribute.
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

// An empty result means that the style has no list element; writeBlock then neither writes a start
// tag nor records the list as open.
QString listStartTag(int style)
{
    switch (style) {
    case QTextListFormat::ListDisc:
        return QStringLiteral("<ul style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListCircle:
        return QStringLiteral("<ul type=\"circle\" style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListSquare:
        return QStringLiteral("<ul type=\"square\" style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListDecimal:
        return QStringLiteral("<ol style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListLowerAlpha:
        return QStringLiteral("<ol type=\"a\" style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListUpperAlpha:
        return QStringLiteral("<ol type=\"A\" style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListLowerRoman:
        return QStringLiteral("<ol type=\"i\" style=\"-qt-list-indent: 1;\">");
    case QTextListFormat::ListUpperRoman:
        return QStringLiteral("<ol type=\"I\" style=\"-qt-list-indent: 1;\">");
    default:
        return QString();
    }
}

QString listEndTag(int style)
{
    // Qt numbers these styles downwards from ListDisc, -1, to ListUpperRoman, -8. The numbered
    // ones are therefore -8 to -4 and the bulleted ones -3 to -1, which is why the bounds look
    // reversed.
    if (style >= QTextListFormat::ListUpperRoman && style <= QTextListFormat::ListDecimal)
        return QStringLiteral("</ol>");
    if (style >= QTextListFormat::ListSquare && style <= QTextListFormat::ListDisc)
        return QStringLiteral("</ul>");
    return QString();
}

// Good for one document and one call: the output, the open lists and the markup table are kept in
// members and are not reset.
class Writer
{
public:
    explicit Writer(const QTextDocument &document)
        : document(document)
    {}

    QString write()
    {
        // A starting size only: 1000 characters in 20 blocks reserve 1000 + 640 + 256 = 1896, and
        // the string grows if the markup needs more.
        out.reserve(document.characterCount() + document.blockCount() * 32 + 256);
        out += QStringLiteral("<style type=\"text/css\">p, ul, ol, li { white-space: pre-wrap; "
                              "margin: 0px; }</style>");
        out += QStringLiteral("<body style=\"font-family:'") + DefaultFontFamily +
               QStringLiteral("'; font-size:10pt;\">");
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            writeBlock(block);
        // Ends whatever is still open, innermost first, before the body ends.
        for (auto it = openLists.rbegin(); it != openLists.rend(); ++it)
            out += listEndTag(it->list->format().style());
        out += QStringLiteral("</body>");
        return out;
    }

private:
    // The order matters: list start, item start, paragraph, item end, list end. A list with a
    // single item is both first and last here and so opens and closes around it. A list lying
    // between two items of another is written between their li elements, not inside one.
    void writeBlock(const QTextBlock &block)
    {
        const QTextList *list = block.textList();
        int style = 0;
        bool first = false;
        bool last = false;
        if (list != nullptr) {
            style = list->format().style();
            // item(0) and item(count - 1) instead of itemNumber(), which searches the list.
            first = list->item(0) == block;
            last = list->item(list->count() - 1) == block;
        }
        // Stops at the first valid fragment, and the loop that writes the runs goes on from this
        // same iterator.
        QTextBlock::iterator it = block.begin();
        while (!it.atEnd() && !it.fragment().isValid())
            ++it;
        // Every valid fragment writes something, so the block's runs are empty exactly when it
        // has none.
        const bool hasRuns = !it.atEnd();
        const bool listItem =
            style >= QTextListFormat::ListUpperRoman && style <= QTextListFormat::ListDisc;

        if (first && style != 0) {
            const QString start = listStartTag(style);
            if (!start.isEmpty()) {
                out += start;
                openLists.push_back({list, false});
            }
        }
        if (listItem) {
            out += hasRuns ? QStringLiteral("<li style=\"-qt-block-indent:0; text-indent:0px;\">")
                           : QStringLiteral("<li style=\"-qt-paragraph-type:empty; "
                                            "-qt-block-indent:0; text-indent:0px;\">");
        }
        if (hasRuns) {
            out += QStringLiteral("<p ");
            out += alignmentAttribute(block.blockFormat().alignment());
            out += QLatin1Char('>');
            for (; !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid())
                    writeFragment(fragment);
            }
            out += QStringLiteral("</p>");
        } else if (list == nullptr) {
            out += EmptyParagraphHtml;
        }
        if (listItem)
            out += QStringLiteral("</li>");
        if (last && style != 0)
            closeList(list);
    }

    // Lists that a host interleaved (items of one on both sides of another's last item) would
    // close out of order; such a list is closed once the lists opened inside it are, so that the
    // elements stay nested.
    void closeList(const QTextList *list)
    {
        // Not found means that the list's style had no start tag, so there is nothing to close.
        auto it = std::find_if(openLists.begin(), openLists.end(),
                               [list](const OpenList &open) { return open.list == list; });
        if (it == openLists.end())
            return;
        it->ended = true;
        // With items in the order A, B, A, B, list A ends at the third block but B is still on
        // top, so nothing is written. At the fourth B ends, and the loop closes B and then A.
        while (!openLists.empty() && openLists.back().ended) {
            out += listEndTag(openLists.back().list->format().style());
            openLists.pop_back();
        }
    }

    // Copies stretches of ordinary text whole and interrupts them only at characters that need
    // replacing. For a<b it appends a, then the reference, and the last append adds b.
    void writeFragment(const QTextFragment &fragment)
    {
        // This reference points into the markup table, which another markupFor call may resize; it
        // must not be used after one.
        const RunMarkup &markup = markupFor(fragment);
        const QString text = fragment.text();
        const QChar *run = text.constData();
        const QChar *const end = run + text.size();
        out += markup.open;
        for (const QChar *p = run; p != end; ++p) {
            const char16_t c = p->unicode();
            if (c != '&' && c != '<' && c != '>' && c != '\n' && c != LineSeparator)
                continue;
            out.append(run, int(p - run));
            run = p + 1;
            // Only the characters let through by the test above arrive here, so the default case
            // means a line break. A character added to that test needs its own case, or it would
            // come out as a break.
            switch (c) {
            case '&':
                out += QStringLiteral("&amp;");
                break;
            case '<':
                out += QStringLiteral("&lt;");
                break;
            case '>':
                out += QStringLiteral("&gt;");
                break;
            default:
                // Each line is wrapped on its own, empty ones included.
                out += markup.close;
                out += QStringLiteral("<br />");
                out += markup.open;
            }
        }
        out.append(run, int(end - run));
        out += markup.close;
    }

    const RunMarkup &markupFor(const QTextFragment &fragment)
    {
        // The index has meaning only within one document. The table grows to the highest index
        // seen, and formats not met yet stay as entries that are not ready.
        const auto index = static_cast<std::size_t>(fragment.charFormatIndex());
        if (index >= markups.size())
            markups.resize(index + 1);
        RunMarkup &markup = markups[index];
        if (!markup.ready)
            markup = runMarkup(fragment.charFormat());
        return markup;
    }

    // Held by reference: the document must outlive the writer and stay unchanged while it runs, as
    // the open lists are pointers into it.
    const QTextDocument &document;
    QString out;
    // By the document's format index: documents hold few distinct formats.
    std::vector<RunMarkup> markups;

    struct OpenList
    {
        const QTextList *list;
        bool ended;
    };
    // A stack with the innermost list at the back. An ended list stays on it until those above it
    // have ended too.
    std::vector<OpenList> openLists;
};

} // namespace

QString RichTextHtmlWriter::write(const QTextDocument &document)
{
    return Writer(document).write();
}

// Plain replacement is enough for what write() produces: a typed "<" is escaped there, so text
// that looks like the tag does not match. Start and end tags are replaced separately, which keeps
// the pairs nested as they were.
QString RichTextHtmlWriter::toQtHtml(const QString &compactHtml)
{
    QString html = compactHtml;
    if (html.contains(QLatin1String("<o>")))
        html.replace(QLatin1String("<o>"),
                     QLatin1String("<span style = \"text-decoration: overline\">"));
    if (html.contains(QLatin1String("</o>")))
        html.replace(QLatin1String("</o>"), QLatin1String("</span>"));
    return html;
}

} // namespace KIV::Common::Widgets
