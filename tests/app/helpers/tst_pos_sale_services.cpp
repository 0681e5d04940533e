#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/table_services.h"
#include "app/data/models/location_model.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

// The till's sale calls and the tables' calls against the fake server, as a signed-in user at
// location "L1".
class TstPosSaleServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() const { return m_fixture->toasts().texts(); }

    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            if (r.method == method && r.path == u"/api/v1/"_s + path)
                found.append(r);
        return found;
    }

    // A sale as the server sends one: every key the record needs.
    static QByteArray saleJson(const QString &id, const QString &invoiceNo)
    {
        SaleModel sale;
        sale.id = id;
        sale.invoiceNo = invoiceNo;
        sale.status = u"final"_s;
        sale.saleType = u"Sales"_s;
        sale.finalTotal = 120;
        sale.saleDate = *DateTimeValue::parse(u"2026-12-01T10:00:00.000Z"_s);
        return QByteArray::fromStdString(saleModelToJson(sale));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel location;
        location.id = u"L1"_s;
        m_fixture->session().selectedLocation = location;
        m_fixture->toasts().clear();
    }
    void cleanup() { m_fixture.reset(); }

    // The location goes last, always, and a typed value cannot smuggle in a parameter.
    void salePagesSendTheirLocation_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QByteArray>("rawQueryEnd");
        QTest::addColumn<QString>("locationSeen");
        QTest::newRow("no location")
            << QString() << u"ravi"_s << QByteArray("&location=") << QString();
        QTest::newRow("two locations")
            << u"id1,id2"_s << u"ravi"_s << QByteArray("&location=id1%2Cid2") << u"id1,id2"_s;
        QTest::newRow("search holding a parameter")
            << u"L1"_s << u"x&location=L9"_s << QByteArray("&location=L1") << u"L1"_s;
    }
    void salePagesSendTheirLocation()
    {
        QFETCH(QString, location);
        QFETCH(QString, search);
        QFETCH(QByteArray, rawQueryEnd);
        QFETCH(QString, locationSeen);
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        R"({"data":{"docs":[],"totalDocs":0,"totalPages":0,"pageNo":0}})");

        const auto page = QCoro::waitFor(PosServices::getSales(
            location, {{u"type"_s, u"Sales"_s}, {u"pageNo"_s, u"0"_s}, {u"search"_s, search}}));
        QVERIFY(page.ok());
        // An empty page is a page, not nothing.
        QVERIFY(page->records.isEmpty());
        const QList<FakeServer::Request> sent = requestsTo(u"GET"_s, u"sale"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().rawQuery.toUtf8().endsWith(rawQueryEnd),
                 qPrintable(sent.first().rawQuery));
        QCOMPARE(sent.first().query.allQueryItemValues(u"location"_s, QUrl::FullyDecoded),
                 QStringList{locationSeen});
        QCOMPARE(sent.first().query.queryItemValue(u"search"_s, QUrl::FullyDecoded), search);
    }

    void draftsAreOfTheSelectedLocation()
    {
        server().onJson(u"GET"_s, u"draft/sale"_s, 200,
                        R"({"data":{"docs":[)" + saleJson(u"D1"_s, {}) + R"(],"totalDocs":1}})");
        const auto page = QCoro::waitFor(PosServices::getSalesDraft({{u"pageNo"_s, u"0"_s}}));
        QVERIFY2(page.ok(), qPrintable(page.ok() ? QString() : page.error().detail));
        QCOMPARE(page->records.size(), 1);
        QCOMPARE(page->records.first().id, std::optional(u"D1"_s));
        QCOMPARE(requestsTo(u"GET"_s, u"draft/sale"_s).first().query.queryItemValue(u"location"_s),
                 u"L1"_s);

        m_fixture->session().selectedLocation = LocationModel{};
        (void)QCoro::waitFor(PosServices::getSalesDraft({}));
        QVERIFY(requestsTo(u"GET"_s, u"draft/sale"_s).last().rawQuery.endsWith(u"location="_s));
    }

    // Deleting asks nothing of the session here (the caller's guard does); drafts and returns
    // neither.
    void deletionsSendTheirIds()
    {
        server().onJson(u"DELETE"_s, u"sale"_s, 200, R"({"success":true})");
        server().onJson(u"DELETE"_s, u"sale/bulk"_s, 200, R"({"success":true})");
        server().onJson(u"DELETE"_s, u"draft/sale"_s, 200, R"({"success":true})");
        server().onJson(u"DELETE"_s, u"sale/return"_s, 200, R"({"success":true})");
        QVERIFY(*QCoro::waitFor(PosServices::deleteSale(u"S1"_s)));
        QVERIFY(*QCoro::waitFor(PosServices::bulkDeleteSale({u"S1"_s, u"S2"_s})));
        QVERIFY(*QCoro::waitFor(PosServices::deleteSaleDraft(u"D1"_s)));
        QVERIFY(*QCoro::waitFor(PosServices::deleteSaleReturn(u"R1"_s)));
        QCOMPARE(requestsTo(u"DELETE"_s, u"sale"_s).first().body, R"({"_id":"S1"})");
        QCOMPARE(requestsTo(u"DELETE"_s, u"sale/bulk"_s).first().body, R"({"_id":["S1","S2"]})");
        QCOMPARE(requestsTo(u"DELETE"_s, u"draft/sale"_s).first().body, R"({"_id":"D1"})");
        QCOMPARE(requestsTo(u"DELETE"_s, u"sale/return"_s).first().body, R"({"_id":"R1"})");
        QVERIFY(toasts().isEmpty());
    }

    // A deletion the server does not grant is a refusal with the server's text, whatever the
    // status: the list keeps the record.
    void refusedDeletionsAreFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("success false")
            << QByteArray(R"({"success":false,"response":"Locked"})") << u"Locked"_s;
        QTest::newRow("no success") << QByteArray(R"({"data":null})") << QString();
    }
    void refusedDeletionsAreFailures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        for (const QString &path : {u"sale"_s, u"sale/bulk"_s, u"draft/sale"_s})
            server().onJson(u"DELETE"_s, path, 200, reply);
        const QList<api::Result<bool>> answers{
            QCoro::waitFor(PosServices::deleteSale(u"S1"_s)),
            QCoro::waitFor(PosServices::bulkDeleteSale({u"S1"_s})),
            QCoro::waitFor(PosServices::deleteSaleDraft(u"D1"_s))};
        for (const api::Result<bool> &answer : answers) {
            QVERIFY(!answer);
            QCOMPARE(answer.error().kind, api::ErrorKind::refused);
            QCOMPARE(answer.error().response.value_or(QString()), told);
        }
    }

    void savedSalesComeBackAsRecords()
    {
        const QByteArray stored = R"({"data":)" + saleJson(u"S9"_s, u"INV-0009"_s) + '}';
        server().onJson(u"POST"_s, u"sale"_s, 201, stored);
        server().onJson(u"PATCH"_s, u"sale"_s, 200, stored);
        server().onJson(u"POST"_s, u"draft/sale"_s, 200, stored);
        SaleModel sale;
        sale.id = u"S9"_s;
        sale.finalTotal = 120;

        for (auto call :
             {&PosServices::postSale, &PosServices::editSale, &PosServices::draftSale}) {
            const auto saved = QCoro::waitFor(call(sale));
            QVERIFY2(saved.ok(), qPrintable(saved.ok() ? QString() : saved.error().detail));
            QCOMPARE(saved->invoiceNo, std::optional(u"INV-0009"_s));
        }
        // The body is the record's own writer's text, key order and all.
        const QByteArray body = QByteArray::fromStdString(saleModelToJson(sale));
        QCOMPARE(requestsTo(u"POST"_s, u"sale"_s).first().body, body);
        QCOMPARE(requestsTo(u"PATCH"_s, u"sale"_s).first().body, body);

        server().onJson(u"POST"_s, u"sale"_s, 500, R"({"response":"Stock is short"})");
        const auto refused = QCoro::waitFor(PosServices::postSale(sale));
        QCOMPARE(refused.kind(), api::ErrorKind::serverError);
        QVERIFY(toasts().isEmpty());
    }

    // Only the boolean true is a saved return; other answers show nothing of the service's.
    void returnsSaveOnlyOnSuccess_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("success") << QByteArray(R"({"success":true})") << true;
        QTest::newRow("success false") << QByteArray(R"({"success":false})") << false;
        QTest::newRow("no success") << QByteArray(R"({"data":{}})") << false;
        QTest::newRow("success as text") << QByteArray(R"({"success":"true"})") << false;
    }
    void returnsSaveOnlyOnSuccess()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        server().onJson(u"POST"_s, u"sale/return"_s, 200, reply);
        server().onJson(u"PATCH"_s, u"sale/return"_s, 201, reply);
        const auto posted = QCoro::waitFor(PosServices::postSaleReturn(SaleModel{}));
        const auto edited = QCoro::waitFor(PosServices::editSaleReturn(SaleModel{}));
        QVERIFY(posted.ok() && edited.ok());
        QCOMPARE(*posted, saved);
        QCOMPARE(*edited, saved);
        QVERIFY(toasts().isEmpty());
    }

    void tableListsAndTheirFailures()
    {
        server().onJson(u"GET"_s, u"table"_s, 200,
                        R"({"data":[{"_id":"T1","name":"T1","chairs":4,)"
                        R"("parentGroup":{"_id":"G1","name":"Ground"}},{"_id":"T2"}]})");
        server().onJson(u"GET"_s, u"table/group"_s, 200, R"({"data":[]})");
        const auto tables = QCoro::waitFor(TableServices::getTables());
        QVERIFY(tables.ok());
        QCOMPARE(tables->size(), 2);
        QCOMPARE(tables->first().parentGroup->name, std::optional(u"Ground"_s));
        const auto groups = QCoro::waitFor(TableServices::getTableGroups());
        QVERIFY(groups.ok() && groups->isEmpty());
        QVERIFY(toasts().isEmpty());

        // A failure is returned with the server's text and shown by the screen over the call.
        server().onJson(u"GET"_s, u"table"_s, 500, R"({"response":"Down"})");
        server().onJson(u"GET"_s, u"table/group"_s, 404, R"({"response":"Gone"})");
        const auto noTables = QCoro::waitFor(TableServices::getTables());
        const auto noGroups = QCoro::waitFor(TableServices::getTableGroups());
        QVERIFY(!noTables.ok() && !noGroups.ok());
        QCOMPARE(api::failureText(noTables.error()), u"Down"_s);
        QCOMPARE(api::failureText(noGroups.error()), u"Gone"_s);
        QVERIFY(toasts().isEmpty());
    }

    void tableWrites_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("written");
        // The failure's text, as the screen over the call shows it; empty when none.
        QTest::addColumn<QString>("failure");
        QTest::newRow("success") << 200 << QByteArray(R"({"success":true})") << true << true
                                 << QString();
        QTest::newRow("201 counts as an answer")
            << 201 << QByteArray(R"({"success":true})") << true << true << QString();
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false})") << true << false << QString();
        QTest::newRow("no success") << 200 << QByteArray(R"({})") << true << false << QString();
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":"Name taken"})") << false
                                 << false << u"Name taken"_s;
    }
    void tableWrites()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(bool, written);
        QFETCH(QString, failure);
        for (const QString &method : {u"POST"_s, u"PATCH"_s}) {
            server().onJson(method, u"table"_s, status, reply);
            server().onJson(method, u"table/group"_s, status, reply);
        }
        TableModel table;
        table.id = u"T1"_s;
        table.name = u"T1"_s;
        TableGroupModel group;
        group.id = u"G1"_s;

        const QList<api::Result<bool>> results{
            QCoro::waitFor(TableServices::createTable(table)),
            QCoro::waitFor(TableServices::updateTable(table)),
            QCoro::waitFor(TableServices::createTableGroup(group)),
            QCoro::waitFor(TableServices::updateTableGroup(group))};
        for (const api::Result<bool> &result : results) {
            QCOMPARE(result.ok(), ok);
            QCOMPARE(result.value_or(false), written);
            QCOMPARE(result.ok() ? QString() : api::failureText(result.error()), failure);
        }
        QCOMPARE(requestsTo(u"PATCH"_s, u"table"_s).first().body,
                 R"({"_id":"T1","business":null,"location":null,"name":"T1","shape":null,)"
                 R"("chairs":null,"parentGroup":null})");
        QVERIFY(toasts().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstPosSaleServices)
#include "tst_pos_sale_services.moc"
