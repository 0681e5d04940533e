#include "app/helpers/sale_entry_save.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/sale_events.h"

using namespace Qt::StringLiterals;

namespace entry_save {

namespace {

// The latest documents of a type ("Sales", "Return") at the selected location, as the lists ask
// for their first page.
QCoro::Task<api::Result<QList<SaleModel>>> latestOfType(QString type)
{
    api::Query query{{u"type"_s, type}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}};
    api::Result<api::Page<SaleModel>> page =
        co_await PosServices::getSales(api::selectedLocationId(), std::move(query));
    if (!page)
        co_return page.error();
    co_return page->records;
}

QString invoiceNoOf(const SaleModel &sale)
{
    return sale.invoiceNo.value_or(QString());
}

} // namespace

Mark saleMark(const SaleModel &sale)
{
    Mark mark;
    mark.party = sale.customer ? sale.customer->id.value_or(QString()) : QString();
    mark.total = sale.finalTotal;
    mark.lines = sale.itemLines ? sale.itemLines->size() : 0;
    if (sale.createdAt && sale.createdAt->isValid())
        mark.createdAt = sale.createdAt->dateTime();
    return mark;
}

Sending<SaleModel> saleSending(bool edit)
{
    Sending<SaleModel> how;
    how.edit = edit;
    how.send = [edit](SaleModel sale) {
        return edit ? PosServices::editSale(sale) : PosServices::postSale(sale);
    };
    how.mark = saleMark;
    how.latest = [] { return latestOfType(u"Sales"_s); };
    how.nameOf = invoiceNoOf;
    // The lists hear of the sale from here, not from the till: the till may have closed while
    // the sale was on its way, and its draft would stay listed, ready to be billed again.
    how.stored = [edit](const Sent<SaleModel> &sent) {
        EventHub::publish(SaleSavedEvent{sent.document, edit});
    };
    return how;
}

Sending<SaleModel> saleReturnSending(bool edit)
{
    Sending<SaleModel> how;
    how.edit = edit;
    how.send = [edit](SaleModel record) -> QCoro::Task<api::Result<SaleModel>> {
        // One await per statement: GCC 12 destroys a co_await result of a conditional twice.
        api::Result<bool> taken = api::Error{};
        if (edit)
            taken = co_await PosServices::editSaleReturn(record);
        else
            taken = co_await PosServices::postSaleReturn(record);
        if (!taken)
            co_return taken.error();
        // A reply without "success" has been told by the server's own text, or not at all.
        if (!*taken)
            co_return quietRefusal();
        co_return record;
    };
    how.mark = saleMark;
    how.latest = [] { return latestOfType(u"Return"_s); };
    how.nameOf = invoiceNoOf;
    how.words = {u"return"_s, u"sale return"_s, u"sales returns list"_s};
    return how;
}

} // namespace entry_save
