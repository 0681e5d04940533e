#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::failureKey;

namespace {

template<typename R>
R readRecord(std::string_view json)
{
    return R::fromJson(codec::parseObject(json));
}

template<typename R>
QString rewrittenByRecord(std::string_view json)
{
    return QString::fromStdString(codec::encode(readRecord<R>(json).toJson()));
}

} // namespace

Q_DECLARE_METATYPE(MultiSelectItem)

class TstSessionRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void addressKeysKeepTheirCapitals()
    {
        const auto lowerCase = readRecord<location_model::Address>(
            R"({"state":"Kerala","country":"India","stateCode":"32"})");
        QVERIFY(!lowerCase.state);
        QVERIFY(!lowerCase.country);
        QCOMPARE(lowerCase.stateCode, std::optional(u"32"_s));

        location_model::Address a;
        a.state = u"Kerala"_s;
        a.country = u"India"_s;
        const QString text = QString::fromStdString(codec::encode(a.toJson()));
        QVERIFY(text.contains(uR"("State":"Kerala","Country":"India")"_s));
        QCOMPARE(location_model::Address::fromJson(a.toJson()), a);
    }

    void numberRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("result");
        QTest::newRow("whole 5") << QByteArray(R"({"invoiceNoSeq":5})") << u"5"_s;
        QTest::newRow("whole 5.0")
            << QByteArray(R"({"invoiceNoSeq":5.0})") << u"error invoiceNoSeq"_s;
        QTest::newRow("whole 5e0")
            << QByteArray(R"({"invoiceNoSeq":5e0})") << u"error invoiceNoSeq"_s;
        QTest::newRow("whole as text")
            << QByteArray(R"({"invoiceNoSeq":"5"})") << u"error invoiceNoSeq"_s;
        QTest::newRow("nested pincode 5.0")
            << QByteArray(R"({"address":{"pincode":682016.0}})") << u"error address.pincode"_s;
    }

    void numberRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, result);
        QString got;
        try {
            got = QString::number(*readRecord<LocationModel>(json.toStdString()).invoiceNoSeq);
        } catch (const codec::ReadError &e) {
            got = u"error "_s + e.key();
        }
        QCOMPARE(got, result);
    }

    void decimalsTakeAnyNumber()
    {
        QCOMPARE(readRecord<TaxSchemeModel>(R"({"value":18})").value, std::optional(18.0));
        QVERIFY(
            rewrittenByRecord<TaxSchemeModel>(R"({"value":18})").contains(uR"("value":18.0)"_s));
        QCOMPARE(readRecord<TaxSchemeModel>(R"({"value":18.0})").value, std::optional(18.0));
        QCOMPARE(readRecord<MediaModel>(R"({"fileSize":2048})").fileSize, std::optional(2048.0));
        QCOMPARE(readRecord<UserModel>(R"({"salary":15000})").salary, std::optional(15000.0));
        QCOMPARE(failureKey<TaxSchemeModel>(R"({"value":"18"})"), u"value"_s);
    }

    void profilePictureMayBeAnId()
    {
        QVERIFY(!readRecord<UserModel>(R"({"dpImage":"64f0d0000000000000000001"})").dpImage);
        const UserModel u =
            readRecord<UserModel>(R"({"dpImage":{"_id":"m1","path":"uploads/a.png"}})");
        QVERIFY(u.dpImage);
        QCOMPARE(u.dpImage->path, std::optional(u"uploads/a.png"_s));
        QCOMPARE(failureKey<UserModel>(R"({"dpImage":{"fileSize":"2 KB"}})"),
                 u"dpImage.fileSize"_s);
    }

    void permissionsAreNeverNull_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << QByteArray("{}");
        QTest::newRow("null") << QByteArray(R"({"permissions":null})");
    }

    void permissionsAreNeverNull()
    {
        QFETCH(QByteArray, json);
        const std::string text = json.toStdString();
        QVERIFY(readRecord<UserModel>(text).permissions.isEmpty());
        QVERIFY(rewrittenByRecord<UserModel>(text).endsWith(uR"("permissions":[]})"_s));

        const UserRoleModel role = readRecord<UserRoleModel>(text);
        QVERIFY(role.permissions.isEmpty());
        QVERIFY(role.inventoryAccessLocations.isEmpty());
        QVERIFY(role.voucherSeries.isEmpty());
        QCOMPARE(rewrittenByRecord<UserRoleModel>(text),
                 uR"({"_id":null,"description":null,"name":null,"permissions":[],)"
                 uR"("inventoryAccessLocations":[],"voucherSeries":[]})"_s);
    }

    void listElementsMustBeTexts()
    {
        QCOMPARE(failureKey<UserRoleModel>(R"({"voucherSeries":["v1",{"_id":"v2"}]})"),
                 u"voucherSeries[1]"_s);
        QCOMPARE(failureKey<UserModel>(R"({"role":{"permissions":["Create Sale",null]}})"),
                 u"role.permissions[1]"_s);
        QCOMPARE(failureKey<UserModel>(R"({"locations":["l1"]})"), u"locations[0]"_s);
    }

    void passwordIsWrittenButNeverRead()
    {
        const UserModel fromReply = readRecord<UserModel>(R"({"_id":"u1","password":"secret"})");
        QVERIFY(!fromReply.password);
        QVERIFY(rewrittenByRecord<UserModel>(R"({"password":"secret"})")
                    .startsWith(uR"({"balance":null,"password":null,)"_s));

        UserModel owner;
        owner.password = u"chosen at registration"_s;
        QVERIFY(QString::fromStdString(userModelToJson(owner))
                    .contains(uR"("password":"chosen at registration")"_s));
    }

    void timeStampsKeepTheirZone()
    {
        const TaxSchemeModel t = readRecord<TaxSchemeModel>(
            R"({"createdAt":"2023-07-10T05:30:00.000Z","updatedAt":"2023-07-10T05:30:00"})");
        QVERIFY(t.createdAt->isUtc());
        QVERIFY(!t.updatedAt->isUtc());
        QCOMPARE(t.toJson().at("createdAt"), boost::json::value("2023-07-10T05:30:00.000Z"));
        QCOMPARE(t.toJson().at("updatedAt"), boost::json::value("2023-07-10T05:30:00.000"));
    }

    void listCodecs()
    {
        QVERIFY(userRoleModelFromJson("[]").isEmpty());
        QCOMPARE(userRoleModelFromJson(R"([{"name":"Admin"},{"name":"Cashier"}])")[1].name,
                 std::optional(u"Cashier"_s));
        QCOMPARE(locationModelsFromJson(R"([{"_id":"l1"},{"_id":"l2"}])").size(), 2);
        QCOMPARE(userModelsFromJson(R"([{"_id":"u1"}])")[0].id, std::optional(u"u1"_s));
        QCOMPARE(taxSchemeModelsFromJson(R"([{"value":5},{"value":12.5}])")[1].value,
                 std::optional(12.5));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, taxSchemeModelsFromJson(R"([null])"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, userModelsFromJson("{}"));

        const std::string location = record_test::fixture(u"location.json"_s);
        QCOMPARE(locationModelToJson(readRecord<LocationModel>(location)),
                 record_test::compact(location));
        const std::string user = record_test::fixture(u"user.json"_s);
        QCOMPARE(userModelToJson(readRecord<UserModel>(user)), record_test::compact(user));
    }

    void multiSelectItemWriter_data()
    {
        QTest::addColumn<MultiSelectItem>("item");
        QTest::addColumn<QString>("json");
        QTest::newRow("year") << MultiSelectItem{u"2023-24"_s, "fy1"}
                              << uR"({"key":"2023-24","value":"fy1"})"_s;
        QTest::newRow("year without a name")
            << MultiSelectItem{QString(), "fy2"} << uR"({"key":"","value":"fy2"})"_s;
        QTest::newRow("number value")
            << MultiSelectItem{u"Five"_s, 5} << uR"({"key":"Five","value":5})"_s;
        QTest::newRow("empty") << MultiSelectItem{} << uR"({"key":"","value":null})"_s;
    }

    void multiSelectItemWriter()
    {
        QFETCH(MultiSelectItem, item);
        QFETCH(QString, json);
        QCOMPARE(QString::fromStdString(codec::encode(item.toJson())), json);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstSessionRecords)
#include "tst_session_records.moc"
