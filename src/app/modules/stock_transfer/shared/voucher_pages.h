#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged_list.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// What the lists of the stock vouchers (journals, physical stock counts) share: the pages of the
// location selected when the list opened, the empty narration's text and the row's delete.
namespace voucher_pages {

inline constexpr int firstPageSize = 25;

// A list's source over a service that takes the page's size, the location and the page number
// (from 0) apart rather than a query.
template<typename R>
typename api::PagedList<R>::Source
at(QString location, QCoro::Task<api::Result<api::Page<R>>> (*service)(qint64, QString, qint64))
{
    return [location = std::move(location), service](api::Query query) {
        qint64 pageNo = 0;
        qint64 limit = firstPageSize;
        for (const auto &[key, value] : query) {
            if (key == u"pageNo")
                pageNo = value.toLongLong();
            else if (key == u"limit")
                limit = value.toLongLong();
        }
        return service(limit, location, pageNo);
    };
}

// "N/A" for a voucher without narration.
QString narrationOrNone(const std::optional<QString> &narration);

// A row's delete: refused without `permission` (where one is named), asked first with the
// voucher's number, then `remove`; `list` loads again once the server removed it and `owner` is
// still there. The deletion is told as "Voucher Has Been Deleted", a failure in the client's
// text.
QCoro::Task<bool> remove(QObject *owner, api::PagedListBase &list, QString permission,
                         QString voucherNo, std::function<QCoro::Task<api::Result<bool>>()> remove);

} // namespace voucher_pages
