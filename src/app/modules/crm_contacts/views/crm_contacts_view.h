#pragma once

#include "app/data/models/stage_item_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CrmContactsController;
class ListScreenBinding;

// "/crm-contacts" and the CRM landing's Contacts tab, behind "Manage CRM Contacts": the grid
// on a large window, the contacts' cards below 768. Either loads the page when it is made.
QWidget *crmContactsPage(CrmContactsController *controller);

// The contacts a server page at a time, sorted and filtered by the server: Refresh, "Create
// Contact", PDF and Excel ("<business>-Reports-CRM Contacts"); a tapped row opens the contact.
class CrmContactsLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CrmContactsLargeView(CrmContactsController *c, QWidget *parent = nullptr);

    RecordGrid<CrmContactModel> *table() const { return m_table; }
    ListScreenBinding *binding() const { return m_list; }

private:
    RecordGrid<CrmContactModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

// The page's contacts as cards, each with its edit button.
class CrmContactsSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CrmContactsSmallView(CrmContactsController *c, QWidget *parent = nullptr);
};
