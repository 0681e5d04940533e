#include "app/core/container.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/mpin_screens.h"
#include "app/modules/mpin/views/mpin_view.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TstMpinController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SessionState *m_session = nullptr;
    MpinController *m_pad = nullptr;
    QStringList m_successes;
    ToastRecorder m_toasts;

    void setMpin(std::optional<QString> mpin, bool enabled = true)
    {
        m_session->userSettings.update([&](UserSettingsModel &settings) {
            settings.security.isMPINEnabled = enabled;
            settings.security.mpin = std::move(mpin);
        });
    }

    void enter(const QString &digits)
    {
        for (const QChar digit : digits)
            m_pad->onTapNumber(QString(digit));
    }

    int toastCount(const QString &text) const
    {
        return int(std::count_if(m_toasts.cbegin(), m_toasts.cend(),
                                 [&](const auto &toast) { return toast.second == text; }));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_session = &m_fixture->session();
        m_pad = Container::put(new MpinController);
        m_successes.clear();
        m_toasts.clear();
        m_pad->initData([this](const QString &pin) { m_successes.append(pin); }, true, false, {});
    }

    void cleanup() { m_fixture.reset(); }

    void padKeepsFourDigits()
    {
        m_pad->isCreateMode = true;
        m_pad->onTapClear();
        QCOMPARE(m_pad->pinController(), QString());
        enter(u"12"_s);
        m_pad->onTapClear();
        QCOMPARE(m_pad->pinController(), u"1"_s);
        enter(u"234"_s);
        // The fourth digit submitted once: the first entry of a new MPIN, which is asked for
        // again in an empty field.
        QTRY_VERIFY(m_pad->isConfirming());
        QCOMPARE(m_pad->pinController(), QString());
        QVERIFY(m_successes.isEmpty());
    }

    // A new MPIN counts only when the second entry repeats the first; a mismatch says so and
    // starts again from the first entry.
    void newMpinIsEnteredTwice_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<int>("mismatches");
        QTest::newRow("same twice")
            << QStringList{u"1234"_s, u"1234"_s} << QStringList{u"1234"_s} << 0;
        QTest::newRow("mismatch, then twice")
            << QStringList{u"1234"_s, u"1243"_s, u"5678"_s, u"5678"_s} << QStringList{u"5678"_s}
            << 1;
        QTest::newRow("mismatch only") << QStringList{u"1234"_s, u"4321"_s} << QStringList{} << 1;
    }

    void newMpinIsEnteredTwice()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, accepted);
        QFETCH(int, mismatches);
        m_pad->isCreateMode = true;
        for (const QString &entry : entries) {
            QTRY_VERIFY(!m_pad->isBusy());
            enter(entry);
        }
        if (!accepted.isEmpty())
            QTRY_COMPARE(m_successes, accepted);
        else
            QTRY_VERIFY(!m_pad->isBusy());
        QCOMPARE(toastCount(u"MPINs do not match, please create it again"_s), mismatches);
        QCOMPARE(m_successes, accepted);
    }

    void submitNeedsFourDigits()
    {
        setMpin(u"4321"_s);
        enter(u"43"_s);
        QCoro::waitFor(m_pad->onTapSubmit());
        QCOMPARE(toastCount(u"Please enter 4 digits pin"_s), 1);
        QCOMPARE(m_pad->pinController(), u"43"_s);
        QVERIFY(m_successes.isEmpty());
    }

    void checkAgainstStoredMpin_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("right") << std::optional(u"4321"_s) << u"4321"_s << true;
        QTest::newRow("wrong") << std::optional(u"4321"_s) << u"1234"_s << false;
        QTest::newRow("none stored") << std::optional<QString>() << u"0000"_s << false;
        QTest::newRow("empty stored") << std::optional(QString()) << u"0000"_s << false;
    }

    void checkAgainstStoredMpin()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, entered);
        QFETCH(bool, accepted);
        setMpin(stored);
        QSignalSpy closes(m_pad, &MpinController::closeRequested);
        QSignalSpy refocus(m_pad, &MpinController::focusRequested);
        QPointer<MpinController> pad(m_pad);
        enter(entered);
        if (accepted) {
            QTRY_COMPARE(m_successes, QStringList{entered});
            QCOMPARE(closes.count(), 1);
            // The pad leaves the registry once it is done.
            QTRY_VERIFY(!pad);
            QVERIFY(!Container::isPrepared<MpinController>());
        } else {
            QVERIFY(toastCount(u"Incorrect MPIN"_s) == 1);
            QCOMPARE(m_pad->pinController(), QString());
            QTRY_COMPARE(refocus.count(), 1);
            QVERIFY(!m_pad->isBusy());
            QVERIFY(m_successes.isEmpty());
            QCOMPARE(closes.count(), 0);
        }
    }

    // Five wrong MPINs in a row end the session; a right one in between starts the count anew.
    void wrongAttemptsInARow()
    {
        setMpin(u"4321"_s);
        m_session->token = u"tok"_s;
        for (int i = 0; i < MpinController::maxWrongAttempts - 1; ++i) {
            enter(u"1111"_s);
            QTRY_VERIFY(!m_pad->isBusy());
        }
        QCOMPARE(MpinController::wrongAttempts(), MpinController::maxWrongAttempts - 1);
        enter(u"4321"_s);
        QTRY_COMPARE(m_successes.size(), 1);
        QCOMPARE(MpinController::wrongAttempts(), 0);

        QPointer<MpinController> done(m_pad);
        QTRY_VERIFY(!done);
        m_pad = Container::put(new MpinController);
        // The logout that the last attempt starts removes the pad with the session's screens.
        QPointer<MpinController> pad(m_pad);
        for (int i = 0; i < MpinController::maxWrongAttempts; ++i) {
            QVERIFY(pad);
            enter(u"9999"_s);
            QTRY_VERIFY(!pad || !pad->isBusy());
        }
        QCOMPARE(toastCount(u"Incorrect MPIN"_s), 2 * (MpinController::maxWrongAttempts - 1));
        QCOMPARE(toastCount(u"Too many incorrect MPIN attempts. Please sign in again"_s), 1);
        QTRY_COMPARE(m_session->token(), QString());
        QCOMPARE(MpinController::wrongAttempts(), 0);
    }

    // The count belongs to the signed-in session: a guard dialog's pad and the gate's pad add
    // to one count, and the end of the session clears it for whoever signs in next.
    void wrongAttemptsBelongToTheSession()
    {
        setMpin(u"4321"_s);
        m_session->token = u"tok"_s;
        for (int i = 0; i < 3; ++i) {
            enter(u"1111"_s);
            QTRY_VERIFY(!m_pad->isBusy());
        }
        Container::remove<MpinController>();
        m_pad = Container::put(new MpinController);
        enter(u"2222"_s);
        QTRY_VERIFY(!m_pad->isBusy());
        QCOMPARE(m_session->wrongMpinAttempts(), 4);

        m_session->resetSession();
        QCOMPARE(MpinController::wrongAttempts(), 0);
        setMpin(u"4321"_s);
        m_session->token = u"tok2"_s;
        enter(u"1111"_s);
        QTRY_VERIFY(!m_pad->isBusy());
        QCOMPARE(m_session->wrongMpinAttempts(), 1);
        QCOMPARE(m_session->token(), u"tok2"_s);
    }

    void closeButtonRunsCancel()
    {
        bool cancelled = false;
        m_pad->initData({}, true, false, [&cancelled] { cancelled = true; });
        QPointer<MpinController> pad(m_pad);
        QCoro::waitFor(m_pad->onTapClose());
        QVERIFY(cancelled);
        QVERIFY(!pad);
    }

    // The session's guard shows the pad in a dialog and passes after the right MPIN; closing
    // the pad without one refuses.
    void passcodeGuard_data()
    {
        QTest::addColumn<bool>("rightMpin");
        QTest::newRow("right MPIN") << true;
        QTest::newRow("closed") << false;
    }

    void passcodeGuard()
    {
        QFETCH(bool, rightMpin);
        Container::remove<MpinController>();
        registerMpinScreens();
        setMpin(u"2468"_s);
        QWidget window;
        window.resize(1366, 768);
        window.show();
        std::optional<bool> passed;
        QCoro::connect(m_session->passcodeAuth(), this, [&passed](bool ok) { passed = ok; });
        QTRY_VERIFY(window.findChild<QDialog *>() != nullptr);
        QPointer<QDialog> dialog = window.findChild<QDialog *>();
        auto *view = dialog->findChild<MpinView *>();
        QVERIFY(view);
        QCOMPARE(dialog->size(), QSize(450, 675));
        if (rightMpin) {
            for (const QString &digit : {u"2"_s, u"4"_s, u"6"_s, u"8"_s})
                QTest::mouseClick(view->key(digit), Qt::LeftButton);
        } else {
            dialog->reject();
        }
        QTRY_VERIFY(passed);
        QCOMPARE(*passed, rightMpin);
        QVERIFY(!dialog || !dialog->isVisible());
    }

    // A new MPIN from the session: the pad in creation mode takes it twice; a pad opened right
    // after it (the settings' own guard) starts on a fresh entry of its own, not on the digits
    // the last pad still holds while its controller waits to leave.
    void newMpinThenTheGuardAtOnce()
    {
        Container::remove<MpinController>();
        registerMpinScreens();
        QWidget window;
        window.resize(1366, 768);
        window.show();
        std::optional<std::optional<QString>> made;
        QCoro::connect(m_session->createMpin(), this,
                       [&made](const std::optional<QString> &mpin) { made = mpin; });
        QTRY_VERIFY(window.findChild<MpinView *>());
        MpinView *creating = window.findChild<MpinView *>();
        for (int entry = 0; entry < 2; ++entry) {
            QTRY_VERIFY(!creating->controller()->isBusy());
            for (const QString &digit : {u"1"_s, u"3"_s, u"5"_s, u"7"_s})
                QTest::mouseClick(creating->key(digit), Qt::LeftButton);
        }
        QTRY_VERIFY(made);
        QCOMPARE(*made, std::optional(u"1357"_s));

        setMpin(u"1357"_s);
        std::optional<bool> passed;
        QCoro::connect(m_session->passcodeAuth(), this, [&passed](bool ok) { passed = ok; });
        MpinView *guard = nullptr;
        QTRY_VERIFY(found(guard, [&] {
            for (MpinView *view : window.findChildren<MpinView *>())
                if (view != creating && view->isVisible())
                    return view;
            return static_cast<MpinView *>(nullptr);
        }()));
        QVERIFY(!guard->controller()->isCreateMode());
        QCOMPARE(guard->controller()->pinController(), QString());
        for (const QString &digit : {u"1"_s, u"3"_s, u"5"_s, u"7"_s})
            QTest::mouseClick(guard->key(digit), Qt::LeftButton);
        QTRY_COMPARE(passed, std::optional(true));
    }
};

ORVANE_TEST_MAIN(TstMpinController)
#include "tst_mpin_controller.moc"
