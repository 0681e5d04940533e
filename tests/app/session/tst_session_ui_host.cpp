#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/pending/pending_screens.h"
#include "app/session/session_ui_host.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/custom_loading.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "support/whatsapp_bot_double.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A window that asks the host before it closes, as the application window does.
class Window : public QWidget
{
public:
    SessionUiHost *host = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override { host->handleCloseEvent(event); }
};

} // namespace

class TstSessionUiHost : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    UserstateController *m_controller = nullptr;
    Window *m_window = nullptr;
    ToastRecorder m_toasts;

    QList<LoadingDialog *> visibleLoadingDialogs() const
    {
        QList<LoadingDialog *> visible;
        for (LoadingDialog *dialog : m_window->findChildren<LoadingDialog *>()) {
            if (dialog->isVisible())
                visible.append(dialog);
        }
        return visible;
    }

    LeaveAppDialog *askToClose()
    {
        m_window->close();
        return m_window->host->leaveDialog();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        provided::provideBy<WhatsappBot, WhatsappBotDouble>();
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_controller = Container::find<UserstateController>();
        m_window = new Window;
        m_window->host = new SessionUiHost(m_controller, m_window);
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_toasts.clear();
    }

    void cleanup()
    {
        delete m_window;
        m_fixture.reset();
    }

    void oneLoadingDialogHoweverOftenAsked()
    {
        m_controller->showLoading();
        m_controller->showLoading();
        QCOMPARE(visibleLoadingDialogs().size(), 1);
        LoadingDialog *dialog = visibleLoadingDialogs().first();
        QCOMPARE(dialog->windowTitle(), u"Alert"_s);
        QVERIFY(dialog->findChild<CustomLoading *>());

        // Not dismissed by the user.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(visibleLoadingDialogs().size(), 1);

        m_controller->hideLoading();
        QTRY_COMPARE(visibleLoadingDialogs().size(), 0);

        m_controller->showLoading();
        QCOMPARE(visibleLoadingDialogs().size(), 1);
        m_controller->hideLoading();
        QTRY_COMPARE(visibleLoadingDialogs().size(), 0);
    }

    // The flag is also set by loaders that show no dialog; clearing it closes nothing else.
    void hideLoadingClosesOnlyTheLoadingDialog()
    {
        QDialog other(m_window);
        other.open();
        m_controller->isLoading = true;

        m_controller->hideLoading();
        QTest::qWait(0);

        QVERIFY(other.isVisible());
        QVERIFY(!m_controller->isLoading());
    }

    void closingAsksFirst_data()
    {
        QTest::addColumn<QString>("answer"); // "No", "Esc" or "Yes"
        QTest::addColumn<bool>("botOn");
        QTest::addColumn<bool>("botFails");
        QTest::addColumn<bool>("windowCloses");

        QTest::newRow("No") << u"No"_s << false << false << false;
        QTest::newRow("dismissed") << u"Esc"_s << false << false << false;
        QTest::newRow("Yes") << u"Yes"_s << false << false << true;
        QTest::newRow("Yes, bot on") << u"Yes"_s << true << false << true;
        QTest::newRow("Yes, bot's browser stays") << u"Yes"_s << true << true << false;
    }

    void closingAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, botOn);
        QFETCH(bool, botFails);
        QFETCH(bool, windowCloses);
        if (botOn) {
            m_controller->settings.update([](SettingsModel &s) {
                s.notification = SettingsModel::Notification{SettingsModel::WhatsApp{true}, {}};
            });
            if (botFails) {
                auto *bot = new WhatsappBotDouble;
                bot->ends = false;
                Container::put(bot);
            }
        }

        LeaveAppDialog *dialog = askToClose();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(m_window->isVisible());
        // A second close request while the question is up asks nothing new.
        QCOMPARE(askToClose(), dialog);

        if (answer == u"Esc"_s)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(answer == u"Yes"_s ? dialog->yesButton() : dialog->noButton(),
                              Qt::LeftButton);

        if (windowCloses) {
            QTRY_VERIFY(!m_window->isVisible());
        } else {
            QTest::qWait(0);
            QVERIFY(m_window->isVisible());
        }
        QCOMPARE(m_toasts.contains(qMakePair(AlertType::loading, u"Please wait"_s)), botOn);
        // A failure while ending the bot leaves the question up for another try.
        if (botFails) {
            QVERIFY(m_window->host->leaveDialog());
            QVERIFY(m_window->host->leaveDialog()->isVisible());
            QVERIFY(m_window->host->leaveDialog()->yesButton()->isEnabled());
        }
    }
};

ORVANE_TEST_MAIN(TstSessionUiHost)
#include "tst_session_ui_host.moc"
