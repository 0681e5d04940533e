#include "app/data/models/activity_log_model.h"
#include "app/data/models/media_file_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/stage_item_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString failureOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const codec::ReadError &e) {
        return e.key();
    }
    return u"(read)"_s;
}

} // namespace

// The records of the shared service calls and the pages they come in.
class TstSharedRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    // Instants are held in local time, whatever zone the server wrote.
    void activityDatesBecomeLocal()
    {
        const ActivityLogModel entry = ActivityLogModel::fromJson(
            codec::parseObject(R"({"date":"2024-03-01T05:00:00.000Z","oldAmount":5})"));
        QVERIFY(!entry.date->isUtc());
        QCOMPARE(entry.date->dateTime().toUTC(),
                 QDateTime(QDate(2024, 3, 1), QTime(5, 0), Qt::UTC));
        QCOMPARE(entry.oldAmount, std::optional(5.0));
    }

    void activityLogList()
    {
        const QList<ActivityLogModel> entries =
            activityLogModelsFromJson(R"([{"_id":"a1"},{"_id":"a2","refType":"Sale"}])");
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.last().refType, std::optional(u"Sale"_s));
    }

    void paginationPage()
    {
        const PaginationModel page = paginationModelFromJson(
            R"({"totalPages":3,"totalDocs":41,"limit":20,"pageNo":2,"from":21,"to":40,)"
            R"("docs":[{"_id":"a"},7]})");
        QCOMPARE(page.totalPages, std::optional<qint64>(3));
        QCOMPARE(page.totalDocs, std::optional<qint64>(41));
        QCOMPARE(page.limit, std::optional<qint64>(20));
        QCOMPARE(page.pageNo, std::optional<qint64>(2));
        QCOMPARE(page.from, std::optional<qint64>(21));
        QCOMPARE(page.to, std::optional<qint64>(40));
        QCOMPARE(page.docs.size(), 2);
        QCOMPARE(page.docs.last(), boost::json::value(7));
        QVERIFY(paginationModelFromJson("{}").docs.isEmpty());
    }

    void paginationRefuses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("a list") << QByteArray("[]") << QString();
        QTest::newRow("count with a fraction")
            << QByteArray(R"({"totalDocs":4.5})") << u"totalDocs"_s;
        QTest::newRow("count as text") << QByteArray(R"({"pageNo":"1"})") << u"pageNo"_s;
        QTest::newRow("docs not a list") << QByteArray(R"({"docs":{}})") << u"docs"_s;
    }

    void paginationRefuses()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QCOMPARE(failureOf([&] { paginationModelFromJson(json.toStdString()); }), key);
    }

    // The server sends a lead's creator populated or as a bare id.
    void referencesAsObjectsOrIds()
    {
        const StageItemModel lead = StageItemModel::fromJson(codec::parseObject(
            R"({"_id":"l1","parent":"s1","sortIndex":2,"staff":{"_id":"u1","name":"Ravi"},)"
            R"("addedBy":"u2"})"));
        QCOMPARE(lead.staff->id, std::optional(u"u1"_s));
        // A bare user id under addedBy reads as no user.
        QVERIFY(!lead.addedBy);
        QCOMPARE(lead.sortIndex, std::optional<qint64>(2));
    }

    void referencesRefuseOtherTypes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("lead without stage") << QByteArray(R"({"_id":"l1"})") << u"parent"_s;
        QTest::newRow("staff as a number")
            << QByteArray(R"({"parent":"s1","staff":5})") << u"staff"_s;
        QTest::newRow("user id not text")
            << QByteArray(R"({"parent":"s1","addedBy":{"_id":5}})") << u"addedBy._id"_s;
    }

    void referencesRefuseOtherTypes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QCOMPARE(
            failureOf([&] { StageItemModel::fromJson(codec::parseObject(json.toStdString())); }),
            key);
    }
};

ORVANE_TEST_MAIN(TstSharedRecords)
#include "tst_shared_records.moc"
