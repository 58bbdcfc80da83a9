#pragma once
// This header moved to <richtext/richtexteditordialog.h>; the old path keeps working until
// version 3.
#include <richtext/richtexteditordialog.h>
