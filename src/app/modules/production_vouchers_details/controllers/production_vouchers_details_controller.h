#pragma once

#include "app/core/rx.h"
#include "app/data/models/production_voucher_model.h"

#include <QObject>
#include <QString>

#include <optional>

namespace route_args {
struct ProductionVouchersDetails;
}

// "/production-vouchers-details": the voucher its list handed over; the page asks the server
// for nothing, and its only way onward is the link to the voucher's bill.
class ProductionVouchersDetailsController : public QObject
{
    Q_OBJECT
public:
    explicit ProductionVouchersDetailsController(QObject *parent = nullptr);

    void onInit(const std::optional<route_args::ProductionVouchersDetails> &arguments);

    Rx<ProductionVoucherModel> productionVoucher;

    // The consumed lines' amounts (quantity × rate, absent counting 0): the "Rate" total of
    // both tables.
    double totalRawMaterialsCost() const;
    // "/bom-details" with the voucher's bill, named or not.
    void openBom() const;

    // What the page writes: plain ("12.5", "50.0"), two places ("12.50"), a line's item
    // ("Pepper - 1001") and unit ("-" when none).
    static QString plain(const std::optional<double> &value);
    static QString twoPlaces(const std::optional<double> &value);
    static QString itemText(const production_voucher_model::EdLine &line);
    static QString unitText(const production_voucher_model::EdLine &line);
    static double amountOf(const production_voucher_model::EdLine &line);
};
