// Painting cost of the pickers: each picker's closed state and its whole drop-down list painted
// into an offscreen image, beside a plain QComboBox holding the same items and painted the same
// way. The program ends with the ratio of every picker to its plain combo.

#include "ratioreporter.h"

#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QItemDelegate>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Used for the combos, for the image of the closed state and, by its width, for the lists, so a
// picker and its plain copy paint the same area.
const QSize ComboSize(160, 26);

// A plain combo with the picker's items: texts, icons, user data and separators.
std::unique_ptr<QComboBox> plainCopy(const QComboBox &picker)
{
    // QComboBox marks a separator through this accessible description, which is how one is told
    // from an item. Each pass adds exactly one row, so inserting at i appends and the row numbers
    // stay equal in both combos.
    auto plain = std::make_unique<QComboBox>();
    for (int i = 0; i < picker.count(); ++i) {
        if (picker.itemData(i, Qt::AccessibleDescriptionRole).toString() ==
            QLatin1String("separator"))
            plain->insertSeparator(i);
        else
            plain->addItem(picker.itemIcon(i), picker.itemText(i), picker.itemData(i));
    }
    // Has to follow the items: an index set on an empty combo would not hold, and adding the first
    // item selects it.
    plain->setCurrentIndex(picker.currentIndex());
    plain->resize(ComboSize);
    return plain;
}

