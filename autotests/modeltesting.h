#pragma once

// Item models and SQL tables read and filled as text, one row a line, cells joined by '|':
// "Ada|ada@example.org\nBob|bob@example.org".

#include <QAbstractItemModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStringList>

namespace TestUtil {

/// One row of a model as "Ada|ada@example.org", the cells' `role` values as strings.
inline QString rowText(const QAbstractItemModel *model, int row,
                       const QModelIndex &parent = QModelIndex(), int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(parent); ++column)
        cells << model->index(row, column, parent).data(role).toString();
    return cells.join(QLatin1Char('|'));
}

/// Every top-level row of a model, as rowText() lines joined by '\n'.
inline QString modelText(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << rowText(model, row);
    return rows.join(QLatin1Char('\n'));
}

/// Empties `model` and fills it with `text` as modelText() reads it: a row a line, as many
/// columns as `columns`, missing cells empty.
inline void fillModel(QStandardItemModel *model, const QString &text, int columns)
{
    model->clear();
    model->setColumnCount(columns);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        QList<QStandardItem *> items;
        for (int column = 0; column < columns; ++column)
            items << new QStandardItem(cells.value(column));
        model->appendRow(items);
    }
}

/// The rows `select` reads from `database`, as modelText() gives a model's: a row a line, the
/// fields joined by '|'.
inline QString queryText(const QSqlDatabase &database, const QString &select)
{
    QSqlQuery query(database);
    query.exec(select);
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int field = 0; field < query.record().count(); ++field)
            fields << query.value(field).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

} // namespace TestUtil
