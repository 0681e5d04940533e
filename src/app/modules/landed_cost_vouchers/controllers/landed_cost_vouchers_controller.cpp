#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/grid_query.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// "05-03-2025 2:07 PM", in local time.
QString dateText(const LandedCostVoucherModel &v)
{
    if (!v.date || !v.date->isValid())
        return {};
    return formatting::date(v.date->dateTime().toLocalTime(), u"dd-MM-yyyy h:mm a");
}

QString addedByName(const LandedCostVoucherModel &v)
{
    return v.addedBy ? v.addedBy->name.value_or(QString()) : QString();
}

} // namespace

LandedCostVouchersController::LandedCostVouchersController(QObject *parent)
    : QObject(parent)
    , vouchers([](api::Query query) { return LandedCostVoucherServices::getVouchers(query); }, {})
    , m_reloadTimer(new QTimer(this))
{
    // The service has told its failure already.
    vouchers.failure = api::FailureToast::off();
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(reloadPause);
    connect(m_reloadTimer, &QTimer::timeout, this, &LandedCostVouchersController::reloadNow);
    getList();
}

grid::RecordColumns<LandedCostVoucherModel> LandedCostVouchersController::columns()
{
    using namespace grid::look;
    using M = LandedCostVoucherModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(5).numberEachPage();
    c.add({.title = u"Date"_s,
           .field = u"date"_s,
           .width = 10,
           .minWidth = 10,
           .frozen = true,
           .footer = grid::FooterKind::fixed,
           .footerText = u"Total"_s},
          [](const M &v) { return grid::GridValue(dateText(v)); });
    c.add(u"Voucher No"_s, &M::voucherNo, 10, frozen);
    c.add(u"Method"_s, &M::amountDistributionMethod, 10, frozen);
    const auto figure = [&c](QString title, QString key, std::optional<double> M::*member) {
        c.add({.title = std::move(title),
               .field = std::move(key),
               .type = grid::ColumnType::number,
               .pattern = u"0.00"_s,
               .width = 15,
               .minWidth = 15,
               .alignment = Qt::AlignCenter,
               .footer = grid::FooterKind::sum},
              member);
    };
    figure(u"Total Amount"_s, u"finalTotal"_s, &M::finalTotal);
    figure(u"Total Items"_s, u"totalItems"_s, &M::totalItems);
    figure(u"Total Qty"_s, u"totalQty"_s, &M::totalQty);
    c.add(u"Narration"_s, &M::narration, 10, frozen);
    // A user is a record: the server cannot search it by the text of a cell.
    c.add(u"Added By"_s, u"addedBy"_s, 10, &addedByName, frozen | noMenu);
    grid::GridColumn actions{.title = u"•••"_s,
                             .field = u"action"_s,
                             .width = 150,
                             .minWidth = 150,
                             .widthInPixels = true,
                             .alignment = Qt::AlignCenter,
                             .actions = {grid::RowAction::edit(), grid::RowAction::remove()}};
    c.add(actions);
    return c;
}

grid::ConditionTitles LandedCostVouchersController::conditionTitles()
{
    return {.contains = u"Search"_s};
}

api::Query LandedCostVouchersController::getPayLoad() const
{
    api::Query query{{u"pageNo"_s, QString::number(m_pageNo)},
                     {u"limit"_s, QString::number(m_limit)}};
    query.append(grid::sortQuery({.sort = m_sort, .filters = m_filters}));
    return query;
}

void LandedCostVouchersController::getList()
{
    m_asked = {m_pageNo, m_limit, grid::sortQuery({.sort = m_sort, .filters = m_filters})};
    m_appliedFilters = m_filters;
    m_reloadTimer->start();
}

void LandedCostVouchersController::reloadNow()
{
    vouchers.ask(m_asked.pageNo, m_asked.limit, m_asked.sorting);
}

void LandedCostVouchersController::getData(int page, int size)
{
    m_pageNo = std::max(0, page);
    m_limit = size > 0 ? size : 25;
    getList();
}

void LandedCostVouchersController::gridAsked(const grid::GridPageRequest &request)
{
    const QList<grid::GridFilterRow> &current = request.filters;
    if (!current.isEmpty())
        m_hadFilters = true;
    if (request.sort != m_sort) {
        m_sort = request.sort;
        m_filters = current;
        getList();
        return;
    }
    if (!current.isEmpty() && current != m_appliedFilters) {
        m_filters = current;
        m_pageNo = 0;
        getList();
        return;
    }
    if (current.isEmpty() && m_hadFilters) {
        m_hadFilters = false;
        m_filters.clear();
        getList();
        return;
    }
    getData(request.page - 1, request.pageSize);
}

void LandedCostVouchersController::newVoucher()
{
    const QPointer self(this);
    PageStack::push(routes::addLandedCostVoucher, {.onClose = [self] {
                        if (self)
                            self->getList();
                    }});
}

void LandedCostVouchersController::editVoucher(const LandedCostVoucherModel &voucher)
{
    const QPointer self(this);
    PageStack::push(routes::addLandedCostVoucher,
                    {.isEdit = true, .id = voucher.id.value_or(QString()), .onClose = [self] {
                         if (self)
                             self->getList();
                     }});
}

void LandedCostVouchersController::openDetail(const LandedCostVoucherModel &voucher)
{
    PageStack::push(routes::landedCostVoucherDetail, {.id = voucher.id.value_or(QString())});
}

QCoro::Task<bool> LandedCostVouchersController::deleteHandler(LandedCostVoucherModel voucher)
{
    const QString id = voucher.id.value_or(QString());
    if (id.isEmpty())
        co_return false;
    const auto remove = [id] { return LandedCostVoucherServices::deleteVoucher(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure want to delete?"_s}, remove,
                      u"Voucher Has Been Deleted Successfully"_s, api::FailureToast::off());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    getList();
    co_return true;
}
