#include "app/modules/quotations/controllers/quotations_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/quotation_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/quotations/helper/quote_helper.h"
#include "app/modules/quotations/quotation_events.h"
#include "app/modules/quotations/quotations_constants.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"

using namespace Qt::StringLiterals;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

void apply(api::PagedList<QuotationModel> &list, const QuotationSavedEvent &event)
{
    list.update([&event](QList<QuotationModel> &shown) {
        if (!event.edited) {
            shown.prepend(event.quotation);
            return;
        }
        for (QuotationModel &quotation : shown) {
            if (quotation.id && quotation.id == event.quotation.id)
                quotation = event.quotation;
        }
    });
}

} // namespace

QuotationsController::QuotationsController()
    : searchController(u"Search"_s, rule::hint(u"Search....."_s))
    , customerController(u"Customer"_s, &accountName)
    , quotations(
          [](api::Query query) {
              return QuotationServices::getQuotations(api::selectedLocationId(), query);
          },
          {})
    , filter(quotations, {{searchController, u"search"_s}, {customerController, u"customer"_s}},
             {.samePage = true, .pagesSendFields = true, .keyOrder = {u"search"_s, u"customer"_s}})
{
    EventHub::subscribe<QuotationSavedEvent>(
        this, [this](const QuotationSavedEvent &event) { apply(quotations, event); });
}

void QuotationsController::getSales()
{
    quotations.setParams({}, true);
}

void QuotationsController::newQuotationHandler()
{
    PageStack::push(routes::addQuotation, {false, std::nullopt, {}});
}

void QuotationsController::editQuoteHandler(const QuotationModel &quotation)
{
    PageStack::push(routes::addQuotation, {true, quotation, {}});
}

QCoro::Task<> QuotationsController::deleteQuoteHandler(QuotationModel quotation)
{
    const QString id = quotation.id.value_or(QString());
    if (id.isEmpty())
        co_return;
    QPointer self(this);
    const auto call = [id] { return QuotationServices::deleteQuotation(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = quotations::removeQuestion.toString()}, call,
                      quotations::deleted.toString());
    const std::optional<bool> removed = co_await std::move(removing);
    if (self && removed)
        getSales();
}

void QuotationsController::printQuoteHandler(const QuotationModel &quotation, QWidget *context)
{
    sale_actions::printDialog(getSaleModelFromQuote(quotation), context);
}

void QuotationsController::savePdfHandler(const QuotationModel &quotation)
{
    sale_actions::sharePdf(getSaleModelFromQuote(quotation), true);
}

void QuotationsController::whatsAppHandler(const QuotationModel &quotation)
{
    sale_actions::whatsApp(getSaleModelFromQuote(quotation));
}
