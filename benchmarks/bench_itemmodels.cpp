// Cost of the blank-row models over a 1,000,000-row table, each beside the Qt class a host
// would otherwise use, in the same run:
//  - reading every cell's display data through BlankRowModel against QIdentityProxyModel;
//  - filtering through BlankRowProxyModel against QSortFilterProxyModel (same filter, same
//    BlankRowModel below both);
//  - the whole stack a host builds (BlankRowProxyModel on BlankRowModel) against a
//    QSortFilterProxyModel straight on the table.
// Prints each ratio at the end; the target is 1.2 or less.

#include "ratioreporter.h"

#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QVector>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using KIV::Common::Widgets::ItemModels::BlankRowModel;
using KIV::Common::Widgets::ItemModels::BlankRowProxyModel;

namespace {

constexpr int Rows = 1000000;

// A record table held in memory, as a host's own table model would be.
class RecordTable : public QAbstractTableModel
{
public:
    RecordTable()
    {
        names.reserve(Rows);
        mails.reserve(Rows);
        for (int row = 0; row < Rows; ++row) {
            names << QStringLiteral("Contact %1").arg(row);
            mails << QStringLiteral("contact%1@example.org").arg(row);
        }
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : Rows;
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return index.column() == 0 ? names.at(index.row()) : mails.at(index.row());
    }

private:
    QVector<QString> names;
    QVector<QString> mails;
};

RecordTable &table()
{
    static RecordTable instance;
    return instance;
}

QList<KIV::Common::Widgets::ItemModels::BlankRowColumnArg> columns()
{
    return {{QStringLiteral("Name"), true, true}, {QStringLiteral("E-mail"), true, true}};
}

void readAll(benchmark::State &state, QAbstractItemModel &model)
{
    for (auto _ : state) {
        qsizetype length = 0;
        const int rows = model.rowCount();
        const int cols = model.columnCount();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < cols; ++column)
                length += model.data(model.index(row, column)).toString().size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * Rows * 2);
}

void BM_ReadIdentityProxy(benchmark::State &state)
{
    QIdentityProxyModel model;
    model.setSourceModel(&table());
    readAll(state, model);
}

void BM_ReadBlankRowModel(benchmark::State &state)
{
    BlankRowModel model(columns());
    model.setSourceModel(&table());
    readAll(state, model);
}

// Alternates between two filters so that every iteration filters all rows.
void filterAll(benchmark::State &state, QSortFilterProxyModel &proxy)
{
    proxy.setFilterKeyColumn(1);
    bool flip = false;
    for (auto _ : state) {
        proxy.setFilterFixedString(flip ? QStringLiteral("99@") : QStringLiteral("77@"));
        flip = !flip;
        benchmark::DoNotOptimize(proxy.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_FilterSortFilterProxy(benchmark::State &state)
{
    BlankRowModel blank(columns());
    blank.setSourceModel(&table());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&blank);
    filterAll(state, proxy);
}

void BM_FilterBlankRowProxy(benchmark::State &state)
{
    BlankRowModel blank(columns());
    blank.setSourceModel(&table());
    BlankRowProxyModel proxy;
    proxy.setSourceModel(&blank);
    filterAll(state, proxy);
}

void BM_StackSortFilterProxyOnTable(benchmark::State &state)
{
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&table());
    filterAll(state, proxy);
}

void BM_StackBlankRowProxyOnBlankRowModel(benchmark::State &state)
{
    BM_FilterBlankRowProxy(state);
}

// Medians of several runs: the machine is shared, single runs are noisy.
void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ReadIdentityProxy)->Apply(configure);
BENCHMARK(BM_ReadBlankRowModel)->Apply(configure);
BENCHMARK(BM_FilterSortFilterProxy)->Apply(configure);
BENCHMARK(BM_FilterBlankRowProxy)->Apply(configure);
BENCHMARK(BM_StackSortFilterProxyOnTable)->Apply(configure);
BENCHMARK(BM_StackBlankRowProxyOnBlankRowModel)->Apply(configure);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    table(); // build the source outside the measurements
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const struct
    {
        const char *what, *measured, *baseline;
    } pairs[] = {
        {"read, BlankRowModel / QIdentityProxyModel", "BM_ReadBlankRowModel",
         "BM_ReadIdentityProxy"},
        {"filter, BlankRowProxyModel / QSortFilterProxyModel", "BM_FilterBlankRowProxy",
         "BM_FilterSortFilterProxy"},
        {"filter stack, BlankRowProxyModel+BlankRowModel / QSortFilterProxyModel",
         "BM_StackBlankRowProxyOnBlankRowModel", "BM_StackSortFilterProxyOnTable"},
    };
    std::printf("\nRatios of medians (target <= 1.20):\n");
    for (const auto &pair : pairs) {
        if (!reporter.has(pair.measured) || !reporter.has(pair.baseline))
            continue;
        std::printf("  %-72s %.3f\n", pair.what,
                    reporter.time(pair.measured) / reporter.time(pair.baseline));
    }
    return 0;
}
