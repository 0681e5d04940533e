#pragma once

#include "app/core/rx.h"

#include <QString>
#include <QStringList>

// The A4 print's choices of the sales and the purchase reports, apart from the print itself so
// that a controller holding them reads no document code.
namespace document_report {

// A report's A4 print choices, held by its controller so that they outlast the panel.
struct PrintChoices
{
    RxList<QString> *headers;
    QStringList headerOptions;
    RxList<QString> *tables;
    QStringList tableOptions;
    Rx<QString> *fontSize;
    // Null: the report has no such choice and the field is not shown.
    Rx<QString> *itemsPerPage = nullptr;
};

// The A4 print's choices a report's controller keeps, made in "Print Options": kept while the
// screen is open, the same after loads and filters, the initial ones (every header and table
// ticked, font size "7", 40 items a page) on a screen opened anew.
class KeptPrintChoices
{
public:
    KeptPrintChoices(QStringList headerOptions, QStringList tableOptions);

    RxList<QString> pdfHeaders;
    RxList<QString> pdfTables;
    Rx<QString> pdfFontSizeController{QStringLiteral("7")};
    Rx<QString> pdfItemsPerPageController{QStringLiteral("40")};
    // The items-per-page text as a whole number; 0 when it is none.
    int pdfItemsPerPage() const;

    // The panel's choices over these; the items-per-page field only when `itemsPerPage`.
    PrintChoices printChoices(bool itemsPerPage);

private:
    QStringList m_headerOptions;
    QStringList m_tableOptions;
};

} // namespace document_report
