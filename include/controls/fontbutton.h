#pragma once
// This header moved to <controls/formatting/fontbutton.h>; the old path keeps working until
// version 3.
#include <controls/formatting/fontbutton.h>
