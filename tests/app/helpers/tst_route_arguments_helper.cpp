#include "app/helpers/route_arguments_helper.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRouteArgumentsHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verifyArgumentsHandler_data();
    void verifyArgumentsHandler();
};

void TestRouteArgumentsHelper::verifyArgumentsHandler_data()
{
    QTest::addColumn<QVariant>("arguments");
    QTest::addColumn<bool>("meantForIt");

    const QString route = u"/add-purchase"_s;
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("empty list") << QVariant(QVariantList{}) << false;
    QTest::newRow("its name alone") << QVariant(QVariantList{route}) << true;
    QTest::newRow("its name, edit flag, record")
        << QVariant(QVariantList{route, true, QVariantMap{{u"_id"_s, u"p1"_s}}}) << true;
    QTest::newRow("another route that starts alike")
        << QVariant(QVariantList{u"/add-purchase-return"_s, true}) << false;
    QTest::newRow("other letter case") << QVariant(QVariantList{u"/Add-Purchase"_s}) << false;
    QTest::newRow("name not first") << QVariant(QVariantList{true, route}) << false;
    QTest::newRow("list of texts") << QVariant(QStringList{route, u"x"_s}) << true;
    QTest::newRow("the name as plain text") << QVariant(route) << false;
    QTest::newRow("a record") << QVariant(QVariantMap{{u"0"_s, route}}) << false;
}

void TestRouteArgumentsHelper::verifyArgumentsHandler()
{
    QFETCH(QVariant, arguments);
    QFETCH(bool, meantForIt);
    QCOMPARE(::verifyArgumentsHandler(u"/add-purchase"_s, arguments), meantForIt);
}

ORVANE_TEST_GUILESS_MAIN(TestRouteArgumentsHelper)
#include "tst_route_arguments_helper.moc"
