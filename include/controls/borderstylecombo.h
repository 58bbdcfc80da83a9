#pragma once
// This header moved to <controls/pickers/borderstylecombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/borderstylecombobox.h>
