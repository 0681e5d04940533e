// The open dialog keeps what was typed only while it is open: never into the next dialog, the next
// login or the next business.
#include "app/helpers/financial_year_helper.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TstDayRegisterLifetime : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<QWidget> m_window;

    static QLineEdit *balanceOf(CustomDialogue *dialog)
    {
        auto *frame = dialog ? dialog->findChild<DialogFrame *>() : nullptr;
        auto *form = frame ? qobject_cast<FormView *>(frame->body()) : nullptr;
        return form ? qobject_cast<QLineEdit *>(form->firstInput()) : nullptr;
    }

    QString openingTextShown()
    {
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_window.get());
        QLineEdit *balance = balanceOf(dialog);
        QString shown = balance ? balance->text() : u"<no dialog>"_s;
        if (dialog)
            dialog->close();
        (void)QTest::qWaitFor([&dialog] { return !dialog; });
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_session.start());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_window->show();
    }
    void cleanup()
    {
        m_window.reset();
        m_session.stop();
    }

    void typedBalanceEndsWithTheLogin_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("logout") << u"logout"_s;
        QTest::newRow("business switch") << u"switch"_s;
    }

    void typedBalanceEndsWithTheLogin()
    {
        QFETCH(QString, end);
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_window.get());
        QLineEdit *balance = balanceOf(dialog);
        QVERIFY(balance);
        balance->selectAll();
        QTest::keyClicks(balance, u"2500"_s);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(openingTextShown(), u"0.0"_s);

        auto &session = static_cast<UserstateController &>(m_session.session());
        if (end == u"logout")
            QVERIFY(QCoro::waitFor(session.logoutV2(false)));
        else
            FinancialYearHelper::endSessionForSwitch(session, {});
        QVERIFY(!Container::isRegistered<DayRegisterController>());
        QCOMPARE(openingTextShown(), u"0.0"_s);
    }
};

ORVANE_TEST_MAIN(TstDayRegisterLifetime)
#include "tst_day_register_lifetime.moc"
