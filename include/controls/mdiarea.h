#pragma once
// This header moved to <controls/general/mdiarea.h>; the old path keeps working until version 3.
#include <controls/general/mdiarea.h>
