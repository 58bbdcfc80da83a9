#pragma once
// This header moved to <controls/general/sortablecombobox.h>; the old path keeps working until
// version 3.
#include <controls/general/sortablecombobox.h>
