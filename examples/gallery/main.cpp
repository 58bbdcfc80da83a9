// The gallery: a host application that shows every class of the library.
//
//   kivGallery [--page NAME] [--lang CODE] [--scale FACTOR] [--dark] [--screenshot FILE]
//              [--list-pages] [--accessibility-probe]
//
// --screenshot renders the main window to a PNG and exits; it works on the offscreen platform
// and ignores the saved settings so that every run looks the same. --lang shows the library's
// texts and Qt's own in another language (for example "de"), as a host would by installing the
// library's embedded translation. --scale shows everything as on a screen scaled by FACTOR
// (2 for 200 %; a screenshot then has twice the pixels), --dark in a dark theme.
// --accessibility-probe answers an accessibility audit on standard input and output
// (AccessibilityProbe); the gallery then quits when its standard input closes.

#include "accessibilityprobe.h"
#include "gallerypage.h"
#include "gallerywindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// Where Qt keeps its own translations; Qt 6 renamed the call.
QString qtTranslationsPath()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Qt 5 scales to the screen and hands out an icon's finer pictures only when the application
// asks for both, before it starts; Qt 6 always does (and deprecates asking).
void useHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

// The value of "--scale F" or "--scale=F", read before the application exists: Qt takes the
// screen scale from QT_SCALE_FACTOR when it starts.
QByteArray scaleArgument(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--scale")
            return i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (argument.startsWith("--scale="))
            return argument.mid(int(qstrlen("--scale=")));
    }
    return QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    useHighDpiScaling();
    const QByteArray scale = scaleArgument(argc, argv);
    bool scaleValid = true;
    if (!scale.isEmpty()) {
        const double factor = scale.toDouble(&scaleValid);
        scaleValid = scaleValid && factor >= 0.5 && factor <= 8;
        if (scaleValid)
            qputenv("QT_SCALE_FACTOR", scale);
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("kiv"));
    QApplication::setApplicationName(QStringLiteral("kivCommonWidgets Gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of kivCommonWidgets."));
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"),
                                        QStringLiteral("Show the page <name> first."),
                                        QStringLiteral("name"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Render the window to <file> and exit."),
        QStringLiteral("file"));
    const QCommandLineOption listOption(QStringLiteral("list-pages"),
                                        QStringLiteral("Print the page names and exit."));
    const QCommandLineOption langOption(
        QStringLiteral("lang"), QStringLiteral("Show the texts in language <code>, such as de."),
        QStringLiteral("code"));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("Show everything <factor> times as large, as on a screen scaled to that "
                       "(2 for 200 %)."),
        QStringLiteral("factor"));
    const QCommandLineOption darkOption(
        QStringLiteral("dark"), QStringLiteral("Use the Fusion style with a dark palette."));
    const QCommandLineOption probeOption(
        QStringLiteral("accessibility-probe"),
        QStringLiteral("Tell an accessibility audit on standard input and output which "
                       "accessible node is which of the library's widgets."));
    parser.addOptions({pageOption, screenshotOption, listOption, langOption, scaleOption,
                       darkOption, probeOption});
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(scaleOption) && !scaleValid) {
        err << "kivGallery: no screen scale " << parser.value(scaleOption)
            << " (give a number from 0.5 to 8)\n";
        return 2;
    }
    if (parser.isSet(darkOption))
        Gallery::useDarkTheme();
    // Installed before the window is built: the library translates its texts at construction.
    QTranslator qtTranslator;
    QTranslator libraryTranslator;
    if (parser.isSet(langOption)) {
        const QLocale locale(parser.value(langOption));
        // English is the source language; there is nothing to load for it.
        if (locale.language() != QLocale::English) {
            if (locale.language() == QLocale::C ||
                !libraryTranslator.load(locale, QStringLiteral("kivcommonwidgets"),
                                        QStringLiteral("_"), QStringLiteral(":/translations"))) {
                err << "kivGallery: no translation for " << parser.value(langOption) << '\n';
                return 2;
            }
            QApplication::installTranslator(&libraryTranslator);
            if (qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                  qtTranslationsPath()))
                QApplication::installTranslator(&qtTranslator);
        }
        QLocale::setDefault(locale);
    }
    if (parser.isSet(listOption)) {
        QTextStream out(stdout);
        for (const Gallery::Page &page : Gallery::pages())
            out << page.name << '\n';
        return 0;
    }

    const bool screenshot = parser.isSet(screenshotOption);
    Gallery::GalleryWindow window(!screenshot);
    if (parser.isSet(pageOption) && !window.showPage(parser.value(pageOption))) {
        err << "kivGallery: no page named " << parser.value(pageOption) << '\n';
        return 2;
    }
    window.show();
    std::unique_ptr<Gallery::AccessibilityProbe> probe;
    if (parser.isSet(probeOption))
        probe = std::make_unique<Gallery::AccessibilityProbe>();

    if (screenshot) {
        const QString file = parser.value(screenshotOption);
        int rc = 1;
        // Let the window lay itself out and paint once before it is grabbed.
        QTimer::singleShot(200, &window, [&]() {
            rc = window.grab().save(file, "PNG") ? 0 : 1;
            if (rc != 0)
                err << "kivGallery: could not write " << file << '\n';
            window.close();
            app.quit();
        });
        app.exec();
        return rc;
    }
    return app.exec();
}
