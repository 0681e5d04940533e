// The one chain of a protected action (the right, the MPIN, the question, the call and its
// toast), run over the till's real delete calls against the fake server.
#include "app/data/api/services/pos_services.h"
#include "app/helpers/guarded_action.h"
#include "app/widgets/dialog_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>
#include <QWidget>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString removeQuestion = u"Are you sure you want to remove"_s;

} // namespace

class TstGuardedAction : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    int m_prompts = 0;
    // What the MPIN pad answers; nothing leaves it open.
    std::optional<bool> m_pad;
    std::function<void(bool)> m_openPad;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() const { return m_fixture->toasts().texts(); }
    qsizetype deletions() { return server().requests().size(); }

    void grant(const QList<QString> &permissions, bool mpinLock)
    {
        UserModel user = m_fixture->session().user();
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_fixture->session().user = user;
        m_fixture->session().userSettings.update(
            [&](UserSettingsModel &s) { s.security.isMPINEnabled = mpinLock; });
    }

    // Starts deleting sale S1 through the whole chain; the answer lands in `done`.
    QCoro::Task<void> deleteSale(std::optional<std::optional<bool>> *done)
    {
        const auto call = [] { return PosServices::deleteSale(u"S1"_s); };
        QCoro::Task<std::optional<bool>> deleting = guardedAction({.permission = u"Delete Sales"_s,
                                                                   .mpin = true,
                                                                   .confirm = removeQuestion,
                                                                   .context = m_window.get()},
                                                                  call, u"Sale removed"_s);
        *done = co_await std::move(deleting);
    }

    CustomDialogue *question() const
    {
        return dialog_test::surface(u"confirmationPopupDialogue"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        server().onJson(u"DELETE"_s, u"sale"_s, 200, R"({"success":true})");
        m_window = std::make_unique<QWidget>();
        m_window->resize(1366, 768);
        m_window->show();
        m_prompts = 0;
        m_pad.reset();
        m_openPad = {};
        connect(&m_fixture->session(), &SessionState::mpinPromptRequested, this,
                [this](const std::function<void(bool)> &answer, bool) {
                    ++m_prompts;
                    if (m_pad)
                        answer(*m_pad);
                    else
                        m_openPad = answer;
                });
        m_fixture->toasts().clear();
    }

    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        m_window.reset();
        m_fixture.reset();
    }

    // Without the right the user is told at once: no pad, no question, nothing sent.
    void refusedWithoutTheRight()
    {
        grant({u"Add Sale"_s}, true);
        std::optional<std::optional<bool>> done;
        QCoro::Task<void> running = deleteSale(&done);
        QVERIFY(done);
        QCOMPARE(*done, std::optional<bool>());
        QCOMPARE(toasts(), QStringList{u"You Are Not Authorized For This"_s});
        QCOMPARE(m_prompts, 0);
        QVERIFY(!question());
        QCOMPARE(deletions(), 0);
    }

    void mpinOnlyWhenTheLockIsOn_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<int>("prompts");
        QTest::newRow("lock off") << false << 0;
        QTest::newRow("lock on") << true << 1;
    }

    // The pad is asked only while the user's lock is on; the question comes after it.
    void mpinOnlyWhenTheLockIsOn()
    {
        QFETCH(bool, lock);
        QFETCH(int, prompts);
        grant({u"Delete Sales"_s}, lock);
        std::optional<std::optional<bool>> done;
        QCoro::Task<void> running = deleteSale(&done);
        QCOMPARE(m_prompts, prompts);
        if (lock) {
            QVERIFY(!question());
            m_openPad(true);
        }
        QTRY_VERIFY(question());
        QVERIFY(dialog_test::button(question(), u"Yes"_s));
        dialog_test::button(question(), u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(*done, std::optional(true));
        QCOMPARE(deletions(), 1);
        QCOMPARE(server().requests().first().body, R"({"_id":"S1"})");
        QCOMPARE(toasts(), QStringList{u"Sale removed"_s});
    }

    void cancelledStepsSendNothing_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::newRow("the pad closed") << u"pad"_s;
        QTest::newRow("No to the question") << u"no"_s;
        QTest::newRow("a press beside the question") << u"outside"_s;
    }

    void cancelledStepsSendNothing()
    {
        QFETCH(QString, cancel);
        grant({u"Delete Sales"_s}, cancel == u"pad");
        if (cancel == u"pad")
            m_pad = false;
        std::optional<std::optional<bool>> done;
        QCoro::Task<void> running = deleteSale(&done);
        if (cancel == u"no") {
            QTRY_VERIFY(question());
            dialog_test::button(question(), u"No"_s)->click();
        } else if (cancel == u"outside") {
            QTRY_VERIFY(question());
            dialog_test::pressOutside(question());
        }
        QTRY_VERIFY(done);
        QCOMPARE(*done, std::optional<bool>());
        QCOMPARE(deletions(), 0);
        QVERIFY(toasts().isEmpty());
    }

    // A call the server refuses keeps what the screen shows: the caller drops its record only
    // for a value, and the failure is told.
    void aRefusedCallKeepsTheRecord()
    {
        grant({u"Delete Sales"_s}, false);
        server().onJson(u"DELETE"_s, u"sale"_s, 409, R"({"response":"Sale is locked"})");
        QStringList records{u"S1"_s, u"S2"_s};
        const auto remove = [&records]() -> QCoro::Task<void> {
            const auto call = [] { return PosServices::deleteSale(u"S1"_s); };
            QCoro::Task<std::optional<bool>> deleting =
                guardedAction({.permission = u"Delete Sales"_s}, call);
            if (co_await std::move(deleting))
                records.removeAll(u"S1"_s);
        };
        QCoro::waitFor(remove());
        QCOMPARE(records, (QStringList{u"S1"_s, u"S2"_s}));
        QCOMPARE(deletions(), 1);
        QCOMPARE(toasts(), QStringList{u"Sale is locked"_s});
    }

    void aWriteIsToldAsTheServerSaidIt_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("done");
        QTest::newRow("deleted") << 200 << QByteArray(R"({"success":true})")
                                 << QStringList{u"Success"_s} << true;
        QTest::newRow("refused with 200")
            << 200 << QByteArray(R"({"success":false})") << QStringList{u"Failed"_s} << false;
        QTest::newRow("no success key")
            << 200 << QByteArray(R"({})") << QStringList{u"Failed"_s} << false;
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Return is locked"})")
                                      << QStringList{u"Return is locked"_s, u"Failed"_s} << false;
    }

    // A write that answers "success": false is no success: told with the caller's failure text,
    // never as "Success".
    void aWriteIsToldAsTheServerSaidIt()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, shown);
        QFETCH(bool, done);
        server().onJson(u"DELETE"_s, u"sale/return"_s, status, reply);
        const auto call = [] { return PosServices::deleteSaleReturn(u"R1"_s); };
        const std::optional<bool> deleted = QCoro::waitFor(
            guardedAction({}, call, u"Success"_s, api::FailureToast::followedBy(u"Failed"_s)));
        QCOMPARE(deleted.has_value(), done);
        QCOMPARE(toasts(), shown);
        QCOMPARE(m_fixture->toasts().toasts().first().first,
                 done ? AlertType::success : AlertType::error);
    }

    // A question that stays: Yes runs the call with the question open, a refused call leaves
    // it open for another try (a second Yes while the call runs sends nothing more), and it
    // closes once a call succeeds.
    void theQuestionStaysUntilTheCallSucceeds()
    {
        grant({u"Delete Sales"_s}, false);
        server().onJson(u"DELETE"_s, u"sale"_s, 409, R"({"response":"Sale is locked"})");
        std::optional<std::optional<bool>> done;
        const auto run = [this, &done]() -> QCoro::Task<void> {
            const auto call = [] { return PosServices::deleteSale(u"S1"_s); };
            QCoro::Task<std::optional<bool>> deleting =
                guardedAction({.permission = u"Delete Sales"_s,
                               .confirm = removeQuestion,
                               .context = m_window.get(),
                               .questionStays = true},
                              call, u"Sale removed"_s);
            done = co_await std::move(deleting);
        };
        QCoro::Task<void> running = run();
        QTRY_VERIFY(question());
        QAbstractButton *yes = dialog_test::button(question(), u"Yes"_s);
        yes->click();
        yes->click();
        QTRY_COMPARE(toasts(), QStringList{u"Sale is locked"_s});
        QCOMPARE(deletions(), 1);
        QVERIFY(question());
        QVERIFY(!done);

        server().onJson(u"DELETE"_s, u"sale"_s, 200, R"({"success":true})");
        QTRY_VERIFY(dialog_test::button(question(), u"Yes"_s)->isEnabled());
        dialog_test::button(question(), u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(*done, std::optional(true));
        QCOMPARE(deletions(), 2);
        QTRY_VERIFY(!question());
        QCOMPARE(toasts(), (QStringList{u"Sale is locked"_s, u"Sale removed"_s}));
    }
};

ORVANE_TEST_MAIN(TstGuardedAction)
#include "tst_guarded_action.moc"
