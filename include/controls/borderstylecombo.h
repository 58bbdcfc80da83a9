#pragma once
// This header moved to <controls/pickers/borderstylecombo.h>; the old path keeps working until
// version 3.
#include <controls/pickers/borderstylecombo.h>
