// The values of the value widgets as a host sets and reads them: every style picker's setter
// from one table.

#include "pickertesting.h"

#include <controls/alignmentcombobox.h>
#include <controls/arrowstylecombobox.h>
#include <controls/borderstylecombo.h>
#include <controls/brushstylecombobox.h>
#include <controls/linestylecombo.h>
#include <controls/lineweightcombobox.h>

#include <QtTest>

#include <functional>
#include <memory>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

namespace {

// A style picker as the setter table uses it: made, given a value through its own setter, and
// read back through its own getter, the value as a number.
struct Picker
{
    std::function<std::unique_ptr<QComboBox>()> make;
    std::function<void(QComboBox &, double)> set;
    std::function<double(const QComboBox &)> get;
};

template <typename Combo, typename Value, typename Set, typename Get>
Picker picker(Set set, Get get)
{
    return {[] { return std::make_unique<Combo>(); },
            [set](QComboBox &combo, double value) {
                (static_cast<Combo &>(combo).*set)(Value(int(value)));
            },
            [get](const QComboBox &combo) {
                return double(int((static_cast<const Combo &>(combo).*get)()));
            }};
}

Picker pickerNamed(const QString &name)
{
    if (name == QLatin1String("LineStyleCombo"))
        return picker<LineStyleCombo, Qt::PenStyle>(&LineStyleCombo::setLineStyle,
                                                    &LineStyleCombo::getLineStyle);
    if (name == QLatin1String("BrushStyleComboBox"))
        return picker<BrushStyleComboBox, Qt::BrushStyle>(&BrushStyleComboBox::setBrushStyle,
                                                          &BrushStyleComboBox::getBrushStyle);
    if (name == QLatin1String("ArrowStyleComboBox"))
        return picker<ArrowStyleComboBox, ArrowStyle>(&ArrowStyleComboBox::setArrow,
                                                      &ArrowStyleComboBox::getArrowStyle);
    if (name == QLatin1String("BorderStyleCombo"))
        return picker<BorderStyleCombo, QFlags<Borders>>(&BorderStyleCombo::setBorderStyle,
                                                         &BorderStyleCombo::getBorderStyle);
    if (name == QLatin1String("AlignmentComboBox"))
        return picker<AlignmentComboBox, Qt::Alignment>(&AlignmentComboBox::setAlignment,
                                                        &AlignmentComboBox::getAlignment);
    // The weight is a float: no rounding through int.
    return {[] { return std::make_unique<LineWeightComboBox>(); },
            [](QComboBox &combo, double value) {
                static_cast<LineWeightComboBox &>(combo).setLineWeight(float(value));
            },
            [](const QComboBox &combo) {
                return double(static_cast<const LineWeightComboBox &>(combo).getLineWeight());
            }};
}

} // namespace

class TestValueWidgets : public QObject
{
    Q_OBJECT

private slots:
    void setters_data();
    void setters();
};

