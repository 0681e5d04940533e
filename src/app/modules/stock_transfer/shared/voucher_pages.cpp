#include "app/modules/stock_transfer/shared/voucher_pages.h"

#include "app/helpers/voucher_remove.h"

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
    return voucher_list::remove(owner, list,
                                {.permission = std::move(permission),
                                 .confirm = u"Are You Sure Want To Delete? #"_s + voucherNo},
                                std::move(remove), u"Voucher Has Been Deleted"_s);
}

} // namespace voucher_pages
