#pragma once

#include "app/core/rx.h"
#include "app/data/models/bill_of_material_model.h"

#include <QObject>
#include <QString>

#include <optional>

namespace route_args {
struct BomDetails;
}

// "/bom-details": the bill its opener handed over; the page asks the server for nothing. Opened
// without one (a voucher made without a bill) it shows an empty bill.
class BomDetailsController : public QObject
{
    Q_OBJECT
public:
    explicit BomDetailsController(QObject *parent = nullptr);

    void onInit(const std::optional<route_args::BomDetails> &arguments);

    Rx<BillOfMaterialModel> bom;

    // What the page writes: a line's quantity "2.0", a list's total ("0.0" for none), an
    // amount "12.00"; an absent value is the empty text.
    static QString quantityText(const std::optional<double> &quantity);
    static QString totalText(const QList<BomProductLine> &lines);
    static QString amountText(const std::optional<double> &amount);
};
