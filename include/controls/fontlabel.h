#pragma once
// This header moved to <controls/formatting/fontlabel.h>; the old path keeps working until
// version 3.
#include <controls/formatting/fontlabel.h>
