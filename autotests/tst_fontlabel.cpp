// FontLabel and FontButton: the label's text, font and colour, and the font dialog that the
// button runs for it.

#include "testutil.h"

#include <controls/formatting/fontbutton.h>
#include <controls/formatting/fontlabel.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

namespace {

// What a FontButton without a label reports when it is clicked.
const char *const NoLabelMessage =
    "FontButton::selectFont: no FontLabel to take the font; no font dialog opens";

// A font as the font dialog returns it (family list included), so accepting the dialog unchanged
// gives an equal font back.
QFont dialogFont(int pointSize)
{
    const QFontDatabase database;
    const QString family = database.families().value(0);
    // Uses a style the database lists for the family, so that the dialog can find the same entry
    // again.
    QFont font = database.font(family, database.styles(family).value(0), pointSize);
    font.setFamilies({family});
    return font;
}

// Filled in by the dialog callback and read by the test afterwards. The defaults are values that
// buttonDialog() rejects, such as -1 combo boxes where 0 is required, so a dialog that never
// appeared cannot pass as a good one.
struct DialogReport
{
    bool seen = false;
    QStringList visibleCaptions;
    int visibleComboBoxes = -1;
    bool writingSystemCaptionHidden = false;
};

// Answers the next font dialog within `timeoutMs`: records what it shows, then sets `font` (when
// `changeFont`) and accepts, or rejects.
void answerFontDialog(const std::shared_ptr<DialogReport> &report, bool accept,
                      const QFont &font = QFont(), bool changeFont = false, int timeoutMs = 5000)
{
    // Captures by copy, because the callback runs after this function has returned. The shared
    // pointer keeps the report alive even if the test has ended by then.
    TestUtil::whenModalShown(
        [=](QWidget *modal) {
            auto *dialog = qobject_cast<QFontDialog *>(modal);
            report->seen = dialog != nullptr;
            // Any other modal widget is closed, since leaving it open would block the test; the
            // report then keeps its failing defaults.
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            // Replaces the -1 default, so 0 now means that the dialog was examined and shows no
            // combo box.
            report->visibleComboBoxes = 0;
            for (const QComboBox *combo : dialog->findChildren<QComboBox *>())
                report->visibleComboBoxes += combo->isVisible() ? 1 : 0;
            // The writing-system caption is recognised by its untranslated text. Of the other
            // labels, the visible ones with a keyboard mnemonic count as captions, which leaves
            // out plain labels without an ampersand.
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->text() == QLatin1String("Wr&iting System"))
                    report->writingSystemCaptionHidden = label->isHidden();
                else if (label->isVisible() && label->text().contains(QLatin1Char('&')))
                    report->visibleCaptions << label->text();
            }
            // The font is set before the dialog is rejected as well, so the cancelled row shows
            // that a changed choice is dropped.
            if (changeFont)
                dialog->setCurrentFont(font);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        },
        timeoutMs);
}

// Waits until a dialog answer set up with `timeoutMs` has given up, so that it cannot answer a
// later test's dialog.
void outwait(int timeoutMs)
{
    // qWait() keeps processing events, so a pending timer can still expire, which a plain sleep
    // would prevent. For a timeout of 100 this waits 300 ms.
    QTest::qWait(timeoutMs * 3);
}

} // namespace

// The first tests drive a FontLabel alone through updateFont() and updateFontColor(); the later
// ones put a FontButton beside it and go through the real QFontDialog. Each test makes its own
// widgets, so the only thing that could reach into the next one is a pending dialog answer, which
// outwait() lets run out.
class TestFontLabel : public QObject
{
    Q_OBJECT

private slots:
    void newLabel();
    void text_data();
    void text();
    void colorKeepsText();
    void colorIsDrawn();
    void buttonWithoutLabel();
    void buttonDialog_data();
    void buttonDialog();
    void buttonAfterLabelDestroyed();
};

