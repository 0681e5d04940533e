#include "app/data/models/financial_year_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

FinancialYearModel readYear(std::string_view json)
{
    return FinancialYearModel::fromJson(codec::parseObject(json));
}

} // namespace

class TstFinancialYearModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixed zone half an hour off the hour, so that a conversion to local time shows in
    // the written text whatever zone the build machine runs in.
    void initTestCase()
    {
        qputenv("TZ", "IST-5:30");
        tzset();
    }

    void datesAreHeldInLocalTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("UTC") << u"2023-07-10T05:30:00.000Z"_s << u"2023-07-10T11:00:00.000"_s;
        QTest::newRow("offset") << u"2023-03-31T18:30:00+00:00"_s << u"2023-04-01T00:00:00.000"_s;
        QTest::newRow("microseconds")
            << u"2023-07-10T05:30:00.123456Z"_s << u"2023-07-10T11:00:00.123456"_s;
        QTest::newRow("local already") << u"2023-04-01"_s << u"2023-04-01T00:00:00.000"_s;
    }

    void datesAreHeldInLocalTime()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const boost::json::object json{{"startDate", codec::toJsonString(text)},
                                       {"endDate", codec::toJsonString(text)}};
        const FinancialYearModel year = FinancialYearModel::fromJson(json);
        QVERIFY(year.startDate && !year.startDate->isUtc());
        QCOMPARE(year.startDate->toMicrosecondsSinceEpoch(),
                 DateTimeValue::parse(text)->toMicrosecondsSinceEpoch());
        const boost::json::object out = year.toJson();
        QCOMPARE(out.at("startDate"), boost::json::value(codec::toJsonString(written)));
        QCOMPARE(out.at("endDate"), boost::json::value(codec::toJsonString(written)));
    }

    void auditDateStaysText()
    {
        QCOMPARE(readYear(R"({"auditDate":"pending review"})").auditDate,
                 std::optional(u"pending review"_s));
    }

    // The session starts with, and a switch resets to, the empty record.
    void emptyYearWritesEveryKeyAsNull()
    {
        QCOMPARE(QString::fromStdString(codec::encode(FinancialYearModel{}.toJson())),
                 uR"({"name":null,"_id":null,"uId":null,"sortIndex":null,"description":null,)"
                 uR"("isFreezed":null,"startDate":null,"endDate":null,"isActive":null,)"
                 uR"("status":null,"auditStatus":null,"auditDate":null,"auditUser":null})"_s);
        QVERIFY(readYear("{}") == FinancialYearModel{});
    }

    void listKeepsServerOrder()
    {
        const QList<FinancialYearModel> years = financialYearsModelFromJson(
            R"([{"_id":"fy3","sortIndex":1},{"_id":"fy1","sortIndex":3},{"_id":"fy2"}])");
        QCOMPARE(years.size(), 3);
        QCOMPARE(years[0].id, std::optional(u"fy3"_s));
        QCOMPARE(years[1].id, std::optional(u"fy1"_s));
        QCOMPARE(years[2].id, std::optional(u"fy2"_s));
        QVERIFY(financialYearsModelFromJson("[]").isEmpty());
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, financialYearsModelFromJson(R"({"data":[]})"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError,
                                 financialYearsModelFromJson(R"([{"startDate":"1 April"}])"));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstFinancialYearModel)
#include "tst_financial_year_model.moc"
