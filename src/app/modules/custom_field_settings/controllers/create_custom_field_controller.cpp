#include "app/modules/custom_field_settings/controllers/create_custom_field_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/services/settings_services.h"
#include "app/helpers/picker_sources.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString leadSourcesTemplate = u"Lead Sources"_s;

} // namespace

CreateCustomFieldController::CreateCustomFieldController(QObject *parent)
    : QObject(parent)
{
    connect(&fieldType, &FieldBase::valueChanged, this, [this] {
        record.update([this](CustomFieldWidgetModel &field) {
            field.type = fieldType().isEmpty() ? std::nullopt : std::optional(fieldType());
        });
    });
    connect(&templateChoice, &FieldBase::valueChanged, this, [this] {
        record.update([this](CustomFieldWidgetModel &field) {
            field.template_ =
                templateChoice().isEmpty() ? std::nullopt : std::optional(templateChoice());
        });
        defaultOption.load({});
        followChoices();
    });
    connect(&leadSources, &RxBase::changed, this, &CreateCustomFieldController::followChoices);
}

void CreateCustomFieldController::open(const CustomFieldDialogs::Editing &editing)
{
    isEditMode = editing.isEditMode;
    callBack = editing.callBack;
    isLeadSourceRequired = editing.isLeadSourceRequired;
    if (!editing.leadSourceList.isEmpty()) {
        leadSources.assign(editing.leadSourceList);
    } else if (const auto *crm = provided::find<LeadSourceListSource>()) {
        leadSources.assign(crm->leadSourceList());
    }
    const CustomFieldWidgetModel &field = editing.record;
    record = field;
    fieldLabel.load(field.title.value_or(QString()));
    fieldType.load(field.type.value_or(QString()));
    showInListView.load(field.showInListView);
    enabledInFilterMenu.load(field.enabledInFilterMenu);
    isRequired.load(field.isRequired);
    isUnique.load(field.isUnique);
    isEncrypted.load(field.isEncrypted);
    templateChoice.load(templateName());
    optionTitle.load({});
    optionValue.load({});
    // Showing "Custom" for a field without a template leaves the field as it was.
    record = field;
    followChoices();
    // The default starts unchosen, as the choices may have changed since it was stored.
    defaultOption.load({});
}

QString CreateCustomFieldController::title() const
{
    return isEditMode() ? u"Edit Custom Field"_s : u"Create Custom Field"_s;
}

QString CreateCustomFieldController::templateName() const
{
    const std::optional<QString> &name = record().template_;
    return name && !name->isEmpty() ? *name : u"Custom"_s;
}

void CreateCustomFieldController::followChoices()
{
    ChoiceField::Choices choices;
    if (templateName() == leadSourcesTemplate) {
        for (const LeadSourceModel &source : leadSources.get())
            choices.append({source.id.value_or(QString()), source.title.value_or(QString())});
    } else {
        for (const OptionModel &option : record().options)
            choices.append({option.value.value_or(QString()), option.label.value_or(QString())});
    }
    defaultOption.setChoices(choices);
}

bool CreateCustomFieldController::addOption()
{
    if (optionTitle().trimmed().isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Enter Title"_s);
        return false;
    }
    if (optionValue().trimmed().isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Enter Value"_s);
        return false;
    }
    const QString value = optionValue();
    const QList<OptionModel> &options = record().options;
    if (std::any_of(options.cbegin(), options.cend(),
                    [&value](const OptionModel &option) { return option.value == value; })) {
        snackbarV2(AlertType::warning, u"Value Already Exists"_s);
        return false;
    }
    const QString label = optionTitle();
    record.update([&](CustomFieldWidgetModel &field) {
        field.options.append(OptionModel{label, value});
    });
    optionTitle.load({});
    optionValue.load({});
    followChoices();
    return true;
}

void CreateCustomFieldController::removeOption(qsizetype index)
{
    if (index < 0 || index >= record().options.size())
        return;
    record.update([index](CustomFieldWidgetModel &field) { field.options.removeAt(index); });
    followChoices();
}

CustomFieldWidgetModel CreateCustomFieldController::built() const
{
    CustomFieldWidgetModel field = record();
    field.title = fieldLabel();
    field.showInListView = showInListView();
    field.enabledInFilterMenu = enabledInFilterMenu();
    field.isRequired = isRequired();
    field.isUnique = isUnique();
    field.isEncrypted = isEncrypted();
    if (!defaultOption().isEmpty())
        field.defaultValue = defaultOption();
    if (field.type == u"select" && templateName() == leadSourcesTemplate && isLeadSourceRequired)
        field.isRequired = true;
    return field;
}

QByteArray CreateCustomFieldController::recordBody() const
{
    return codec::encodeBytes(codec::write(built()));
}

QCoro::Task<bool> CreateCustomFieldController::saveHandler()
{
    if (!form.validate())
        co_return false;
    const CustomFieldWidgetModel field = built();
    if (field.type == u"select" && field.options.isEmpty() &&
        templateName() != leadSourcesTemplate) {
        snackbarV2(AlertType::error, u"Please Add Option"_s);
        co_return false;
    }
    QPointer self(this);
    BusyGuard busy(isSaving);
    const bool editing = isEditMode();
    const QByteArray body = recordBody();
    QCoro::Task<api::Result<boost::json::object>> sending =
        editing ? SettingsServices::updateCustomField(field.id.value_or(QString()), body)
                : SettingsServices::addCustomField(field.ref.value_or(QString()), body);
    const api::Result<boost::json::object> saved = co_await std::move(sending);
    if (!saved) {
        // A refusal is told by what was not done alone; a failed call says why first.
        const QString failure =
            editing ? u"Custom Field Updating Failed"_s : u"Custom Field Adding Failed"_s;
        api::failureToast(saved.error(), service_reply::isRefusal(saved.error())
                                             ? api::FailureToast::text(failure)
                                             : api::FailureToast::followedBy(failure));
    }
    if (!self || !saved)
        co_return false;
    snackbarV2(AlertType::success,
               editing ? u"Custom Field Updating Success"_s : u"Custom Field Adding Success"_s);
    co_return true;
}

void CreateCustomFieldController::resetHandler()
{
    record = CustomFieldWidgetModel{};
    isEditMode = false;
    fieldLabel.load({});
    fieldType.load({});
    optionTitle.load({});
    optionValue.load({});
}
