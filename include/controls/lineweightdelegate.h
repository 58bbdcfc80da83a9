#pragma once
// This header moved to <controls/pickers/lineweightdelegate.h>; the old path keeps working until
// version 3.
#include <controls/pickers/lineweightdelegate.h>
