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

    /// Compact HTML made readable by Qt's HTML reader, which does not know the "o" tag.
    static QString toQtHtml(const QString &compactHtml);
};

} // namespace KIV::Common::Widgets
