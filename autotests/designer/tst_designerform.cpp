// A form built in Designer from the library's widgets, compiled by uic into this program.

// uic sets the central widget through the form's class: with EnhancedMainWindow, through its
// setCentralWidget, which builds without a warning so that hosts' forms do.
#include "ui_designerform.h"

#include <enhancedmainwindow/pinnabledockwidget.h>

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace KIV::Common::Widgets;

class TestDesignerForm : public QObject
{
    Q_OBJECT

private slots:
    void includesLibraryHeadersAsInstalled();
    void showsTheWidgets();
    void setsTheCentralWidgetThroughTheWindow();
};

void TestDesignerForm::includesLibraryHeadersAsInstalled()
{
    QFile header(QStringLiteral(KIV_DESIGNER_FORM_HEADER));
    QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(header.fileName()));
    const QString code = QString::fromUtf8(header.readAll());

    // Every include that is not Qt's own: the library's, each in the global form that finds the
    // installed headers. The form was saved with version 1's header paths, which keep building.
    QStringList includes;
    const QRegularExpression include(QStringLiteral("^#include (\\S+)$"),
                                     QRegularExpression::MultilineOption);
    for (auto it = include.globalMatch(code); it.hasNext();) {
        const QString file = it.next().captured(1);
        if (!file.startsWith(QLatin1String("<Qt")))
            includes << file;
    }
    QCOMPARE(includes.join(QLatin1Char('|')),
             QStringLiteral("<blankrowtableview.h>|<controls/advancedlineedit.h>|"
                            "<controls/alignmentcombobox.h>|<controls/colortoolbutton.h>|"
                            "<controls/fontbutton.h>|<controls/fontlabel.h>|"
                            "<controls/linestylecombo.h>|<enhancedmainwindow/enhancedmainwindow.h>|"
                            "<richtexteditwidget.h>"));
}

void TestDesignerForm::showsTheWidgets()
{
    EnhancedMainWindow::EnhancedMainWindow window;
    Ui::DesignerForm ui;
    ui.setupUi(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Designer form"));
    QCOMPARE(window.centralWidget(), ui.centralwidget);
    const QList<QWidget *> widgets = {
        ui.colorToolButton, ui.lineStyleCombo,   ui.alignmentComboBox, ui.fontButton,
        ui.fontLabel,       ui.advancedLineEdit, ui.blankRowTableView, ui.richTextEditWidget};
    for (QWidget *widget : widgets) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        QCOMPARE(widget->parentWidget(), ui.centralwidget);
        QVERIFY2(!widget->geometry().isEmpty(), qPrintable(widget->objectName()));
    }
    // Built by their own constructors and then given the form's properties.
    QCOMPARE(ui.alignmentComboBox->count(), 3);
    QCOMPARE(ui.alignmentComboBox->alignment(), Qt::AlignLeft);
    QCOMPARE(ui.lineStyleCombo->lineStyle(), Qt::NoPen);
    QCOMPARE(ui.fontButton->text(), QStringLiteral("Font..."));
    QCOMPARE(ui.advancedLineEdit->placeholderText(), QStringLiteral("Type a word"));
    // Values set in Designer's property editor, through the widgets' USER properties.
    QCOMPARE(ui.colorToolButton->color(), QColor(Qt::red));
    QCOMPARE(ui.richTextEditWidget->getPlainText(), QStringLiteral("From the form"));
}

// uic calls setCentralWidget on the form's own class, so EnhancedMainWindow's version runs (the
// deprecated name of setWatchedCentralWidget): focusing the central widget collapses an
// expanded unpinned dock.
void TestDesignerForm::setsTheCentralWidgetThroughTheWindow()
{
    EnhancedMainWindow::EnhancedMainWindow window;
    Ui::DesignerForm ui;
    ui.setupUi(&window);
    auto *panel = new QLineEdit;
    panel->setWindowTitle(QStringLiteral("Panel"));
    EnhancedMainWindow::PinnableDockWidget *dock =
        window.addPinnableWidget(panel, Qt::LeftDockWidgetArea);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *left = window.findChild<QToolBar *>(QStringLiteral("Left"));
    QVERIFY(left);
    QCOMPARE(left->actions().size(), 1);
    QTest::mouseClick(left->widgetForAction(left->actions().first()), Qt::LeftButton);
    QTRY_VERIFY(dock->isVisible());

    ui.centralwidget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!dock->isVisible());
    QVERIFY(!dock->isPinned());
}

QTEST_MAIN(TestDesignerForm)
#include "tst_designerform.moc"
