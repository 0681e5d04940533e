#include "app/modules/all_sales/controllers/all_sales_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/sale_events.h"
#include "app/modules/all_sales/all_sales_constants.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/sales_constants.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Loads wait this long, so that a burst of changes sends one request.
constexpr int loadDelayMs = 500;

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QString symbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString idOf(const MultiSelectItem &item)
{
    return item.value.is_string() ? QString::fromUtf8(item.value.get_string().data(),
                                                      qsizetype(item.value.get_string().size()))
                                  : QString();
}

QString idsOf(const QList<MultiSelectItem> &items)
{
    QStringList ids;
    for (const MultiSelectItem &item : items)
        ids.append(idOf(item));
    return ids.join(u',');
}

double profitOf(const SaleModel &sale, std::optional<double> sale_model::ProfitData::*figure)
{
    return sale.profitData ? ((*sale.profitData).*figure).value_or(0) : 0;
}

double quantityOf(const SaleModel &sale)
{
    double sum = 0;
    for (const sale_model::ItemLine &line : sale.itemLines.value_or(QList<sale_model::ItemLine>()))
        sum += line.quantity;
    return sum;
}

QString saleDay(const SaleModel &sale)
{
    return sale.saleDate.isValid() ? formatting::date(sale.saleDate.dateTime(), u"dd-MM-yyyy")
                                   : QString();
}

// The tags in the cards' order: the tax type, then what the sale was made from, then a return.
QStringList tagsOf(const SaleModel &sale, bool upper)
{
    QStringList tags;
    if (sale.gstType && !sale.gstType->isEmpty())
        tags.append(upper ? sale.gstType->toUpper() : *sale.gstType);
    if (sale.isForOrder.value_or(false))
        tags.append(u"ORDER"_s);
    if (sale.isForRepair.value_or(false))
        tags.append(u"REPAIR"_s);
    if (sale.isForProject.value_or(false))
        tags.append(u"PROJECT"_s);
    if (sale.saleReturnTotal.value_or(0) > 0)
        tags.append(u"RETURN"_s);
    return tags;
}

DocumentBadge badgeOf(const QString &tag, qsizetype index, const SaleModel &sale)
{
    if (index == 0 && sale.gstType && !sale.gstType->isEmpty())
        return DocumentBadge::gstType;
    if (tag == u"ORDER")
        return DocumentBadge::order;
    if (tag == u"REPAIR")
        return DocumentBadge::repair;
    if (tag == u"PROJECT")
        return DocumentBadge::project;
    return DocumentBadge::returned;
}

QString balanceAmounts(const SaleModel &sale)
{
    if (sale.isPaid)
        return symbol() + formatting::twoDecimals(sale.finalTotal);
    return symbol() + formatting::twoDecimals(sale.dueAmount) + u" of  "_s + symbol() +
           formatting::twoDecimals(sale.finalTotal);
}

} // namespace

AllSalesController::AllSalesController()
    : sales(
          [](api::Query query) {
              // The locations are part of the query taken when the load was asked for, among
              // the panel's keys; the service sends them last, after the grid's sort and filter.
              QString locations;
              const auto at = std::find_if(query.cbegin(), query.cend(), [](const auto &key) {
                  return key.first == u"location";
              });
              if (at != query.cend()) {
                  locations = at->second;
                  query.removeAt(at - query.cbegin());
              }
              return PosServices::getSales(locations, std::move(query));
          },
          {.ownKeysFirst = true, .delayMs = loadDelayMs})
    , searchController(u"Invoice No"_s, rule::hint(u"Search (No)"_s))
    , type(u"Type"_s,
           rule::choices(
               {{u"All"_s, u"All"_s}, {u"Sales"_s, u"Sales"_s}, {u"Return"_s, u"Return"_s}}),
           rule::hint(u"Select Sales Type"_s), u"Sales"_s)
    , paymentStatusController(u"Status"_s,
                              rule::choices({{u"Paid"_s, u"Paid"_s}, {u"Due"_s, u"Due"_s}}),
                              rule::hint(u"Select Status"_s))
    , customerController(u"Customer"_s, &accountName)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , staffController(u"Staff"_s, &userName, rule::hint(u"Select Staff"_s))
    , addedByController(u"Added By"_s, &userName, rule::hint(u"Select Staff"_s))
    , m_form{searchController,   type,   paymentStatusController,
             customerController, period, staffController,
             addedByController}
{
    profitReport = SessionState::granted({all_sales::profitPermission.toString()});
    sales.setParamsOnMove([this] { return ownKeys(); });
    // Ticks are of the page they were made on: any page that comes in starts with none.
    connect(&sales, &RxBase::changed, this, [this] {
        if (!selectedIds.isEmpty())
            selectedIds.clear();
    });
    EventHub::subscribe<SaleSavedEvent>(this, [this](const SaleSavedEvent &) { getSales(); });
    resetLocations();
    getSales();
}

