#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/table_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

// The restaurant's tables and table groups. A failure is returned, not shown: the list or the
// handler over a call tells it once (api::failureToast), with the text naming what failed
// (table_failures). A write is true only when the server says "success": true.
// What each failed call is named by, told after the client's own text.
namespace table_failures {
inline const QString tables = QStringLiteral("Table Get Failed");
inline const QString groups = QStringLiteral("Table Group Get Failed");
inline const QString tableCreated = QStringLiteral("Table Creating Failed");
inline const QString tableUpdated = QStringLiteral("Table Update Failed");
inline const QString groupCreated = QStringLiteral("Table Group Creating Failed");
inline const QString groupUpdated = QStringLiteral("Table Group Update Failed");
} // namespace table_failures

class TableServices
{
public:
    static QCoro::Task<api::Result<QList<TableModel>>> getTables();
    static QCoro::Task<api::Result<QList<TableGroupModel>>> getTableGroups();
    static QCoro::Task<api::Result<bool>> createTable(const TableModel &table);
    // The table's "_id" names the one changed.
    static QCoro::Task<api::Result<bool>> updateTable(const TableModel &table);
    static QCoro::Task<api::Result<bool>> createTableGroup(const TableGroupModel &group);
    static QCoro::Task<api::Result<bool>> updateTableGroup(const TableGroupModel &group);
};
