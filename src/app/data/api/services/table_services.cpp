#include "app/data/api/services/table_services.h"

#include "app/data/json/record_text.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

namespace {

template<typename R>
QByteArray tableBody(const R &record)
{
    return QByteArray::fromStdString(codec::encodeRecord(record));
}

bool saidSuccess(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

template<typename R>
QCoro::Task<api::Result<bool>> write(QString method, QString path, R record)
{
    co_return co_await api::call<bool>(std::move(method), std::move(path), tableBody(record),
                                       &saidSuccess);
}

} // namespace

QCoro::Task<api::Result<QList<TableModel>>> TableServices::getTables()
{
    co_return co_await api::list<TableModel>(u"table"_s);
}

QCoro::Task<api::Result<QList<TableGroupModel>>> TableServices::getTableGroups()
{
    co_return co_await api::list<TableGroupModel>(u"table/group"_s);
}

QCoro::Task<api::Result<bool>> TableServices::createTable(const TableModel &table)
{
    return write(u"POST"_s, u"table"_s, table);
}

QCoro::Task<api::Result<bool>> TableServices::updateTable(const TableModel &table)
{
    return write(u"PATCH"_s, u"table"_s, table);
}

QCoro::Task<api::Result<bool>> TableServices::createTableGroup(const TableGroupModel &group)
{
    return write(u"POST"_s, u"table/group"_s, group);
}

QCoro::Task<api::Result<bool>> TableServices::updateTableGroup(const TableGroupModel &group)
{
    return write(u"PATCH"_s, u"table/group"_s, group);
}
