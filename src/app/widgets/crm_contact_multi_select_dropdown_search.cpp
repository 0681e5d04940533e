#include "app/widgets/crm_contact_multi_select_dropdown_search.h"

#include "app/widgets/crm_contact_dropdown_search.h"

using namespace Qt::StringLiterals;

static PickerMember<CrmContactModel> crmContactMultiSelectMember()
{
    return {.look = {.hint = u"Select Contact"_s,
                     .cap = std::nullopt,
                     .outline = true,
                     .maxHeight = 200,
                     .textSize = 14},
            .display = &CrmContactDropDownSearch::displayName,
            .tile =
                [](const CrmContactModel &c) {
                    const QString name = CrmContactDropDownSearch::displayName(c);
                    return PickerTile{name,
                                      c.phone ? QString::number(*c.phone) : QString(),
                                      {},
                                      AvatharHelper::tinted(name, 32, 14, 500)};
                },
            .matches =
                [](const CrmContactModel &c, QStringView t) {
                    return pickerContains(c.firstName, t) || pickerContains(c.lastName, t) ||
                           (c.phone && QString::number(*c.phone).contains(t, Qt::CaseInsensitive));
                },
            .search = {},
            .same = [](const CrmContactModel &a,
                       const CrmContactModel &b) { return a.id || b.id ? a.id == b.id : a == b; }};
}

CrmContactMultiSelectDropdownSearch::CrmContactMultiSelectDropdownSearch(
    RxList<CrmContactModel> *contacts, RxList<CrmContactModel> *selected, PickerOptions options,
    QWidget *parent)
    : SearchPicker(PickerKind::list, crmContactMultiSelectMember(), std::move(options), parent,
                   true)
{
    bindSelection(selected);
    const QPointer<RxList<CrmContactModel>> source(contacts);
    setSource([source] { return source ? source->get() : QList<CrmContactModel>(); });
}
