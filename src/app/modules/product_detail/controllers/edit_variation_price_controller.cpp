#include "app/modules/product_detail/controllers/edit_variation_price_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/price_group_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/session/session_state.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString groupTitle(const PriceGroupModel &group)
{
    return group.title.value_or(QString());
}

// A price the server reads as typed must still be a number: "1.2.3" or a lone "." is refused
// under its field rather than stored.
QString numberCheck(const QString &name, const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const QString trimmed = text.trimmed();
    if (!getDoubleFromInputController(trimmed).ok() || trimmed == u"."_s)
        return u"Enter a valid "_s + name;
    return {};
}

} // namespace

EditVariationPriceController::EditVariationPriceController()
    : selectedPriceGroup(u"Price Group"_s, &groupTitle, rule::hint(u"Select Price Group"_s))
{
    mrpInput.setValidator([](const QString &text) { return numberCheck(u"MRP"_s, text); });
    salePriceInput.setValidator(
        [](const QString &text) { return numberCheck(u"Sale Price"_s, text); });
    bindPicker<PriceGroupDropdownSearch>(selectedPriceGroup, PickerOptions{},
                                         std::function<void()>{});
    priceAmountInput.setReadOnly(!isPriceGroupEnabled());
}

QString EditVariationPriceController::title() const
{
    return isNew() ? u"Create Variation"_s : u"Update Variation / Batch"_s;
}

void EditVariationPriceController::setData(const ProductVariationModel &line)
{
    variationItem = line;
    subSkuInput.setValue(line.subSku.value_or(QString()));
    batchInput.setValue(line.batchId.value_or(QString()));
    purchasePriceInput.setValue(formatting::twoDecimals(line.purchasePriceExc.value_or(0) +
                                                        line.purchasePriceTax.value_or(0)));
    mrpInput.setValue(formatting::plainNumber(line.mrpInc.value_or(0)));
    salePriceInput.setValue(formatting::plainNumber(line.salePriceInc.value_or(0)));
    priceGroupLines.assign(line.priceGroupLines.value_or(QList<GroupLine>()));
}

void EditVariationPriceController::addButtonHandler()
{
    if (!isPriceGroupEnabled()) {
        snackbarV2(AlertType::warning, u"Please Enable Price Group First"_s);
        return;
    }
    addPriceGroupHandler();
}

void EditVariationPriceController::addPriceGroupHandler()
{
    const std::optional<PriceGroupModel> &group = selectedPriceGroup.value();
    const QString id = group ? group->id.value_or(QString()) : QString();
    const QString amount = priceAmountInput.value().trimmed();
    if (id.isEmpty() || amount.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Price Group And Enter Amount"_s);
        return;
    }
    for (const GroupLine &line : priceGroupLines())
        if (line.group == id) {
            snackbarV2(AlertType::error, u"Price Group Already Added"_s);
            return;
        }
    const NumberRead<double> read = getDoubleFromInputController(amount);
    if (!read.ok() || amount == u"."_s) {
        snackbarV2(AlertType::error, u"Error Adding Price Group Data"_s);
        return;
    }
    GroupLine line;
    line.group = id;
    line.price = read.value();
    priceGroupLines.append(line);
    priceAmountInput.setValue(QString());
    selectedPriceGroup.setValue(std::nullopt);
}

void EditVariationPriceController::removePriceGroupLine(qsizetype index)
{
    if (index >= 0 && index < priceGroupLines().size())
        priceGroupLines.removeAt(index);
}

QByteArray EditVariationPriceController::body() const
{
    boost::json::object out;
    const QString id = variationItem.id.value_or(QString());
    out["id"] =
        id.isEmpty() ? boost::json::value(nullptr) : boost::json::value(codec::toJsonString(id));
    out["mrpInc"] = codec::toJsonString(mrpInput.value().trimmed());
    out["salePriceInc"] = codec::toJsonString(salePriceInput.value().trimmed());
    boost::json::array groups;
    for (const GroupLine &line : priceGroupLines()) {
        boost::json::object entry;
        entry["group"] = codec::toJsonString(line.group.value_or(QString()));
        entry["price"] = line.price.value_or(0);
        groups.push_back(std::move(entry));
    }
    out["priceGroupLines"] = std::move(groups);
    out["subSku"] = codec::toJsonString(subSkuInput.value());
    out["product"] = codec::toJsonString(variationItem.product.value_or(QString()));
    // A batch stays where it is stocked; only a new one takes the location the user works at.
    const QString location = variationItem.location.value_or(QString());
    QString selected;
    if (const SessionState *session = SessionState::instance())
        selected = session->selectedLocation().id.value_or(QString());
    out["location"] = codec::toJsonString(location.isEmpty() ? selected : location);
    return codec::encodeBytes(out);
}

QCoro::Task<bool> EditVariationPriceController::saveHandler()
{
    if (!SessionState::granted({u"Inventory Management"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    if (isLoading()) {
        snackbarV2(AlertType::warning, u"Please wait while we process your request"_s);
        co_return false;
    }
    if (!form.validate())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const QString id = variationItem.id.value_or(QString());
    QCoro::Task<api::Result<bool>> saving = id.isEmpty()
                                                ? ProductServices::createVariationItem(body())
                                                : ProductServices::updateVariationItem(id, body());
    const api::Result<bool> saved = co_await std::move(saving);
    // A failure is told in the client's text; the dialog keeps what was typed.
    if (!saved)
        api::failureToast(saved.error());
    if (!self || !saved || !*saved)
        co_return false;
    snackbarV2(AlertType::success, u"Variation updated successfully"_s);
    co_return true;
}

QString EditVariationPriceController::getPriceGroupNameFromId(const QString &id)
{
    if (const PriceGroupListSource *groups = provided::find<PriceGroupListSource>())
        for (const PriceGroupModel &group : groups->priceGroupList()())
            if (group.id == id)
                return group.title.value_or(QString()).isEmpty() ? u"N/A"_s : *group.title;
    return u"N/A"_s;
}
