// Links the library (installed, or built within the host), loads an icon and shows a widget.

#include <kivcommonwidgets_constants.h>
#include <kivcommonwidgets_export.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QIcon bold(QStringLiteral(":/formatting/bold"));
    if (bold.availableSizes().isEmpty()) {
        out << "the icon bundle is not registered\n";
        return 1;
    }
    QLabel label(KIV::Common::Widgets::DefaultFontFamily);
    label.setPixmap(bold.pixmap(28, 20));
    label.show();
    QApplication::processEvents();
    out << "kivCommonWidgets consumer: ok (" << KIV::Common::Widgets::DefaultFontFamily << ")\n";
    return 0;
}
