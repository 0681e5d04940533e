#include "app/modules/purchases/controllers/purchase_list_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/grid_query.h"

#include <QTimer>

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
    if (!p.purchaseDate || !p.purchaseDate->isValid())
        return {};
    return formatting::date(p.purchaseDate->dateTime().toLocalTime(), u"dd-MM-yyyy h:mm a");
}

template<typename F>
double sumOf(const QList<PurchaseModel> &records, F amount)
{
    return std::accumulate(records.cbegin(), records.cend(), 0.0,
                           [&](double sum, const PurchaseModel &p) { return sum + amount(p); });
}

} // namespace

PurchaseListController::PurchaseListController(PurchaseListKind kind, QObject *parent)
    : QObject(parent)
    , purchases([this](api::Query query) { return m_kind.family->search(std::move(query)); },
                {.ownKeysFirst = true})
    , supplierController(u"Supplier"_s, &accountName)
    , searchController(u"Search"_s, rule::hint(purchases::searchHint.toString()))
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , filter([this](bool reset) { filterHandler(reset); }, {{supplierController, u"supplier"_s},
                                                            {searchController, u"search"_s},
                                                            {period, u"from"_s, u"to"_s}})
    , m_kind(std::move(kind))
    , m_reloadTimer(new QTimer(this))
{
    // The service has told its failure already.
    purchases.failure = api::FailureToast::off();
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(reloadPause);
    connect(m_reloadTimer, &QTimer::timeout, this, &PurchaseListController::reloadNow);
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
    const auto fixed = [&c](QString title, QString key, double width,
                            std::optional<double> M::*member, QColor ThemeRoles::*colour) {
        c.add({.title = std::move(title),
               .field = std::move(key),
               .type = grid::ColumnType::number,
               .pattern = u"0.00"_s,
               .width = width,
               .minWidth = width,
               .alignment = Qt::AlignRight,
               .footer = grid::FooterKind::sum,
               .textColor = colour},
              member);
    };
    fixed(u"Due Amount"_s, u"dueAmount"_s, returns ? 10 : 15, &M::dueAmount, &ThemeRoles::warning);
    fixed(u"Total Amount"_s, u"finalTotal"_s, 15, &M::finalTotal, &ThemeRoles::success);
    if (!returns) {
        fixed(u"Round Off Amount"_s, u"roundOffAmount"_s, 15, &M::roundOffAmount, nullptr);
        fixed(u"Freight"_s, u"freightCharges"_s, 15, &M::freightCharges, nullptr);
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

api::Query PurchaseListController::sortKeys() const
{
    return grid::sortQuery({.sort = m_sort, .filters = m_filters});
}

api::Query PurchaseListController::getPayLoad() const
{
    api::Query query{{u"pageNo"_s, QString::number(m_pageNo)},
                     {u"limit"_s, QString::number(m_limit > 0 ? m_limit : purchases.totalDocs())}};
    query.append(ownKeys());
    query.append(sortKeys());
    return query;
}

void PurchaseListController::getList()
{
    m_asked = {m_pageNo, m_limit, sortKeys(), ownKeys()};
    m_appliedFilters = m_filters;
    m_reloadTimer->start();
}

void PurchaseListController::reloadNow()
{
    purchases.ask(m_asked.pageNo, m_asked.limit, m_asked.sorting, m_asked.params);
}

void PurchaseListController::getData(int page, int size)
{
    m_pageNo = std::max(0, page);
    m_limit = size;
    getList();
}

void PurchaseListController::gridAsked(const grid::GridPageRequest &request)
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

void PurchaseListController::filterHandler(bool isReset)
{
    // What the panel narrows to may have fewer pages than the page shown.
    Q_UNUSED(isReset);
    m_pageNo = 0;
    getList();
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
        QCoro::Task<std::optional<bool>> removing =
            guardedAction({.permission = family.deleteReturnPermission.toString(),
                           .mpin = true,
                           .confirm = purchases::removeQuestion.toString()},
                          call, {}, api::FailureToast::off());
        removed = co_await std::move(removing);
    } else {
        const auto call = [id, &family] { return family.remove(id); };
        QCoro::Task<std::optional<bool>> removing =
            guardedAction({.confirm = purchases::deleteQuestion.toString()}, call,
                          family.deleted.toString(), api::FailureToast::off());
        removed = co_await std::move(removing);
    }
    if (!self)
        co_return;
    m_deleting.remove(id);
    if (removed)
        EventHub::publish(PurchaseDeletedEvent{id});
}

double PurchaseListController::totalTaxableValue() const
{
    return sumOf(purchases(), [](const PurchaseModel &p) { return p.taxableValue.value_or(0); });
}

double PurchaseListController::totalTaxValue() const
{
    return sumOf(purchases(), [](const PurchaseModel &p) { return p.taxValue.value_or(0); });
}

double PurchaseListController::totalDiscountValue() const
{
    return sumOf(purchases(), [](const PurchaseModel &p) { return p.discount.value_or(0); });
}

double PurchaseListController::grandTotalValue() const
{
    return sumOf(purchases(), [](const PurchaseModel &p) { return p.finalTotal.value_or(0); });
}

double PurchaseListController::totalDueValue() const
{
    return sumOf(purchases(), [](const PurchaseModel &p) { return p.dueAmount.value_or(0); });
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

QList<MenuOption> PurchaseListController::rowMenu(const PurchaseModel &purchase)
{
    const QPointer guarded(this);
    const PurchaseFamily &family = *m_kind.family;
    const MenuOption remove{u"Delete"_s, u"delete"_s, [guarded, purchase] {
                                if (guarded)
                                    QCoro::connect(guarded->deleteHandler(purchase), guarded.data(),
                                                   [] {});
                            }};
    QList<MenuOption> menu = viewAndEdit(purchase);
    const bool aPurchase = !purchase.isPurchaseReturn && !m_kind.returns;
    if (!aPurchase || !family.expense)
        menu.append(remove);
    if (aPurchase) {
        if (!family.expense)
            menu.append({u"Print Label"_s, u"print"_s,
                         [purchase] { purchase_actions::printLabels(purchase); }});
        menu.append(returnOption(purchase));
    }
    menu.append(
        {u"Print/Share"_s, u"print"_s, [purchase] { purchase_actions::printShare(purchase); }});
    // The expense purchase's delete stands last, away from the entries a user reaches for.
    if (aPurchase && family.expense)
        menu.append(remove);
    return menu;
}

QList<MenuOption> PurchaseListController::cardSheet(const PurchaseModel &purchase)
{
    QList<MenuOption> sheet = viewAndEdit(purchase);
    if (!m_kind.family->expense)
        sheet.append({u"Print Label"_s, u"print"_s,
                      [purchase] { purchase_actions::printLabels(purchase); }});
    if (!purchase.isPurchaseReturn)
        sheet.append(returnOption(purchase));
    sheet.append(
        {u"Print/Share"_s, u"print"_s, [purchase] { purchase_actions::printShare(purchase); }});
    sheet.append({u"Print/Share (80MM)"_s, u"receipt_long"_s,
                  [purchase] { purchase_actions::print80(purchase); }});
    return sheet;
}

QList<MenuOption> PurchaseListController::viewAndEdit(const PurchaseModel &purchase)
{
    const QPointer guarded(this);
    const PurchaseFamily &family = *m_kind.family;
    return {{u"View"_s, u"visibility"_s,
             [purchase, &family] { purchase_actions::view(purchase, family); }},
            {u"Edit"_s, u"edit"_s, [guarded, purchase] {
                 if (guarded)
                     guarded->editHandler(purchase);
             }}};
}

MenuOption PurchaseListController::returnOption(const PurchaseModel &purchase)
{
    const QPointer guarded(this);
    const PurchaseFamily &family = *m_kind.family;
    return {u"Purchase Return"_s, u"receipts"_s, [guarded, purchase, &family] {
                purchase_actions::purchaseReturn(
                    purchase,
                    [guarded] {
                        if (guarded)
                            guarded->getList();
                    },
                    family);
            }};
}

PurchasesController::PurchasesController()
    : PurchaseListController({.type = u"Purchase"_s, .title = purchases::listTitle.toString()})
{}
