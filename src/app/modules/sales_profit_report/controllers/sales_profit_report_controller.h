#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/account_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/card_pages.h"
#include "app/widgets/report_frame/report_frame_controller.h"

#include <QList>
#include <QStringList>

// "/sales-profit-report" (V2): the server's profit statement of a period, bill by bill and item
// by item, with its nine totals, at the session's location. It asks for today at opening (the
// page's first showing); the bills are shown 20 a page, the page kept through reloads; "Reset"
// clears the customer, staff, added-by and categories and keeps the period, the page and the
// statement shown. Only the latest load applies; a failed one keeps the statement shown.
class SalesProfitReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit SalesProfitReportController(QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static constexpr qsizetype billsPerPage = card_pages::size;

    PickerField<AccountModel> selectedCustomer;
    PickerField<UserModel> selectedStaff;
    PickerField<UserModel> selectedAddedBy;
    // The "Categories" chosen: the name as the key, the id as the value.
    RxList<MultiSelectItem> selectedCategories;
    api::SingleRecord<SalesProfitModel> report;
    // The page of bills shown, from 0.
    Rx<int> pageIndex{0};
    // The page stands at the very end of its scroll range.
    Rx<bool> isAtBottom{false};

    void getReports() override;
    // The first load, when the page is first shown.
    void loadOnce() { report.loadOnce(); }

    // The bills of the page shown: at most 20, from the 20 × pageIndex-th on.
    QList<sales_profit_model::BillWise> salesPaginated() const;
    qsizetype pageCount() const;
    // A page on or back; nothing while a load runs, past the last page or before the first.
    void nextPageHandler();
    void prevPageHandler();
    // A category ticked or unticked in the "Categories" list.
    void toggleCategory(const QString &id, const QString &name);
    // The categories' ids as the request sends them: "a,b".
    QString categoryIds() const;

protected:
    void resetOwnFilters() override;
};
