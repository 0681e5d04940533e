#include "app/data/models/business_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::failureKey;

namespace {

BusinessModel readBusiness(std::string_view json)
{
    return BusinessModel::fromJson(codec::parseObject(json));
}

} // namespace

class TstBusinessModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void currencyMayBeAnId()
    {
        QVERIFY(!readBusiness(R"({"currency":"64f0c0000000000000000001"})").currency);
        const BusinessModel b = readBusiness(R"({"currency":{"_id":"c1","shortName":"INR"}})");
        QVERIFY(b.currency);
        QCOMPARE(b.currency->shortName, std::optional(u"INR"_s));
    }

    void isActiveIsFalseWhenAbsent_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << QByteArray("{}");
        QTest::newRow("null") << QByteArray(R"({"isActive":null})");
    }

    void isActiveIsFalseWhenAbsent()
    {
        QFETCH(QByteArray, json);
        const BusinessModel b = readBusiness(json.toStdString());
        QCOMPARE(b.isActive, std::optional(false));
        QVERIFY(QString::fromStdString(businessModelToJson(b)).contains(u"\"isActive\":false"));
        // Every other flag stays absent.
        QVERIFY(!b.showLocationDataOnInvoice);
    }

    // The business switch builds a playground business from an id and a marker only.
    void businessMadeInCodeWritesNulls()
    {
        BusinessModel b;
        b.id = u"b2"_s;
        b.playground = Playground{true, u"b1"_s, std::nullopt};
        QCOMPARE(QString::fromStdString(businessModelToJson(b)),
                 uR"({"_id":"b2","logo":null,"showLocationDataOnInvoice":null,"name":null,)"
                 uR"("gstin":null,"locations":null,"contactNo":null,"branches":null,)"
                 uR"("country":null,"contactNo2":null,"mailId":null,"website":null,)"
                 uR"("createdAt":null,"updatedAt":null,"financialYear":null,"logoUrl":null,)"
                 uR"("parentResellerPartner":null,"isActive":null,"currency":null,)"
                 uR"("playground":{"isForPlayground":true,"parentBusiness":"b1","name":null}})"_s);
    }

    void contactNo2IsLooseOnlyOnTheBusiness()
    {
        QCOMPARE(readBusiness(R"({"contactNo2":"n/a"})").contactNo2,
                 std::optional(boost::json::value("n/a")));
        QCOMPARE(readBusiness(R"({"contactNo2":9847012345})").contactNo2,
                 std::optional(boost::json::value(9847012345LL)));
        QCOMPARE(failureKey<BusinessModel>(R"({"parentResellerPartner":{"contactNo2":"n/a"}})"),
                 u"parentResellerPartner.contactNo2"_s);
    }

    void playgroundMarker_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("result");
        QTest::newRow("without isForPlayground")
            << QByteArray(R"({"playground":{"parentBusiness":"b1","name":"Test"}})")
            << u"error playground.isForPlayground"_s;
        QTest::newRow("isForPlayground null")
            << QByteArray(R"({"playground":{"isForPlayground":null}})")
            << u"error playground.isForPlayground"_s;
        QTest::newRow("isForPlayground as text")
            << QByteArray(R"({"playground":{"isForPlayground":"true"}})")
            << u"error playground.isForPlayground"_s;
        QTest::newRow("false: ordinary business with a marker")
            << QByteArray(R"({"playground":{"isForPlayground":false}})") << u"marker false"_s;
        QTest::newRow("true") << QByteArray(R"({"playground":{"isForPlayground":true}})")
                              << u"marker true"_s;
        QTest::newRow("no marker") << QByteArray(R"({"playground":null})") << u"no marker"_s;
    }

    void playgroundMarker()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, result);
        QString got;
        try {
            const BusinessModel b = readBusiness(json.toStdString());
            if (!b.playground)
                got = u"no marker"_s;
            else
                got = b.playground->isForPlayground ? u"marker true"_s : u"marker false"_s;
        } catch (const codec::ReadError &e) {
            got = u"error "_s + e.key();
        }
        QCOMPARE(got, result);
    }

    void locations_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty list stays a list")
            << QByteArray(R"({"locations":[]})") << uR"("locations":[])"_s;
        QTest::newRow("absent stays absent") << QByteArray("{}") << uR"("locations":null)"_s;
    }

    void locations()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, written);
        QVERIFY(QString::fromStdString(businessModelToJson(readBusiness(json.toStdString())))
                    .contains(written));
    }

    void locationElementMustBeAnObject()
    {
        QCOMPARE(failureKey<BusinessModel>(R"({"locations":[{"_id":"l1"},"l2"]})"),
                 u"locations[1]"_s);
        QCOMPARE(failureKey<BusinessModel>(R"({"locations":[{"address":{"pincode":"682016"}}]})"),
                 u"locations[0].address.pincode"_s);
    }

    void timeStampsKeepTheirZone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("written");
        QTest::newRow("UTC") << u"2023-07-10T05:30:00.000Z"_s << true
                             << u"2023-07-10T05:30:00.000Z"_s;
        QTest::newRow("offset") << u"2023-07-10T11:00:00+05:30"_s << true
                                << u"2023-07-10T05:30:00.000Z"_s;
        QTest::newRow("no zone") << u"2023-07-10T05:30:00"_s << false
                                 << u"2023-07-10T05:30:00.000"_s;
    }

    void timeStampsKeepTheirZone()
    {
        QFETCH(QString, text);
        QFETCH(bool, utc);
        QFETCH(QString, written);
        boost::json::object json{{"createdAt", codec::toJsonString(text)}};
        const BusinessModel b = BusinessModel::fromJson(json);
        QVERIFY(b.createdAt);
        QCOMPARE(b.createdAt->isUtc(), utc);
        QCOMPARE(b.toJson().at("createdAt"), boost::json::value(codec::toJsonString(written)));
    }

    void malformedDateFails()
    {
        QCOMPARE(failureKey<BusinessModel>(R"({"updatedAt":"10/07/2023"})"), u"updatedAt"_s);
    }

    void listCodecs()
    {
        QVERIFY(businessModelsFromJson("[]").isEmpty());
        const QList<BusinessModel> list =
            businessModelsFromJson(R"([{"_id":"b1","name":"One"},{"_id":"b2"}])");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, std::optional(u"One"_s));
        QCOMPARE(list[1].id, std::optional(u"b2"_s));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, businessModelsFromJson(R"({"_id":"b1"})"));

        const QList<CurrencyModel> currencies = currencyModelsFromJson(
            R"([{"_id":"c1","name":"Indian Rupee","shortName":"INR","symbol":"₹"},{}])");
        QCOMPARE(currencies.size(), 2);
        QCOMPARE(currencies[0].symbol, std::optional(u"₹"_s));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, currencyModelsFromJson(R"(["c1"])"));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstBusinessModel)
#include "tst_business_model.moc"
