// The voucher's page over the fake server: loaded again by the id it was opened with, what each
// kind's lines table reads (sides, bills, projects, cost centres, the closing entry), a
// journal's totals, the page opened without an id or on a failed load, the delete behind the
// same rights as the lists, and the edit that loads the voucher again when it closes.
#include "app/core/container.h"
#include "app/helpers/voucher_receipt.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/modules/voucher_details/controllers/voucher_details_controller.h"
#include "app/modules/voucher_details/views/voucher_details_view.h"
#include "app/modules/voucher_details/voucher_details_screens.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/grid_state_panel.h"

#include "app/modules/vouchers/voucher_list_support.h"
#include "support/detail_page_shown.h"
#include "support/found.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include <QAbstractButton>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace voucher_test;

namespace {

transaction_model::BbbmLine bill(const QString &number, double paid)
{
    transaction_model::BbbmLine b;
    b.voucherNo = number;
    b.amountPaid = paid;
    return b;
}

VoucherModel splitPayment()
{
    VoucherModel v = payment(1);
    v.voucherNo = u"PAY-0042"_s;
    v.finalTotal = 650;
    TransactionModel rent =
        line(u"payment"_s, ledgerAccount(u"cash"_s, u"Cash"_s, u"Cash-in-hand"_s),
             ledgerAccount(u"rent"_s, u"Rent"_s), 500);
    rent.narration = u"April"_s;
    rent.bbbmLines = QList<transaction_model::BbbmLine>{bill(u"B-1"_s, 100), bill(u"B-2"_s, 50.5)};
    transaction_model::ProjectLine site;
    ProjectModel project;
    project.name = u"Site A"_s;
    site.project = project;
    site.amount = 500;
    rent.projectLines = {site};
    transaction_model::CostCentreLine centre;
    CostCentreModel counter;
    counter.name = u"Rent"_s;
    centre.costCentre = counter;
    centre.amount = 500;
    centre.narration = u"Counter"_s;
    rent.costCentreLines = {centre};
    TransactionModel power =
        line(u"payment"_s, ledgerAccount(u"cash"_s, u"Cash"_s, u"Cash-in-hand"_s),
             ledgerAccount(u"power"_s, u"Power"_s), 150);
    v.transactionLines = QList<TransactionModel>{rent, power};
    return v;
}

VoucherModel journal()
{
    VoucherModel v;
    v.id = u"j1"_s;
    v.voucherNo = u"JRN-7"_s;
    v.type = u"journal"_s;
    v.finalTotal = 1000.5;
    v.transactionLines =
        QList<TransactionModel>{line(u"journalDebit"_s, ledgerAccount(u"rent"_s, u"Rent"_s),
                                     ledgerAccount(u"rent"_s, u"Rent"_s), 600),
                                line(u"journalDebit"_s, ledgerAccount(u"van"_s, u"Van"_s),
                                     ledgerAccount(u"van"_s, u"Van"_s), 400.5),
                                line(u"journalCredit"_s, ledgerAccount(u"w"_s, u"Wholesaler"_s),
                                     ledgerAccount(u"w"_s, u"Wholesaler"_s), 1000.5)};
    return v;
}

QByteArray detailReply(const VoucherModel &v)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(voucherModelToJson(v)) + "}";
}

} // namespace

class TstVoucherDetails : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    QList<FakeServer::Request> detailRequests(const QString &id)
    {
        return m_session.requestsTo(u"GET"_s, u"payment/detail/"_s + id);
    }
    VoucherDetailsView *openOn(const VoucherModel &record, QSize size = {1366, 768})
    {
        m_window.navigator->resize(size);
        PageStack::push(routes::voucherDetails, {record});
        VoucherDetailsView *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = m_window.navigator->findChild<VoucherDetailsView *>();
            VoucherDetailsController *c = Container::find<VoucherDetailsController>();
            return page && page->isVisible() && c && !c->voucher.isLoading();
        });
        return page;
    }
    void setBills(bool on)
    {
        m_session.session().businessSettings.update(
            [on](BusinessSettings &s) { s.accountingSettings.isZOZEnabled = on; });
    }

