#pragma once

// The compact HTML that RichTextEditWidget hands to hosts: one style element, one body, a p
// element per paragraph (inside ul/ol markup for lists) with its spacing and indents where it has
// any, short tags (sub, sup, i, u, b, s, o) and one span with family, colour and size per run.

#include <QString>

class QTextDocument;

namespace KIV::Common::Widgets {

class RichTextHtmlWriter
{
public:
    /// The document as compact HTML; reads the document and changes nothing.
    static QString write(const QTextDocument &document);

    /// Compact HTML made readable by Qt's HTML reader, which does not know the "o" tag. The body
    /// loses its family and size, which the editor shows as its default font (DefaultPointSize).
    static QString toQtHtml(const QString &compactHtml);

    /// The body start tag of every compact HTML text: the default family at DefaultPointSize.
    static QString bodyStartTag();

    /// The point size of the editor's default font and of the compact HTML's body.
    static constexpr int DefaultPointSize = 10;
};

} // namespace KIV::Common::Widgets
