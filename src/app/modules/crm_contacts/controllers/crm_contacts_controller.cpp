#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/url_encode.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/grid/added_by.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CrmContactsController::CrmContactsController(QObject *parent)
    : QObject(parent)
    , contacts([](api::Query query) { return CrmServices::searchContacts(std::move(query)); },
               {.delayMs = reloadPause})
{
    // A failed page keeps the one shown.
    contacts.failure = crm_failures::read();
}

QString CrmContactsController::fullName(const CrmContactModel &contact)
{
    return contact.firstName.value_or(QString()) + u' ' + contact.lastName.value_or(QString());
}

grid::RecordColumns<CrmContactModel> CrmContactsController::columns()
{
    using namespace grid::look;
    using M = CrmContactModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(10).numberEachPage();
    // The name over the phone; the server sorts and filters it as "name".
    c.add(
        u"Conatct"_s, u"name"_s, 20,
        [](const M &contact) {
            QString text = fullName(contact);
            if (contact.phone)
                text += u'\n' + QString::number(*contact.phone);
            return text;
        },
        frozen);
    c.add(u"First Name"_s, &M::firstName, 12);
    c.add(u"Last Name"_s, &M::lastName, 12);
    c.add(u"Phone"_s, u"phone"_s, 14, [](const M &contact) {
        return contact.phone ? QString::number(*contact.phone) : QString();
    });
    c.add(u"Email"_s, u"email"_s, 16, [](const M &contact) {
        const QString email = contact.email.value_or(QString());
        return email.isEmpty() ? u"N/A"_s : email;
    });
    c.add(u"Added By"_s, u"addedBy"_s, 14, &grid::addedByName<M>);
    return c;
}

api::Query CrmContactsController::sorting(const grid::GridPageRequest &request)
{
    api::Query q;
    const auto piece = [](const QString &text) { return UrlEncode::component(text); };
    if (request.sort && !request.sort->field.isEmpty() &&
        request.sort->order != grid::SortOrder::none) {
        q.append(
            {u"sort"_s, piece(request.sort->field) + u':' +
                            (request.sort->order == grid::SortOrder::descending ? u"descending"_s
                                                                                : u"ascending"_s)});
    }
    // Grouped by field, the fields in the order of their first filter.
    QStringList fields;
    for (const grid::GridFilterRow &filter : request.filters) {
        if (!fields.contains(filter.field))
            fields.append(filter.field);
    }
    QStringList entries;
    for (const QString &field : std::as_const(fields)) {
        for (const grid::GridFilterRow &filter : request.filters) {
            if (filter.field == field)
                entries.append(piece(field) + u':' + piece(filter.op) + u':' + piece(filter.value));
        }
    }
    if (!entries.isEmpty())
        q.append({u"filter"_s, entries.join(u',')});
    return q;
}

void CrmContactsController::getAllContact()
{
    contacts.reload();
}

void CrmContactsController::getData(int page, int size)
{
    contacts.goTo(page, size);
}

void CrmContactsController::openContactDialog(bool isEdit, std::optional<CrmContactModel> contact,
                                              QWidget *context)
{
    const FormFieldLines lines = crm_contacts::contactFormLines();
    const QPointer self(this);
    showContactDialog(
        isEdit, std::move(contact), lines.general, lines.additional,
        [self](const CrmContactModel &) {
            if (self)
                self->getAllContact();
        },
        context);
}

void CrmContactsController::openDetails(const CrmContactModel &contact)
{
    PageStack::push(routes::crmContactDetails,
                    route_args::CrmContactDetails{contact.id.value_or(QString())});
}

namespace crm_contacts {

FormFieldLines contactFormLines()
{
    std::optional<FormFieldLines> lines;
    if (Container::isRegistered<CrmLandingController>())
        lines = Container::find<CrmLandingController>()->crmModuleSettings().contactFormLines;
    else if (const SessionState *session = SessionState::instance())
        lines = session->businessSettings().crmModuleSettings.contactFormLines;
    return lines.value_or(FormFieldLines());
}

} // namespace crm_contacts
