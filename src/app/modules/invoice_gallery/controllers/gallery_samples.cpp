#include "app/modules/invoice_gallery/controllers/gallery_samples.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

namespace {

// The first page's keys, as every paged list sends them.
api::Query firstPage(api::Query own = {})
{
    own.append({u"pageNo"_s, u"0"_s});
    own.append({u"limit"_s, QString::number(GallerySamples::limit)});
    return own;
}

// The services leave a failure to the caller: told here, once, as `how` says.
template<typename R>
QCoro::Task<api::Result<QList<R>>> recordsOf(QCoro::Task<api::Result<api::Page<R>>> pending,
                                             api::FailureToast how)
{
    api::Result<api::Page<R>> page = co_await std::move(pending);
    if (!page) {
        api::failureToast(page.error(), how);
        co_return page.error();
    }
    co_return std::move(page.value().records);
}

QCoro::Task<api::Result<QList<VoucherModel>>> vouchersOf(QString voucherType)
{
    return recordsOf(MasterServices::getPaymentVouchersV2(
                         firstPage({{u"voucherType"_s, std::move(voucherType)}})),
                     api::FailureToast::on());
}

} // namespace

GallerySamples GallerySamples::fromServer()
{
    GallerySamples s;
    s.sales = [] {
        return recordsOf(
            PosServices::getSales(api::selectedLocationId(), firstPage({{u"type"_s, u"Sales"_s}})),
            api::FailureToast::on());
    };
    s.jobSheets = [] {
        return recordsOf(RepairServices::getJobSheets({}, api::selectedLocationId(), 0, limit),
                         api::FailureToast::followedBy(repair_failures::jobSheetsFetched));
    };
    s.products = [] {
        return recordsOf(ProductServices::searchProductsV2(firstPage()), api::FailureToast::on());
    };
    s.purchases = [] {
        return recordsOf(PurchaseServices::getPurchasesV2(firstPage()), api::FailureToast::on());
    };
    s.payments = [] { return vouchersOf(u"payment"_s); };
    s.receipts = [] { return vouchersOf(u"receipt"_s); };
    s.journals = [] { return vouchersOf(u"journal"_s); };
    s.kots = [] {
        return recordsOf(OrderServices::getAllKot(firstPage({{u"type"_s, u"past"_s}})),
                         api::FailureToast::followedBy(order_failures::kotsFetched));
    };
    return s;
}
