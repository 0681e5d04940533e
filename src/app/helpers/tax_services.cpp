#include "app/helpers/tax_services.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

// A business without a country asks with an empty value.
QCoro::Task<api::Result<QList<TaxSchemeModel>>> TaxServices::getTaxSchemes()
{
    const auto *session = SessionState::instance();
    api::Query query;
    query.append(
        {u"country"_s, session ? session->business().country.value_or(QString()) : QString()});
    api::Result<QList<TaxSchemeModel>> schemes =
        failureToast(co_await api::list<TaxSchemeModel>(u"tax"_s, query));
    co_return failureToast(std::move(schemes),
                           FailureToast::text(u"Tax Schemes Fetching Failed"_s));
}