void TestFontLabel::newLabel()
{
    FontLabel label;
    QVERIFY(label.text().isEmpty());
    QVERIFY(!label.fontColor().isValid());
    // Before the first updateFont() the selected font is the application default, although the
    // label shows no text.
    QCOMPARE(label.selectedFont(), QFont());
    QWidget parent;
    FontLabel child(&parent);
    QCOMPARE(child.parent(), &parent);
    // Given a parent, the label must be embedded in it and not open as a window of its own.
    QCOMPARE(child.windowType(), Qt::Widget);
}

void TestFontLabel::text_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << QStringLiteral("Sans Serif") << 10.0 << 0
                           << QStringLiteral("Sans Serif, 10");
    QTest::newRow("fraction") << QStringLiteral("Sans Serif") << 10.5 << 0
                              << QStringLiteral("Sans Serif, 10.5");
    QTest::newRow("fine fraction")
        << QStringLiteral("Serif") << 12.25 << 0 << QStringLiteral("Serif, 12.25");
    // QString::number() gives six significant digits by default, which would turn this size into
    // 9.12346; the row requires all of them.
    QTest::newRow("many digits") << QStringLiteral("Serif") << 9.123456789 << 0
                                 << QStringLiteral("Serif, 9.123456789");
    // A font sized in pixels has no point size and reports -1, and the label shows that number as
    // it is.
    QTest::newRow("pixel sized") << QStringLiteral("Monospace") << 0.0 << 14
                                 << QStringLiteral("Monospace, -1");
    // Placeholders in a family name must survive: chained arg() calls would substitute the size
    // into the name.
    QTest::newRow("placeholder in family")
        << QStringLiteral("Type %1 %2") << 9.0 << 0 << QStringLiteral("Type %1 %2, 9");
}

void TestFontLabel::text()
{
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(QString, expected);
    QFont font(family);
    // A pixel size of 0 in the table means that the row uses points. A QFont holds one kind of
    // size, and setting either unsets the other.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSizeF(pointSize);
    FontLabel label;
    QSignalSpy spy(&label, &FontLabel::textChanged);

    label.updateFont(font);

    QCOMPARE(label.text(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(label.selectedFont(), font);
    // The widget font follows, so the text is drawn in the chosen font.
    QCOMPARE(label.QWidget::font().family(), family);
    QCOMPARE(label.QWidget::font().pointSizeF(), font.pointSizeF());
    QCOMPARE(label.QWidget::font().pixelSize(), font.pixelSize());
}

void TestFontLabel::colorKeepsText()
{
    FontLabel label;
    // An explicit light text colour makes the test independent of the platform theme and easy to
    // tell from a default black.
    QPalette themed = label.palette();
    themed.setColor(label.foregroundRole(), QColor(200, 200, 210));
    label.setPalette(themed);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(10);
    label.updateFont(font);
    // Until a colour is chosen the text keeps the palette's colour (light on a dark theme).
    const QColor styleText = label.palette().color(label.foregroundRole());
    QCOMPARE(styleText, QColor(200, 200, 210));
    QSignalSpy spy(&label, &FontLabel::textChanged);

    label.updateFontColor(Qt::red);

    // The signal also reports a colour change, even though the text itself stays the same.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(label.text(), QStringLiteral("Sans Serif, 10"));
    QCOMPARE(label.fontColor(), QColor(Qt::red));
    // All three groups are checked, so the colour also holds when the window is inactive or the
    // label disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label.palette().color(group, label.foregroundRole()), QColor(Qt::red));
    QVERIFY(styleText != QColor(Qt::red));

    // A later font change must keep the chosen colour; the count of 2 covers the colour change and
    // this call.
    label.updateFont(font);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(label.palette().color(label.foregroundRole()), QColor(Qt::red));
}

void TestFontLabel::colorIsDrawn()
{
    FontLabel label;
    QFont font;
    // Large glyphs have fully covered pixels. Antialiased edges blend with the background and do
    // not match the exact colour, so the check asks for more than 10 matches, not for a full
    // outline.
    font.setPixelSize(20);
    label.updateFont(font);
    label.updateFontColor(QColor(0, 160, 0));
    label.resize(label.sizeHint());
    const QImage image = TestUtil::render(&label);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixel(x, y) == qRgb(0, 160, 0) ? 1 : 0;
    QVERIFY2(green > 10, qPrintable(QString::number(green)));
}

void TestFontLabel::buttonWithoutLabel()
{
    QWidget window;
    auto *button = new FontButton(&window);
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->icon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto report = std::make_shared<DialogReport>();
    // A fallback: should a dialog open after all, it is rejected instead of blocking the test, and
    // seen becomes true.
    answerFontDialog(report, false, QFont(), false, 100);
    // The click and the direct call are both reported.
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, NoLabelMessage);
    // Each ignoreMessage() call covers one warning, and a test fails if an expected one never
    // comes, so both ways of asking must report.
    QTest::mouseClick(button, Qt::LeftButton);
    button->selectFont();
    outwait(100);
    QVERIFY(!report->seen);
}

void TestFontLabel::buttonDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("changeFont");
    QTest::addColumn<bool>("labelChanges");
    QTest::newRow("accepted, new size") << true << true << true;
    // Accepting a font equal to the current one counts as no change and must not emit textChanged.
    QTest::newRow("accepted, unchanged") << true << false << false;
    QTest::newRow("cancelled, new size") << false << true << false;
}

