#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/table_model.h"

#include <QList>

#include <QCoroTask>

// The restaurant's tables and table groups. These calls show their own failures: the client's
// text, then one naming what failed ("Table Get Failed"), so a caller only reads the result.
// A write is true only when the server says "success": true; any other answer shows nothing.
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
