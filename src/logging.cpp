/*
 * Defines the library's logging category, which starts at warning level.
 */
#include "logging.h"

namespace KIV::Common::Widgets {

Q_LOGGING_CATEGORY(lcCommonWidgets, "kiv.commonwidgets", QtWarningMsg)

} // namespace KIV::Common::Widgets
