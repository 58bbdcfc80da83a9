#pragma once
// This header moved to <controls/formatting/fontcolorbutton.h>; the old path keeps working until
// version 3.
#include <controls/formatting/fontcolorbutton.h>
