#pragma once

#include "app/widgets/detail_page.h"

class LeadDetailController;

// "/lead-detail" behind the leads' rights: the lead's contact (with call, copy and WhatsApp for
// its phone), its tags, last activity, its fields (the pipeline's general ones, or the
// additional ones) and the stage bar that moves it to another stage. "Details" on a large
// window, "<singular> Details" on a small one.
class LeadDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit LeadDetailView(bool small, QWidget *parent = nullptr);

private:
    void build(DetailPage &page, bool small);

    LeadDetailController *m_c;
};

QWidget *leadDetailPage();