private Q_SLOTS:
    void initTestCase() { registerVoucherDetailsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        setBills(true);
        m_window.show();
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // A record holding the id alone shows the whole voucher, asked by its id at the location.
    void theVoucherComesByItsId()
    {
        m_session.server().onJson(u"GET"_s, u"payment/detail/p1"_s, 200,
                                  detailReply(splitPayment()));
        VoucherModel onlyId;
        onlyId.id = u"p1"_s;
        VoucherDetailsView *page = openOn(onlyId);
        QVERIFY(page);
        QCOMPARE(detailRequests(u"p1"_s).size(), 1);
        QCOMPARE(detailRequests(u"p1"_s).first().rawQuery, u"location=L1"_s);
        QTRY_COMPARE(page->title(), u"Vocuher #PAY-0042"_s);
        QCOMPARE(page->fieldText(u"Voucher No"_s), u"PAY-0042"_s);
        QCOMPARE(page->fieldText(u"Mode"_s), u"Cash"_s);
        QCOMPARE(page->fieldText(u"Payment Account"_s), u"Cash"_s);
        QCOMPARE(page->fieldText(u"Total Amount"_s), u"650.00"_s);
        QCOMPARE(page->fieldText(u"Reference No"_s), u"N/A"_s);
        QCOMPARE(page->fieldText(u"Added By"_s), u"N/A"_s);
        QCOMPARE(page->fieldText(u"Type"_s), u"PAYMENT"_s);
        QCOMPARE(detail_shown::bar(*page),
                 (QStringList{u"Refresh"_s, u"Edit"_s, u"Print"_s, u"Print V2"_s, u"Delete"_s}));

        // "Print V2" opens the roll receipt of the voucher shown.
        AppBarButton *roll = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>())
            if (b->shownTitle() == u"Print V2" && b->isVisible())
                roll = b;
        QVERIFY(roll);
        roll->click();
        QTRY_COMPARE(PageStack::current(), VoucherReceipt::page.name);
        const std::optional<VoucherModel> printed = PageStack::arguments(VoucherReceipt::page);
        QVERIFY(printed);
        QCOMPARE(printed->voucherNo, std::optional<QString>(u"PAY-0042"_s));
    }

    // What the lines table reads for each kind: a payment's lines under Debit and its paying
    // account's total under Credit; a receipt the other way; a journal's empty closing row; the
    // ZOZ column only while bills are settled one by one.
    void theLinesTable_data()
    {
        QTest::addColumn<VoucherModel>("voucher");
        QTest::addColumn<bool>("bills");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("a payment with its splits")
            << splitPayment() << true
            << QList<QStringList>{
                   {u"Rent"_s, u"April"_s, u"B-1: 100.00,B-2: 50.50"_s, u"Site A: 500.00"_s,
                    u"500.00"_s, QString()},
                   {u"Rent > 500.0"_s, u"Counter"_s, QString(), QString(), QString(), QString()},
                   {u"Power"_s, QString(), QString(), QString(), u"150.00"_s, QString()},
                   {u"Cash"_s, QString(), QString(), QString(), QString(), u"650.00"_s}};
        VoucherModel receipt = payment(2);
        receipt.type = u"receipt"_s;
        receipt.transactionLines =
            QList<TransactionModel>{line(u"receipt"_s, ledgerAccount(u"a"_s, u"Anjali"_s),
                                         ledgerAccount(u"bank"_s, u"Bank"_s), 200)};
        QTest::newRow("a receipt, no bills")
            << receipt << false
            << QList<QStringList>{{u"Anjali"_s, QString(), QString(), QString(), u"200.00"_s},
                                  {u"Bank"_s, QString(), QString(), u"200.00"_s, QString()}};
        QTest::newRow("a journal")
            << journal() << false
            << QList<QStringList>{{u"Rent"_s, QString(), QString(), u"600.00"_s, QString()},
                                  {u"Van"_s, QString(), QString(), u"400.50"_s, QString()},
                                  {u"Wholesaler"_s, QString(), QString(), QString(), u"1000.50"_s},
                                  {QString(), QString(), QString(), QString(), QString()}};
    }
    void theLinesTable()
    {
        QFETCH(VoucherModel, voucher);
        QFETCH(bool, bills);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(VoucherDetailsView::lineRows(voucher, bills), rows);
    }

    // The widths, the journal's totals at the business's places, and its account's "N/A".
    void theJournalTotals()
    {
        m_session.session().businessSettings.update(
            [](BusinessSettings &s) { s.generalSettings.decimalPoints = 3; });
        setBills(false);
        m_session.server().onJson(u"GET"_s, u"payment/detail/j1"_s, 200, detailReply(journal()));
        VoucherDetailsView *page = openOn(journal());
        QVERIFY(page);
        VoucherDetailsController *c = Container::find<VoucherDetailsController>();
        QTRY_COMPARE(c->voucher().voucherNo, std::optional<QString>(u"JRN-7"_s));
        QCOMPARE(c->getTableColumnWidth(), (QList<int>{4, 2, 2, 1, 1}));
        QCOMPARE(c->accountName(), u"N/A"_s);
        QCOMPARE(c->voucherMode(), u"N/A"_s);
        QCOMPARE(c->debitAccountTypeName(), QString());
        QStringList captions;
        QStringList totals;
        QTRY_VERIFY(!page->findChildren<CustomText *>(u"journalCaption"_s).isEmpty());
        for (CustomText *t : page->findChildren<CustomText *>(u"journalCaption"_s))
            captions.append(t->text());
        for (CustomText *t : page->findChildren<CustomText *>(u"journalTotal"_s))
            totals.append(t->text());
        QCOMPARE(captions, (QStringList{u"Debit Total (2) item "_s, u"Credit Total (1) item "_s,
                                        u"Total Amount"_s}));
        QCOMPARE(totals, (QStringList{u"1000.500"_s, u"1000.500"_s, u"1000.500"_s}));
        setBills(true);
        QCOMPARE(c->getTableColumnWidth(), (QList<int>{4, 2, 2, 2, 1, 1}));
    }

    // Opened without an id nothing is asked and the page says so; a failed load shows the
    // error with Retry and offers no action.
    void openedWithoutAnId()
    {
        VoucherDetailsView *page = openOn(VoucherModel{});
        QVERIFY(page);
        QTest::qWait(200);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"payment/detail/"_s).size(), 0);
        for (const FakeServer::Request &r : m_session.server().requests())
            QVERIFY2(!r.path.contains(u"payment/detail"_s), qPrintable(r.path));
        QCOMPARE(detail_shown::bar(*page), QStringList{u"Refresh"_s});
        QCOMPARE(page->state(), ScreenBase::State::empty);
        bool said = false;
        for (QWidget *w : page->statePanel()->findChildren<QWidget *>())
            said = said ||
                   (w->isVisible() && w->property("text").toString().contains(u"without its id"_s));
        QVERIFY(said);
    }
    void aFailedLoad()
    {
        m_session.server().onJson(u"GET"_s, u"payment/detail/p9"_s, 500, R"({"response":"down"})");
        VoucherModel gone;
        gone.id = u"p9"_s;
        VoucherDetailsView *page = openOn(gone);
        QVERIFY(page);
        QTRY_VERIFY(Container::find<VoucherDetailsController>()->voucher.error().has_value());
        QCOMPARE(detail_shown::bar(*page), QStringList{u"Refresh"_s});
        bool retry = false;
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
            retry = retry || (b->isVisible() && b->text() == u"Retry");
        QVERIFY(retry);
    }

    // The delete asks the same pair of rights as the lists: a payment's own right lets it
    // through "receipt"; without either the user is told and nothing is sent; once deleted the
    // page closes.
    void theDelete_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("its own right") << QStringList{u"Delete Payment Vouchers"_s} << true;
        QTest::newRow("every voucher") << QStringList{u"Delete All Vouchers"_s} << true;
        QTest::newRow("another kind's") << QStringList{u"Delete Journals"_s} << false;
    }
    void theDelete()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, allowed);
        m_session.signInAs(rights);
        m_session.server().onJson(u"GET"_s, u"payment/detail/p1"_s, 200,
                                  detailReply(splitPayment()));
        m_session.server().onJson(u"DELETE"_s, u"receipt"_s, 200, R"({"success":true})");
        VoucherModel onlyId;
        onlyId.id = u"p1"_s;
        // The page it was opened from, shown again once the voucher is gone.
        PageStack::push(u"/more");
        VoucherDetailsView *page = openOn(onlyId);
        QVERIFY(page);
        VoucherDetailsController *c = Container::find<VoucherDetailsController>();
        QTRY_VERIFY(c->voucher.hasLoaded());
        m_session.toasts().clear();
        startTask(c->deleteHandler(u"Payment"_s));
        if (!allowed) {
            QTRY_COMPARE(m_session.toasts().texts(),
                         QStringList{u"You Are Not Authorized For This"_s});
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"receipt"_s).size(), 0);
            return;
        }
        CustomDialogue *asked = nullptr;
        QTRY_VERIFY(found(asked, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(asked, u"Yes"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"receipt"_s).size(), 1);
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"receipt"_s).first().body,
                 QByteArray(R"({"_id":"p1"})"));
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Voucher Has Been Deleted"_s});
        QTRY_COMPARE(PageStack::current(), u"/more"_s);
    }

    // Closing the edit screen, saved or not, loads the voucher again; the small window's page
    // is titled "Voucher" and offers no roll receipt.
    void theEditReloadsAndTheSmallPage()
    {
        m_session.server().onJson(u"GET"_s, u"payment/detail/p1"_s, 200,
                                  detailReply(splitPayment()));
        VoucherModel onlyId;
        onlyId.id = u"p1"_s;
        VoucherDetailsView *page = openOn(onlyId);
        QVERIFY(page);
        VoucherDetailsController *c = Container::find<VoucherDetailsController>();
        QTRY_VERIFY(c->voucher.hasLoaded());
        c->editButtonHandler(u"payment"_s);
        QTRY_COMPARE(PageStack::current(), u"/add-payment-voucher"_s);
        const std::optional<route_args::AddPaymentVoucher> opened =
            PageStack::arguments(routes::addPaymentVoucher);
        QVERIFY(opened && opened->isEdit && opened->voucher);
        QCOMPARE(opened->voucher->voucherNo, std::optional<QString>(u"PAY-0042"_s));
        opened->onClose();
        QTRY_COMPARE(detailRequests(u"p1"_s).size(), 2);

        PageStack::back();
        QTRY_VERIFY(PageStack::current() == routes::voucherDetails);
        m_window.navigator->resize(700, 900);
        QTRY_COMPARE(page->title(), u"Voucher"_s);
        QCOMPARE(detail_shown::sheet(*page), (QStringList{u"Edit"_s, u"Print"_s, u"Delete"_s}));
        QCOMPARE(page->fieldText(u"Voucher No :"_s), u"PAY-0042"_s);
    }
};

ORVANE_TEST_MAIN(TstVoucherDetails)
#include "tst_voucher_details.moc"
