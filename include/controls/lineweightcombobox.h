#pragma once
// This header moved to <controls/pickers/lineweightcombobox.h>; the old path keeps working until
// version 3.
#include <controls/pickers/lineweightcombobox.h>
