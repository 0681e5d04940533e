#include "app/modules/variations/controllers/variations_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/data/json/record_text.h"
#include "app/helpers/startup_helper.h"
#include "app/routes/page_stack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString stepName = u"Variations"_s;

} // namespace

VariationsController::VariationsController(QObject *parent)
    : QObject(parent)
    , variations(&ProductServices::getVariation)
{
    connect(&variations.isLoading, &RxBase::changed, this, [this] {
        if (!variations.isLoading())
            StartupHelper::setStatusHandler(stepName,
                                            variations.error() ? u"error"_s : u"completed"_s);
    });
    getData();
}

void VariationsController::getData()
{
    StartupHelper::setStatusHandler(stepName, u"loading"_s);
    variations.reload();
}

AddVariationController::AddVariationController(const std::optional<VariationModel> &edited,
                                               QObject *parent)
    : QObject(parent)
{
    itemLinesInput.setValidator([this](const QString &text) {
        return isFixed() && text.isEmpty() ? u"This field can't be empty"_s : QString();
    });
    connect(&isFixed, &FieldBase::valueChanged, this, [this] {
        itemLinesInput.setRequired(isFixed());
        if (!isFixed())
            itemLinesInput.clearError();
    });
    if (!edited)
        return;
    isEdit = true;
    editedId = edited->id.value_or(QString());
    isFixed.load(edited->isFixed.value_or(false));
    itemLinesInput.setRequired(isFixed());
    nameInput.load(edited->name.value_or(QString()));
    itemLinesInput.load(edited->itemLines.join(u','));
}

VariationModel AddVariationController::variationToSave() const
{
    VariationModel master;
    master.id = editedId;
    master.name = nameInput();
    master.itemLines = itemLinesInput().split(u',');
    master.isFixed = isFixed();
    return master;
}

QCoro::Task<bool> AddVariationController::save()
{
    if (!form.validate()) {
        snackbarV2(AlertType::error, u"Fill in all required fileds"_s);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    const QByteArray body = QByteArray::fromStdString(codec::encodeRecord(variationToSave()));
    api::Result<bool> sent = false;
    const bool editing = isEdit();
    if (editing)
        sent = co_await ProductServices::updateVariation(body);
    else
        sent = co_await ProductServices::postVariation(body);
    if (!sent)
        api::failureToast(sent.error(), api::FailureToast::followedBy(
                                            editing ? product_failures::variationUpdated
                                                    : product_failures::variationCreated));
    if (!self || !sent || !*sent)
        co_return false;
    busy.release();
    // The list the page came from shows what was saved.
    if (auto *list = Container::find<VariationsController>())
        list->getData();
    PageStack::back();
    snackbarV2(AlertType::success, u"Success"_s);
    co_return true;
}

QCoro::Task<> AddVariationController::saveHandler()
{
    co_await save();
}
