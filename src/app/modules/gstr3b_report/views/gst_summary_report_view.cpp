#include "app/modules/gstr3b_report/views/gst_summary_report_view.h"

#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/layout_builder.h"

#include <QFrame>

using namespace Qt::StringLiterals;

GstSummaryReportView::GstSummaryReportView(GstSummaryReportController *controller, bool small,
                                           QWidget *parent)
    : ReportFrameView(controller, controller->look(), small, parent)
    , m_grid(new RecordGrid<HsnSummaryModel>(small
                                                 ? GstSummaryReportController::getTableHeadMobile()
                                                 : GstSummaryReportController::getTableHead()))
{
    m_grid->setObjectName(small ? u"Gstr3BTableMobile"_s : u"Gstr3BTable"_s);
    // A large window keeps the filter on the page, closed until opened; a small one has the
    // title bar's panel.
    if (!small)
        m_filterBox = inlineFilter();
    if (controller->summarised()) {
        QWidget *body = m_grid;
        if (m_filterBox)
            body = ui::widget(ui::column({m_filterBox, ui::Item(m_grid).grow(1)}, 20),
                              {10, 10, 10, 5});
        showRows(m_grid, &controller->summaryLines, body);
        controller->loadOnce();
        return;
    }
    // Exports of an empty summary would read as a filed return of nothing.
    setActionShown(u"PDF"_s, false);
    setActionShown(u"Excel"_s, false);
    CustomText::Style heading = CustomText::style(15, 600, Qt::AlignCenter);
    m_notice = new CustomText(controller->notice(), heading);
    m_notice->setObjectName(u"summaryNotice"_s);
    CustomText::Style muted = CustomText::style(13, 400, Qt::AlignCenter);
    muted.color = ThemeHelper::roles().muted;
    auto *why = new CustomText(
        u"This summary is made from the period's purchases, which this screen does not read, "
        "so no figure is shown and nothing can be exported."_s,
        muted);
    auto *card = new QFrame;
    card->setObjectName(u"summaryNoticeCard"_s);
    setThemeRole(card, u"card"_s);
    ui::setLayout(card, ui::column({m_notice, why}, 6), {16, 14, 16, 14});
    // The grid keeps its columns and filter row, its loading state while the sales load; its
    // empty rows and footer give way to the notice.
    m_grid->footer()->hide();
    m_grid->setFixedHeight(96);
    auto *body = ui::widget(m_filterBox ? ui::column({m_filterBox, m_grid, card, ui::stretch()}, 12)
                                        : ui::column({m_grid, card, ui::stretch()}, 12),
                            {8, 8, 8, 8});
    showRows(m_grid, &controller->summaryLines, body);
    controller->loadOnce();
}
