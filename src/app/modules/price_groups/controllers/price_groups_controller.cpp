#include "app/modules/price_groups/controllers/price_groups_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

PriceGroupsController::PriceGroupsController(QObject *parent)
    : QObject(parent)
    , priceGroups([] { return InventoryServices::getAllPriceGroup(); })
{
    getData();
}

QCoro::Task<> PriceGroupsController::deleteHandler(QString id)
{
    QPointer self(this);
    const auto call = [id] { return InventoryServices::deletePriceGroup(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to delete this item?"_s}, call,
                      u"Deleted successfully"_s,
                      api::FailureToast::followedBy(inventory_failures::priceGroupDeleted));
    const std::optional<bool> removed = co_await std::move(removing);
    if (self && removed)
        getData();
}

grid::RecordColumns<PriceGroupModel> PriceGroupsController::columns()
{
    using namespace grid::look;
    using M = PriceGroupModel;
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(10);
    serial.title = u"S.No"_s;
    c.add(serial);
    c.add(u"Name"_s, &M::title, 25);
    c.add(u"Description"_s, u"description"_s, 30, [](const M &g) {
        return g.description.value_or(QString()).isEmpty() ? u"N/A"_s : *g.description;
    });
    c.drawn(
        {.title = u"Enable"_s,
         .field = u"isActive"_s,
         .width = 15,
         .minWidth = 15,
         .alignment = Qt::AlignCenter,
         .noMenu = true},
        [](const M &g) { return g.isActive.value_or(false) ? u"ON"_s : u"OFF"_s; },
        [](const M &g, const QString &) {
            const bool on = g.isActive.value_or(false);
            const ThemeRoles roles = ThemeHelper::roles();
            return QList<grid::CellPiece>{grid::CellPiece::chip(
                on ? u"ON"_s : u"OFF"_s, on ? roles.success : roles.danger, roles.onPrimary)};
        });
    c.actions(20, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

AddPriceGroupController::AddPriceGroupController(QObject *parent)
    : QObject(parent)
{
    // A name of blanks names nothing.
    nameInput.setValidator([](const QString &name) {
        return name.trimmed().isEmpty() ? emptyFieldMessage() : QString();
    });
    setData(std::nullopt);
}

void AddPriceGroupController::setData(const std::optional<PriceGroupModel> &group)
{
    isEdit = group.has_value();
    if (group) {
        priceGroup = *group;
    } else {
        priceGroup = PriceGroupModel{};
        priceGroup.isActive = true;
    }
    nameInput.setValue(priceGroup.title.value_or(QString()));
    descriptionInput.setValue(priceGroup.description.value_or(QString()));
    enableInput.setValue(priceGroup.isActive.value_or(false));
}

QByteArray AddPriceGroupController::body() const
{
    boost::json::object out;
    const QString id = priceGroup.id.value_or(QString());
    out["_id"] =
        id.isEmpty() ? boost::json::value(nullptr) : boost::json::value(codec::toJsonString(id));
    out["title"] = codec::toJsonString(nameInput.value());
    out["description"] = codec::toJsonString(descriptionInput.value());
    out["isActive"] = isEdit ? enableInput.value() : true;
    return codec::encodeBytes(out);
}

QCoro::Task<bool> AddPriceGroupController::addPriceGroupHandler()
{
    if (isSaving()) {
        snackbarV2(AlertType::warning, u"Please Wait While Saving"_s);
        co_return false;
    }
    if (!form().validate())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isSaving);
    const QString id = priceGroup.id.value_or(QString());
    QCoro::Task<api::Result<bool>> saving = isEdit ? InventoryServices::updatePriceGroup(id, body())
                                                   : InventoryServices::addPriceGroup(body());
    const api::Result<bool> saved = co_await std::move(saving);
    if (!saved)
        api::failureToast(saved.error());
    if (!self || !saved || !*saved)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? u"Price Group Updated"_s : u"Price Group Added"_s);
    if (auto *groups = Container::find<PriceGroupsController>())
        groups->getData();
    co_return true;
}
