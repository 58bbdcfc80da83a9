#pragma once
// This header moved to <controls/general/infinitescrollbar.h>; the old path keeps working until
// version 3.
#include <controls/general/infinitescrollbar.h>