// The picker, the item to start from, the user data of an item a host appended (-1: none), the
// value to set, then the item current afterwards and the number of change signals reaching it.
void TestValueWidgets::setters_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("extraData");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("changes");

    const auto row = [](const char *picker, const char *name) -> QTestData & {
        return QTest::addRow("%s: %s", picker, name) << QString::fromLatin1(picker);
    };

    const char *const line = "LineStyleCombo";
    row(line, "dash dot") << 0 << -1 << double(Qt::DashDotLine) << 4 << 1;
    row(line, "back to none") << 3 << -1 << double(Qt::NoPen) << 0 << 1;
    row(line, "already current") << 2 << -1 << double(Qt::DashLine) << 2 << 0;
    row(line, "custom dash: no item") << 1 << -1 << double(Qt::CustomDashLine) << 1 << 0;
    row(line, "two matches: last wins once") << 0 << 2 << double(Qt::DashLine) << 6 << 1;

    const char *const weight = "LineWeightComboBox";
    row(weight, "3 pt") << 0 << -1 << 3.0 << 2 << 1;
    row(weight, "6 pt") << 0 << -1 << 6.0 << 5 << 1;
    row(weight, "2.5: no item") << 1 << -1 << 2.5 << 1 << 0;
    row(weight, "0: no item") << 4 << -1 << 0.0 << 4 << 0;
    row(weight, "two matches: last wins once") << 0 << 4 << 4.0 << 6 << 1;

    const char *const brush = "BrushStyleComboBox";
    row(brush, "backward diagonal") << 0 << -1 << double(Qt::BDiagPattern) << 12 << 1;
    row(brush, "no brush") << 5 << -1 << double(Qt::NoBrush) << 0 << 1;
    row(brush, "already current") << 1 << -1 << double(Qt::SolidPattern) << 1 << 0;
    row(brush, "gradient: no item") << 3 << -1 << double(Qt::LinearGradientPattern) << 3 << 0;
    row(brush, "two matches: last wins once") << 0 << 9 << double(Qt::HorPattern) << 15 << 1;

    const char *const arrow = "ArrowStyleComboBox";
    row(arrow, "filled") << 0 << -1 << double(FilledArrow) << 3 << 1;
    row(arrow, "hollow") << 3 << -1 << double(HollowArrow) << 2 << 1;
    row(arrow, "no arrow") << 1 << -1 << double(NoArrow) << 0 << 1;
    row(arrow, "already current") << 1 << -1 << double(LineArrow) << 1 << 0;
    row(arrow, "7: no item") << 2 << -1 << 7.0 << 2 << 0;
    row(arrow, "two matches: last wins once") << 0 << 1 << double(LineArrow) << 4 << 1;

    const char *const border = "BorderStyleCombo";
    row(border, "all borders") << 5 << -1 << double(AllBorders) << 6 << 1;
    row(border, "top") << 5 << -1 << double(TopBorder) << 1 << 1;
    row(border, "left and top: no item") << 2 << -1 << double(LeftBorder | TopBorder) << 2 << 0;
    row(border, "no border, not via the separator") << 0 << -1 << double(NoBorder) << 5 << 1;
    row(border, "already current") << 6 << -1 << double(AllBorders) << 6 << 0;
    row(border, "16: no item") << 3 << -1 << 16.0 << 3 << 0;

    // The first index that accepts the value wins; the getter gives the item's own value.
    const char *const alignment = "AlignmentComboBox";
    row(alignment, "right and vcenter")
        << 0 << -1 << double(Qt::AlignRight | Qt::AlignVCenter) << 2 << 1;
    row(alignment, "right") << 1 << -1 << double(Qt::AlignRight) << 2 << 1;
    row(alignment, "center") << 0 << -1 << double(Qt::AlignCenter) << 1 << 1;
    row(alignment, "left and vcenter")
        << 2 << -1 << double(Qt::AlignLeft | Qt::AlignVCenter) << 0 << 1;
    row(alignment, "hcenter alone: no item") << 2 << -1 << double(Qt::AlignHCenter) << 2 << 0;
    row(alignment, "justify: no item") << 1 << -1 << double(Qt::AlignJustify) << 1 << 0;
    row(alignment, "already current") << 0 << -1 << double(Qt::AlignLeft) << 0 << 0;
}

void TestValueWidgets::setters()
{
    QFETCH(QString, picker);
    QFETCH(int, start);
    QFETCH(int, extraData);
    QFETCH(double, value);
    QFETCH(int, expectedIndex);
    QFETCH(int, changes);

    const Picker kind = pickerNamed(picker);
    const std::unique_ptr<QComboBox> combo = kind.make();
    if (!TestUtil::setterSelects(
            *combo, start, extraData, [&]() { kind.set(*combo, value); }, expectedIndex, changes))
        return;
    // Through the base class: the item's own user data.
    QCOMPARE(kind.get(*combo), combo->QComboBox::itemData(expectedIndex).toDouble());
}

QTEST_MAIN(TestValueWidgets)
#include "tst_valuewidgets.moc"
