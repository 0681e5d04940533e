// The voucher lists and a voucher's page as a user sees them, light and dark at both window
// sizes: the payments' grid with its ticks (cards on a small window), and a payment's page with
// its bills, project and cost centre. A picture of each goes to $ORVANE_TEST_OUTPUT; what must
// be on it is checked here.
#include "app/core/container.h"
#include "app/modules/voucher_details/controllers/voucher_details_controller.h"
#include "app/modules/voucher_details/views/voucher_details_view.h"
#include "app/modules/voucher_details/voucher_details_screens.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/voucher_list_support.h"
#include "app/modules/vouchers/vouchers_screens.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace voucher_test;

namespace {

QList<VoucherModel> lookPage()
{
    QList<VoucherModel> page = payments(4);
    page[1].description.reset();
    page[2].transactionLines = QList<TransactionModel>{
        line(u"payment"_s, ledgerAccount(u"bank"_s, u"Federal Bank"_s, u"Bank Accounts"_s),
             ledgerAccount(u"w"_s, u"Western Ghats"_s), 200),
        line(u"payment"_s, ledgerAccount(u"bank"_s, u"Federal Bank"_s, u"Bank Accounts"_s),
             ledgerAccount(u"f"_s, u"Freight"_s), 100)};
    return page;
}

VoucherModel lookVoucher()
{
    VoucherModel v = payments(1).first();
    v.voucherNo = u"PAY-0042"_s;
    v.finalTotal = 650;
    TransactionModel rent = v.transactionLines->first();
    rent.amount = 500;
    rent.narration = u"April"_s;
    transaction_model::BbbmLine one;
    one.voucherNo = u"B-1"_s;
    one.amountPaid = 100;
    rent.bbbmLines = QList<transaction_model::BbbmLine>{one};
    transaction_model::CostCentreLine centre;
    CostCentreModel counter;
    counter.name = u"Counter"_s;
    centre.costCentre = counter;
    centre.amount = 500;
    rent.costCentreLines = {centre};
    TransactionModel power =
        line(u"payment"_s, *rent.from, ledgerAccount(u"power"_s, u"Power"_s), 150);
    v.transactionLines = QList<TransactionModel>{rent, power};
    return v;
}

} // namespace

class TstVoucherLooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

private Q_SLOTS:
    void initTestCase()
    {
        registerVouchersScreens();
        registerVoucherDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    void voucherScreens_data() { look_test::addLookRows(); }
    void voucherScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(look_visit::open(m_visit, routes::payments, dark, size, [](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(lookPage(), 31));
            f.server().onJson(u"GET"_s, u"payment/detail/p1"_s, 200,
                              "{\"success\":true,\"data\":" +
                                  QByteArray::fromStdString(voucherModelToJson(lookVoucher())) +
                                  "}");
        }));
        VoucherListController *list = Container::find<PaymentsController>();
        QVERIFY(list);
        QTRY_COMPARE(list->vouchers.size(), 4);
        QTRY_VERIFY(!list->vouchers.isLoading());
        if (!small) {
            list->isSelectMode = true;
            list->handleSelectVoucher(u"p2"_s);
        }
        QWidget *window = m_visit->navigator.get();
        const auto missing = [&] {
            return small
                       ? look_test::missingFrom(window,
                                                {u"Payments"_s, u"Voucher No: PAY-1"_s,
                                                 u" ₹100.00"_s, u"PAYMENT"_s, u"Paid"_s, u"Bank"_s},
                                                {u"voucherCard"_s})
                       : look_test::missingFrom(window,
                                                {u"Payments"_s, u"Batch Update"_s, u"Add Payment"_s,
                                                 u"Cash -> Rent "_s,
                                                 u"Federal Bank -> Western Ghats,Freight "_s,
                                                 u"N/A"_s, u"400.00"_s},
                                                {u"voucherGrid"_s, u"selectMode"_s});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"voucher_list"_s, dark, size);

        VoucherModel onlyId;
        onlyId.id = u"p1"_s;
        PageStack::push(routes::voucherDetails, {onlyId});
        VoucherDetailsView *page = nullptr;
        QTRY_VERIFY(found(page, window->findChild<VoucherDetailsView *>()) && page->isVisible());
        auto *c = Container::find<VoucherDetailsController>();
        QVERIFY(c);
        QTRY_VERIFY(c->voucher.hasLoaded());
        const auto shown = [&] {
            return small ? look_test::missingFrom(window, {u"Voucher"_s, u"Basic Info"_s,
                                                           u"PAY-0042"_s, u"Payment Voucher"_s,
                                                           u"Rent"_s, u"Cash"_s, u"650.00"_s})
                         : look_test::missingFrom(window,
                                                  {u"Vocuher #PAY-0042"_s, u"Basic Information"_s,
                                                   u"Payment Account"_s, u"Particulars"_s, u"ZOZ"_s,
                                                   u"B-1: 100.00"_s, u"Counter > 500.0"_s,
                                                   u"Power"_s, u"650.00"_s, u"Print V2"_s});
        };
        QTRY_VERIFY2(shown().isEmpty(), qPrintable(shown()));
        look_visit::picture(*m_visit, u"voucher_details"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstVoucherLooks)
#include "tst_voucher_looks.moc"
