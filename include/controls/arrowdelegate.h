#pragma once
// This header moved to <controls/pickers/arrowdelegate.h>; the old path keeps working until
// version 3.
#include <controls/pickers/arrowdelegate.h>
