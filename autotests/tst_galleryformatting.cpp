// The gallery's "Formatting" page used as its hint says: drag a colour from one colour control
// onto another, paste one from the clipboard, and find it again under "Recent" in a palette menu.

#include "colortesting.h"
#include "testutil.h"

#include "gallerywindow.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/formatting/fontcolorbutton.h>

#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

// A single pass through one window, where each step relies on the one before. The controls are
// looked up first, then a colour dragged off the combo box is dropped on the marker, then another
// is pasted into the push button. The status label and the sample's rich text show what each
// change did. The recent colours belong to the class, not the window, so they are emptied first
// and read last.
class TestGalleryFormatting : public QObject
{
    Q_OBJECT
private slots:
    void dragAndPasteBetweenControls();
};

void TestGalleryFormatting::dragAndPasteBetweenControls()
{
    TestUtil::movePointerAway();
    ColorRowMenu::setRecentColors({});
    Gallery::GalleryWindow window(false);
    QVERIFY(window.showPage(QStringLiteral("Formatting")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(ColorRowMenu::isRecentColorsShown());

    auto *combo = window.findChild<ColorComboBox *>();
    auto *pushButton = window.findChild<ColorPushButton *>();
    ColorButton *marker = nullptr;
    // findChildren also returns subclasses, so the font colour button has to be skipped; if
    // several others remained, the last would win.
    for (ColorButton *button : window.findChildren<ColorButton *>())
        if (dynamic_cast<FontColorButton *>(button) == nullptr)
            marker = button;
    auto *sample = window.findChild<QLabel *>(QStringLiteral("sample"));
    QLabel *status = nullptr;
    // Found by its opening text, which the first colour change replaces, so this lookup must come
    // before the drop.
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text().startsWith(QLatin1String("Pick a colour")))
            status = label;
    QVERIFY(combo && pushButton && marker && sample && status);
    QCOMPARE(combo->currentText(), QStringLiteral("Dark Blue"));

    // The heading colour dragged onto the marker.
    const QPoint from = combo->rect().center();
    // Three times the start distance, straight down, is well past the point where Qt takes a press
    // and move for a drag.
    const ColorTestUtil::DragSeen drag = ColorTestUtil::dragFrom(
        combo, from, from + QPoint(0, 3 * QApplication::startDragDistance()));
    QVERIFY(drag.started);
    QCOMPARE(drag.text, QStringLiteral("#000080"));
    QMimeData carried;
    carried.setText(drag.text);
    carried.setColorData(drag.color);
    QVERIFY(ColorTestUtil::dropOnto(marker, &carried).dropped);
    QCOMPARE(status->text(), QStringLiteral("Marker colour: colorChanged(#000080)"));
    QVERIFY2(sample->text().contains(QLatin1String("color:#000080\">&#9679; marker")),
             qPrintable(sample->text()));

    // A translucent page colour from the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(51, 102, 204, 0.5)"));
    pushButton->setFocus();
    QTest::keySequence(pushButton, QKeySequence::Paste);
    QCOMPARE(status->text(), QStringLiteral("Page colour: colorChanged(rgba(51, 102, 204, 50%))"));

    // It is offered again in the palette menus; palette colours are not.
    QMenu *menu = pushButton->menu();
    // Emitted by hand, the signal runs its slots without opening a popup that would grab the
    // input.
    Q_EMIT menu->aboutToShow();
    auto *row = qobject_cast<QWidgetAction *>(menu->actions().constLast());
    QVERIFY(row && row->defaultWidget());
    QStringList recent;
    for (const QToolButton *button : row->defaultWidget()->findChildren<QToolButton *>())
        if (!button->isHidden())
            recent << button->accessibleName();
    // 51, 102, 204 is 33, 66, cc in hex.
    QCOMPARE(recent, QStringList{QStringLiteral("#3366cc, 50 % opaque")});
}

QTEST_MAIN(TestGalleryFormatting)
#include "tst_galleryformatting.moc"
