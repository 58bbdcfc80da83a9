// Version 1's names of the controls area, used as a host written against version 1 uses them.

#include "v1names.h"

int checkControlNames(QTextStream &out)
{
    int failures = 0;
    Q_UNUSED(out)
    return failures;
}
