#include "app/modules/stock_journal/controllers/stock_journals_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/session_location.h"
#include "app/modules/add_stock_journal/stock_journal_events.h"
#include "app/modules/stock_transfer/shared/voucher_pages.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace {

QString nameOrNone(const std::optional<QString> &id)
{
    const SessionState *session = SessionState::instance();
    const std::optional<LocationModel> at = session ? session->locationOf(id) : std::nullopt;
    return at && at->name && !at->name->isEmpty() ? *at->name : u"N/A"_s;
}

} // namespace

StockJournalsController::StockJournalsController(QObject *parent)
    : QObject(parent)
    , locationId(api::selectedLocationId())
    , vouchers(voucher_pages::at(locationId, &InventoryServices::getStockJournalVouchers), {}, this)
{
    EventHub::subscribe<StockJournalSavedEvent>(
        this, [this](const StockJournalSavedEvent &) { vouchers.reload(); });
}

QStringList StockJournalsController::viewPermissions()
{
    return {u"View All Stock Journals"_s, u"View All Own Stock Journals"_s};
}

QString StockJournalsController::narrationOf(const StockJournalVoucherModel &voucher)
{
    return voucher_pages::narrationOrNone(voucher.narration);
}

QString StockJournalsController::locationsOf(const StockJournalVoucherModel &voucher)
{
    return nameOrNone(voucher.consumedLocation) + u" => "_s + nameOrNone(voucher.generatedLocation);
}

QString StockJournalsController::figuresOf(std::optional<double> value,
                                           std::optional<double> quantity)
{
    return formatting::amount(value.value_or(0)) + u" ("_s +
           formatting::amount(quantity.value_or(0)) + u")"_s;
}

grid::RecordColumns<StockJournalVoucherModel> StockJournalsController::columns()
{
    using namespace grid::look;
    using M = StockJournalVoucherModel;
    grid::RecordColumns<M> c;
    c.id(15).serial(5).numberEachPage();
    c.add(u"Date"_s, &M::date, 10, centre | frozen | noMenu);
    c.add(u"Voucher No"_s, &M::voucherNo, 10, noMenu);
    c.add(u"S/G"_s, u"sgl"_s, 10, &StockJournalsController::locationsOf, noMenu);
    c.add(u"Narration"_s, u"narration"_s, 15, &StockJournalsController::narrationOf,
          centre | noMenu);
    // The cell shows both sides; it sorts, filters and exports by the consumed value.
    grid::GridColumn amount{.title = u"Amount"_s,
                            .field = u"amount"_s,
                            .type = grid::ColumnType::number,
                            .pattern = u"#,###.##"_s,
                            .width = 20,
                            .minWidth = 20,
                            .alignment = Qt::AlignCenter,
                            .noMenu = true};
    c.drawn(
        amount, [](const M &v) { return v.totalConsumedValue.value_or(0); },
        [](const M &v, const QString &) {
            const QColor label = ThemeHelper::roles().muted;
            return QList<grid::CellPiece>{
                grid::CellPiece::label(u"C/D:"_s, label),
                grid::CellPiece::label(figuresOf(v.totalConsumedValue, v.totalConsumedQuantity)),
                grid::CellPiece::label(u"G/D:"_s, label),
                grid::CellPiece::label(figuresOf(v.totalGeneratedValue, v.totalGeneratedQuantity))};
        });
    c.actions(10, {grid::RowAction{.key = u"menu"_s,
                                   .icon = u"more"_s,
                                   .fill = &ThemeRoles::primary,
                                   .tip = u"Action"_s}});
    return c;
}

void StockJournalsController::refresh()
{
    vouchers.goTo(0, voucher_pages::firstPageSize);
}

void StockJournalsController::newVoucher()
{
    PageStack::push(routes::addStockJournal, {});
}

void StockJournalsController::editVoucher(const StockJournalVoucherModel &voucher)
{
    PageStack::push(routes::addStockJournal,
                    {.isEditMode = true, .id = voucher.id.value_or(QString())});
}

QCoro::Task<bool> StockJournalsController::deleteHandler(StockJournalVoucherModel voucher)
{
    return voucher_pages::remove(this, vouchers, u"Delete Stock Journals"_s,
                                 voucher.voucherNo.value_or(QString()),
                                 [id = voucher.id.value_or(QString())] {
                                     return InventoryServices::deleteStockJournalVoucher(id);
                                 });
}
