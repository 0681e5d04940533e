#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <stdexcept>
#include <variant>

// The document a template is filled from, one of the seven kinds the template types print. Held
// by reference: it is made at the call from the caller's record, which outlives the call.
using TemplateDocument = std::variant<
    std::reference_wrapper<const SaleModel>, std::reference_wrapper<const JobSheetModel>,
    std::reference_wrapper<const BarcodeItemModel>, std::reference_wrapper<const PurchaseModel>,
    std::reference_wrapper<const VoucherModel>, std::reference_wrapper<const KotModel>,
    std::reference_wrapper<const BarcodeJobSheetModel>>;

// A document of another kind than the template type prints: the document is not built.
class WrongDocumentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The template type's own record is the document; every other type fills from `fallback`, its
// sample. A document of another kind than the type's own is refused rather than misread.
template<typename R>
const R &recordFor(const TemplateDocument &document, const QString &type, QStringView ownType,
                   const R &fallback)
{
    if (type != ownType)
        return fallback;
    const auto *held = std::get_if<std::reference_wrapper<const R>>(&document);
    if (!held)
        throw WrongDocumentError(QStringLiteral("A \"%1\" template prints another kind of document")
                                     .arg(type)
                                     .toStdString());
    return held->get();
}
