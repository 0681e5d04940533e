#include "app/modules/crm_contacts/views/crm_contacts_view.h"

#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/contact_card.h"
#include "app/widgets/card_list.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/screen_layouts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView contactsTitle = u"Contacts";
const QStringList contactRights{u"Manage CRM Contacts"_s};

} // namespace

QWidget *crmContactsPage(CrmContactsController *controller)
{
    const QPointer guarded(controller);
    return screenPage(
        {.permissions = contactRights,
         .large = [guarded](QWidget *parent) { return new CrmContactsLargeView(guarded, parent); },
         .small =
             [guarded](QWidget *parent) { return new CrmContactsSmallView(guarded, parent); }});
}

CrmContactsLargeView::CrmContactsLargeView(CrmContactsController *c, QWidget *parent)
    : ScreenBase(contactsTitle.toString(), parent)
    , m_table(new RecordGrid<CrmContactModel>(CrmContactsController::columns()))
{
    setObjectName(u"crmContactsLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackVisible(false);
    if (!c)
        return;
    m_table->setObjectName(u"crmContactsGrid"_s);
    // "Search" is what the server calls a cell that contains the text.
    m_table->setConditionTitles({.contains = u"Search"_s});
    m_table->setFilterRowVisible(true);
    m_table->setMode(RecordTableModel::Mode::select);
    const QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getAllContact();
    });
    addAction(u"Create Contact"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->openContactDialog(false, std::nullopt, this);
    });
    m_list = bindList(this, m_table, &c->contacts,
                      {.title = u"CRM Contacts"_s,
                       .paging = {.keepsPage = true, .writes = &CrmContactsController::sorting}});
    m_table->onRecordActivated(this, &CrmContactsController::openDetails);
    setDefaultFocus(m_table->view());
    c->getAllContact();
}

CrmContactsSmallView::CrmContactsSmallView(CrmContactsController *c, QWidget *parent)
    : ScreenBase(contactsTitle.toString(), parent)
{
    setObjectName(u"crmContactsSmall"_s);
    setBackVisible(false);
    if (!c)
        return;
    const QPointer guarded(c);
    addAction(u"Create Contact"_s, u"plus"_s, [this, guarded] {
        if (guarded)
            guarded->openContactDialog(false, std::nullopt, this);
    });
    CardMakers<CrmContactModel> makers;
    makers.small = [this, guarded](const CrmContactModel &contact, qsizetype) {
        return new ContactCard(contact, [this, guarded, contact] {
            if (guarded)
                guarded->openContactDialog(true, contact, this);
        });
    };
    // A card has a line per general field: contacts with as many are as tall.
    makers.shape = [](const CrmContactModel &contact) {
        return int(std::count_if(contact.dataLines.cbegin(), contact.dataLines.cend(),
                                 [](const stage_item_model::DataLine &line) {
                                     return line.group.value_or(QString()) == u"general"_s;
                                 }));
    };
    bindCards(this, &c->contacts, std::move(makers), {.refresh = [guarded] {
                  if (guarded)
                      guarded->getAllContact();
              }});
    // A small window lists the contacts too: the page loads as it is shown.
    c->getAllContact();
}
