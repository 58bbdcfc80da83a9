#pragma once
// This header moved to <controls/general/clickablemenu.h>; the old path keeps working until
// version 3.
#include <controls/general/clickablemenu.h>
