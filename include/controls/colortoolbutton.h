#pragma once
// This header moved to <controls/colors/colortoolbutton.h>; the old path keeps working until
// version 3.
#include <controls/colors/colortoolbutton.h>