QStringList AllSalesController::getPermissions()
{
    return sales::viewPermissions;
}

void AllSalesController::resetLocations()
{
    const SessionState *session = SessionState::instance();
    const LocationModel location = session ? session->selectedLocation() : LocationModel{};
    MultiSelectItem item;
    item.key = location.name.value_or(QString());
    const QByteArray id = location.id.value_or(QString()).toUtf8();
    item.value = boost::json::string(id.constData(), std::size_t(id.size()));
    selectedLocations.assign({item});
}

void AllSalesController::getSales()
{
    sales.setParams(ownKeys(), true);
}

void AllSalesController::getData(qint64 pageNo, qint64 limit)
{
    sales.goTo(pageNo, limit);
}

void AllSalesController::filterHandler(bool reset)
{
    if (reset) {
        for (FieldBase *field : m_form.fields())
            field->reset();
        type = u"Sales"_s;
        resetLocations();
        selectedCategories.clear();
        selectedPaymentAccounts.clear();
    }
    sales.setParams(ownKeys(), false);
}

api::Query AllSalesController::ownKeys() const
{
    api::Query query;
    const auto add = [&query](const QString &key, const QString &value) {
        if (!value.isEmpty())
            query.append({key, value});
    };
    if (type() != u"All")
        add(u"type"_s, type());
    if (profitReport())
        add(u"profitReport"_s, u"true"_s);
    add(u"search"_s, searchController());
    add(u"customer"_s,
        customerController() ? customerController()->id.value_or(QString()) : QString());
    add(u"payment"_s, paymentStatusController());
    add(u"from"_s, period() ? DatePeriod::text(period()->start) : QString());
    add(u"to"_s, period() ? DatePeriod::text(period()->end) : QString());
    add(u"staff"_s, staffController() ? staffController()->id.value_or(QString()) : QString());
    add(u"addedBy"_s,
        addedByController() ? addedByController()->id.value_or(QString()) : QString());
    add(u"category"_s, idsOf(selectedCategories()));
    add(u"paymentAccount"_s, idsOf(selectedPaymentAccounts()));
    // Always, even empty: the server reads no locations as none chosen.
    query.append({u"location"_s, idsOf(selectedLocations())});
    return query;
}

bool AllSalesController::setProfitReport(bool on)
{
    if (!SessionState::granted({all_sales::profitPermission.toString()})) {
        snackbarV2(AlertType::error, guarded::notAuthorized());
        return false;
    }
    profitReport = on;
    return true;
}

QString AllSalesController::getBalanceDetailsForExport(const SaleModel &sale)
{
    return balanceAmounts(sale) + (sale.isPaid ? u" Paid"_s : u" Due"_s);
}

QString AllSalesController::getTagsForExport(const SaleModel &sale)
{
    return tagsOf(sale, false).join(u',');
}

