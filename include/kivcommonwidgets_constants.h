#pragma once

#include <kivcommonwidgets_export.h>

#include <QString>

namespace KIV::Common::Widgets {

/// Font family of the rich text editor's default character format and of the body element
/// that the compact HTML writer emits.
extern KIVCOMMONWIDGETS_EXPORT const QString DefaultFontFamily;

/// The HTML that the compact HTML writer emits for an empty text block.
extern KIVCOMMONWIDGETS_EXPORT const QString EmptyParagraphHtml;

} // namespace KIV::Common::Widgets
