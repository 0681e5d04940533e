#pragma once

#include "app/modules/sales_report/document_report/document_report_summary.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The A4 document of the sales and the purchase reports: on every page the location's header
// and the period, then the invoices in tables of a chosen number of rows, the totals, the
// returns, the net, the amounts per payment account and the items in tables of 35, and on every
// page the footer. One builder; each report gives its texts. It is laid out from a copy of the
// report taken when the user asks to print, so a load that ends meanwhile changes nothing in it.
namespace document_report {

// "7", "7.5": a decimal number above 1; anything else (empty, ".", "1") nothing.
std::optional<double> parseFontSize(const QString &text);
// "40": a whole number of 1 or more; anything else (empty, "0") nothing.
std::optional<int> parseItemsPerPage(const QString &text);

// One row of the invoice tables, its texts as the document prints them.
struct PrintedInvoice
{
    QString date; // "dd-MM-yyyy h:mm AM"
    QString invoiceNo;
    QString party; // the customer's or supplier's name
    double taxable = 0;
    double tax = 0;
    double discount = 0;
    double total = 0;
    double quantity = 0;
};

// What tells the two reports' documents apart.
struct PrintTexts
{
    QString title;         // "SALES REPORT"
    QString party;         // the column option and head "Customer"
    QString documentTable; // "Sales Table"
    QString returnTable;   // "Sales Return Table"
    QString returnTitle;   // "Sales Return"
    QStringList finals;    // "Total Sale", "Total Sale Return", "Final"
    QString paymentWise;   // "Payment Wise (Sales)"
    QString documentTitle; // the file's title, "Sales Report"
};

struct PrintOptions
{
    QStringList headers; // the invoice columns chosen, in any order
    QStringList tables;  // the sections chosen
    double fontSize = 7;
    int itemsPerPage = 40;
};

// Everything the document shows, copied at "Print".
struct PrintSnapshot
{
    statement_pdf::Letterhead head; // its `business` is not printed
    SummaryFigures figures;
    QList<PrintedInvoice> invoices; // the documents that are not returns, in load order
    PrintOptions options;
    QDateTime printedAt;
};

// The invoice columns that exist, in the order they print: option text and head text.
QList<std::pair<QString, QString>> invoiceColumns(const PrintTexts &texts);

// The document laid out in `family` (the bundled Questrial).
pdf::Document a4Document(const PrintSnapshot &snapshot, const PrintTexts &texts,
                         const QString &family);
// The same pages drawn straight into the file, far quicker; nothing when a part needs the
// layout layer (a logo, a cell that wraps, a letter from another face).
std::optional<QByteArray> drawDirectly(const PrintSnapshot &snapshot, const PrintTexts &texts,
                                       const QString &family);
// Its bytes, drawn where it can be, else laid out; empty when the typeface cannot be read. Safe
// on a worker.
QByteArray a4Pdf(const PrintSnapshot &snapshot, const PrintTexts &texts);

} // namespace document_report
