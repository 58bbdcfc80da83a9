#include <kivcommonwidgets_constants.h>

namespace KIV::Common::Widgets {

// Built when the library is loaded and released when it is unloaded.
const QString DefaultFontFamily = QStringLiteral("MS Shell Dlg 2");
const QString EmptyParagraphHtml =
    QStringLiteral("<p style=\"-qt-paragraph-type:empty;\"><br /></p>");

} // namespace KIV::Common::Widgets
