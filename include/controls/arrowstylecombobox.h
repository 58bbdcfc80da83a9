#pragma once
// This header moved to <controls/pickers/arrowstylecombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/arrowstylecombobox.h>