void paintClosed(benchmark::State &state, QComboBox *combo)
{
    // Allocated once, outside the timed loop. The fill inside the loop is timed, but costs the
    // same for the picker and the plain combo.
    QImage image(ComboSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        combo->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Every row of the list through the list's delegate, the current row selected, as the open
// list paints them.
void paintList(benchmark::State &state, QAbstractItemView *view, QAbstractItemModel *model,
               int width, int current)
{
    QAbstractItemDelegate *delegate = view->itemDelegate();
    QStyleOptionViewItem base;
    // initFrom() covers the palette, direction and state but not the item's font, so that is set
    // by hand. The view is never shown, so it has no active window, and the flags below make the
    // rows paint as in an active one.
    base.initFrom(view);
    base.widget = view;
    base.font = view->font();
    base.fontMetrics = view->fontMetrics();
    base.showDecorationSelected = true;
    base.state |= QStyle::State_Enabled | QStyle::State_Active;

    // Lays the rows out before the timing starts, so sizeHint() is not called from the timed loop
    // itself. Rows 22, 22 and 6 high start at 0, 22 and 44 and give an image 50 high.
    int height = 0;
    std::vector<QRect> rects;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStyleOptionViewItem option(base);
        const QSize hint = delegate->sizeHint(option, model->index(row, 0));
        rects.emplace_back(0, height, width, hint.height());
        height += hint.height();
    }
    // An empty model gives a height of 0, which would make a null image that cannot be painted on;
    // hence at least 1.
    QImage image(width, qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int row = 0; row < model->rowCount(); ++row) {
            // A fresh copy for each row, so the selected state of the current row does not carry
            // over to the next.
            QStyleOptionViewItem option(base);
            option.rect = rects[size_t(row)];
            if (row == current)
                option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
            delegate->paint(&painter, option, model->index(row, 0));
        }
        // Painting has to be finished before the image's bits are read.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Owns both widgets. The benchmarks hold plain pointers to them, which stay valid when the vector
// moves its Pairs, as the widgets themselves do not move.
struct Pair
{
    std::string name;
    std::unique_ptr<QComboBox> picker;
    std::unique_ptr<QComboBox> plain;
};

// The list outlives main() unless emptied, and widgets must not outlive the QApplication, so
// main() clears it before returning.
std::vector<Pair> &pairs()
{
    static std::vector<Pair> all;
    return all;
}

// setUp runs before the copy is made, so the items it adds and the row it selects reach the plain
// combo too. RichTextComboBox, for instance, gets four items and row 1, and its copy the same.
template <typename Picker>
void addPicker(const char *name, std::function<void(Picker &)> setUp = {})
{
    auto picker = std::make_unique<Picker>(nullptr);
    picker->resize(ComboSize);
    if (setUp)
        setUp(*picker);
    auto plain = plainCopy(*picker);
    pairs().push_back({name, std::move(picker), std::move(plain)});
}

// The HTML delegate in a list view beside the plain item delegate, same texts.
struct HtmlLists
{
    // Declared ahead of the views, so it is destroyed after them.
    QStandardItemModel model;
    QListView htmlView;
    QListView plainView;
};

// Adds the pickers first and then registers four cases for each: closed and list, both with a
// ":plain" partner. That suffix is what printRatios() uses to find the partner, so the names must
// keep this form. The lambdas run later, from RunSpecifiedBenchmarks(), so the widgets and the
// lists must still exist then.
void registerAll(HtmlLists &lists)
{
    addPicker<LineStyleComboBox>("LineStyleComboBox",
                                 [](LineStyleComboBox &c) { c.setCurrentIndex(4); });
    addPicker<LineWeightComboBox>("LineWeightComboBox",
                                  [](LineWeightComboBox &c) { c.setCurrentIndex(3); });
    addPicker<BrushStyleComboBox>("BrushStyleComboBox",
                                  [](BrushStyleComboBox &c) { c.setCurrentIndex(12); });
    addPicker<ArrowStyleComboBox>("ArrowStyleComboBox",
                                  [](ArrowStyleComboBox &c) { c.setCurrentIndex(3); });
    addPicker<BorderStyleComboBox>("BorderStyleComboBox");
    addPicker<AlignmentComboBox>("AlignmentComboBox");
    addPicker<RichTextComboBox>("RichTextComboBox", [](RichTextComboBox &c) {
        c.setItemDelegate(new RichTextComboBoxDelegate(&c));
        for (const char *text : {"<b>Bold</b> text", "<i>Italic</i> words", "Plain",
                                 "<span style=\"color:#c00\">Red</span> part"})
            c.addItem(QString::fromLatin1(text));
        c.setCurrentIndex(1);
    });

    for (Pair &pair : pairs()) {
        QComboBox *picker = pair.picker.get();
        QComboBox *plain = pair.plain.get();
        benchmark::RegisterBenchmark(("closed/" + pair.name).c_str(),
                                     [picker](benchmark::State &s) { paintClosed(s, picker); });
        benchmark::RegisterBenchmark(("closed/" + pair.name + ":plain").c_str(),
                                     [plain](benchmark::State &s) { paintClosed(s, plain); });
        benchmark::RegisterBenchmark(("list/" + pair.name).c_str(), [picker](benchmark::State &s) {
            // view() and model() are called ahead of the timed loop, so creating the popup's view
            // is not measured.
            paintList(s, picker->view(), picker->model(), ComboSize.width(),
                      picker->currentIndex());
        });
        benchmark::RegisterBenchmark(("list/" + pair.name + ":plain").c_str(),
                                     [plain](benchmark::State &s) {
                                         paintList(s, plain->view(), plain->model(),
                                                   ComboSize.width(), plain->currentIndex());
                                     });
    }

    for (int i = 0; i < 20; ++i)
        lists.model.appendRow(
            new QStandardItem(QStringLiteral("<b>Item</b> number ") + QString::number(i)));
    lists.htmlView.setModel(&lists.model);
    // A view does not take ownership of its delegate; as the delegate's parent it deletes it all
    // the same.
    lists.htmlView.setItemDelegate(new HtmlDelegate(&lists.htmlView));
    lists.plainView.setModel(&lists.model);
    lists.plainView.setItemDelegate(new QItemDelegate(&lists.plainView));
    // Captures the lists by reference. Both cases paint the same 20 rows at a width of 200 with
    // row 3 selected, so only the delegate and its view differ.
    benchmark::RegisterBenchmark("list/HtmlDelegate", [&lists](benchmark::State &s) {
        paintList(s, &lists.htmlView, &lists.model, 200, 3);
    });
    benchmark::RegisterBenchmark("list/HtmlDelegate:plain", [&lists](benchmark::State &s) {
        paintList(s, &lists.plainView, &lists.model, 200, 3);
    });
}

// Every case's time over its plain counterpart's.
void printRatios(const RatioReporter &reporter)
{
    std::printf("\n%-32s %12s %12s %8s\n", "case", "picker (us)", "plain (us)", "ratio");
    for (const std::string &name : reporter.names()) {
        const double time = reporter.time(name);
        // The plain cases come up in this loop as well; they would need a partner such as
        // "list/HtmlDelegate:plain:plain", which is never registered. The check below also
        // prevents a division by zero.
        const double plain = reporter.time(name + ":plain");
        if (plain <= 0)
            continue;
        // Nanoseconds are shown as microseconds: times of 12000 and 8000 print as 12.00, 8.00 and
        // 1.50x.
        std::printf("%-32s %12.2f %12.2f %7.2fx\n", name.c_str(), time / 1000.0, plain / 1000.0,
                    time / plain);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is read when the QApplication is constructed, so this has to come first. A
    // value already set in the environment is kept, which allows a run on another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Created after the application because it holds widgets, and destroyed before it for the same
    // reason.
    HtmlLists lists;
    registerAll(lists);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    // Deletes the combos while the QApplication still exists; the static vector itself goes only
    // after main() has returned.
    pairs().clear();
    return 0;
}
