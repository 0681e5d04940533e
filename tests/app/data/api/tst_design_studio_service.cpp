#include "app/core/app_config.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/session_location.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A reply whose tree texts are written with ' for the escaped quotation mark they hold.
QByteArray designReply(const char *json)
{
    return QByteArray(json).replace('\'', "\\\"");
}

} // namespace

// The template service against a fake server: the requests it sends and what it makes of the
// replies.
class TstDesignStudioService : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;

    const FakeServer::Request *onlyRequest(const QString &method, const QString &path)
    {
        if (m_server->requests().size() != 1)
            return nullptr;
        return m_server->lastRequest(method, path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        api::setSelectedLocationSource([] { return u"L1"_s; });
    }
    void cleanupTestCase() { api::setSelectedLocationSource({}); }

    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        AppConfig::setCurrent(config);
    }

    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void listingDecodesTheTreeOfItsVersion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("read"); // per template: id, v1 node ids, v2 node ids

        QTest::newRow("version 2: its v2 text")
            << designReply(R"({"data":[{"_id":"a","version":2,)"
                           R"("widgetLinesV2":"[{'id':'n1','children':[{'id':'n2'}]}]"}]})")
            << QStringList{u"a||n1"_s};
        QTest::newRow("version 3 counts as 2")
            << designReply(R"({"data":[{"_id":"a","version":3,"widgetLinesV2":"[{'id':'x'}]",)"
                           R"("widgetLines":null}]})")
            << QStringList{u"a||x"_s};
        QTest::newRow("no version: its v1 text")
            << designReply(R"({"data":[{"_id":"b","widgetLines":"[{'id':'m'}]"}]})")
            << QStringList{u"b|m|"_s};
        QTest::newRow("version 1 with an absent tree text")
            << designReply(R"({"data":[{"_id":"c","version":1}]})") << QStringList{u"c||"_s};
        QTest::newRow("version 2 with an array left as it is")
            << designReply(R"({"data":[{"_id":"d","version":2,"widgetLinesV2":[{"id":"k"}]}]})")
            << QStringList{u"d||k"_s};
        QTest::newRow("empty data") << designReply(R"({"data":[]})") << QStringList{};
        QTest::newRow("no data") << designReply(R"({"success":true})") << QStringList{};
        QTest::newRow("two, in order")
            << designReply(R"({"data":[{"_id":"a","version":2,"widgetLinesV2":"[]"},)"
                           R"({"_id":"b","widgetLines":"[{'id':'m'}]"}]})")
            << QStringList{u"a||"_s, u"b|m|"_s};
    }
    void listingDecodesTheTreeOfItsVersion()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, read);
        m_server->onJson(u"GET"_s, u"design-studio/template/designs"_s, 200, reply);

        const auto list =
            QCoro::waitFor(DesignStudioServices::getOwnTemplate(u"&type=Invoice&version=2"_s));
        QVERIFY(list.ok());
        QStringList got;
        for (const TemplateModel &t : *list) {
            QStringList v1;
            for (const TemplateWidgetModel &n : t.widgetLines)
                v1 << n.id;
            QStringList v2;
            for (const TemplateWidgetModelV2 &n : t.widgetLinesV2)
                v2 << n.id;
            got << t.id.value_or(QString()) + u'|' + v1.join(u',') + u'|' + v2.join(u',');
        }
        QCOMPARE(got, read);
        const FakeServer::Request *sent =
            onlyRequest(u"GET"_s, u"design-studio/template/designs"_s);
        QVERIFY(sent);
        QCOMPARE(sent->rawQuery, u"private=1&location=L1&type=Invoice&version=2"_s);
    }

    // The demo server's sample designs (kept here as well) read with the listing's reader: every
    // template with the tree of its version.
    void sampleDesignsAreReadable()
    {
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QFile kept(root + u"/tests/data/records/templates.json"_s);
        QFile served(root + u"/tools/demo-server/fixtures/templates.json"_s);
        QVERIFY(kept.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
        const QByteArray text = kept.readAll();
        QCOMPARE(text, served.readAll());

        boost::json::object reply;
        reply["data"] = codec::parse(text.toStdString());
        const QList<TemplateModel> templates = DesignStudioServices::readTemplateListing(reply);
        QCOMPARE(templates.size(), 12);
        QSet<QString> types;
        for (const TemplateModel &t : templates) {
            types.insert(t.type.value_or(QString()));
            const bool hasTree =
                t.isVersion2() ? !t.widgetLinesV2.isEmpty() : !t.widgetLines.isEmpty();
            QVERIFY2(hasTree, qPrintable(t.title.value_or(QString())));
            QVERIFY(t.isVersion2() ? t.widgetLines.isEmpty() : t.widgetLinesV2.isEmpty());
        }
        QCOMPARE(types.size(), 9);
        // A version-1 table keeps its columns, styles and footer.
        const TemplateWidgetModel &table = templates[1].widgetLines[0].children[1];
        QCOMPARE(table.children.size(), 2);
        QCOMPARE(table.tableStyles.size(), 2);
        QCOMPARE(table.tableFooter.first().title, std::optional(u"Total"_s));
    }

    void sharedListingAsksPrivate0()
    {
        m_server->onJson(u"GET"_s, u"design-studio/template/designs"_s, 200, R"({"data":[]})");
        const auto list = QCoro::waitFor(DesignStudioServices::getAllTemplate(u"&type=KOT"_s));
        QVERIFY(list.ok());
        QVERIFY(list->isEmpty());
        QCOMPARE(m_server->requests().first().rawQuery, u"private=0&location=L1&type=KOT"_s);
    }

    void unreadableListingFails_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("detail");
        QTest::newRow("tree text not JSON")
            << designReply(R"({"data":[{"_id":"a","version":2,"widgetLinesV2":"nodes"}]})")
            << u"data[0].widgetLinesV2"_s;
        QTest::newRow("tree text an object")
            << designReply(R"({"data":[{"_id":"a","widgetLines":"{}"}]})")
            << u"data[0].widgetLines"_s;
        QTest::newRow("other tree a text")
            << designReply(R"({"data":[{"_id":"a","version":2,"widgetLines":"[]"}]})")
            << u"data[0].widgetLines"_s;
        QTest::newRow("node without id")
            << designReply(R"({"data":[{"_id":"a","widgetLines":"[{}]"}]})")
            << u"data[0].widgetLines[0].id"_s;
        QTest::newRow("data an object") << designReply(R"({"data":{}})") << u"data"_s;
    }
    // A listing the client cannot read is a failure of its own kind; the caller keeps its list.
    void unreadableListingFails()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, detail);
        m_server->onJson(u"GET"_s, u"design-studio/template/designs"_s, 200, reply);
        const auto list = QCoro::waitFor(DesignStudioServices::getOwnTemplate(QString()));
        QCOMPARE(list.kind(), api::ErrorKind::unreadable);
        QVERIFY2(list.error().detail.contains(detail), qPrintable(list.error().detail));
    }

    void writesAreTrueOnlyForSuccessTrue_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("success");
        QTest::newRow("success true") << 200 << designReply(R"({"success":true})") << true << true;
        QTest::newRow("created") << 201 << designReply(R"({"success":true})") << true << true;
        QTest::newRow("success as text")
            << 200 << designReply(R"({"success":"true"})") << true << false;
        QTest::newRow("success false")
            << 200 << designReply(R"({"success":false})") << true << false;
        QTest::newRow("no success") << 200 << designReply(R"({"data":{}})") << true << false;
        QTest::newRow("refused") << 400 << designReply(R"({"response":"Title is required"})")
                                 << false << false;
    }
    void writesAreTrueOnlyForSuccessTrue()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(bool, success);
        m_server->onJson(u"POST"_s, u"design-studio/template/create"_s, status, reply);
        const auto added = QCoro::waitFor(DesignStudioServices::addTemplate(R"({"id":null})"));
        QCOMPARE(added.ok(), ok);
        QCOMPARE(added.value_or(false), success);
    }

    void writesSendTheirRequests()
    {
        for (const auto &[method, path] :
             {std::pair(u"PATCH"_s, u"design-studio/template/update"_s),
              std::pair(u"DELETE"_s, u"design-studio/template/T1"_s),
              std::pair(u"POST"_s, u"design-studio/template/default"_s)})
            m_server->onJson(method, path, 200, R"({"success":true})");

        QVERIFY(*QCoro::waitFor(DesignStudioServices::saveTemplate(R"({"id":"T1"})")));
        QVERIFY(*QCoro::waitFor(DesignStudioServices::deleteTemplate(u"T1"_s, QString())));
        QVERIFY(*QCoro::waitFor(
            DesignStudioServices::applyDefault(DesignStudioServices::applyDefaultBody(u"T1"_s))));

        const QList<FakeServer::Request> &sent = m_server->requests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].method, u"PATCH"_s);
        QCOMPARE(sent[0].body, designReply(R"({"id":"T1"})"));
        QCOMPARE(sent[1].method, u"DELETE"_s);
        QCOMPARE(sent[1].path, u"/api/v1/design-studio/template/T1"_s);
        QCOMPARE(sent[1].body, designReply(R"({"type":""})"));
        QCOMPARE(sent[2].path, u"/api/v1/design-studio/template/default"_s);
        QCOMPARE(sent[2].body, designReply(R"({"_id":"T1"})"));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstDesignStudioService)
#include "tst_design_studio_service.moc"
