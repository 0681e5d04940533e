#pragma once

#include "app/core/form_field.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The contact form's working copy: a new contact or a copy of the one edited, its fields and
// one data line per field of the business's contact form (a field added to the form since the
// contact was saved gets an empty line), so that Cancel or a refused save leaves the listed
// contact as it was.
class AddContactController : public QObject
{
    Q_OBJECT
public:
    AddContactController(bool isEdit, std::optional<CrmContactModel> contact,
                         QList<CustomFieldWidgetModel> general,
                         QList<CustomFieldWidgetModel> additional, QObject *parent = nullptr);

    const bool isEdit;
    const QList<CustomFieldWidgetModel> generalFields;
    const QList<CustomFieldWidgetModel> additionalFields;

    TextField firstName{QStringLiteral("First Name"), rule::required};
    TextField lastName{QStringLiteral("Last Name")};
    TextField phone{QStringLiteral("Phone"), rule::filter(QStringLiteral("[0-9]*"))};
    TextField email{QStringLiteral("Email")};
    FormGroup contactForm{FormSection{QStringLiteral("Contact Information")}, firstName, lastName,
                          phone, email};
    // The inputs of the fields that have one ("text"; "number" and "numerical" take digits
    // only), each bound to its data line by the field's id.
    FormGroup generalForm;
    FormGroup additionalForm;
    QList<stage_item_model::DataLine> dataLines;
    // Runs after a save the server kept, with the contact as it was sent.
    std::function<void(const CrmContactModel &)> onCallBack;

    // "Create Contact" or "Edit Contact".
    QString title() const;
    // Whether a field of this type shows an input here.
    static bool hasInput(const std::optional<QString> &type);
    // The contact as it would be sent now; nothing while the phone is no 64-bit number (its
    // field then says so).
    std::optional<CrmContactModel> contactToSend();
    // Checks the form and sends the contact: "Create Contact Success" or "Update Contact
    // Success"; a failure or a refusal is told here once and the dialog keeps what was typed.
    QCoro::Task<bool> saveContactHandler();

private:
    void generateDataLine();
    TextField &addInput(const CustomFieldWidgetModel &field, FormGroup &form);

    CrmContactModel m_contact;
    // Each shown field's input with its field's id.
    std::vector<std::pair<QString, std::unique_ptr<TextField>>> m_inputs;
};
