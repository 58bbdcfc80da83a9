#pragma once

// Rich text as a reader sees it on screen: what every paragraph and every character of a document
// looks like, flattened to text, so that two editors showing the same thing compare equal.

#include <QFontInfo>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace TestUtil {

/// One line per paragraph: its alignment as left-to-right text shows it, margins, indents and
/// list, then each run of characters that look alike with the font they are drawn in (the
/// document's default font filling in what the text leaves open), its styles and colour.
inline QString shownText(const QTextDocument *document)
{
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString line =
            QStringLiteral("align %1 margins %2,%3,%4,%5 indent %6,%7")
                .arg(int(format.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
                .arg(format.topMargin())
                .arg(format.bottomMargin())
                .arg(format.leftMargin())
                .arg(format.rightMargin())
                .arg(format.indent())
                .arg(format.textIndent());
        if (const QTextList *list = block.textList())
            line += QStringLiteral(" list %1,%2")
                        .arg(list->format().style())
                        .arg(list->format().indent());
        QString lastLook;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QFont font = f.font().resolve(document->defaultFont());
            const QString look =
                QStringList{QFontInfo(font).family(),
                            QString::number(font.pointSizeF()),
                            font.weight() > QFont::Medium ? QStringLiteral("b") : QString(),
                            font.italic() ? QStringLiteral("i") : QString(),
                            font.underline() ? QStringLiteral("u") : QString(),
                            font.strikeOut() ? QStringLiteral("s") : QString(),
                            font.overline() ? QStringLiteral("o") : QString(),
                            QString::number(int(f.verticalAlignment())),
                            f.foreground().color().name(QColor::HexArgb)}
                    .join(QLatin1Char(','));
            if (look != lastLook)
                line += QStringLiteral(" [") + look + QStringLiteral("] ");
            lastLook = look;
            line += it.fragment().text();
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace TestUtil
