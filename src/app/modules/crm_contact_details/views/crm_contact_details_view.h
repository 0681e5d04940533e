#pragma once

#include "app/widgets/detail_page.h"

class CrmContactDetailsController;

// "/crm-contact-details" behind "Manage CRM Contacts". A large window ("Contact Details") has
// the contact at the left (its name and tags, "Last activity: ", the phone with call, copy and
// WhatsApp, the mail, the general or additional fields) and its history at the right behind
// "Activity" (its leads, then the activity log), "Notes", "Call" and "Meetings"; a small one has
// the info and the four as five tabs. "Add Note", "Add Reminder" and "Edit" are in the title
// bar.
class CrmContactDetailsView : public DetailPage
{
    Q_OBJECT
public:
    explicit CrmContactDetailsView(bool small, QWidget *parent = nullptr);

private:
    void build(DetailPage &page, bool small);
    void buildInfo(DetailPage &page, bool small);
    void addTab(DetailPage &page, int tab);

    CrmContactDetailsController *m_c;
    // The small window's tab: 0 Info, then the history's four.
    int m_smallTab = 0;
};

QWidget *crmContactDetailsPage();
