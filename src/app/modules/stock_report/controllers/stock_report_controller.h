#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/modules/stock_report/controllers/stock_report_rows.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

#include <QCoroTask>

#include <memory>

// "/stock-report": every product's stock at the chosen locations, worked out here from the
// whole product list. The list the server last gave is kept as it came; each Filter narrows a
// copy of it by location, brand and categories on a worker. A tab or the "Show Variations
// Info:" switch makes the rows again from that copy, without asking the server.
class StockReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit StockReportController(QObject *parent = nullptr);

    static const QStringList viewPermissions;

    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedCategories;
    // "Brand": a brand's id, empty for every brand.
    ChoiceField brand;
    Rx<int> selectedTab{stock_report::allTab};
    Rx<bool> showVariations{false};
    RxList<BrandModel> brands;

    api::RecordList<stock_report::StockRow> stockRows;

    // The first load with the session's location, then the brands.
    void loadOnce();
    // Filter: the products again from the server, narrowed as the panel says.
    void getReports() override;
    void selectTab(int tab);
    void setShowVariations(bool on);
    // The session's location alone.
    void setDefaultLocation();

    // The list the last good load gave, never narrowed.
    const QList<ProductModel> &allProducts() const { return *m_all; }
    stock_report::Narrowing narrowing() const;

    static grid::RecordColumns<stock_report::StockRow> getTableHead();
    static report_frame::Look look();

protected:
    void resetOwnFilters() override;

private:
    enum class Step { rows, narrow, fetch };
    QCoro::Task<api::Result<QList<stock_report::StockRow>>> load();
    QCoro::Task<> loadBrands();
    void takeProducts(QList<ProductModel> products);
    void remake(Step step);

    Step m_step = Step::fetch;
    bool m_fetching = false;
    bool m_started = false;
    std::shared_ptr<const QList<ProductModel>> m_all;
    std::shared_ptr<const QList<ProductModel>> m_narrowed;
    QHash<QString, QString> m_locationNames;
};
