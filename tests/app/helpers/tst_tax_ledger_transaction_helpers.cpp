#include "app/core/container.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/alert_helper.h"
#include "app/helpers/calculate_financial_year.h"
#include "app/helpers/ledger_helper.h"
#include "app/helpers/tax_helper.h"
#include "app/helpers/transaction_helper.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/session/userstate_controller.h"
#include "platform/memory_secure_store.h"
#include "support/test_main.h"

#include <QTest>

#include <boost/json/parse.hpp>

using namespace Qt::StringLiterals;

namespace {

std::optional<TaxSchemeModel> scheme(std::optional<double> rate)
{
    TaxSchemeModel s;
    s.value = rate;
    return s;
}

std::optional<QString> optionalText(const QString &text)
{
    return text == u"<none>" ? std::nullopt : std::optional<QString>(text);
}

AccountModel account(const QString &id)
{
    AccountModel a;
    a.id = id;
    return a;
}

} // namespace

class TestTaxLedgerTransactionHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void currencySymbolOfTheSelectedLocation_data()
    {
        QTest::addColumn<bool>("hasCurrency");
        QTest::addColumn<std::optional<QString>>("symbol");
        QTest::addColumn<QString>("shown");
        QTest::newRow("location without currency") << false << std::optional<QString>() << u"₹"_s;
        QTest::newRow("dollar") << true << std::optional<QString>(u"$"_s) << u"$"_s;
        QTest::newRow("currency without symbol") << true << std::optional<QString>() << u"N/A"_s;
        QTest::newRow("empty symbol") << true << std::optional<QString>(QString()) << u"N/A"_s;
    }
    void currencySymbolOfTheSelectedLocation()
    {
        QFETCH(bool, hasCurrency);
        QFETCH(std::optional<QString>, symbol);
        QFETCH(QString, shown);
        auto *session =
            UserstateController::registerPermanent(std::make_unique<MemorySecureStore>());
        LocationModel location;
        location.id = u"l1"_s;
        if (hasCurrency) {
            CurrencyModel currency;
            currency.shortName = u"USD"_s;
            currency.symbol = symbol;
            location.currency = currency;
        }
        session->selectedLocation = location;
        QCOMPARE(getCurrencySymbol(), shown);
    }

    void financialYearOfTheSession()
    {
        QVERIFY(!calculateFinancialYear());
        auto *session =
            UserstateController::registerPermanent(std::make_unique<MemorySecureStore>());
        QVERIFY(!calculateFinancialYear());
        FinancialYearModel year;
        year.startDate = DateTimeValue::local(QDateTime(QDate(2023, 4, 1), QTime(0, 0)));
        year.endDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 31), QTime(23, 59)));
        session->financialYear.set(year);
        QCOMPARE(calculateFinancialYear(),
                 (DatePeriod::Range{QDate(2023, 4, 1), QDate(2024, 3, 31)}));
    }

    void taxOfPrice_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<TaxSchemeModel>>("taxScheme");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("inclusive");
        QTest::addColumn<double>("exclusive");
        QTest::newRow("gst local")
            << true << false << u"LGST"_s << scheme(18) << 118.0 << 18.0 << 21.24;
        QTest::newRow("gst interstate")
            << true << false << u"IGST"_s << scheme(18) << 100.0 << 100 - 100 * 100 / 118.0 << 18.0;
        // Both regimes on: a "Domestic" document is taxed under VAT, as the bill that is saved.
        QTest::newRow("domestic under vat with gst on too")
            << true << true << u"Domestic"_s << scheme(18) << 118.0 << 18.0 << 21.24;
        QTest::newRow("gst types under gst with vat on too")
            << true << true << u"IGST"_s << scheme(18) << 118.0 << 18.0 << 21.24;
        QTest::newRow("vat domestic") << false << true << u"Domestic"_s << scheme(5) << 200.0
                                      << 200 - 200 * 100 / 105.0 << 10.0;
        QTest::newRow("vat ignores gst types")
            << false << true << u"LGST"_s << scheme(5) << 200.0 << 0.0 << 0.0;
        QTest::newRow("no regime")
            << false << false << u"LGST"_s << scheme(18) << 118.0 << 0.0 << 0.0;
        QTest::newRow("rate zero")
            << true << false << u"LGST"_s << scheme(0) << 118.0 << 0.0 << 0.0;
        QTest::newRow("rate missing")
            << true << false << u"LGST"_s << scheme(std::nullopt) << 118.0 << 0.0 << 0.0;
        QTest::newRow("no scheme")
            << true << false << u"LGST"_s << std::optional<TaxSchemeModel>() << 118.0 << 0.0 << 0.0;
    }
    void taxOfPrice()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, type);
        QFETCH(std::optional<TaxSchemeModel>, taxScheme);
        QFETCH(double, price);
        QFETCH(double, inclusive);
        QFETCH(double, exclusive);
        const TaxHelpers::Regime regime{gst, vat};
        QCOMPARE(TaxHelpers::fromIncTax(regime, taxScheme, type, price), inclusive);
        QCOMPARE(TaxHelpers::fromExcTax(regime, taxScheme, type, price), exclusive);
    }

    void noTaxBeforeSignIn()
    {
        QCOMPARE(TaxHelpers::getProductTaxAmountFromExcTax(scheme(18), u"LGST"_s, 100), 0.0);
        QCOMPARE(TaxHelpers::getProductTaxAmountFromIncTax(scheme(18), u"LGST"_s, 118), 0.0);
    }

    // Sides are "debit", "credit" or "none"; the same table serves both record forms.
    void ledgerSide_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("side");
        QTest::newRow("payment, payer")
            << u"payment"_s << u"A"_s << u"B"_s << u"A"_s << u"credit"_s;
        QTest::newRow("payment, payee") << u"payment"_s << u"A"_s << u"B"_s << u"B"_s << u"debit"_s;
        QTest::newRow("payment, other") << u"payment"_s << u"A"_s << u"B"_s << u"C"_s << u"none"_s;
        QTest::newRow("payment to itself")
            << u"payment"_s << u"A"_s << u"A"_s << u"A"_s << u"none"_s;
        QTest::newRow("receipt to itself")
            << u"receipt"_s << u"A"_s << u"A"_s << u"A"_s << u"none"_s;
        QTest::newRow("receipt, missing from")
            << u"receipt"_s << u"<none>"_s << u"B"_s << u"A"_s << u"none"_s;
        QTest::newRow("sale") << u"sale"_s << u"A"_s << u"B"_s << u"C"_s << u"debit"_s;
        QTest::newRow("purchase") << u"purchase"_s << u"A"_s << u"B"_s << u"C"_s << u"credit"_s;
        QTest::newRow("sale return")
            << u"saleReturn"_s << u"A"_s << u"B"_s << u"A"_s << u"credit"_s;
        QTest::newRow("purchase return")
            << u"purchaseReturn"_s << u"A"_s << u"B"_s << u"A"_s << u"debit"_s;
        QTest::newRow("journal debit")
            << u"journalDebit"_s << u"A"_s << u"B"_s << u"A"_s << u"debit"_s;
        QTest::newRow("expense purchase")
            << u"expensePurchase"_s << u"A"_s << u"B"_s << u"A"_s << u"credit"_s;
        QTest::newRow("unknown") << u"landedCostVoucher"_s << u"A"_s << u"B"_s << u"A"_s
                                 << u"none"_s;
        QTest::newRow("missing type") << u"<none>"_s << u"A"_s << u"B"_s << u"A"_s << u"none"_s;
    }
    void ledgerSide()
    {
        QFETCH(QString, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, account);
        QFETCH(QString, side);
        const std::optional<bool> expected =
            side == u"none" ? std::nullopt : std::optional<bool>(side == u"credit");

        TransactionModel transaction;
        transaction.type = optionalText(type);
        if (from != u"<none>")
            transaction.from = ::account(from);
        transaction.to = ::account(to);
        QCOMPARE(LedgerHelpers::getTransactionTypeWithTransaction(transaction, account), expected);

        // The all-in-one line: its reference type, payer and payee as the server populates them.
        boost::json::object line;
        line["type"] = "ignored";
        if (type != u"<none>")
            line["refType"] = type.toStdString();
        if (from != u"<none>")
            line["from"] = boost::json::object{{"_id", from.toStdString()}, {"name", "Payer"}};
        line["to"] = boost::json::object{{"_id", to.toStdString()}, {"name", "Payee"}};
        QCOMPARE(
            LedgerHelpers::getTransactionTypeWithAio(LedgerAioItemModel::fromJson(line), account),
            expected);
    }

    void transactionRoutes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("route");
        QTest::newRow("purchase") << u"purchase"_s << u"p1"_s << u"/purchase-detail"_s;
        QTest::newRow("Purchase Return")
            << u"Purchase Return"_s << u"p1"_s << u"/purchase-detail"_s;
        QTest::newRow("Sale Return") << u"Sale Return"_s << u"s1"_s << u"/sale-detail"_s;
        QTest::newRow("sale") << u"sale"_s << u"s1"_s << u"/sale-detail"_s;
        QTest::newRow("expense return")
            << u"expensePurchaseReturn"_s << u"e1"_s << u"/expense-purchase-detail"_s;
        QTest::newRow("voucher") << u"voucher"_s << u"v1"_s << u"/voucher-details"_s;
        QTest::newRow("SJ Out") << u"SJ Out"_s << u"j1"_s << u"/add-stock-journal"_s;
        QTest::newRow("landed cost") << u"landedCostVoucher"_s << u"l1"_s << QString();
        QTest::newRow("empty id") << u"sale"_s << u""_s << QString();
        QTest::newRow("missing id") << u"sale"_s << u"<none>"_s << QString();
        QTest::newRow("missing type") << u"<none>"_s << u"s1"_s << QString();
    }
    // Each route opens with its own arguments: the record's id, or the voucher holding it.
    void transactionRoutes()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(QString, route);
        const auto opened = transactionRoute(optionalText(type), optionalText(id));
        QCOMPARE(opened ? opened->name : QString(), route);
        if (!opened)
            return;
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.push(u"/layout"_s);
        QVERIFY(opened->open());
        QCOMPARE(PageStack::current(), route);
        if (route == u"/voucher-details")
            QCOMPARE(PageStack::arguments(routes::voucherDetails)->voucher.id, std::optional(id));
        else if (route == u"/add-stock-journal")
            QCOMPARE(PageStack::arguments(routes::addStockJournal)->id, id);
        else if (route == u"/sale-detail")
            QCOMPARE(PageStack::arguments(routes::saleDetail)->id, id);
        else if (route == u"/purchase-detail")
            QCOMPARE(PageStack::arguments(routes::purchaseDetail)->id, id);
        else
            QCOMPARE(PageStack::arguments(routes::expensePurchaseDetail)->id, id);
    }

    void voucherRoutes()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.push(u"/layout"_s);
        for (const QString &type : {u"receipt"_s, u"payment"_s, u"journal"_s}) {
            const auto opened = voucherRoute(type, u"v9"_s);
            QVERIFY(opened);
            QCOMPARE(opened->name, u"/voucher-details"_s);
            QVERIFY(opened->open());
            QCOMPARE(PageStack::arguments(routes::voucherDetails)->voucher.id,
                     std::optional(u"v9"_s));
            QVERIFY(PageStack::back());
        }
        QVERIFY(!voucherRoute(u"sale"_s, u"v9"_s));
        QVERIFY(!voucherRoute(u"receipt"_s, u""_s));
        QVERIFY(!voucherRoute(std::nullopt, u"v9"_s));
    }

    void tappingOpensTheScreen()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.push(u"/layout"_s);
        handleOnTapTransaction(u"landedCostVoucher"_s, u"l1"_s);
        QCOMPARE(PageStack::current(), u"/layout"_s);
        handleOnTapTransaction(u"SJ In"_s, u"j7"_s);
        QCOMPARE(PageStack::current(), u"/add-stock-journal"_s);
        QCOMPARE(PageStack::arguments(routes::addStockJournal)->id, u"j7"_s);
    }
};

ORVANE_TEST_MAIN(TestTaxLedgerTransactionHelpers)
#include "tst_tax_ledger_transaction_helpers.moc"
