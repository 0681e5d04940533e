#include "app/widgets/report_frame/report_filters.h"

#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/form_view.h"
#include "app/widgets/report_frame/report_frame_controller.h"

#include <QHBoxLayout>
#include <QPointer>

namespace report_frame {

CustomDialogue *openFilters(ReportFrameController *report, QWidget *context,
                            const QList<QWidget *> &below)
{
    QPointer<ReportFrameController> guarded(report);
    return openFilterPanel(
        report->filterForm(),
        [guarded] {
            if (guarded)
                guarded->getReports();
        },
        [guarded] {
            if (guarded)
                guarded->resetHandler();
        },
        context, below);
}

CustomFilterBox *filterBox(ReportFrameController *report, bool expanded)
{
    QPointer<ReportFrameController> guarded(report);
    auto *reset = new ResetButton([guarded] {
        if (guarded)
            guarded->resetHandler();
    });
    auto *filter = new FilterButton([guarded] {
        if (guarded)
            guarded->getReports();
    });
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(reset);
    row->addWidget(filter);
    return new CustomFilterBox({new FormView(report->filterForm()), buttons}, expanded);
}

} // namespace report_frame