grid::RecordColumns<SaleModel> AllSalesController::getTableHead()
{
    using grid::CellPiece;
    using grid::GridColumn;
    using S = SaleModel;
    const QPointer<AllSalesController> self(this);
    const auto text = [](QString title, QString field, double width, Qt::Alignment align = {}) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .width = width,
                          .minWidth = width,
                          .alignment = align ? align : Qt::AlignLeft | Qt::AlignVCenter};
    };
    const auto amount = [](QString title, QString field, double width, bool pixels = false) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .type = grid::ColumnType::number,
                          .pattern = u"#,###.##"_s,
                          .width = width,
                          .minWidth = width,
                          .widthInPixels = pixels,
                          .alignment = Qt::AlignCenter};
    };
    const auto hide = [](GridColumn column) {
        column.hidden = true;
        return column;
    };
    const auto freeze = [](GridColumn column) {
        column.frozen = true;
        return column;
    };
    const auto optional = [](std::optional<double> S::*member) {
        return [member](const S &s) { return grid::gridValue(s.*member); };
    };
    const auto profit = [](std::optional<double> sale_model::ProfitData::*figure) {
        return [figure](const S &s) { return profitOf(s, figure); };
    };

    grid::RecordColumns<S> c;
    c.numberEachPage();
    c.add(hide(text(u"Id"_s, u"id"_s, 0)), [](const S &s) { return grid::gridValue(s.id); });
    GridColumn serial = grid::serialColumn(10);
    c.drawn(serial, [self](const S &s, const QString &number) {
        QList<CellPiece> pieces;
        if (self && self->isSelectionMode())
            pieces.append(
                CellPiece::checkBox(self->selectedIds().contains(s.id.value_or(QString())),
                                    all_sales::tickKey.toString()));
        pieces.append(CellPiece::label(number));
        return pieces;
    });
    c.add(freeze(text(u"Invoice No"_s, u"invoiceNo"_s, 20)), &S::invoiceNo);
    c.add(text(u"Reference No"_s, u"refNo"_s, 20), &S::refNo);
    c.add(hide(text(u"UID"_s, u"uId"_s, 20)), &S::uId);
    c.add(text(u"Date"_s, u"saleDate"_s, 20),
          [](const S &s) { return grid::gridValue(saleDay(s)); });
    c.add(text(u"Customer"_s, u"customer"_s, 15, Qt::AlignCenter), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->name.value_or(QString()) : QString());
    });
    c.add(hide(text(u"Staff"_s, u"staff"_s, 15, Qt::AlignCenter)), [](const S &s) {
        return grid::gridValue(s.staff ? s.staff->name.value_or(QString()) : QString());
    });
    c.add(hide(text(u"GST Type"_s, u"gstType"_s, 15, Qt::AlignCenter)), &S::gstType);
    c.add(hide(text(u"Bill Type"_s, u"taxType"_s, 15, Qt::AlignCenter)), &S::taxType);
    const auto locationName = [](const S &s) {
        return SalesController::getLocationName(s.location.value_or(QString()));
    };
    c.drawn(text(u"Location"_s, u"location"_s, 15, Qt::AlignCenter), locationName,
            [locationName](const S &s, const QString &) {
                const BadgeLook look = ThemeHelper::badge(DocumentBadge::location);
                return QList<CellPiece>{
                    CellPiece::chip(locationName(s), look.fill, look.text, {90, 30})};
            });
    c.drawn(text(u"Tags"_s, u"tags"_s, 20, Qt::AlignCenter), &getTagsForExport,
            [](const S &s, const QString &) {
                QList<CellPiece> chips;
                const QStringList tags = tagsOf(s, true);
                for (qsizetype i = 0; i < tags.size(); ++i) {
                    const BadgeLook look = ThemeHelper::badge(badgeOf(tags[i], i, s));
                    chips.append(CellPiece::chip(tags[i], look.fill, look.text, {90, 30}));
                }
                return chips;
            });
    c.drawn(
        text(u"Balance"_s, u"balance"_s, 20, Qt::AlignRight | Qt::AlignVCenter),
        &getBalanceDetailsForExport, [](const S &s, const QString &) {
            const ThemeRoles &roles = ThemeHelper::roles();
            const QColor colour = s.isPaid ? roles.settled : roles.danger;
            return QList<CellPiece>{
                CellPiece::picture(u"payments"_s, colour),
                CellPiece::label(balanceAmounts(s), colour),
                CellPiece::label(s.isPaid ? sales::paid.toString() : sales::due.toString(), colour),
                CellPiece::picture(s.isPaid ? u"verified"_s : u":/assets/svg/error.svg"_s,
                                   s.isPaid ? colour : QColor())};
        });
    c.add(amount(u"Taxable Amount"_s, u"taxableAmount"_s, 25), &S::taxableValue);
    c.add(amount(u"Tax Amount"_s, u"taxAmount"_s, 20), &S::taxValue);
    c.add(hide(amount(u"Sub Total"_s, u"subTotal"_s, 20)), optional(&S::subTotal));
    c.add(amount(u"Discount Amount"_s, u"discountAmount"_s, 20), &S::discount);
    c.add(hide(amount(u"Freight Charges"_s, u"freightCharges"_s, 20)),
          optional(&S::freightCharges));
    c.add(hide(amount(u"Round Off"_s, u"roundOffAmount"_s, 20)), &S::roundOffAmount);
    c.add(amount(u"Total Amount"_s, u"totalAmount"_s, 20), &S::finalTotal);
    c.add(hide(amount(u"Returned Total Amount"_s, u"saleReturnTotal"_s, 20)),
          optional(&S::saleReturnTotal));
    c.add(amount(u"Quantity"_s, u"qty"_s, 150, true), &quantityOf);
    using P = sale_model::ProfitData;
    c.add(amount(u"Purchase Cost (Inc)"_s, u"totalPurchaseCostInc"_s, 150, true),
          profit(&P::totalPurchaseCostInc));
    c.add(amount(u"Input Tax"_s, u"totalTaxInput"_s, 150, true), profit(&P::totalTaxInput));
    c.add(amount(u"Output Tax"_s, u"taxPayable"_s, 150, true), profit(&P::taxPayable));
    c.add(amount(u"Gross Profit"_s, u"totalGrossProfit"_s, 150, true),
          profit(&P::totalGrossProfit));
    c.add(hide(amount(u"Net Profit"_s, u"totalNetProfit"_s, 150, true)),
          profit(&P::totalNetProfit));
    GridColumn note = hide(text(u"Staff Note"_s, u"staffNote"_s, 20, Qt::AlignCenter));
    note.minWidth = 30;
    c.add(note, &S::staffNote);
    c.actions(10, {grid::RowAction{.key = all_sales::menuKey.toString(),
                                   .icon = u"more"_s,
                                   .fill = &ThemeRoles::primary,
                                   .tip = u"More"_s}});
    return c;
}

