#include "app/modules/brands/controllers/brands_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/startup_helper.h"
#include "app/routes/page_stack.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString stepName = u"Brands"_s;

QByteArray brandBody(const QString &name, const std::optional<QString> &id)
{
    boost::json::object body;
    body["name"] = codec::toJsonString(name);
    if (id)
        body["id"] = codec::toJsonString(*id);
    return QByteArray::fromStdString(boost::json::serialize(body));
}

// Blanks alone are no name: the server would keep a brand nobody can tell apart.
QString blankNameCheck(const QString &name)
{
    return name.trimmed().isEmpty() ? u"This Name can't be empty"_s : QString();
}

} // namespace

BrandsController::BrandsController(QObject *parent)
    : QObject(parent)
    , brands(&ProductServices::getBrands)
{
    nameInput.setValidator(&blankNameCheck);
    connect(&brands.isLoading, &RxBase::changed, this, [this] {
        if (!brands.isLoading())
            StartupHelper::setStatusHandler(stepName, brands.error() ? u"error"_s : u"completed"_s);
    });
    getBarndsHandler();
}

void BrandsController::getBarndsHandler()
{
    StartupHelper::setStatusHandler(stepName, u"loading"_s);
    brands.reload();
}

QString BrandsController::dialogTitle() const
{
    return isEdit() ? u"Edit Brand"_s : u"Add New Brand"_s;
}

QCoro::Task<bool> BrandsController::brandAddHandler()
{
    if (!form.validate())
        co_return false;
    QPointer self(this);
    if (!isEdit()) {
        const bool made = co_await createBrand(nameInput());
        if (self && made)
            resetHandler();
        co_return made;
    }
    BusyGuard busy(isSaving);
    const QByteArray body = brandBody(nameInput(), id);
    api::Result<BrandModel> saved = co_await ProductServices::editBrand(body);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(product_failures::brandUpdated));
    if (!self || !saved)
        co_return false;
    resetHandler();
    getBarndsHandler();
    snackbarV2(AlertType::success, u"Successfully updated"_s);
    co_return true;
}

QCoro::Task<bool> BrandsController::createBrand(QString name)
{
    QPointer self(this);
    BusyGuard busy(isSaving);
    const QByteArray body = brandBody(name, std::nullopt);
    api::Result<BrandModel> saved = co_await ProductServices::postBrand(body);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(product_failures::brandCreated));
    if (!self || !saved)
        co_return false;
    brands.update([&saved](QList<BrandModel> &list) { list.append(*saved); });
    snackbarV2(AlertType::success, u"Successfully added"_s);
    co_return true;
}

void BrandsController::resetHandler()
{
    isEdit = false;
    nameInput.load({});
    id.clear();
}

void BrandsController::editButtonHandler(qsizetype position)
{
    if (position < 0 || position >= brands.size())
        return;
    const BrandModel &brand = brands.at(position);
    isEdit = true;
    nameInput.load(brand.name.value_or(QString()));
    id = brand.id.value_or(QString());
}

AddNewBrandController::AddNewBrandController(QObject *parent)
    : QObject(parent)
{
    nameInput.setValidator(&blankNameCheck);
}

QCoro::Task<> AddNewBrandController::saveHandler()
{
    if (!form.validate())
        co_return;
    BrandsController *brands = Container::find<BrandsController>();
    if (!brands)
        co_return;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const bool made = co_await brands->createBrand(nameInput());
    if (self && made) {
        busy.release();
        PageStack::back();
    }
}
