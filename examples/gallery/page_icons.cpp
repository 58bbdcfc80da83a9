// "Icons": every picture of the library's icon bundle with the path a host loads it by, and
// the library-wide constants.

#include "gallerypage.h"

#include <kivcommonwidgets_constants.h>

#include <QDirIterator>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>

namespace {

// Walks three resource folders, sorts the paths found in each and lays them out as pairs of
// picture and path, three pairs to a grid row, inside a scroll area. One counter runs on across
// the folders, so a new folder continues in the next free cell. The constants go below the last
// picture.
QWidget *createIconsPage(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    auto *content = new QWidget(scroll);
    auto *grid = new QGridLayout(content);
    int row = 0;
    for (const char *root : {":/formatting", ":/general", ":/toolbarmanager"}) {
        QStringList paths;
        QDirIterator it(QString::fromLatin1(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // A "@2x" twin is no picture of its own: QIcon shows it on scaled screens.
            const QString path = it.next();
            if (!path.endsWith(QLatin1String("@2x")))
                paths << path;
        }
        // QDirIterator promises no order; sorting keeps the layout the same from run to run.
        paths.sort();
        for (const QString &path : paths) {
            auto *picture = new QLabel(content);
            picture->setPixmap(QIcon(path).pixmap(32, 32));
            picture->setToolTip(path);
            // Picture 4 goes to row 4 / 3 = 1 and column (4 % 3) * 2 = 2, its path to column 3.
            grid->addWidget(picture, row / 3, (row % 3) * 2);
            grid->addWidget(new QLabel(path, content), row / 3, (row % 3) * 2 + 1);
            ++row;
        }
    }
    // The division rounds up and one more row is left empty as a gap: 7 pictures fill rows 0 to 2,
    // so this gives 4.
    const int constantsRow = (row + 2) / 3 + 1;
    // The label shows rich text, so the values are escaped to make their markup readable instead
    // of being applied.
    auto *constants = new QLabel(QStringLiteral("Default font family: ") +
                                     KIV::Common::Widgets::DefaultFontFamily.toHtmlEscaped() +
                                     QStringLiteral("<br>Empty paragraph: <code>") +
                                     KIV::Common::Widgets::EmptyParagraphHtml.toHtmlEscaped() +
                                     QStringLiteral("</code>"),
                                 content);
    grid->addWidget(constants, constantsRow, 0, 1, 6);
    // An empty row below takes the spare height, which keeps the pictures together at the top.
    grid->setRowStretch(constantsRow + 1, 1);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    return scroll;
}

} // namespace

GALLERY_PAGE("Icons", createIconsPage);
