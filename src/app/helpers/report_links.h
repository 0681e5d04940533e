#pragma once

#include <QString>

// The document pages a report row opens, by the document's id: one place that knows their route
// arguments, so the report screens need not read the documents' records.
namespace report_links {

bool openSale(const QString &id);
bool openPurchase(const QString &id);
bool openExpensePurchase(const QString &id);

} // namespace report_links
