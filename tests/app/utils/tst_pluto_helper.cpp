#include "app/utils/pluto_helper.h"
#include "support/test_main.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

class TestPlutoHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deepEquality_data()
    {
        QTest::addColumn<QList<QVariantMap>>("first");
        QTest::addColumn<QList<QVariantMap>>("second");
        QTest::addColumn<bool>("equal");
        const QVariantMap party{{u"party"_s, QVariantList{u"Ravi"_s}}};
        const QVariantMap both{{u"party"_s, QVariantList{u"Ravi"_s}},
                               {u"type"_s, QVariantList{u"Sales"_s, u"Return"_s}}};
        QVariantMap reordered;
        reordered.insert(u"type"_s, QVariantList{u"Sales"_s, u"Return"_s});
        reordered.insert(u"party"_s, QVariantList{u"Ravi"_s});
        QTest::newRow("two empty lists") << QList<QVariantMap>() << QList<QVariantMap>() << true;
        QTest::newRow("lengths differ")
            << QList<QVariantMap>{party} << QList<QVariantMap>() << false;
        QTest::newRow("one element differs")
            << QList<QVariantMap>{party}
            << QList<QVariantMap>{{{u"party"_s, QVariantList{u"Anil"_s}}}} << false;
        QTest::newRow("keys in another order")
            << QList<QVariantMap>{both} << QList<QVariantMap>{reordered} << true;
        QTest::newRow("a key missing")
            << QList<QVariantMap>{both}
            << QList<QVariantMap>{{{u"party"_s, QVariantList{u"Ravi"_s}},
                                   {u"mode"_s, QVariantList{u"Sales"_s, u"Return"_s}}}}
            << false;
        QTest::newRow("a list longer")
            << QList<QVariantMap>{party}
            << QList<QVariantMap>{{{u"party"_s, QVariantList{u"Ravi"_s, u"Anil"_s}}}} << false;
    }
    void deepEquality()
    {
        QFETCH(QList<QVariantMap>, first);
        QFETCH(QList<QVariantMap>, second);
        QFETCH(bool, equal);
        QCOMPARE(areListsDeepEqual(first, second), equal);
        QCOMPARE(areListsDeepEqual(second, first), equal);
    }

    void aValueThatIsNoListFails()
    {
        const QList<QVariantMap> first{{{u"party"_s, QVariantList{u"Ravi"_s}}}};
        const QList<QVariantMap> second{{{u"party"_s, QVariant()}}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, areListsDeepEqual(first, second));
    }
};

ORVANE_TEST_MAIN(TestPlutoHelper)

#include "tst_pluto_helper.moc"
