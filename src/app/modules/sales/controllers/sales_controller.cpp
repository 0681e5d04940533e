#include "app/modules/sales/controllers/sales_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sales/sales_constants.h"

using namespace Qt::StringLiterals;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

} // namespace

SalesController::SalesController()
    : searchController(u"Invoice No"_s, rule::hint(u"Search (No)"_s))
    , paymentStatusController(u"Status"_s,
                              rule::choices({{u"Paid"_s, u"Paid"_s}, {u"Due"_s, u"Due"_s}}),
                              rule::hint(u"Select Status"_s))
    , customerController(u"Customer"_s, &accountName)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , sales(
          [](api::Query query) { return PosServices::getSales(api::selectedLocationId(), query); },
          {.fixed = {{u"type"_s, u"Sales"_s}}})
    // All five keys go, empty ones empty, in the server's order.
    , filter(sales,
             {{searchController, u"search"_s},
              {paymentStatusController, u"payment"_s},
              {customerController, u"customer"_s},
              {period, u"from"_s, u"to"_s}},
             {.samePage = true,
              .pagesSendFields = true,
              .keyOrder = {u"search"_s, u"customer"_s, u"payment"_s, u"from"_s, u"to"_s}})
{
    EventHub::subscribe<SaleSavedEvent>(
        this, [this](const SaleSavedEvent &event) { sale_lists::apply(sales, event); });
    EventHub::subscribe<SaleDeletedEvent>(
        this, [this](const SaleDeletedEvent &event) { sale_lists::apply(sales, event); });
    EventHub::subscribe<SaleReturnSavedEvent>(
        this, [this](const SaleReturnSavedEvent &event) { sale_lists::applyReturn(sales, event); });
}

void SalesController::getSales()
{
    sales.setParams({}, true);
}

QString SalesController::getLocationName(const QString &id)
{
    const std::optional<LocationModel> location = getLocationFromId(id);
    return location ? location->name.value_or(QString()) : QString();
}

QCoro::Task<> SalesController::deleteSaleHandler(SaleModel sale)
{
    const QString id = sale.id.value_or(QString());
    const auto call = [id] { return PosServices::deleteSale(id); };
    return m_deletion.remove(id,
                             {.permission = sales::deletePermission.toString(),
                              .mpin = true,
                              .confirm = sales::removeQuestion.toString(),
                              .questionStays = true},
                             call);
}
