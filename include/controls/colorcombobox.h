#pragma once
// This header moved to <controls/colors/colorcombobox.h>; the old path keeps working until
// version 3.
#include <controls/colors/colorcombobox.h>
