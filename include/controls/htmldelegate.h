#pragma once
// This header moved to <controls/html/htmldelegate.h>; the old path keeps working until version 3.
#include <controls/html/htmldelegate.h>
