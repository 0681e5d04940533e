#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/modules/import_sales_from_excel/controllers/sale_rows.h"
#include "platform/spreadsheet/spreadsheet.h"

#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// "/import-sales-from-excel": a workbook of customers (by their own code) and quantities becomes
// one sale a row of the product, day, voucher series and tax type chosen on the screen. The rows
// that cannot be used are listed with their row numbers; the sales made are shown before "Save"
// posts them one at a time, and only the ones that failed stay for another "Save".
//
// The screen opens on the file the user picked (its route's argument); the workbook is read off
// the UI thread. Without an open day register or a default sale voucher series the screen closes
// at once and says why.
class ImportSalesFromExcelController : public QObject
{
    Q_OBJECT
public:
    ImportSalesFromExcelController();

    // The sales made from the rows, in row order: the preview.
    RxList<SaleModel> saleList;
    // The column letters the first rows of the sheets offer.
    RxList<QString> excelHeaders;
    // One line a row that was not made or not saved ("2:> Missing Data"), and a saved one.
    RxList<QString> errorList;
    RxList<QString> successList;
    // A file read, a generation or a save under way.
    Rx<bool> isLoading{false};

    // The screen's fields, in its two rows.
    DateField dateController;
    ChoiceField voucherSeriesId;
    PickerField<ProductModel> productController;
    ChoiceField gstType;
    ChoiceField customerValueType;
    ChoiceField customerColumn;
    ChoiceField quantityColumn;
    // Whether the chosen products' prices are taken with tax ("Inclusive") or without.
    QString taxTreatmentMode = QStringLiteral("Inclusive");

    LocationModel location;
    DayRegisterModel dayRegister;
    ProductModel selectedProduct;
    ProductVariationModel selectedVariation;
    std::optional<QList<ImportedSheet>> excel;
    // Every sale posted during the screen's life.
    QList<SaleModel> savedSaleList;

    // The variation chooser the view installs: the chosen line, or nothing.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel,
                                                                    QList<ProductVariationModel>)>
        batchPicker;
    // The pause before each post (1, 2 or 3 seconds at random), so the server is never sent two
    // sales at once by one import; tests shorten it.
    static std::function<std::chrono::milliseconds()> pauseBeforePost;

    // Reads the workbook and offers its column letters; a file that cannot be read is named in
    // an error and offers none.
    QCoro::Task<> getHeadersFromExcel(QString file);
    QCoro::Task<> selectProductHandler(ProductModel product);
    QCoro::Task<> selectVariationHandler(ProductModel product);
    void selectVariationCallback(const ProductModel &product,
                                 const ProductVariationModel &variation);

    // The checks of "Generate" in their order, then the generation; nothing while one runs.
    void genarateDataHandler();
    QCoro::Task<> generateSaleData();
    // The account whose own code is the text, among those the server finds for it.
    QCoro::Task<std::optional<AccountModel>> handleCustomerSearch(QString text);
    sale_model::ItemLine getItemLine(double quantity) const;
    // A row's sale, or nothing (its reason already said, when it has one to say).
    std::optional<SaleModel> getSaleModel(const SaleModel &rowSale, int rowIndex) const;
    // Posts the sales of the preview in order; nothing while a save runs.
    QCoro::Task<> saveSaleHandler();

    // A file read, a generation or a save holds `isLoading`; none starts while another runs.
    bool isBusy() const { return isLoading(); }

private:
    void onInit();
    // The screen closes (once) and says why.
    void closeScreen(std::function<void()> then);
    sale_rows::Settings settings() const;

    bool m_closing = false;
    bool m_csv = false;
};
