#pragma once

#include "app/data/models/sale_model.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QString>

// An invoice template's text with the placeholders of the sale replaced; `printType` is the copy
// kind the print asked for ("$printType"), empty for none.
QString getInvoiceValue(const TemplateValueContext &context, const QString &text,
                        const SaleModel &sale, const QString &printType = {});
QString getInvoiceValue(const QString &text, const SaleModel &sale, const QString &printType = {});

// What the customer saved on the sale: the line discounts (per unit times quantity) and the bill
// discount, never below 0.
double getTotalSavedValueForInvoice(const SaleModel &sale);

// The UPI link that pays `amount` to `payeeName` against the invoice number: every value is
// encoded as a query value, so a name holding "&am=1" cannot change the amount the payer sees.
QString upiPaymentLink(const std::optional<QString> &upiId, const QString &payeeName, double amount,
                       const std::optional<QString> &invoiceNo);
