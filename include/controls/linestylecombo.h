#pragma once
// This header moved to <controls/pickers/linestylecombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/linestylecombobox.h>
