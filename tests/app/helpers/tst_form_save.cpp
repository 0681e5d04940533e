// A form page's save through its one recipe, over a project stage's real call against the fake
// server: the busy flag, the failure told once, a write the server answered false, the success,
// and a form that went while its call was on its way.
#include "app/data/api/services/project_services.h"
#include "app/helpers/form_save.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a form controller holds for its save.
class Owner : public QObject
{
public:
    Rx<bool> isLoading{false};
};

} // namespace

class TstFormSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    QCoro::Task<bool> save(Owner *owner)
    {
        return form_save::send(owner, owner->isLoading,
                               ProjectServices::createStage(R"({"name":"Cut"})"),
                               api::FailureToast::followedBy(project_failures::stageCreated),
                               u"Project Stage Added Successfully"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    void theServersAnswerIsToldOnce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("saved") << 200 << QByteArray(R"({"success":true})") << true
                               << QStringList{u"Project Stage Added Successfully"_s};
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":"Name taken"})") << false
                                 << QStringList{u"Name taken"_s, u"Create Project Stage Failed"_s};
        QTest::newRow("answered false")
            << 200 << QByteArray(R"({"success":false})") << false << QStringList{};
    }
    void theServersAnswerIsToldOnce()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        QFETCH(QStringList, told);
        m_fixture->server().onJson(u"POST"_s, u"project/stage/create"_s, status, reply);
        m_fixture->toasts().clear();
        Owner owner;
        QCoro::Task<bool> saving = save(&owner);
        QVERIFY(owner.isLoading());
        QCOMPARE(QCoro::waitFor(std::move(saving)), saved);
        QVERIFY(!owner.isLoading());
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"project/stage/create"_s).size(), 1);
        QCOMPARE(m_fixture->toasts().texts(), told);
    }

    // The form closed while the call was on its way: nothing more is done for it.
    void aFormThatWentIsLeftAlone()
    {
        m_fixture->server().onJson(u"POST"_s, u"project/stage/create"_s, 200, R"({"success":true})",
                                   200);
        m_fixture->toasts().clear();
        auto *owner = new Owner;
        QCoro::Task<bool> saving = save(owner);
        delete owner;
        QVERIFY(!QCoro::waitFor(std::move(saving)));
        QVERIFY(m_fixture->toasts().texts().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstFormSave)
#include "tst_form_save.moc"
