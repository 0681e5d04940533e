#include "app/widgets/crm_contact_dropdown_search.h"

#include "app/data/api/services/crm_services.h"

using namespace Qt::StringLiterals;

QString CrmContactDropDownSearch::displayName(const CrmContactModel &contact)
{
    return contact.firstName.value_or(QString()) + u' ' + contact.lastName.value_or(QString());
}

static PickerMember<CrmContactModel> crmContactMember()
{
    return {.look = {.hint = u"Select Contact"_s, .titleLines = 2, .outline = true},
            .display = &CrmContactDropDownSearch::displayName,
            .tile =
                [](const CrmContactModel &c) {
                    return PickerTile{CrmContactDropDownSearch::displayName(c),
                                      c.phone ? QString::number(*c.phone) : QString(),
                                      {}};
                },
            .matches = {},
            .search =
                [](QString trimmed) {
                    return CrmServices::searchContacts({{u"search"_s, trimmed}});
                },
            .same = {},
            .tellsFailure = true};
}

CrmContactDropDownSearch::CrmContactDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, crmContactMember(), std::move(options), parent)
{}
