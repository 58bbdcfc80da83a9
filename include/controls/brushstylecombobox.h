#pragma once
// This header moved to <controls/pickers/brushstylecombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/brushstylecombobox.h>
