#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/playground/controllers/playground_controller.h"
#include "app/modules/playground/playground_screens.h"
#include "app/modules/playground/views/playground_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/look_test_support.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using PlaygroundToasts = QList<QPair<AlertType, QString>>;

const QString playgroundSavedLogins =
    uR"([{"userId":"u1","userType":"orvane_user","name":"Asha","sessionName":null,"locationName":"","businessName":"","businessId":"b1","authKey":"k1","isDefault":true}])"_s;

} // namespace

class TstPlayground : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;
    MemorySecureStore *m_store = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;
    QStringList m_registrations;

    // A controller as the account menu gets it: the provided entry, with the module's dialog.
    static PlaygroundController *newController()
    {
        return dynamic_cast<PlaygroundController *>(provided::find<PlaygroundEntry>());
    }

    PlaygroundDialog *openDialog(PlaygroundController &c)
    {
        c.initHandler(m_navigator.get());
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (auto *d = qobject_cast<PlaygroundDialog *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_server = &m_fixture->server();
        m_store = &m_fixture->store();
        m_session = &m_fixture->session();
        m_store->setEntry(AuthStorage::authDataKey, playgroundSavedLogins);
        registerPlaygroundScreens();
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->push(u"/layout"_s);
        m_navigator->show();
        m_toasts.clear();
        m_registrations.clear();
    }

    void cleanup()
    {
        m_navigator.reset();
        m_fixture.reset();
    }

    void emptyNameSendsNothing()
    {
        PlaygroundController &c = *newController();
        QCoro::waitFor(c.switchHandler());
        QCOMPARE(m_toasts.toasts(),
                 (PlaygroundToasts{{AlertType::warning, u"Please Enter Playground Name First"_s}}));
        QVERIFY(m_server->requests().isEmpty());
    }

    // The typed name is one query value whatever it holds.
    void nameTravelsAsOneEncodedValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << u"Test"_s << u"name=Test"_s;
        QTest::newRow("ampersand and blank") << u"A & B=c"_s << u"name=A%20%26%20B%3Dc"_s;
    }

    void nameTravelsAsOneEncodedValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, query);
        m_server->onJson(u"GET"_s, u"settings/playground/get"_s, 200,
                         R"({"success":true,"data":{}})");
        PlaygroundController &c = *newController();
        c.nameController = name;
        QCoro::waitFor(c.switchHandler());
        const FakeServer::Request *sent =
            m_server->lastRequest(u"GET"_s, u"settings/playground/get"_s);
        QVERIFY(sent);
        QCOMPARE(sent->rawQuery, query);
        QCOMPARE(sent->query.queryItemValue(u"name"_s, QUrl::FullyDecoded), name);
        QVERIFY(!c.isLoading());
        QVERIFY(!c.isSignUpRequired());
    }

    // A failed lookup is told once, in the server's words; an answer without a playground in it
    // leaves the dialog as it is, without a word.
    void failedLookupsAreToldOnce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"Down"})") << QStringList{u"Down"_s};
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})") << QStringList();
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})") << QStringList();
    }
    void failedLookupsAreToldOnce()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, errors);
        m_server->onJson(u"GET"_s, u"settings/playground/get"_s, status, reply);
        PlaygroundController &c = *newController();
        c.nameController = u"Test"_s;
        QCoro::waitFor(c.switchHandler());
        PlaygroundToasts expected;
        for (const QString &error : std::as_const(errors))
            expected.append({AlertType::error, error});
        QCOMPARE(m_toasts.toasts(), expected);
        QVERIFY(!c.isLoading());
        QVERIFY(!c.isSignUpRequired());
    }

    void unknownNameOffersARegistration()
    {
        m_server->onJson(u"GET"_s, u"settings/playground/get"_s, 200,
                         R"({"success":true,"data":{"isSignUpRequired":true}})");
        PlaygroundController &c = *newController();
        // The test stands for the module's navigation: it records the registration asked for.
        connect(&c, &PlaygroundController::registrationRequested, this,
                [this](const QString &name) { m_registrations.append(name); });
        PlaygroundDialog *dialog = openDialog(c);
        QVERIFY(dialog);
        QVERIFY(!dialog->signUpOffer()->isVisibleTo(dialog));
        QTest::keyClicks(dialog->nameField(), u"Test"_s);
        QSignalSpy looked(&c, &PlaygroundController::lookupFinished);
        dialog->confirmButton()->click();
        QVERIFY(looked.wait());
        QVERIFY(c.isSignUpRequired());
        QVERIFY(dialog->signUpOffer()->isVisibleTo(dialog));
        look_test::saveScreenshot(dialog, u"playground_dialog"_s);
        dialog->createLink()->click();
        QCOMPARE(m_registrations, QStringList{u"Test"_s});

        // A new opening starts empty, without the offer.
        PlaygroundDialog *again = openDialog(c);
        QVERIFY(again);
        QVERIFY(again->nameField()->text().isEmpty());
        QVERIFY(!again->signUpOffer()->isVisibleTo(again));
        again->close();
    }

    void foundPlaygroundSwitchesWithoutTouchingSavedLogins()
    {
        m_server->onJson(u"GET"_s, u"settings/playground/get"_s, 200,
                         R"({"success":true,"data":{"businessDoc":{"_id":"pg1","name":"Test"}}})");
        const QString before = m_store->entries().value(AuthStorage::authDataKey);
        PlaygroundController &c = *newController();
        c.nameController = u"Test"_s;
        QCoro::waitFor(c.switchHandler());
        QTRY_COMPARE(m_session->playgroundBusinessId(), u"pg1"_s);
        QCOMPARE(m_store->entries().value(AuthStorage::authDataKey), before);
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }
};

ORVANE_TEST_MAIN(TstPlayground)
#include "tst_playground.moc"
