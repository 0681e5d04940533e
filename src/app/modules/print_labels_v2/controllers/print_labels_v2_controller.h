#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/route.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace print_labels_v2 {

// The grid's preview, a page over the screen (it has no route).
inline constexpr Page previewPage{u"BarcodePrintPreviewV2"};

// The layout's options as typed (an empty text stands for its default) and its switches.
struct GridOptions
{
    QString fontSize = QStringLiteral("7");
    QString maxLines = QStringLiteral("1");
    QString barcodeHeight = QStringLiteral("15");
    QString labelHeight = QStringLiteral("25");
    QString labelWidth = QStringLiteral("38");
    QString itemsPerPage = QStringLiteral("65");
    QString itemsPerRow = QStringLiteral("5");
    QString horizontalPadding = QStringLiteral("5");
    QString verticalPadding = QStringLiteral("10");
    bool showMrp = true;
    bool showPriceTitle = true;
    bool showSalePrice = true;
};

// What the business prints on every label: its name, its cost code word, its currency.
struct GridBusiness
{
    QString name;
    QString costCodeWord;
    QString currency;
    bool arabic = false;

    static GridBusiness fromSession();
};

// The barcode's data: the sub-SKU of a variable product, else the SKU.
QString labelCode(const BarcodeItemModel &item);
// The sale price rounded to a whole number, each digit replaced by the code word's letter at
// that position; empty without a word. A digit the word has no letter for adds nothing.
QString priceCode(double salePrice, const QString &word);
// "MRP: INR 120.50", or without its caption.
QString priceLine(const QString &caption, double value, const QString &currency, bool captioned);

// The labels' PDF: the lines' labels in rows on A4 pages. An option that is no number (or a
// count of 0 a page or a row) is refused naming the option, as is a list of no label.
design_studio::invoice_v2::InvoiceDesign gridPdf(const QList<BarcodeItemModel> &items,
                                                 const GridOptions &options,
                                                 const GridBusiness &business);

} // namespace print_labels_v2

// "/print-labels-v2": the label lines, their counts, the layout's options (kept on the device
// but the font size) and the chosen printer. Opened with nothing or a purchase.
class PrintLabelsV2Controller : public LabelListController
{
    Q_OBJECT
public:
    explicit PrintLabelsV2Controller(QObject *parent = nullptr);
    explicit PrintLabelsV2Controller(std::optional<route_args::PrintLabelsV2> arguments,
                                     QObject *parent = nullptr);

    Rx<bool> showOptions{false};
    Rx<print_labels_v2::GridOptions> options;
    // Set once the stored options are read: the screen writes options only after that.
    Rx<bool> optionsRead{false};

    QCoro::Task<> onInit(std::optional<route_args::PrintLabelsV2> arguments);

    // The product's first batch, one label; true when the search text is to be emptied.
    bool selectProductHandler(const ProductModel &product);

    // An option as the user typed it, stored at once under its key (the font size is not).
    void setOption(QString print_labels_v2::GridOptions::*option, const QString &text);
    void setSwitch(bool print_labels_v2::GridOptions::*option, bool on);

    int numberOfItemPerPage() const;
    int numberOfItemPerRow() const;

    // The grid's PDF, built on a worker from the lines and options as they are now. The page
    // format is always A4.
    QCoro::Task<design_studio::invoice_v2::InvoiceDesign> generatePdf();
    QCoro::Task<design_studio::invoice_v2::InvoiceDesign> labelDocument() override;
};
