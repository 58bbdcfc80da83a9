#pragma once
// This header moved to <controls/html/richtextcombobox.h>; the old path keeps working until
// version 3.
#include <controls/html/richtextcombobox.h>
