#pragma once

#include "app/core/busy_count.h"
#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/widgets/report_frame/report_frame_controller.h"

#include <QCoroTask>

namespace product_purchase_report {

// The lines of `productId` in the purchases that are not returns, and their groups by SKU, as
// the sales twin makes them; a purchase line's missing figure counts 0, its price is the one
// with tax, its SKU names every variation bought ("AB12 (R,B)"). The lines carry no sale id.
product_sales_report::Built build(const QList<PurchaseModel> &purchases,
                                  const std::optional<QString> &productId,
                                  const QHash<QString, QString> &locations);

} // namespace product_purchase_report

// "/product-purchase-report": every purchase line of one product over a period, asked once;
// the grid pages, sorts and filters the lines in memory. Nothing is asked until a period is
// chosen; only the latest load applies, and a failed one keeps the lines shown.
class ProductPurchaseReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit ProductPurchaseReportController(QObject *parent = nullptr);

    PickerField<ProductModel> selectedProduct;
    Rx<int> selectedTab{0};
    BusyCount isLoading;
    RxList<product_sales_report::ProductLine> productLines;
    RxList<product_sales_report::Group> groupedBySku;

    void getReports() override;
    QCoro::Task<> load();

    static grid::RecordColumns<product_sales_report::ProductLine> columns();
    // "<product> Purchase Report".
    QString exportTitle() const;
    // "Product Purchase Report", pages of 25 with "Show:", the exports totalling the figures.
    static report_frame::Look look();

protected:
    // Reset forgets the product too.
    void resetOwnFilters() override;

private:
    document_report::LatestLoad m_loads;
};
