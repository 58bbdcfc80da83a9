#pragma once
// This header moved to <controls/formatting/formattingtoolbutton.h>; the old path keeps working
// until version 3.
#include <controls/formatting/formattingtoolbutton.h>
