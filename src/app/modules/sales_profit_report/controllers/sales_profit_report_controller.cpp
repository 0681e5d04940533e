#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"

using namespace Qt::StringLiterals;

const QStringList SalesProfitReportController::viewPermissions{u"View All Reports"_s,
                                                               u"View Sales Profit"_s};

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

std::optional<QString> idOf(const std::optional<UserModel> &user)
{
    if (!user || !user->id || user->id->isEmpty())
        return std::nullopt;
    return user->id;
}

// What a load asks with, read as the filter stands when it starts.
struct Asked
{
    QString from;
    QString to;
    QString customer;
    std::optional<QString> staff;
    std::optional<QString> addedBy;
    QString categories;
};

QCoro::Task<api::Result<SalesProfitModel>> askStatement(Asked asked)
{
    QCoro::Task<api::Result<SalesProfitModel>> asking = ReportsServices::getSalesProfitAndLoss(
        std::move(asked.from), std::move(asked.to), std::move(asked.customer),
        std::move(asked.staff), std::move(asked.addedBy), std::move(asked.categories));
    co_return co_await std::move(asking);
}

} // namespace

SalesProfitReportController::SalesProfitReportController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , selectedCustomer(u"Customer"_s, &accountName)
    , selectedStaff(u"Staff"_s, &userName)
    , selectedAddedBy(u"Added By"_s, &userName)
    , report(
          [this] {
              return askStatement({fromDate(), toDate(), selectedCustomer.chosenId(),
                                   idOf(selectedStaff()), idOf(selectedAddedBy()), categoryIds()});
          },
          this)
{
    setFilterForm(FormGroup{selectedCustomer, selectedStaff, selectedAddedBy, period});
    setResetRule({.keepsPeriod = true});
}

void SalesProfitReportController::getReports()
{
    report.reload();
}

QList<sales_profit_model::BillWise> SalesProfitReportController::salesPaginated() const
{
    return card_pages::of(report().billWise, pageIndex());
}

qsizetype SalesProfitReportController::pageCount() const
{
    return card_pages::count(report().billWise.size());
}

void SalesProfitReportController::nextPageHandler()
{
    card_pages::next(pageIndex, card_pages::last(report().billWise.size()), report.isLoading());
}

void SalesProfitReportController::prevPageHandler()
{
    card_pages::previous(pageIndex, report.isLoading());
}

void SalesProfitReportController::toggleCategory(const QString &id, const QString &name)
{
    QList<MultiSelectItem> items = selectedCategories.get();
    const auto chosen = [&id](const MultiSelectItem &item) {
        return item.value.is_string() &&
               QString::fromUtf8(item.value.as_string().data(),
                                 qsizetype(item.value.as_string().size())) == id;
    };
    if (std::any_of(items.cbegin(), items.cend(), chosen))
        items.removeIf(chosen);
    else
        items.append({.key = name, .value = boost::json::string(id.toStdString())});
    selectedCategories.assign(std::move(items));
}

QString SalesProfitReportController::categoryIds() const
{
    return report_filters::joinedIds(selectedCategories.get());
}

void SalesProfitReportController::resetOwnFilters()
{
    selectedCustomer.reset();
    selectedStaff.reset();
    selectedAddedBy.reset();
    selectedCategories.assign({});
}
