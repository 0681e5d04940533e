#include "app/modules/crm_contacts/controllers/add_contact_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/json/record_text.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddContactController::AddContactController(bool edit, std::optional<CrmContactModel> contact,
                                           QList<CustomFieldWidgetModel> general,
                                           QList<CustomFieldWidgetModel> additional,
                                           QObject *parent)
    : QObject(parent)
    , isEdit(edit)
    , generalFields(std::move(general))
    , additionalFields(std::move(additional))
{
    if (contact) {
        m_contact = *contact;
        dataLines = m_contact.dataLines;
    }
    generateDataLine();
    firstName = m_contact.firstName.value_or(QString());
    lastName = m_contact.lastName.value_or(QString());
    phone = m_contact.phone ? QString::number(*m_contact.phone) : QString();
    email = m_contact.email.value_or(QString());
    for (const CustomFieldWidgetModel &field : generalFields) {
        if (hasInput(field.type))
            addInput(field, generalForm);
    }
    for (const CustomFieldWidgetModel &field : additionalFields) {
        if (hasInput(field.type))
            addInput(field, additionalForm);
    }
    for (FieldBase *field : contactForm.fields())
        field->markClean();
}

QString AddContactController::title() const
{
    return isEdit ? u"Edit Contact"_s : u"Create Contact"_s;
}

bool AddContactController::hasInput(const std::optional<QString> &type)
{
    const QString t = type.value_or(QString());
    return t == u"text"_s || t == u"number"_s || t == u"numerical"_s;
}

void AddContactController::generateDataLine()
{
    const auto add = [this](const CustomFieldWidgetModel &field, const QString &group) {
        const QString id = field.id.value_or(QString());
        // An edited contact keeps its lines and values; a field it has no line for gets one.
        if (isEdit) {
            for (const stage_item_model::DataLine &line : std::as_const(dataLines)) {
                if (line.customFieldId.value_or(QString()) == id)
                    return;
            }
        }
        stage_item_model::DataLine line;
        line.customFieldId = field.id;
        line.customFieldType = field.type;
        line.key = field.title;
        line.value = QString();
        line.group = group;
        line.sortIndex = field.sortIndex;
        dataLines.append(line);
    };
    if (!isEdit)
        dataLines.clear();
    for (const CustomFieldWidgetModel &field : generalFields)
        add(field, u"general"_s);
    for (const CustomFieldWidgetModel &field : additionalFields)
        add(field, u"additional"_s);
}

TextField &AddContactController::addInput(const CustomFieldWidgetModel &field, FormGroup &form)
{
    const QString id = field.id.value_or(QString());
    const QString caption = field.title.value_or(QString());
    const bool digits = field.type.value_or(QString()) != u"text"_s;
    auto input = digits ? std::make_unique<TextField>(caption, rule::filter(u"[0-9]*"_s))
                        : std::make_unique<TextField>(caption);
    input->setRequired(field.isRequired);
    for (const stage_item_model::DataLine &line : std::as_const(dataLines)) {
        if (line.customFieldId.value_or(QString()) == id) {
            *input = line.value.value_or(QString());
            break;
        }
    }
    input->markClean();
    TextField &made = *input;
    form.add(made);
    m_inputs.emplace_back(id, std::move(input));
    return made;
}

std::optional<CrmContactModel> AddContactController::contactToSend()
{
    CrmContactModel contact = m_contact;
    contact.firstName = firstName.value();
    contact.lastName = lastName.value();
    contact.email = email.value();
    // A cleared phone is no phone; one past 64 bits is refused under its field.
    const QString digits = phone.value().trimmed();
    if (digits.isEmpty()) {
        contact.phone.reset();
    } else {
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        if (!ok) {
            phone.setError(u"Enter a valid phone number"_s);
            return std::nullopt;
        }
        contact.phone = number;
    }
    QList<stage_item_model::DataLine> lines = dataLines;
    for (const auto &[id, input] : m_inputs) {
        for (stage_item_model::DataLine &line : lines) {
            if (line.customFieldId.value_or(QString()) == id) {
                line.value = input->value();
                break;
            }
        }
    }
    contact.dataLines = lines;
    return contact;
}

QCoro::Task<bool> AddContactController::saveContactHandler()
{
    // Every field shows its own message.
    const bool contactPasses = contactForm.validate();
    const bool generalPasses = generalForm.validate();
    const bool additionalPasses = additionalForm.validate();
    if (!contactPasses || !generalPasses || !additionalPasses)
        co_return false;
    const std::optional<CrmContactModel> contact = contactToSend();
    if (!contact)
        co_return false;
    const QByteArray body = QByteArray::fromStdString(codec::encodeRecord(*contact));
    const bool edit = isEdit;
    QPointer self(this);
    CrmContactModel saved = *contact;
    if (edit) {
        const api::Result<bool> sent = co_await CrmServices::updateContact(body);
        if (!sent) {
            api::failureToast(sent.error(), crm_failures::told(crm_failures::contactUpdated));
            co_return false;
        }
    } else {
        const api::Result<std::optional<QString>> sent = co_await CrmServices::createContact(body);
        if (!sent) {
            api::failureToast(sent.error(), crm_failures::told(crm_failures::contactCreated));
            co_return false;
        }
        // The caller gets the contact under the id the server gave it, so that a lead it is
        // made the contact of names it; without one in the reply it gets none.
        if (*sent)
            saved.id = **sent;
    }
    snackbarV2(AlertType::success,
               edit ? u"Update Contact Success"_s : u"Create Contact Success"_s);
    if (self && self->onCallBack)
        self->onCallBack(saved);
    co_return true;
}
