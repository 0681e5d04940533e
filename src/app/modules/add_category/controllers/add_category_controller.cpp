#include "app/modules/add_category/controllers/add_category_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/api/services/tax_services.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/picture_check.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddCategoryController::AddCategoryController(QObject *parent)
    : AddCategoryController(PageStack::arguments(routes::addCategory), parent)
{}

AddCategoryController::AddCategoryController(
    const std::optional<route_args::AddCategory> &arguments, QObject *parent)
    : QObject(parent)
{
    CategoryModel fresh;
    if (const SessionState *session = SessionState::instance())
        fresh.business = session->business().id;
    category = fresh;
    // The parent is asked for only while the category is a child.
    parentCategoryField.setValidator([this](const QString &name) {
        return isChild() && name.isEmpty() ? u"This field can't be empty"_s : QString();
    });
    connect(&isChild, &FieldBase::valueChanged, this, [this] {
        CategoryModel record = category();
        record.isChild = isChild();
        category = record;
        parentCategoryField.setRequired(isChild());
        if (!isChild())
            parentCategoryField.clearError();
    });
    connect(&isDigitalMenu, &FieldBase::valueChanged, this, [this] {
        CategoryModel record = category();
        record.isDigitalMenu = isDigitalMenu();
        category = record;
    });
    connect(&isPosHidden, &FieldBase::valueChanged, this, [this] {
        CategoryModel record = category();
        record.isPosHidden = isPosHidden();
        category = record;
    });

    m_callBack = arguments && arguments->onClose ? arguments->onClose : [] {};
    std::optional<QString> id;
    if (arguments && arguments->isEdit && !arguments->id.isEmpty()) {
        isEdit = true;
        id = arguments->id;
    }
    startTask(load(id));
}

AddCategoryController::~AddCategoryController()
{
    if (m_callBack)
        std::exchange(m_callBack, nullptr)();
}

QString AddCategoryController::title() const
{
    return isEdit() ? u"Edit Category"_s : u"Add New Category"_s;
}

QCoro::Task<> AddCategoryController::load(std::optional<QString> id)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    // Both requests are under way at once; the form opens when both have ended.
    QCoro::Task<> taxes = getTaxScemes();
    if (id)
        co_await getData(*id);
    if (!self)
        co_return;
    co_await taxes;
}

QCoro::Task<> AddCategoryController::getTaxScemes()
{
    QPointer self(this);
    const SessionState *session = SessionState::instance();
    const QString country = session ? session->business().country.value_or(QString()) : QString();
    api::Result<QList<TaxSchemeModel>> loaded = co_await TaxServices::getTaxSchemes(country);
    if (!loaded)
        api::failureToast(loaded.error(), api::FailureToast::followedBy(tax_failures::schemes));
    if (self && loaded)
        taxSchemes.assign(std::move(*loaded));
}

QCoro::Task<> AddCategoryController::getData(QString id)
{
    QPointer self(this);
    api::Result<CategoryModel> loaded = co_await CategoryServices::getCategoryDetails(id);
    if (!loaded)
        api::failureToast(loaded.error());
    if (!self || !loaded)
        co_return;
    fill(*loaded);
}

void AddCategoryController::fill(const CategoryModel &record)
{
    nameField.load(record.name.value_or(QString()));
    descriptionField.load(record.description.value_or(QString()));
    imageUrl = record.image.value_or(QString());
    parentCategoryField.load(record.parentCategory ? record.parentCategory->name.value_or(QString())
                                                   : QString());
    isChild.load(record.isChild.value_or(false));
    isDigitalMenu.load(record.isDigitalMenu.value_or(false));
    isPosHidden.load(record.isPosHidden.value_or(false));
    parentCategoryField.setRequired(isChild());
    // After the switches, whose loads would otherwise write flags the server never sent.
    category = record;
}

void AddCategoryController::chooseParent(const QString &name, const QString &id)
{
    parentCategoryField = name;
    CategoryModel parent;
    parent.id = id;
    parent.name = name;
    CategoryModel record = category();
    record.parentCategory = parent;
    category = record;
}

QCoro::Task<bool> AddCategoryController::save()
{
    const bool valid = form.validate() & additional.validate();
    if (!valid) {
        snackbarV2(AlertType::error, u"Please fill in all the required fields"_s);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    CategoryModel record = category();
    record.image = imageUrl();
    record.name = nameField();
    record.description = descriptionField();
    category = record;
    if (record.isChild.value_or(false) && (!record.parentCategory || !record.parentCategory->id ||
                                           record.parentCategory->id->isEmpty())) {
        busy.release();
        snackbarV2(AlertType::error,
                   u"Please choose a parent category since child mode is enabled"_s);
        co_return false;
    }
    const QByteArray body = QByteArray::fromStdString(categoryModelToJson(record));
    api::Result<bool> sent = false;
    const bool editing = isEdit();
    if (editing)
        sent = co_await CategoryServices::updateCategory(body);
    else
        sent = co_await CategoryServices::postNewCategory(body);
    if (!sent)
        api::failureToast(sent.error(),
                          api::FailureToast::followedBy(editing ? u"Category Update Failed"_s
                                                                : u"Category Creating Failed"_s));
    if (!self || !sent)
        co_return false;
    busy.release();
    PageStack::back();
    snackbarV2(AlertType::success, u"Category Updated successfully"_s);
    co_return true;
}

QCoro::Task<> AddCategoryController::saveHandler()
{
    co_await save();
}

QCoro::Task<> AddCategoryController::pickProductImages()
{
    if (!pickImage)
        co_return;
    QPointer self(this);
    const std::optional<QString> path = co_await pickImage();
    if (self && path)
        co_await imageUploadHandler(*path);
}

QCoro::Task<> AddCategoryController::imageUploadHandler(QString path)
{
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    // A picture that cannot be shown never reaches the server.
    if (!co_await picture_check::taken(this, path))
        co_return;
    api::Result<MediaModel> stored =
        co_await CategoryServices::categoryImageUpload(uR"({"folder":"product_category"})"_s, path);
    if (!stored)
        api::failureToast(stored.error(), media_failures::told());
    if (self && stored)
        imageUrl = stored->path.value_or(QString());
}
