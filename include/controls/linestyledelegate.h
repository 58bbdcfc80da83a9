#pragma once
// This header moved to <controls/pickers/linestyledelegate.h>; the old path keeps working until
// version 3.
#include <controls/pickers/linestyledelegate.h>
