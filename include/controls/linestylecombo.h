#pragma once
// This header moved to <controls/pickers/linestylecombo.h>; the old path keeps working until
// version 3.
#include <controls/pickers/linestylecombo.h>
