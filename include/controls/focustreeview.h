#pragma once
// This header moved to <controls/general/focustreeview.h>; the old path keeps working until
// version 3.
#include <controls/general/focustreeview.h>
