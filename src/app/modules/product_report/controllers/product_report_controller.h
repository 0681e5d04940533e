#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/product_model.h"
#include "app/widgets/grid/grid_types.h"
#include "app/widgets/report_frame/report_frame_controller.h"

#include <QStringList>

namespace product_report {

// The small card's item grid: "ID" and "PID" (hidden, frozen), "S.No" (frozen), "SKU", "Item",
// "Qty", "Price", "Tax" and "Amount".
QList<grid::GridColumn> columns();

// "Shirt \nSize: M , Colour: Red": the line's name, then its first variation and, when it has
// exactly two, the second.
QString itemText(const ledger_aio_item_model::ItemLine &line);

// The rows of a document's lines, in line order: the document's and the line's ids, the position
// from 1, the SKU, the item text, quantity, price, tax and price × quantity (a missing figure
// counts 0).
QList<grid::GridRow> getRowData(const LedgerAioItemModel &document);

} // namespace product_report

// "/product-report": every document that moved one product (or one of its variations, by the
// sub-SKU, IMEI, serial number or note searched) at the session's location, for a period when
// both its ends are set. Nothing is asked until "Filter"; only the latest load applies, and a
// failed one keeps the documents shown (the list tells the failure).
class ProductReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit ProductReportController(QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static constexpr QStringView variationHint = u"Search IMEI / SN / Note / Sub-SKU";

    // "Item"; the product detail's variation row fills it with the variation's sub-SKU.
    PickerField<ProductModel> selectedProduct;
    TextField variationSearch;
    api::RecordList<LedgerAioItemModel> entries;
    // The page stands at the very end of its scroll range (the jump button points up then).
    Rx<bool> isScrolledToEnd{false};

    // "id", "search" and the period, each only when set; the service puts the location first.
    api::Query query() const;
    // Loads the documents with the filter as it stands.
    void getReports() override;
    void getReport() { getReports(); }

protected:
    // Reset empties the product and the variation too, and loads nothing.
    void resetOwnFilters() override;
};
