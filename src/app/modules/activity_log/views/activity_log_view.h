#pragma once

#include "app/widgets/screen_base.h"

class PaginationWidgetV2;

// "/activity-log": the page's entries by day with the pager under them.
class ActivityLogView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ActivityLogView(QWidget *parent = nullptr);
    PaginationWidgetV2 *pager() const { return m_pager; }

private:
    PaginationWidgetV2 *m_pager;
};
