#pragma once

#include "app/widgets/detail_page.h"

class LeadDetailController;

// "/lead-detail" behind the leads' rights. A large window ("Details") has the lead's info at
// the left (its contact with call, copy and WhatsApp for the phone, tags, last activity, its
// general or additional fields) and its history at the right behind "Activity", "Notes",
// "Call" and "Meetings"; a small one ("<singular> Details") has the info and the four as five
// tabs. The Activity tab holds the stage bar that moves the lead.
class LeadDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit LeadDetailView(bool small, QWidget *parent = nullptr);

private:
    void build(DetailPage &page, bool small);
    void buildInfo(DetailPage &page, bool small);

    LeadDetailController *m_c;
};

QWidget *leadDetailPage();
