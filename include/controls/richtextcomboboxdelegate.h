#pragma once
// This header moved to <controls/html/richtextcomboboxdelegate.h>; the old path keeps working until
// version 3.
#include <controls/html/richtextcomboboxdelegate.h>
