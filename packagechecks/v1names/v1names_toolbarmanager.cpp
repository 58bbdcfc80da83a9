// Version 1's names of the toolbarmanager area, used as a host written against version 1 uses them.

#include "v1names.h"

#include <toolbarmanager/toolbardialog.h>

#include <QMainWindow>

// The "Customize Toolbars" dialog, made with version 1's order of the arguments.
static int checkDialogNames(QTextStream &out)
{
    int failures = 0;
    QMainWindow window;
    KIV::Common::Widgets::ToolbarManager::ToolBarDialog dialog(&window, Qt::Tool);
    KIV_V1_CHECK(failures, out, dialog.parentWidget() == &window);
    KIV_V1_CHECK(failures, out, dialog.windowType() == Qt::Tool);
    return failures;
}

int checkToolBarManagerNames(QTextStream &out)
{
    int failures = checkDialogNames(out);
    Q_UNUSED(out)
    return failures;
}
