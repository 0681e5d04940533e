#include "app/modules/search/controllers/search_app_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/search_services.h"
#include "app/routes/arguments/dashboard.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString hint = u"Invoice No, Customer Name, etc"_s;

// The categories without a role of their own take the avatar palette's nearest colours.
QColor palette(std::size_t n)
{
    return QColor::fromRgba(AvatharHelper::colors.at(n));
}

} // namespace

SearchAppController::SearchAppController(QObject *parent)
    : QObject(parent)
{}

const QList<SearchCategoryModel> &SearchAppController::categories()
{
    static const QList<SearchCategoryModel> all{
        {u"Sales"_s, hint, [] { return ThemeHelper::roles().success; }, u"sales"_s},
        {u"Purchase"_s, hint, [] { return ThemeHelper::roles().warning; }, u"purchases"_s},
        {u"Vouchers"_s, hint, [] { return palette(0); }, u"receipt_long"_s},
        {u"Products"_s, hint, [] { return palette(1); }, u"products"_s},
        {u"Accounts"_s, hint, [] { return ThemeHelper::roles().primary; }, u"accounts"_s},
        {u"Projects"_s, hint, [] { return palette(2); }, u"projects"_s},
        {u"JobSheet"_s, hint, [] { return ThemeHelper::roles().warning; }, u"repairs"_s},
        {u"Leads"_s, hint, [] { return ThemeHelper::roles().warning; }, u"crm"_s},
    };
    return all;
}

QByteArray SearchAppController::requestBody() const
{
    boost::json::object body;
    const QByteArray type = typeController().toUtf8();
    const QByteArray query = searchController().trimmed().toUtf8();
    body["type"] = boost::json::string_view(type.constData(), std::size_t(type.size()));
    body["query"] = boost::json::string_view(query.constData(), std::size_t(query.size()));
    return QByteArray::fromStdString(boost::json::serialize(body));
}

QCoro::Task<> SearchAppController::searchHandler()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<std::optional<LedgerAioItemModel>> found =
        co_await SearchServices::getSearchResult(requestBody());
    if (!found)
        api::failureToast(found.error());
    if (!self || !found)
        co_return;
    if (!*found) {
        snackbarV2(AlertType::info,
                   u"Nothing found for \"%1\""_s.arg(searchController().trimmed()));
        co_return;
    }
    PageStack::push(routes::searchResult, {**found});
}
