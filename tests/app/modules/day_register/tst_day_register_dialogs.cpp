#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

DayRegisterBalanceView *balanceViewOf(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<DayRegisterBalanceView *>() : nullptr;
}

QStringList textsOf(QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        texts.append(text->text());
    return texts;
}

} // namespace

class TstDayRegisterDialogs : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<QWidget> m_window;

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
        Container::remove<DayRegisterController>({}, true);
        m_session.stop();
    }

    // Both dialogs in both modes at both window classes, for the eye (the test output's
    // pictures): the 300 by 150 body under its title, centred on the window.
    void dialogLooks_data() { look_test::addLookRows(); }
    void dialogLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_window->resize(size);
        for (const bool open : {true, false}) {
            QPointer<CustomDialogue> dialog = open ? showOpenDayRegisterDialog(m_window.get())
                                                   : showCloseDayRegisterDialog(m_window.get());
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QRect box = dialog->box();
            QCOMPARE(box.center(), dialog->rect().center());
            QVERIFY(box.contains(
                QRect(balanceViewOf(dialog)->mapTo(dialog, QPoint()), QSize(300, 150))));
            look_test::saveScreenshot(
                dialog, u"day_register_%1_dialog_%2_%3x%4"_s
                            .arg(open ? u"open"_s : u"close"_s, dark ? u"dark"_s : u"light"_s)
                            .arg(size.width())
                            .arg(size.height()));
            dialog->close();
            QTRY_VERIFY(!dialog);
        }
    }

    void openDialogOpensTheRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1"}})");
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_window.get());
        DayRegisterBalanceView *view = balanceViewOf(dialog);
        QVERIFY(view);
        QCOMPARE(view->size(), QSize(300, 150));
        QVERIFY(textsOf(dialog).contains(u"Open Day Register"_s));
        QVERIFY(textsOf(view).contains(u"Opening Balance"_s));
        QCOMPARE(view->balanceField()->text(), u"0"_s);
        QVERIFY(textsOf(view).contains(u"Cancel"_s) && textsOf(view).contains(u"Save"_s));

        view->balanceField()->lineEdit()->clear();
        QTest::keyClicks(view->balanceField()->lineEdit(), u"1500.5"_s);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        // Save closes the dialog before anything is sent.
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"new"_s));
        const auto sent = m_session.requestsTo(u"POST"_s, u"dayRegister/open"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains(R"("openingBalance":1500.5)"));
    }

    // Cancel sends nothing; what was typed is there again the next time.
    void cancelSendsNothingAndKeepsTheText()
    {
        QPointer<CustomDialogue> dialog = showCloseDayRegisterDialog(m_window.get());
        DayRegisterBalanceView *view = balanceViewOf(dialog);
        QVERIFY(view);
        QVERIFY(textsOf(dialog).contains(u"Close Day Register"_s));
        QVERIFY(textsOf(view).contains(u"Closing Balance"_s));
        // The "0" is selected when the field takes the focus, so typing replaces it.
        QTest::keyClicks(view->balanceField()->lineEdit(), u"25"_s);
        QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QTest::qWait(20);
        QVERIFY(m_session.server().requests().isEmpty());

        dialog = showCloseDayRegisterDialog(m_window.get());
        QCOMPARE(balanceViewOf(dialog)->balanceField()->text(), u"25"_s);
        dialog->close();
    }

    void closeDialogClosesTheSessionsRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 200, R"({"success":true})");
        DayRegisterModel open;
        open.id = u"dr1"_s;
        DayRegisterStore::instance()->dayRegister = open;
        // The list's controller serves the dialog while the list is open.
        auto *listController = Container::put(new DayRegisterController);
        listController->closingBalanceController = u"700"_s;
        QPointer<CustomDialogue> dialog = showCloseDayRegisterDialog(m_window.get());
        QCOMPARE(balanceViewOf(dialog)->balanceField()->text(), u"700"_s);
        QTest::mouseClick(balanceViewOf(dialog)->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
        QVERIFY(!dialog);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"dayRegister/close"_s)
                    .first()
                    .body.contains(R"("_id":"dr1")"));
    }
};

ORVANE_TEST_MAIN(TstDayRegisterDialogs)
#include "tst_day_register_dialogs.moc"
