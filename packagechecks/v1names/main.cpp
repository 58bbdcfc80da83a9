// Runs every area's check of version 1's names on the offscreen platform.

#include "v1names.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int failures = checkColorNames(out) + checkPickerNames(out) + checkControlNames(out) +
                         checkRichTextNames(out) + checkItemModelNames(out) +
                         checkToolBarManagerNames(out) + checkEnhancedMainWindowNames(out);
    out << "version 1 names: " << (failures == 0 ? "ok" : "failed") << "\n";
    return failures == 0 ? 0 : 1;
}
