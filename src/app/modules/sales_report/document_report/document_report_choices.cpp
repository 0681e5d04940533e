#include "app/modules/sales_report/document_report/document_report_choices.h"

#include "app/modules/sales_report/document_report/document_report_print.h"

namespace document_report {

KeptPrintChoices::KeptPrintChoices(QStringList headerOptions, QStringList tableOptions)
    : m_headerOptions(std::move(headerOptions))
    , m_tableOptions(std::move(tableOptions))
{
    pdfHeaders.assign(m_headerOptions);
    pdfTables.assign(m_tableOptions);
}

int KeptPrintChoices::pdfItemsPerPage() const
{
    return parseItemsPerPage(pdfItemsPerPageController()).value_or(0);
}

PrintChoices KeptPrintChoices::printChoices(bool itemsPerPage)
{
    return {.headers = &pdfHeaders,
            .headerOptions = m_headerOptions,
            .tables = &pdfTables,
            .tableOptions = m_tableOptions,
            .fontSize = &pdfFontSizeController,
            .itemsPerPage = itemsPerPage ? &pdfItemsPerPageController : nullptr};
}

} // namespace document_report
