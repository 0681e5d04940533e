// A party's open vouchers settled in one voucher: the vouchers of each type asked of the server
// by the type's label, ticked across types (the tick over the table takes all in, or lets all
// go), the settlement posted with its keys in order, and its refusals.
#include "app/core/container.h"
#include "app/modules/add_zoz_settlement/add_zoz_settlement_screens.h"
#include "app/modules/add_zoz_settlement/controllers/add_zoz_settlement_controller.h"
#include "app/modules/add_zoz_settlement/views/add_zoz_settlement_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/route_names.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TstAddZozSettlement : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    SessionFixture &session() { return *m_visit->session; }
    FakeServer &server() { return session().server(); }

    static AccountModel party()
    {
        AccountModel a;
        a.id = u"P 1"_s;
        a.name = u"Nila Traders"_s;
        a.type = u"sundry-debtors"_s;
        return a;
    }
    static QByteArray voucher(const char *id, const char *type, const char *number, double amount,
                              double due)
    {
        return QByteArray("{\"_id\":\"") + id + "\",\"type\":\"" + type + "\",\"voucherNo\":\"" +
               number + "\",\"to\":{\"_id\":\"P 1\",\"name\":\"Nila Traders\"},\"amount\":" +
               QByteArray::number(amount) + ",\"byDue\":" + QByteArray::number(due) + "}";
    }
    // Two sales (one of 1180 due 500), a purchase and an expense purchase, whichever type is
    // asked: each type lists only its own.
    static QByteArray allTypes()
    {
        return "{\"success\":true,\"data\":[" +
               QByteArrayList{voucher("S1", "sale", "INV-1", 1180, 500),
                              voucher("S2", "sale", "INV-2", 300, 300),
                              voucher("B1", "purchase", "PUR-1", 700, 700),
                              voucher("E1", "expensePurchase", "EXP-1", 90, 90)}
                   .join(',') +
               "]}";
    }
    static void answer(FakeServer &server)
    {
        server.onJson(u"GET"_s, u"accounts/zoz/get-vouchers/*"_s, 200, allTypes());
        server.onJson(u"POST"_s, u"accounts/zoz/create-voucher"_s, 201,
                      R"({"success":true,"data":{}})");
    }
    static void seed(SessionFixture &fixture) { answer(fixture.server()); }
    std::unique_ptr<AddZozSettlementController> opened()
    {
        auto c = std::make_unique<AddZozSettlementController>();
        c->start(party());
        if (!QTest::qWaitFor([&] { return !c->isLoading(); }))
            return nullptr;
        return c;
    }
    static QStringList numbers(const RxList<LedgerAioItemModel> &list)
    {
        QStringList out;
        for (const LedgerAioItemModel &v : list.get())
            out.append(v.voucherNo.value_or(QString()));
        return out;
    }
    static QStringList types(const AddZozSettlementController &c)
    {
        QStringList out;
        for (const auto &line : c.voucherLines.get())
            out.append(line.voucherType.value_or(QString()).toUpper());
        return out;
    }
    QList<FakeServer::Request> posted() const
    {
        return m_visit->session->requestsTo(u"POST"_s, u"accounts/zoz/create-voucher"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddZozSettlementScreens();
        QVERIFY(look_visit::open(m_visit, routes::home, false, {1366, 768}, &seed));
    }
    void init()
    {
        server().clearRequests();
        session().toasts().clear();
        answer(server());
    }

    // Each type asks by its label, the party's id one path segment; only the type's own
    // vouchers are listed.
    void typesAsked_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("Sales") << 0 << u"type=Sales"_s << QStringList{u"INV-1"_s, u"INV-2"_s};
        QTest::newRow("Purchases") << 1 << u"type=Purchases"_s << QStringList{u"PUR-1"_s};
        QTest::newRow("Expense Purchases")
            << 2 << u"type=Expense%20Purchases"_s << QStringList{u"EXP-1"_s};
    }
    void typesAsked()
    {
        QFETCH(int, index);
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        auto c = opened();
        QVERIFY(c);
        server().clearRequests();
        c->selectType(index);
        QTRY_VERIFY(!c->isLoading());
        const QList<FakeServer::Request> &asked = server().requests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).rawPath, u"/api/v1/accounts/zoz/get-vouchers/P%201"_s);
        QCOMPARE(asked.at(0).rawQuery, query);
        QCOMPARE(numbers(c->shownVouchers), listed);
    }

    // Ticks across types, the voucher's whole amount taken, a second tick letting it go.
    void ticksAcrossTypes()
    {
        auto c = opened();
        QVERIFY(c);
        c->handleSelectVoucher(c->shownVouchers.at(0));
        c->handleSelectVoucher(c->shownVouchers.at(1));
        c->selectType(1);
        QTRY_COMPARE(numbers(c->shownVouchers), QStringList{u"PUR-1"_s});
        c->handleSelectVoucher(c->shownVouchers.at(0));
        QCOMPARE(types(*c), (QStringList{u"SALE"_s, u"SALE"_s, u"PURCHASE"_s}));
        QCOMPARE(c->voucherLines.at(0).amount, 1180.0);
        c->removeVoucherHandler(u"S2"_s);
        QCOMPARE(types(*c), (QStringList{u"SALE"_s, u"PURCHASE"_s}));
    }

    // The tick over the table: one of two in already, both in; then both out.
    void theHeaderTickSelectsEveryRow()
    {
        auto c = opened();
        QVERIFY(c);
        c->handleSelectVoucher(c->shownVouchers.at(1));
        c->selectAllVouchers();
        QStringList ids;
        for (const auto &line : c->voucherLines.get())
            ids.append(line.voucherId.value_or(QString()));
        QCOMPARE(ids, (QStringList{u"S2"_s, u"S1"_s}));
        QVERIFY(c->allListedAdded());
        c->selectAllVouchers();
        QVERIFY(c->voucherLines.isEmpty());
    }

    // The body: its keys in order, the nulls the server fills, the lines as ticked.
    void settlementSent()
    {
        auto c = opened();
        QVERIFY(c);
        c->handleSelectVoucher(c->shownVouchers.at(0));
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(posted().size(), 1);
        const boost::json::object body =
            boost::json::parse(posted().at(0).body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : body)
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(keys, (QStringList{u"business"_s, u"location"_s, u"addedBy"_s, u"narration"_s,
                                    u"account"_s, u"voucherNo"_s, u"voucherLines"_s}));
        QVERIFY(body.at("business").is_null());
        QVERIFY(body.at("addedBy").is_null());
        QVERIFY(body.at("voucherNo").is_null());
        QCOMPARE(body.at("narration").as_string(), "");
        QCOMPARE(body.at("account").as_object().at("_id").as_string(), "P 1");
        const boost::json::object &line = body.at("voucherLines").as_array().at(0).as_object();
        QStringList lineKeys;
        for (const auto &entry : line)
            lineKeys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(lineKeys,
                 (QStringList{u"voucherType"_s, u"voucherId"_s, u"voucherNo"_s, u"amount"_s}));
        QCOMPARE(line.at("amount").to_number<double>(), 1180.0);
        QCOMPARE(session().toasts().texts(), QStringList{u"ZOZ Settlement Voucher Created"_s});
    }

    // Nothing ticked: refused, nothing sent; a reply saying no keeps the selection.
    void refusals()
    {
        auto c = opened();
        QVERIFY(c);
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(session().toasts().texts(), QStringList{u"No vouchers selected"_s});
        QVERIFY(posted().isEmpty());
        server().onJson(u"POST"_s, u"accounts/zoz/create-voucher"_s, 200,
                        R"({"success":false,"data":{}})");
        c->handleSelectVoucher(c->shownVouchers.at(0));
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(posted().size(), 1);
        QCOMPARE(c->voucherLines.size(), 1);
        QVERIFY(!c->isLoading());
    }

    // Only the latest type's reply stands: the sales answering late never show under
    // "Purchases".
    void theLatestTypeStands()
    {
        auto c = opened();
        QVERIFY(c);
        server().clearRequests();
        server().onJson(u"GET"_s, u"accounts/zoz/get-vouchers/*"_s, 200,
                        "{\"success\":true,\"data\":[" + voucher("S1", "sale", "INV-1", 1, 1) +
                            "," + voucher("B7", "purchase", "PUR-7", 1, 1) + "]}",
                        400);
        c->selectType(0);
        QTRY_COMPARE(server().requests().size(), 1);
        server().onJson(u"GET"_s, u"accounts/zoz/get-vouchers/*"_s, 200,
                        "{\"success\":true,\"data\":[" + voucher("B1", "purchase", "PUR-1", 2, 2) +
                            "]}");
        c->selectType(1);
        QTRY_VERIFY(!c->isLoading());
        QTest::qWait(500);
        QCOMPARE(numbers(c->shownVouchers), QStringList{u"PUR-1"_s});
    }

    // The page: opened for the party, its tables by clicks, the small window's desktop page;
    // looks in both modes.
    void thePage()
    {
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                QVERIFY(look_visit::open(m_visit, routes::home, dark, size, &seed));
                PageStack::push(routes::addZozSettlement, route_args::AddZozSettlement{party()});
                if (size.width() < 768) {
                    QTRY_VERIFY(m_visit->navigator->findChild<SwitchToDesktopModView *>());
                    QVERIFY(server().requests().isEmpty() ||
                            session()
                                    .requestsTo(u"GET"_s, u"accounts/zoz/get-vouchers/P%201"_s)
                                    .size() <= 1);
                    look_visit::picture(*m_visit, u"zoz_settlement"_s, dark, size);
                    continue;
                }
                AddZozSettlementLargescreenView *view = nullptr;
                QTRY_VERIFY(
                    (view = m_visit->navigator->findChild<AddZozSettlementLargescreenView *>()) &&
                    view->isVisible());
                QCOMPARE(view->title(), u"Add ZOZ Settlement (Nila Traders)"_s);
                QTRY_VERIFY(look_test::shownTexts(view->openVouchers()).contains(u"INV-1"_s));
                auto *c = Container::find<AddZozSettlementController>();
                QVERIFY(c);
                // The segment tapped shows as chosen, and its vouchers are listed.
                QTest::mouseClick(view->types(), Qt::LeftButton, {},
                                  view->types()->segmentRect(1).center());
                QTRY_COMPARE(view->types()->selectedIndex(), 1);
                QTRY_VERIFY(look_test::shownTexts(view->openVouchers()).contains(u"PUR-1"_s));
                QTest::mouseClick(view->types(), Qt::LeftButton, {},
                                  view->types()->segmentRect(0).center());
                QTRY_COMPARE(view->types()->selectedIndex(), 0);
                QTRY_VERIFY(look_test::shownTexts(view->openVouchers()).contains(u"INV-1"_s));
                QTest::mouseClick(view->selectAll(), Qt::LeftButton, {},
                                  QPoint(8, view->selectAll()->height() / 2));
                QTRY_COMPARE(c->voucherLines.size(), 2);
                QTRY_VERIFY(look_test::shownTexts(view->selectedVouchers()).contains(u"INV-2"_s));
                QVERIFY(look_test::shownTexts(view->selectedVouchers()).contains(u"SALE"_s));
                const QString missing =
                    look_test::missingFrom(view, {u"Selected Vouchers"_s, u"1180.00"_s, u"500.00"_s,
                                                  u"Narration"_s, u"SALE"_s});
                QVERIFY2(missing.isEmpty(), qPrintable(missing));
                look_visit::picture(*m_visit, u"zoz_settlement"_s, dark, size);
            }
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstAddZozSettlement)
#include "tst_add_zoz_settlement.moc"