QCoro::Task<> AllSalesController::deleteSaleHandler(SaleModel sale)
{
    // The question and the MPIN pad are modal; the request holds the busy layer.
    if (isLoading())
        co_return;
    QPointer self(this);
    const QString id = sale.id.value_or(QString());
    const auto call = [this, id]() -> QCoro::Task<api::Result<bool>> {
        BusyGuard busy(isLoading);
        co_return co_await PosServices::deleteSale(id);
    };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.permission = sales::deletePermission.toString(),
                       .mpin = true,
                       .confirm = sales::removeQuestion.toString()},
                      call);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    if (removed) {
        EventHub::publish(SaleDeletedEvent{id});
        getSales();
    }
}

void AllSalesController::handleSelectVoucher(const QString &id)
{
    selectedIds.update([&id](QList<QString> &ids) {
        if (!ids.removeOne(id))
            ids.append(id);
    });
}

void AllSalesController::bulkSelectAll()
{
    if (!selectedIds.isEmpty()) {
        selectedIds.clear();
        return;
    }
    QList<QString> ids;
    for (const SaleModel &sale : sales())
        ids.append(sale.id.value_or(QString()));
    selectedIds.assign(ids);
}

void AllSalesController::showBatchUpdateDialogue()
{
    if (selectedIds.isEmpty()) {
        snackbarV2(AlertType::warning, all_sales::selectVouchers.toString());
        return;
    }
    Q_EMIT batchDialogRequested();
}

QCoro::Task<> AllSalesController::bulkDeleteHandler()
{
    // The question and the MPIN pad are modal; the request holds the busy layer.
    if (isLoading())
        co_return;
    QPointer self(this);
    QCoro::Task<bool> permitted =
        guarded::allowed({.permission = sales::deletePermission.toString()});
    if (!co_await std::move(permitted) || !self)
        co_return;
    if (selectedIds.isEmpty()) {
        snackbarV2(AlertType::error, all_sales::selectOneSale.toString());
        co_return;
    }
    Q_EMIT batchDialogClosed();
    const QStringList ids = selectedIds();
    const auto call = [this, ids]() -> QCoro::Task<api::Result<bool>> {
        BusyGuard busy(isLoading);
        co_return co_await PosServices::bulkDeleteSale(ids);
    };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = sales::removeQuestion.toString()}, call);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    if (removed) {
        for (const QString &id : ids)
            EventHub::publish(SaleDeletedEvent{id});
        getSales();
    }
}
