#include "app/modules/bom/controllers/bom_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/grid/record_columns.h"

#include <QPointer>

using namespace Qt::StringLiterals;

BomController::BomController(QObject *parent)
    : QObject(parent)
    , boms(&ManufacturingServices::getBoms, {})
{
    boms.goTo(0, boms.limit());
}

grid::RecordColumns<BillOfMaterialModel> BomController::columns()
{
    using namespace grid::look;
    using M = BillOfMaterialModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(5).numberEachPage();
    c.add(u"Name"_s, &M::name, 10, centre | frozen);
    c.add(u"Id"_s, &M::uId, 10, frozen);
    c.add(u"Product"_s, u"product"_s, 15, &BomController::productName);
    c.add(u"Quantity"_s, &M::outQty, 15, centre);
    c.add(u"Unit"_s, u"unit"_s, 15, &BomController::unitName);
    c.actions(30, {grid::RowAction{.key = u"menu"_s,
                                   .icon = u"more"_s,
                                   .fill = &ThemeRoles::primary,
                                   .tip = u"Actions"_s}});
    // The widths are shares of the room the grid has: beside the landing's side bar the row's
    // "Actions" stays in view rather than past the grid's right edge.
    c.shrinkable();
    return c;
}

void BomController::refresh()
{
    boms.goTo(0, boms.limit());
}

void BomController::openEntry(std::optional<BillOfMaterialModel> bom)
{
    const QPointer self(this);
    const bool isEdit = bom.has_value();
    PageStack::push(routes::addBom, {.isEdit = isEdit, .bom = std::move(bom), .onClose = [self] {
                                         if (self)
                                             self->refresh();
                                     }});
}

void BomController::openDetail(const BillOfMaterialModel &bom)
{
    PageStack::push(routes::bomDetails, {.bom = bom});
}

QString BomController::productName(const BillOfMaterialModel &bom)
{
    return bom.outProduct ? bom.outProduct->name.value_or(QString()) : QString();
}

QString BomController::unitName(const BillOfMaterialModel &bom)
{
    return bom.outUnit ? bom.outUnit->name.value_or(QString()) : QString();
}
