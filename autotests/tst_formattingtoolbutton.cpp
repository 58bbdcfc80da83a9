// FormattingToolButton: the image or text of each kind, checkability and icon size.

#include "testutil.h"

#include <controls/formatting/formattingtoolbutton.h>

#include <QtTest>

using namespace KIV::Common::Widgets::Controls;

namespace {

// A kind outside the enumeration is reported when the button is made.
void expectUnknownKindReported(int kind)
{
    if (kind < FormattingToolButton::AlignLeft || kind > FormattingToolButton::Underline)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("FormattingToolButton: unknown icon kind ") +
                                        QString::number(kind) +
                                        QStringLiteral("; the button shows no image")));
}

} // namespace

class TestFormattingToolButton : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void shownAsItsPicture_data();
    void shownAsItsPicture();
    void iconSize_data();
    void iconSize();
    void togglesWhenClicked();
};

void TestFormattingToolButton::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    const QString none;
    using B = FormattingToolButton;
    QTest::newRow("align left") << int(B::AlignLeft) << QStringLiteral(":/formatting/align-left")
                                << none << true;
    QTest::newRow("align right") << int(B::AlignRight) << QStringLiteral(":/formatting/align-right")
                                 << none << true;
    QTest::newRow("align center") << int(B::AlignCenter)
                                  << QStringLiteral(":/formatting/align-center") << none << true;
    QTest::newRow("justify") << int(B::Justify) << none << QStringLiteral("Justify") << true;
    QTest::newRow("bold") << int(B::Bold) << QStringLiteral(":/formatting/bold") << none << true;
    QTest::newRow("clear") << int(B::Clear) << QStringLiteral(":/formatting/clear") << none
                           << false;
    QTest::newRow("italic") << int(B::Italic) << QStringLiteral(":/formatting/italic") << none
                            << true;
    QTest::newRow("overbar") << int(B::Overbar) << QStringLiteral(":/formatting/overbar") << none
                             << true;
    QTest::newRow("strikethrough")
        << int(B::Strikethrough) << QStringLiteral(":/formatting/strikethrough") << none << true;
    QTest::newRow("subscript") << int(B::Subscript) << QStringLiteral(":/formatting/subscript")
                               << none << true;
    QTest::newRow("superscript") << int(B::Superscript)
                                 << QStringLiteral(":/formatting/superscript") << none << true;
    QTest::newRow("text color") << int(B::TextColor) << QStringLiteral(":/formatting/text-color")
                                << none << true;
    QTest::newRow("underline") << int(B::Underline) << QStringLiteral(":/formatting/underline")
                               << none << true;
    QTest::newRow("below range") << -1 << none << none << true;
    QTest::newRow("above range") << 13 << none << none << true;
}

void TestFormattingToolButton::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, image);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QWidget parent;
    expectUnknownKindReported(kind);
    FormattingToolButton button(FormattingToolButton::Icon(kind), &parent);
    QCOMPARE(button.parent(), &parent);
    QCOMPARE(button.isCheckable(), checkable);
    QVERIFY(!button.isChecked());
    QCOMPARE(button.text(), text);
    QCOMPARE(button.iconSize(), QSize(30, 30));
    if (image.isEmpty()) {
        QVERIFY(button.icon().isNull());
        return;
    }
    const QImage expected = QImage(image).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.size(), QSize(28, 20));
    QCOMPARE(TestUtil::iconImage(button.icon(), QSize(28, 20)), expected);
}

void TestFormattingToolButton::shownAsItsPicture_data()
{
    kinds_data();
}

// In the light palette a shown button looks exactly like a plain tool button showing the
// bundle picture, at the default and a smaller icon size.
void TestFormattingToolButton::shownAsItsPicture()
{
    QFETCH(int, kind);
    QFETCH(QString, image);
    if (image.isEmpty())
        return;
    TestUtil::movePointerAway();
    for (const QSize &iconSize : {QSize(30, 30), QSize(16, 16)}) {
        QWidget window;
        FormattingToolButton button(FormattingToolButton::Icon(kind), iconSize, &window);
        QToolButton plain(&window);
        plain.setIcon(QIcon(QPixmap(image)));
        plain.setIconSize(iconSize);
        plain.setCheckable(button.isCheckable());
        for (QToolButton *b : {static_cast<QToolButton *>(&button), &plain})
            b->resize(button.sizeHint());
        plain.move(0, button.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(TestUtil::render(&button), TestUtil::render(&plain));
    }
}

void TestFormattingToolButton::iconSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("image") << int(FormattingToolButton::Italic);
    QTest::newRow("text") << int(FormattingToolButton::Justify);
    QTest::newRow("out of range") << 99;
}

void TestFormattingToolButton::iconSize()
{
    QFETCH(int, kind);
    QWidget parent;
    expectUnknownKindReported(kind);
    FormattingToolButton button(FormattingToolButton::Icon(kind), QSize(16, 16), &parent);
    QCOMPARE(button.iconSize(), QSize(16, 16));
}

void TestFormattingToolButton::togglesWhenClicked()
{
    QWidget window;
    auto *bold = new FormattingToolButton(FormattingToolButton::Bold, &window);
    auto *clear = new FormattingToolButton(FormattingToolButton::Clear, &window);
    clear->move(40, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy toggled(bold, &QToolButton::toggled);
    QSignalSpy clicked(clear, &QToolButton::clicked);

    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(bold->isChecked());
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(!bold->isChecked());
    QCOMPARE(toggled.count(), 2);

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!clear->isChecked());
}

QTEST_MAIN(TestFormattingToolButton)
#include "tst_formattingtoolbutton.moc"
