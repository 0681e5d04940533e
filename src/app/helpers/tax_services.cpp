#include "app/helpers/tax_services.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

// A business without a country asks with an empty value.
QCoro::Task<std::optional<QList<TaxSchemeModel>>> TaxServices::getTaxSchemes()
{
    const auto *session = Container::find<UserstateController>();
    const QString country = session ? session->business().country.value_or(QString()) : QString();
    const ApiReq::Result reply =
        co_await ApiReq::get(UrlEncode::withQuery(u"tax"_s, u"country"_s, country));
    if (!reply) {
        snackbarV2(AlertType::error, u"Tax Schemes Fetching Failed"_s);
        co_return std::nullopt;
    }
    co_return service_reply::readList(reply, &taxSchemeModelsFromJson, u"Tax schemes"_s);
}
