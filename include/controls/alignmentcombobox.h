#pragma once
// This header moved to <controls/pickers/alignmentcombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/alignmentcombobox.h>
