#include "app/modules/sale_returns/controllers/sale_returns_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sale_returns/sale_returns_constants.h"
#include "app/modules/sales/sales_constants.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

} // namespace

SaleReturnsController::SaleReturnsController()
    : searchController(u"Invoice No"_s, rule::hint(u"Search (No)"_s))
    , paymentStatusController(u"Status"_s,
                              rule::choices({{u"Paid"_s, u"Paid"_s}, {u"Due"_s, u"Due"_s}}),
                              rule::hint(u"Select Status"_s))
    , customerController(u"Customer"_s, &accountName)
    , sales(
          [](api::Query query) { return PosServices::getSales(api::selectedLocationId(), query); },
          {.fixed = {{u"type"_s, u"Return"_s}}})
    // The three keys go together, empty ones empty, in the server's order.
    , filter(sales,
             {{searchController, u"search"_s},
              {paymentStatusController, u"payment"_s},
              {customerController, u"customer"_s}},
             {.samePage = true,
              .pagesSendFields = true,
              .keyOrder = {u"search"_s, u"customer"_s, u"payment"_s}})
{
    EventHub::subscribe<SaleReturnSavedEvent>(
        this, [this](const SaleReturnSavedEvent &event) { sale_lists::apply(sales, event); });
    EventHub::subscribe<SaleDeletedEvent>(
        this, [this](const SaleDeletedEvent &event) { sale_lists::apply(sales, event); });
}

void SaleReturnsController::getSales()
{
    sales.setParams({}, true);
}

SaleModel SaleReturnsController::newReturn()
{
    SaleModel sale;
    sale.isSaleReturn = false;
    sale.status = u"final"_s;
    sale.isQuotation = false;
    sale.paymentStatus = u"paid"_s;
    sale.isPaid = true;
    sale.saleType = u"Return"_s;
    sale.taxableValue = 0;
    sale.taxValue = 0;
    sale.discount = 0;
    sale.finalTotal = 0;
    sale.subTotal = 0;
    sale.dueAmount = 0;
    sale.roundOffAmount = 0;
    sale.freightCharges = 0;
    sale.saleReturnTotal = 0;
    sale.amoundPaid = 0;
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    return sale;
}

void SaleReturnsController::addNewHandler()
{
    PageStack::push(routes::addSalesReturn, {false, newReturn()});
}

QCoro::Task<> SaleReturnsController::deleteSaleHandler(SaleModel sale)
{
    const QString id = sale.id.value_or(QString());
    const auto call = [id] { return PosServices::deleteSaleReturn(id); };
    return m_deletion.remove(id,
                             {.permission = sale_returns::deletePermission.toString(),
                              .mpin = true,
                              .confirm = sales::removeQuestion.toString()},
                             call, sale_returns::deleted.toString(),
                             api::FailureToast::followedBy(sale_returns::notDeleted.toString()));
}
