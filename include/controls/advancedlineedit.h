#pragma once
// This header moved to <controls/general/advancedlineedit.h>; the old path keeps working until
// version 3.
#include <controls/general/advancedlineedit.h>
