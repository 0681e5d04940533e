#include "app/modules/activity_log/views/activity_log_view.h"

#include "app/modules/activity_log/controllers/activity_log_controller.h"
#include "app/widgets/activity_logs_widget_v2.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/panel_parts.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

ActivityLogView::ActivityLogView(QWidget *parent)
    : ScreenBase(u"Activity Logs"_s, parent)
    , m_pager(new PaginationWidgetV2)
{
    setObjectName(u"activityLogView"_s);
    auto *c = controller<ActivityLogController>();
    auto *logs = new ActivityLogsWidgetV2(c->activityLogs);
    m_pager->follow(&c->activityLogs, [c](int page, int size) { c->getData(page, size); });
    setBody(ui::scrolling(ui::widget(ui::column({logs, m_pager, ui::stretch()}, ui::space::large),
                                     QMargins(16, 16, 16, 16))));
    bindBusy(c->activityLogs.isLoading);
    // The first page, once the page is shown (the permission gate builds it only when granted).
    c->activityLogs.loadOnce();
}
