#pragma once
// This header moved to <controls/colors/colorbutton.h>; the old path keeps working until version 3.
#include <controls/colors/colorbutton.h>
