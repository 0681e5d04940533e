#include "app/modules/purchases/controllers/purchase_list_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/session_location.h"
#include "app/data/json/date_time_text.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

#include <numeric>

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

QString supplierName(const PurchaseModel &p)
{
    return p.supplier ? p.supplier->name.value_or(QString()) : QString();
}

QString supplierOrNone(const PurchaseModel &p)
{
    return p.supplier ? supplierName(p) : u"N/A"_s;
}

// "05-03-2025 2:07 PM", in local time, as the server's moment reads where the user is.
QString dateText(const PurchaseModel &p)
{
    return formatting::localDateTime(p.purchaseDate);
}

} // namespace

PurchaseListController::PurchaseListController(PurchaseListKind kind, QObject *parent)
    : QObject(parent)
    , purchases([this](api::Query query) { return m_kind.family->search(std::move(query)); },
                {.ownKeysFirst = true, .delayMs = reloadPause})
    , supplierController(u"Supplier"_s, &accountName)
    , searchController(u"Search"_s, rule::hint(purchases::searchHint.toString()))
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , filter([this](bool reset) { filterHandler(reset); }, {{supplierController, u"supplier"_s},
                                                            {searchController, u"search"_s},
                                                            {period, u"from"_s, u"to"_s}})
    , m_kind(std::move(kind))
{
    // Every page move sends the panel's fields as they stand.
    purchases.setParamsOnMove([this] { return ownKeys(); });
    // A voucher deleted from its page (or another list) leaves this page at once; the counters
    // follow with the reload.
    EventHub::subscribe<PurchaseDeletedEvent>(this, [this](const PurchaseDeletedEvent &event) {
        purchases.update([&event](QList<PurchaseModel> &all) {
            all.removeIf([&event](const PurchaseModel &p) { return p.id == event.id; });
        });
        getList();
    });
    getList();
}

grid::RecordColumns<PurchaseModel> PurchaseListController::columnsFor(const PurchaseListKind &kind)
{
    using namespace grid::look;
    using M = PurchaseModel;
    // The expense lists show the return list's columns.
    const bool returns = kind.returns || kind.family->expense;
    grid::RecordColumns<M> c;
    c.id(0).serial(5);
    // Wide enough for "05-03-2025 12:07 PM"; the sums' label stands under it.
    c.add({.title = u"Date"_s,
           .field = u"date"_s,
           .width = 14,
           .minWidth = 14,
           .frozen = true,
           .footer = grid::FooterKind::label},
          [](const M &p) { return grid::GridValue(dateText(p)); });
    c.add(u"Voucher No"_s, u"voucherNo"_s, 10, &M::voucherNo, returns ? Looks() : Looks(frozen));
    // A supplier is a record: the server cannot search it by the text of a cell.
    if (kind.family->expense && !kind.returns)
        c.add(u"Supplier"_s, u"supplier"_s, 15, &supplierOrNone);
    else
        c.add(u"Supplier"_s, u"supplier"_s, 15, &supplierName, returns ? Looks() : Looks(noMenu));
    c.add(u"Taxable Value"_s, u"taxableValue"_s, 15, &M::taxableValue, money | total);
    c.add(u"Tax Amount"_s, u"taxValue"_s, returns ? 10 : 15, &M::taxValue, money | total);
    c.add(u"Discount Amount"_s, u"discount"_s, returns ? 10 : 15, &M::discount, money | total);
    // What is due and the total read as amounts to the paisa, in their colours.
    c.add(u"Due Amount"_s, &M::dueAmount, returns ? 10 : 15, paisa | right | total,
          &ThemeRoles::warning);
    c.add(u"Total Amount"_s, &M::finalTotal, 15, paisa | right | total, &ThemeRoles::success);
    if (!returns) {
        c.add(u"Round Off Amount"_s, &M::roundOffAmount, 15, paisa | right | total);
        c.add(u"Freight"_s, &M::freightCharges, 15, paisa | right | total);
    }
    c.actions(12, {{.key = u"menu"_s, .icon = u"more"_s, .tip = u"Action"_s}});
    return c;
}

grid::ConditionTitles PurchaseListController::conditionTitles()
{
    return {.contains = u"Search"_s};
}

api::Query PurchaseListController::ownKeys() const
{
    api::Query keys{{u"type"_s, m_kind.type}};
    if (const std::optional<AccountModel> &supplier = supplierController();
        supplier && supplier->id)
        keys.append({u"supplier"_s, *supplier->id});
    // As typed: the server searches for what the user wrote.
    if (!searchController().isEmpty())
        keys.append({u"search"_s, searchController()});
    if (const std::optional<DatePeriod::Range> &range = period()) {
        if (range->start.isValid())
            keys.append({u"from"_s, formatting::date(range->start, u"dd-MM-yyyy")});
        if (range->end.isValid())
            keys.append({u"to"_s, formatting::date(range->end, u"dd-MM-yyyy")});
    }
    return keys;
}

void PurchaseListController::getList()
{
    purchases.setParams(ownKeys(), true);
}

void PurchaseListController::getData(int page, int size)
{
    purchases.goTo(page, size);
}

void PurchaseListController::filterHandler(bool isReset)
{
    // Reset has emptied the fields. What the panel narrows to may have fewer pages than the page
    // shown.
    Q_UNUSED(isReset);
    purchases.setParams(ownKeys());
}

QCoro::Task<> PurchaseListController::deleteHandler(PurchaseModel purchase)
{
    const QString id = purchase.id.value_or(QString());
    if (id.isEmpty() || m_deleting.contains(id))
        co_return;
    QPointer self(this);
    m_deleting.insert(id);
    std::optional<bool> removed;
    const PurchaseFamily &family = *m_kind.family;
    if (m_kind.returns) {
        const auto call = [id, &family] { return family.removeReturn(id); };
        QCoro::Task<std::optional<bool>> removing = guardedAction(
            {.permission = family.deleteReturnPermission.toString(),
             .mpin = true,
             .confirm = purchases::removeQuestion.toString()},
            call, family.returnDeleted.toString(), PurchaseFamily::deleteReturnFailure());
        removed = co_await std::move(removing);
    } else {
        const auto call = [id, &family] { return PurchaseFamily::removeOf(&family, id); };
        QCoro::Task<std::optional<bool>> removing =
            guardedAction({.confirm = purchases::deleteQuestion.toString()}, call,
                          family.deleted.toString(), family.deleteFailure());
        removed = co_await std::move(removing);
    }
    if (!self)
        co_return;
    m_deleting.remove(id);
    if (removed)
        EventHub::publish(PurchaseDeletedEvent{id});
}

double PurchaseListController::sumOf(std::optional<double> PurchaseModel::*figure) const
{
    return std::accumulate(
        purchases().cbegin(), purchases().cend(), 0.0,
        [figure](double sum, const PurchaseModel &p) { return sum + (p.*figure).value_or(0); });
}

void PurchaseListController::editHandler(const PurchaseModel &purchase)
{
    const QPointer guarded(this);
    purchase_actions::edit(
        purchase,
        [guarded] {
            if (guarded)
                guarded->getList();
        },
        *m_kind.family);
}

PurchasesController::PurchasesController()
    : PurchaseListController({.type = u"Purchase"_s, .title = purchases::listTitle.toString()})
{}
