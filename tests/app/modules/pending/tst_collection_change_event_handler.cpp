#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/modules/pending/collection_change_event_handler.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using LeadType = StageItemChangeEvent::Type;

namespace {

StageItemModel lead(const QString &id, const QString &parent, std::optional<int> sortIndex,
                    const QString &name = u"old"_s, const QString &staff = u"u9"_s,
                    const QString &addedBy = u"u9"_s)
{
    boost::json::object o;
    o["_id"] = codec::toJsonString(id);
    o["name"] = codec::toJsonString(name);
    o["parent"] = codec::toJsonString(parent);
    if (sortIndex)
        o["sortIndex"] = *sortIndex;
    o["staff"] = boost::json::object{{"_id", codec::toJsonString(staff)}};
    o["addedBy"] = boost::json::object{{"_id", codec::toJsonString(addedBy)}};
    return StageItemModel::fromJson(o);
}

// "s1:a,b|s2:" is stage s1 with leads a and b, then an empty stage s2.
QList<StageModel> board(const QString &text)
{
    QList<StageModel> stages;
    for (const QString &part : text.split(u'|')) {
        StageModel stage;
        stage.id = part.section(u':', 0, 0);
        const QString leads = part.section(u':', 1);
        for (const QString &id : leads.split(u',', Qt::SkipEmptyParts))
            stage.stageItemLines.append(lead(id, *stage.id, std::nullopt));
        stages.append(stage);
    }
    return stages;
}

QString text(const QList<StageModel> &stages)
{
    QStringList parts;
    for (const StageModel &stage : stages) {
        QStringList leads;
        for (const StageItemModel &line : stage.stageItemLines)
            leads.append(line.id.value_or(u"?"_s));
        parts.append(stage.id.value_or(u"?"_s) + u':' + leads.join(u','));
    }
    return parts.join(u'|');
}

} // namespace

