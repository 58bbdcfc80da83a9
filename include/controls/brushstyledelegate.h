#pragma once
// This header moved to <controls/pickers/brushstyledelegate.h>; the old path keeps working until
// version 3.
#include <controls/pickers/brushstyledelegate.h>
