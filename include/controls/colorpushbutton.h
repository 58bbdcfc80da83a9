#pragma once
// This header moved to <controls/colors/colorpushbutton.h>; the old path keeps working until
// version 3.
#include <controls/colors/colorpushbutton.h>