void TestFontLabel::buttonDialog()
{
    QFETCH(bool, accept);
    QFETCH(bool, changeFont);
    QFETCH(bool, labelChanges);
    QWidget window;
    auto *button = new FontButton(&window);
    auto *label = new FontLabel(&window);
    const QFont initial = dialogFont(12);
    label->updateFont(initial);
    label->updateFontColor(Qt::blue);
    const QString initialText = label->text();
    button->setLabel(*label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created after the label's initial updates, so it counts only what the dialog causes.
    QSignalSpy spy(label, &FontLabel::textChanged);

    const QFont chosen = dialogFont(20);
    auto report = std::make_shared<DialogReport>();
    // Must be set up before the click, which returns only once the dialog has closed.
    answerFontDialog(report, accept, chosen, changeFont);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(report->seen);
    // The writing-system selector and its caption are hidden; the rest of the dialog is not.
    QCOMPARE(report->visibleComboBoxes, 0);
    QVERIFY(report->writingSystemCaptionHidden);
    // The three are the captions with a mnemonic that stay visible, the hidden writing-system one
    // not being among them.
    QCOMPARE(report->visibleCaptions.size(), 3);

    QCOMPARE(spy.count(), labelChanges ? 1 : 0);
    if (labelChanges) {
        QCOMPARE(label->selectedFont().pointSize(), 20);
        QCOMPARE(label->text(), chosen.family() + QStringLiteral(", 20"));
    } else {
        QCOMPARE(label->selectedFont(), initial);
        QCOMPARE(label->text(), initialText);
    }
    // The colour is untouched whether the dialog was accepted or cancelled.
    QCOMPARE(label->fontColor(), QColor(Qt::blue));
}

void TestFontLabel::buttonAfterLabelDestroyed()
{
    QWidget window;
    auto *button = new FontButton(&window);
    auto *label = new FontLabel(&window);
    button->setLabel(*label);
    // The button still has this label set and is not told of the deletion, so it must notice by
    // itself and behave as if it never had one. Deleting the label also removes it from the
    // window's children, so it is not destroyed twice.
    delete label;
    auto report = std::make_shared<DialogReport>();
    answerFontDialog(report, false, QFont(), false, 100);
    QTest::ignoreMessage(QtWarningMsg, NoLabelMessage);
    button->selectFont();
    outwait(100);
    QVERIFY(!report->seen);
}

QTEST_MAIN(TestFontLabel)
#include "tst_fontlabel.moc"
