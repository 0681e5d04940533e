#pragma once

// The placeholders of purchases, vouchers, kitchen order tickets and product labels. Each takes
// the text of a node and the document, and gives the text with the document's values in place
// of the placeholders it knows; the forms without a context read the signed-in session.

#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QString>

QString getPurchaseValue(const TemplateValueContext &context, const QString &text,
                         const PurchaseModel &purchase);
QString getPurchaseValue(const QString &text, const PurchaseModel &purchase);

QString getVoucherValue(const TemplateValueContext &context, const QString &text,
                        const VoucherModel &voucher);
QString getVoucherValue(const QString &text, const VoucherModel &voucher);

QString getKOTValue(const TemplateValueContext &context, const QString &text, const KotModel &kot);
QString getKOTValue(const QString &text, const KotModel &kot);

QString getBarcodeValue(const TemplateValueContext &context, const QString &text,
                        const BarcodeItemModel &item);
QString getBarcodeValue(const QString &text, const BarcodeItemModel &item);
