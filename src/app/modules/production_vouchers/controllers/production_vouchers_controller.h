#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/production_voucher_model.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace grid {
template<typename R>
class RecordColumns;
}

// "/production-vouchers" and the manufacturing landing's "Vouchers" tab: the business's
// production vouchers, a server page at a time ("pageNo" from 0, "limit" 25 at first). Only the
// latest load is shown, so a slow reply of an earlier page never replaces the page asked after it.
class ProductionVouchersController : public QObject
{
    Q_OBJECT
public:
    explicit ProductionVouchersController(QObject *parent = nullptr);

    api::PagedList<ProductionVoucherModel> vouchers;
    static grid::RecordColumns<ProductionVoucherModel> columns();

    // Page 0 at the page size of the moment: the refresh buttons, a deletion, and whenever an
    // entry this list opened closes.
    void refresh();
    // The entry, of a new voucher or of `voucher`; the list loads its first page when it closes.
    void openEntry(std::optional<ProductionVoucherModel> voucher = std::nullopt);
    static void openDetail(const ProductionVoucherModel &voucher);

    // "#PV-7 Are You Sure Want To Delete?"; Yes removes it while the question stays, which
    // closes once the server took it ("Deleted Succesfully", page 0 again) and stays after a
    // refusal. True once removed.
    QCoro::Task<bool> deleteVoucherHandler(ProductionVoucherModel voucher);
    static QString deleteQuestion(const ProductionVoucherModel &voucher);

    // What a grid cell shows of an amount: as stored ("1500.0", "12.5"), empty when absent.
    static QString storedNumber(const std::optional<double> &value);
};
