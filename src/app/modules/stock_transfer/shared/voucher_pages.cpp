#include "app/modules/stock_transfer/shared/voucher_pages.h"

#include "app/helpers/guarded_action.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace voucher_pages {

QString narrationOrNone(const std::optional<QString> &narration)
{
    const QString text = narration.value_or(QString());
    return text.isEmpty() ? u"N/A"_s : text;
}

QCoro::Task<bool> remove(QObject *owner, api::PagedListBase &list, QString permission,
                         QString voucherNo, std::function<QCoro::Task<api::Result<bool>>()> remove)
{
    QPointer alive(owner);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.permission = std::move(permission),
                       .confirm = u"Are You Sure Want To Delete? #"_s + voucherNo},
                      std::move(remove), u"Voucher Has Been Deleted"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!alive || !removed)
        co_return false;
    list.reload();
    co_return true;
}

} // namespace voucher_pages
