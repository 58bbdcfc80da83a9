#pragma once
// This header moved to <controls/colors/colorrowmenu.h>; the old path keeps working until
// version 3.
#include <controls/colors/colorrowmenu.h>
