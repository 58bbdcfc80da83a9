#pragma once

// The library's logging category, "kiv.commonwidgets". Programmer errors that the library
// survives (a null argument, an unknown object, a call from the wrong place) are reported there,
// one warning for each, never through qDebug or qWarning directly. Warnings are on and debug
// messages off unless a host sets other rules, such as
// QT_LOGGING_RULES="kiv.commonwidgets.warning=false".

#include <QLoggingCategory>

namespace KIV::Common::Widgets {

Q_DECLARE_LOGGING_CATEGORY(lcCommonWidgets)

} // namespace KIV::Common::Widgets
