#pragma once

// The markup check shared by the rich text tests and the HTML fuzz target, which must not need
// QtTest.

#include <QString>
#include <QXmlStreamReader>

namespace TestUtil {

/// True when `html` is well-formed markup: elements balanced, attributes quoted, every
/// ampersand starting a character or entity reference. Characters that XML forbids in text
/// (control characters, noncharacters, lone surrogates) are not markup and are not judged.
inline bool isWellFormedMarkup(const QString &html)
{
    QString text = QStringLiteral("<root>") + html + QStringLiteral("</root>");
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xfffe || c == 0xffff ||
            QChar::isSurrogate(c))
            text[i] = QLatin1Char(' ');
    }
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace TestUtil
