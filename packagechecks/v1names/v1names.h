#pragma once
// Each area's check of version 1's names returns how many of them failed, after printing why.

#include <QTextStream>

int checkColorNames(QTextStream &out);
int checkPickerNames(QTextStream &out);
int checkControlNames(QTextStream &out);
int checkRichTextNames(QTextStream &out);
int checkItemModelNames(QTextStream &out);
int checkToolBarManagerNames(QTextStream &out);
int checkEnhancedMainWindowNames(QTextStream &out);

// Prints what went wrong with a version 1 name and counts it.
#define KIV_V1_CHECK(failures, out, condition)                                                     \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            (out) << __FILE__ << ":" << __LINE__ << ": " << #condition << "\n";                    \
            ++(failures);                                                                          \
        }                                                                                          \
    } while (false)
