#pragma once

#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/user_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/report_frame/report_look.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class CustomDialogue;
class ReportFrameController;
class QStackedWidget;
class SegmentedControlWithActions;

namespace document_report {

// The filter panel's lists under its fields: "Categories", "Accounts", "Locations" and the
// "Strict Filter Mode" switch.
struct FilterLists
{
    // The report holding them, whose fields the panel shows: the switch writes nothing once it
    // is gone, and Filter and Reset load or reset it while it stands.
    ReportFrameController *owner;
    RxList<MultiSelectItem> *categories;
    RxList<MultiSelectItem> *paymentAccounts;
    RxList<MultiSelectItem> *locations;
    Rx<bool> *strict;
};

} // namespace document_report

// The page of the sales or the purchase report on a large window: the tabs "Summary",
// "Vouchers" and "Item Wise" over their views, "Filter", "PDF" and Excel in the title bar, the
// exports of the tab on screen. A small window shows the title over the notice that the report
// is for the desktop. A report's page gives it its two grids with setGrids(), again whenever
// their columns change.
class DocumentReportView : public ScreenBase
{
    Q_OBJECT
public:
    DocumentReportView(const QString &title, bool small, QWidget *parent = nullptr);

    SegmentedControlWithActions *tabs() const { return m_tabs; }
    // The export of the tab on screen; nothing on the summary.
    QCoro::Task<QString> exportTo(report_frame::Export which);
    report_frame::ExportTarget exportTarget;
    virtual CustomDialogue *openFilterMenuHandler() = 0;
    // "Print PDF": the report's "Print Options" in the side panel; the panel opened.
    virtual QWidget *printPdfHandler() = 0;

protected:
    struct Setup
    {
        // The "Summary" tab's view.
        QWidget *summary;
        Rx<int> *segment;
        std::function<void(int)> select;
        // The report's exports of a tab.
        std::function<report_frame::Exports(int)> exportsOf;
    };
    // The tabs, the views and the title bar's actions; call once, on a large window.
    void setUp(Setup setup);
    // Shows these grids under "Vouchers" and "Item Wise" in place of any before.
    void setGrids(DataGrid *vouchers, DataGrid *items);
    void showSegment();
    // The report's filter panel, with the lists under its fields.
    CustomDialogue *openFilters(document_report::FilterLists lists);
    // An item row tapped anywhere but on its voucher number opens its product.
    template<typename R>
    void openProductOnTap(RecordGrid<R> *items, QObject *owner, std::function<void(const R &)> open)
    {
        items->onRecordActivated(owner, [items, open = std::move(open)](const R &r) {
            if (items->view()->currentIndex().column() !=
                items->model()->columnOf(QStringLiteral("voucherNo")))
                open(r);
        });
    }

private:
    Setup m_setup;
    SegmentedControlWithActions *m_tabs = nullptr;
    QStackedWidget *m_views = nullptr;
    QPointer<DataGrid> m_vouchers;
    QPointer<DataGrid> m_items;
};
