#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/report_frame/report_look.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class QStackedWidget;
class SegmentedControlWithActions;

// The purchase report on a large window: "Filter", "PDF" and Excel in the title bar, the tabs
// "Summary", "Vouchers" and "Item Wise" over their views. A small window shows the title over the
// notice that the report is for the desktop.
class PurchaseReportView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PurchaseReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<PurchaseModel> *vouchers() const { return m_vouchers; }
    RecordGrid<purchase_report::ItemRow> *items() const { return m_items; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }

    CustomDialogue *openFilterMenuHandler();
    // The export of the tab on screen; nothing on the summary.
    QCoro::Task<QString> exportTo(report_frame::Export which);
    report_frame::ExportTarget exportTarget;

private:
    void showSegment();

    RecordGrid<PurchaseModel> *m_vouchers = nullptr;
    RecordGrid<purchase_report::ItemRow> *m_items = nullptr;
    SegmentedControlWithActions *m_tabs = nullptr;
    QStackedWidget *m_views = nullptr;
};
