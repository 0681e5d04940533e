#include "app/modules/custom_field_settings/controllers/custom_field_settings_controller.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/services/settings_services.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString yesNo(bool value)
{
    return value ? u"Yes"_s : u"No"_s;
}

} // namespace

const QList<std::pair<QString, QString>> &CustomFieldSettingsController::references()
{
    static const QList<std::pair<QString, QString>> list{{u"crmPipeline"_s, u"CRM Pipeline"_s},
                                                         {u"crmContact"_s, u"CRM Contact"_s},
                                                         {u"jobSheet"_s, u"Job Sheet"_s},
                                                         {u"saleQuotation"_s, u"Sale Quotation"_s}};
    return list;
}

CustomFieldSettingsController::CustomFieldSettingsController(QObject *parent)
    : CustomFieldSettingsController(PageStack::arguments(routes::customFieldSettings), parent)
{}

CustomFieldSettingsController::CustomFieldSettingsController(
    const std::optional<route_args::CustomFieldSettings> &arguments, QObject *parent)
    : QObject(parent)
    , records([this] { return SettingsServices::getAllCustomField(referenceKey()); })
{
    if (arguments) {
        const QList<std::pair<QString, QString>> &all = references();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).first == arguments->ref)
                selectedReference = int(i);
        }
    }
    getData();
}

QString CustomFieldSettingsController::referenceKey() const
{
    return references().value(selectedReference()).first;
}

void CustomFieldSettingsController::selectReference(int index)
{
    if (index < 0 || index >= references().size())
        return;
    selectedReference = index;
    getData();
}

void CustomFieldSettingsController::getData()
{
    records.reload();
}

QString CustomFieldSettingsController::typeText(const std::optional<QString> &type)
{
    if (!type || type->isEmpty())
        return {};
    return type->left(1).toUpper() + type->mid(1).toLower();
}

grid::RecordColumns<CustomFieldWidgetModel> CustomFieldSettingsController::columns()
{
    using namespace grid::look;
    using M = CustomFieldWidgetModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(10);
    c.add(u"Name"_s, &M::title, 22);
    c.add(u"Type"_s, u"type"_s, 14, [](const M &field) { return typeText(field.type); });
    c.add(u"Template"_s, u"template"_s, 14,
          [](const M &field) { return field.template_.value_or(QString()); });
    c.add(u"Filter Menu"_s, u"enabledInFilterMenu"_s, 14,
          [](const M &field) { return yesNo(field.enabledInFilterMenu); });
    c.add(u"Show In List View"_s, u"showInListView"_s, 14,
          [](const M &field) { return yesNo(field.showInListView); });
    c.actions(12, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

namespace {

// The delete as the guard's call: a refusal answers false (told by the failure's text alone),
// a failed call its error.
QCoro::Task<api::Result<bool>> removeField(QString id)
{
    const api::Result<boost::json::object> removed =
        co_await SettingsServices::deleteCustomField(std::move(id));
    if (!removed && service_reply::isRefusal(removed.error()))
        co_return false;
    if (!removed)
        co_return removed.error();
    co_return true;
}

} // namespace

QCoro::Task<bool> CustomFieldSettingsController::deleteHandler(CustomFieldWidgetModel record)
{
    const QString id = record.id.value_or(QString());
    const auto remove = [id] { return removeField(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to remove?"_s}, remove, {},
                      api::FailureToast::followedBy(u"Custom Field Deleting Failed"_s));
    const bool removed = bool(co_await std::move(removing));
    if (self && removed)
        getData();
    co_return removed;
}
