#pragma once

#include "app/data/api/single_record.h"
#include "app/data/models/landed_cost_voucher_model.h"

#include <QObject>

// "/landed-cost-voucher-detail": the voucher tapped in the list, loaded whole by the id the page
// was opened with: the purchases it was made over, their items with the charge each unit took
// and the cost it lands at, and the expenses spread over them. Only the latest load counts, and
// a failed one keeps what was shown. Holds no widget.
class LandedCostVoucherDetailController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView idRequired = u"Id is required";

    LandedCostVoucherDetailController();

    api::SingleRecord<LandedCostVoucherModel> voucher;
    const int decimalPoints;

    // The entry on this voucher; the page shows it again once the entry closes.
    void editHandler();

    // What the voucher's lines add up to.
    double totalPurchaseAmount() const;
    double totalItemQuantity() const;
    double totalExpenseAmount() const;

private:
    QString m_id;
};
