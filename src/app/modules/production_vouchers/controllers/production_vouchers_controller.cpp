#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/record_columns.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProductionVouchersController::ProductionVouchersController(QObject *parent)
    : QObject(parent)
    , vouchers(&ManufacturingServices::getVouchers, {})
{
    vouchers.goTo(0, vouchers.limit());
}

QString ProductionVouchersController::storedNumber(const std::optional<double> &value)
{
    return formatting::plainNumber(value);
}

grid::RecordColumns<ProductionVoucherModel> ProductionVouchersController::columns()
{
    using namespace grid::look;
    using M = ProductionVoucherModel;
    using C = ProductionVouchersController;
    grid::RecordColumns<M> c;
    c.id(0).serial(5).numberEachPage();
    c.add(u"Voucher No"_s, &M::voucherNo, 10, centre | frozen);
    // The amounts as stored, not as money: 1500 reads "1500.0".
    c.add(
        u"Total Cost"_s, u"totalCost"_s, 10,
        [](const M &v) { return C::storedNumber(v.totalCost); }, frozen);
    c.add(u"Qty Produced"_s, u"qtyProduced"_s, 15,
          [](const M &v) { return C::storedNumber(v.totalQuantityProduced); });
    c.add(u"Narration"_s, &M::narration, 15);
    c.add(u"Add. Expenses"_s, u"addExpenses"_s, 15,
          [](const M &v) { return C::storedNumber(v.addExpenses); });
    c.actions(30, {grid::RowAction{.key = u"menu"_s,
                                   .icon = u"more"_s,
                                   .fill = &ThemeRoles::primary,
                                   .tip = u"Actions"_s}});
    // Shares of the grid's room, not of the window: beside the landing's side bar the row's
    // "Actions" would otherwise sit past the grid's right edge.
    c.shrinkable();
    return c;
}

void ProductionVouchersController::refresh()
{
    vouchers.goTo(0, vouchers.limit());
}

void ProductionVouchersController::openEntry(std::optional<ProductionVoucherModel> voucher)
{
    const QPointer self(this);
    const bool isEdit = voucher.has_value();
    PageStack::push(routes::addProductionVoucher,
                    {.isEdit = isEdit, .voucher = std::move(voucher), .onClose = [self] {
                         if (self)
                             self->refresh();
                     }});
}

void ProductionVouchersController::openDetail(const ProductionVoucherModel &voucher)
{
    PageStack::push(routes::productionVouchersDetails, {.voucher = voucher});
}

QString ProductionVouchersController::deleteQuestion(const ProductionVoucherModel &voucher)
{
    return u"#"_s + voucher.voucherNo.value_or(QString()) + u" Are You Sure Want To Delete?"_s;
}

QCoro::Task<bool> ProductionVouchersController::deleteVoucherHandler(ProductionVoucherModel voucher)
{
    const QString id = voucher.id.value_or(QString());
    // A failure is told in the client's text, a refusal by nothing; the question stays for
    // another try.
    const auto call = [id] { return ManufacturingServices::deleteVoucher(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = deleteQuestion(voucher), .questionStays = true}, call,
                      u"Deleted Succesfully"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!removed)
        co_return false;
    if (self)
        self->refresh();
    co_return true;
}