class TstCollectionChangeEventHandler : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SessionState *m_session = nullptr;

    void signInAs(bool admin, const QList<QString> &permissions)
    {
        UserModel user;
        user.id = u"u1"_s;
        user.admin = admin;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_session->user = user;
    }

    CrmLandingController *openBoard(const QString &stages)
    {
        auto *controller = Container::put(new CrmLandingController);
        controller->stages.assign(board(stages));
        return controller;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_session = &m_fixture->session();
        signInAs(true, {});
    }

    void cleanup() { m_fixture.reset(); }

    void leadEventMovesTheLead_data()
    {
        QTest::addColumn<LeadType>("type");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<std::optional<int>>("sortIndex");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("receivedCopy"); // the board shows the received copy of the lead

        const auto none = std::optional<int>();
        QTest::newRow("moved up within its stage")
            << LeadType::indexUpdated << u"s1:a,b,c"_s << u"c"_s << u"s1"_s << std::optional(0)
            << u"s1:c,a,b"_s << true;
        QTest::newRow("moved down within its stage")
            << LeadType::indexUpdated << u"s1:a,b,c"_s << u"a"_s << u"s1"_s << std::optional(1)
            << u"s1:b,a,c"_s << true;
        // Equal positions: the stage is left as it is, its old copy included.
        QTest::newRow("edited at its own position keeps the old copy")
            << LeadType::docUpdated << u"s1:a,b,c"_s << u"b"_s << u"s1"_s << std::optional(1)
            << u"s1:a,b,c"_s << false;
        QTest::newRow("no sortIndex at the top keeps the old copy")
            << LeadType::docUpdated << u"s1:a,b"_s << u"a"_s << u"s1"_s << none << u"s1:a,b"_s
            << false;
        // A lead new to a stage takes its place there like one moved within it.
        QTest::newRow("moved to another stage goes to its place")
            << LeadType::indexUpdated << u"s1:a,b|s2:c,d"_s << u"a"_s << u"s2"_s << std::optional(1)
            << u"s1:b|s2:c,a,d"_s << true;
        QTest::newRow("moved to another stage at its top")
            << LeadType::indexUpdated << u"s1:a,b|s2:c,d"_s << u"a"_s << u"s2"_s << std::optional(0)
            << u"s1:b|s2:a,c,d"_s << true;
        QTest::newRow("new lead goes to its place")
            << LeadType::docUpdated << u"s1:a,b"_s << u"x"_s << u"s1"_s << std::optional(1)
            << u"s1:a,x,b"_s << true;
        QTest::newRow("new lead past the end goes last")
            << LeadType::docUpdated << u"s1:a,b"_s << u"x"_s << u"s1"_s << std::optional(9)
            << u"s1:a,b,x"_s << true;
        QTest::newRow("new lead to an empty stage")
            << LeadType::docUpdated << u"s1:a|s2:"_s << u"x"_s << u"s2"_s << std::optional(3)
            << u"s1:a|s2:x"_s << true;
        // Past the end of what is left after taking the old copy out: last.
        QTest::newRow("moved past the end goes last")
            << LeadType::indexUpdated << u"s1:a,b,c"_s << u"b"_s << u"s1"_s << std::optional(5)
            << u"s1:a,c,b"_s << true;
        QTest::newRow("moved to just past the last goes last")
            << LeadType::indexUpdated << u"s1:a,b,c"_s << u"a"_s << u"s1"_s << std::optional(2)
            << u"s1:b,c,a"_s << true;
        QTest::newRow("negative sortIndex goes to the top")
            << LeadType::indexUpdated << u"s1:a,b,c"_s << u"c"_s << u"s1"_s << std::optional(-4)
            << u"s1:c,a,b"_s << true;
        QTest::newRow("no sortIndex is the top") << LeadType::docUpdated << u"s1:a,b"_s << u"b"_s
                                                 << u"s1"_s << none << u"s1:b,a"_s << true;
        QTest::newRow("stage not on the board: the lead leaves it")
            << LeadType::indexUpdated << u"s1:a,b|s2:c"_s << u"a"_s << u"s9"_s << std::optional(0)
            << u"s1:b|s2:c"_s << true;
        QTest::newRow("stage not on the board, lead not shown: nothing")
            << LeadType::indexUpdated << u"s1:a|s2:c"_s << u"x"_s << u"s9"_s << std::optional(0)
            << u"s1:a|s2:c"_s << true;
        QTest::newRow("deleted") << LeadType::docDeleted << u"s1:a,b|s2:c"_s << u"b"_s << u"s1"_s
                                 << none << u"s1:a|s2:c"_s << true;
        // Only the stage the deleted lead belonged to is looked at.
        QTest::newRow("deleted from its stage only")
            << LeadType::docDeleted << u"s1:a|s2:b"_s << u"b"_s << u"s1"_s << none << u"s1:a|s2:b"_s
            << false;
        QTest::newRow("deleted from a stage not on the board")
            << LeadType::docDeleted << u"s1:a|s2:b"_s << u"b"_s << u"s9"_s << none << u"s1:a|s2:b"_s
            << false;
    }

    void leadEventMovesTheLead()
    {
        QFETCH(LeadType, type);
        QFETCH(QString, before);
        QFETCH(QString, id);
        QFETCH(QString, parent);
        QFETCH(std::optional<int>, sortIndex);
        QFETCH(QString, after);
        QFETCH(bool, receivedCopy);

        CrmLandingController *controller = openBoard(before);
        CollectionChangeEventHandler::onCRMStageItemEvent(type,
                                                          lead(id, parent, sortIndex, u"new"_s));

        QCOMPARE(text(controller->stages()), after);
        for (const StageModel &stage : controller->stages()) {
            for (const StageItemModel &line : stage.stageItemLines) {
                if (line.id == id)
                    QCOMPARE(line.name.value_or(QString()), receivedCopy ? u"new"_s : u"old"_s);
            }
        }
    }

    void leadEventFollowsThePermissions_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<bool>("applied");

        const QStringList own{u"Manage CRM Own Leads"_s};
        QTest::newRow("administrator") << true << QStringList() << u"u9"_s << u"u9"_s << true;
        QTest::newRow("all leads")
            << false << QStringList{u"Manage CRM All Leads"_s} << u"u9"_s << u"u9"_s << true;
        QTest::newRow("own lead as staff") << false << own << u"u1"_s << u"u9"_s << true;
        QTest::newRow("own lead as creator") << false << own << u"u9"_s << u"u1"_s << true;
        QTest::newRow("another user's lead") << false << own << u"u9"_s << u"u9"_s << false;
        QTest::newRow("no CRM permission")
            << false << QStringList{u"View Sales"_s} << u"u1"_s << u"u1"_s << false;
    }

    void leadEventFollowsThePermissions()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(QString, staff);
        QFETCH(QString, addedBy);
        QFETCH(bool, applied);

        signInAs(admin, permissions);
        CrmLandingController *controller = openBoard(u"s1:a"_s);
        CollectionChangeEventHandler::onCRMStageItemEvent(
            LeadType::docUpdated, lead(u"x"_s, u"s1"_s, 0, u"new"_s, staff, addedBy));

        QCOMPARE(text(controller->stages()), applied ? u"s1:x,a"_s : u"s1:a"_s);
    }

    void leadEventNeedsAnOpenBoard()
    {
        Container::lazyPut<CrmLandingController>([] { return new CrmLandingController; });
        CollectionChangeEventHandler::onCRMStageItemEvent(LeadType::docUpdated,
                                                          lead(u"x"_s, u"s1"_s, 0));
        QVERIFY(!Container::isPrepared<CrmLandingController>());
    }
};

ORVANE_TEST_MAIN(TstCollectionChangeEventHandler)
#include "tst_collection_change_event_handler.moc"
