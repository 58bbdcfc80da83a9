#pragma once
// This header moved to <richtext/richtexteditwidget.h>; the old path keeps working until version 3.
#include <richtext/richtexteditwidget.h>
