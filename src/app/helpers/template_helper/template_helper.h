#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/template_values/invoice_title.h"
#include "app/helpers/template_values/template_document.h"
#include "app/helpers/template_values/template_value_context.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// A template that cannot be rendered as asked: a table without its style nodes. The rendering
// stops and no bytes are returned. (A document of the wrong kind for the template type is a
// WrongDocumentError.)
class TemplateError : public std::runtime_error
{
public:
    explicit TemplateError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The cell options of a version-1 product table: the right-to-left line of a cell takes the
// product's second name, and serial numbers run on from earlier pages.
struct TableValueOptions
{
    bool isArabicValue = false;
    int pageNo = 0;
    int perPageCount = 0;
};

// The version-1 template engine's placeholder values and table cells. A value function without a
// TemplateValueContext reads the session (business, settings, selected location, currency) at
// the moment of the call; the tables read only their arguments, the right-to-left family of an
// Arabic header included. Nothing is kept between calls except the shared table styles below.
// The namespace is shared with the other engines' template helpers (the invoice title).
namespace TemplateHelper {

// Routes a text by template type: "Invoice"/"InvoicePos" to the sale values,
// "KOT"/"KotPos", "Voucher", "PurchaseVoucher", "Barcode", "JobSheet" to theirs; any other
// type gives the empty text. Throws WrongDocumentError when the document is of another kind.
QString getValue(const QString &text, const QString &type, const TemplateDocument &document,
                 const std::optional<QString> &printType = std::nullopt);

// The same from a snapshot of the session, for pages built off the UI thread.
QString getValue(const TemplateValueContext &context, const QString &text, const QString &type,
                 const TemplateDocument &document,
                 const std::optional<QString> &printType = std::nullopt);

QString getInvoiceValue(const QString &text, const SaleModel &sale,
                        const std::optional<QString> &printType = std::nullopt);
QString getInvoiceValue(const TemplateValueContext &context, const QString &text,
                        const SaleModel &sale,
                        const std::optional<QString> &printType = std::nullopt);
double getTotalSavedValueForInvoice(const SaleModel &sale);

QString getKOTValue(const QString &text, const KotModel &kot);
QString getVoucherValue(const QString &text, const VoucherModel &voucher);
QString getPurchaseValue(const QString &text, const PurchaseModel &purchase);
QString getBarcodeValue(const QString &text, const BarcodeItemModel &item);
QString getJobSheetValue(const QString &text, const JobSheetModel &jobSheet);
QString getPurchaseCode(const QString &text);
// The same with the code word given, for documents built off the UI thread.
QString getPurchaseCode(const QString &text, const QString &codeWord);

// One cell of a sale line (`index` must be a position of `lines`).
QString getTableValue(const QString &text, const SaleModel &sale, qsizetype index,
                      const QList<sale_model::ItemLine> &lines,
                      const TableValueOptions &options = {});
// The same for a column's text prepared once for all its lines.
using template_values::PreparedText;
PreparedText prepareTableValue(const QString &text);
QString getTableValue(const PreparedText &cell, const SaleModel &sale, qsizetype index,
                      const QList<sale_model::ItemLine> &lines,
                      const TableValueOptions &options = {});
// The footer of a sale column: "Total" on the final page, "Page n Total" on the others.
QString getTotalValue(const QString &text, const SaleModel &sale, bool isFinalPage, int pageIndex,
                      int linesPerPage, bool showTax);

// One cell of a kitchen ticket's item (`index` must be a position of `items`).
QString getKotTableValue(const QString &text, qsizetype index,
                         const QList<kot_model::OrderItem> &items);
// The item table of a ticket printed on roll paper: every item, whatever the page.
pdf::ElementPtr getKotTable(const TemplateWidgetModel &node, const KotModel &kot, int pageIndex,
                            int linesPerPage, int pageCount, const QString &pageFormat,
                            const QString &rightToLeftFamily = QString());

// The lines of a voucher on one page: a header row, the page's lines and, except for journals,
// the balancing total row.
pdf::ElementPtr getVoucherTable(const TemplateWidgetModel &node, const VoucherModel &voucher,
                                int pageIndex, int linesPerPage, const QString &pageFormat,
                                const QString &rightToLeftFamily = QString());
// One cell of a voucher line (`index` a position of `lines`, the page's lines), or with
// `isJournal` false the cell of the total row.
QString getVoucherTableValue(const QString &text, const VoucherModel &voucher, qsizetype index,
                             const QList<TransactionModel> &lines, bool isJournal = true);
bool isTypeDebit(const TransactionModel &line, const std::optional<QString> &voucherType);
bool isTypeCredit(const TransactionModel &line, const std::optional<QString> &voucherType);

// The product table of a sale for one page. `isLastItemPage`: the page is the last that lists
// items; it takes the document totals and the tax lines even when HSN pages follow.
pdf::ElementPtr getProductTableV2(const TemplateWidgetModel &node, const SaleModel &sale,
                                  int pageIndex, int linesPerPage, int pageCount,
                                  const QString &pageFormat, double fillerHeight,
                                  bool isLastItemPage,
                                  const QString &rightToLeftFamily = QString());

// The HSN summary of a sale: the roll layout on "Roll80"/"Roll57", the page layout otherwise.
// On a page layout the body holds the entries of page `pageNumber` after the item pages.
pdf::ElementPtr taxTable(const std::optional<sale_model::TaxData> &taxData, bool intraState,
                         int pageNumber, int itemPageCount, int linesPerPage,
                         const QString &pageFormat);
// The HSN summary of a purchase (page layout, fixed amounts).
pdf::ElementPtr taxTablePurchase(const std::optional<sale_model::TaxData> &taxData, bool intraState,
                                 int pageNumber, int itemPageCount, int linesPerPage);
} // namespace TemplateHelper

// A colour text of a template, "0x" and eight hexadecimal digits of alpha, red, green and blue
// ("0xFF000000" opaque black); `absent` when the text is missing or unreadable.
QColor templateColor(const std::optional<QString> &text, QColor absent);

// The header and item styles of the version-1 table drawn last in the document being built,
// which the HSN tax tables take over so that a tax summary looks like the table above it.
struct SharedTableStyles
{
    TemplateWidgetModel taxTableHeadStyle;
    TemplateWidgetModel taxTableItemStyle;
    std::optional<bool> taxTableHeadBold; // unset: normal weight
    std::optional<bool> taxTableItemBold;

    // What a table records at the start of its build: both styles, and the bold flags only
    // where the style node says true or false.
    void record(const TemplateWidgetModel &headerStyle, const TemplateWidgetModel &itemStyle);
};

// The styles of the document being built. They start empty for every document: a document
// builder holds a TableStylesDocument for as long as it lays out its pages, so no tax table
// ever wears the styles of an earlier document.
SharedTableStyles &sharedTableStyles();

class TableStylesDocument
{
public:
    TableStylesDocument();
    ~TableStylesDocument();
    TableStylesDocument(const TableStylesDocument &) = delete;
    TableStylesDocument &operator=(const TableStylesDocument &) = delete;
};
