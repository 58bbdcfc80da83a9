#pragma once

#include <QtCore/qglobal.h>

// Symbols of the library are hidden unless marked with this macro.
#if defined(KIVCOMMONWIDGETS_LIBRARY)
#define KIVCOMMONWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define KIVCOMMONWIDGETS_EXPORT Q_DECL_IMPORT
#endif
