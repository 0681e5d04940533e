#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/title_strip.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

DialogFrame *frameOf(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<DialogFrame *>() : nullptr;
}

QLineEdit *balanceOf(CustomDialogue *dialog)
{
    DialogFrame *frame = frameOf(dialog);
    auto *form = frame ? qobject_cast<FormView *>(frame->body()) : nullptr;
    return form ? qobject_cast<QLineEdit *>(form->firstInput()) : nullptr;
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
        m_session.stop();
    }

    // Both dialogs in both modes at both window classes, for the eye (the test output's
    // pictures): the title band, the balance and the two buttons.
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
            QVERIFY(dialog->rect().contains(dialog->box()));
            SaveButton *save = frameOf(dialog)->saveButton();
            QVERIFY(
                dialog->box().contains(QRect(save->mapTo(dialog.data(), QPoint()), save->size())));
            look_test::saveScreenshot(
                dialog, u"day_register_%1_dialog_%2_%3x%4"_s
                            .arg(open ? u"open"_s : u"close"_s, dark ? u"dark"_s : u"light"_s)
                            .arg(size.width())
                            .arg(size.height()));
            dialog->close();
            QTRY_VERIFY(!dialog);
        }
    }

    // Save closes the dialog before anything is sent, and the typed balance goes as a number.
    void openDialogOpensTheRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1"}})");
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_window.get());
        QLineEdit *balance = balanceOf(dialog);
        QVERIFY(balance);
        QCOMPARE(frameOf(dialog)->titleStrip()->label()->text(), u"Open Day Register"_s);
        QVERIFY(textsOf(dialog).join(u'|').contains(u"Opening Balance"_s));
        QTRY_VERIFY(balance->hasFocus());
        QCOMPARE(balance->text(), u"0.0"_s);

        balance->selectAll();
        QTest::keyClicks(balance, u"1500.5"_s);
        QTest::mouseClick(frameOf(dialog)->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"new"_s));
        const auto sent = m_session.requestsTo(u"POST"_s, u"dayRegister/open"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains(R"("openingBalance":1500.5)"));
    }

    // What is typed replaces the prefilled 0, whether the field got the keys as the dialog
    // opened or by a press into it: "500" sends 500, never "0.0500".
    void typingReplacesThePrefilledBalance_data()
    {
        QTest::addColumn<bool>("pressFirst");
        QTest::newRow("as it opens") << false;
        QTest::newRow("after a press into the field") << true;
    }
    void typingReplacesThePrefilledBalance()
    {
        QFETCH(bool, pressFirst);
        m_session.server().onJson(u"POST"_s, u"dayRegister/open"_s, 200,
                                  R"({"data":{"_id":"new","location":"L1"}})");
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_window.get());
        QLineEdit *balance = balanceOf(dialog);
        QVERIFY(balance);
        QTRY_VERIFY(balance->hasFocus());
        if (pressFirst) {
            QTest::mouseClick(balance, Qt::LeftButton, {}, balance->rect().center());
            QTRY_COMPARE(balance->selectedText(), u"0.0"_s);
        }
        QTest::keyClicks(balance, u"500"_s);
        QCOMPARE(balance->text(), u"500"_s);
        QTest::keyClick(balance, Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(m_session.requestsTo(u"POST"_s, u"dayRegister/open"_s).size(), 1);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"dayRegister/open"_s)
                    .first()
                    .body.contains(R"("openingBalance":500.0)"));
    }

    // Letters do not go in; a text that is still no number is refused under the field, with no
    // toast and nothing sent; Enter saves as the button does.
    void aBalanceThatIsNoNumberStaysInTheDialog()
    {
        QPointer<CustomDialogue> dialog = showCloseDayRegisterDialog(m_window.get());
        QLineEdit *balance = balanceOf(dialog);
        QVERIFY(balance);
        balance->selectAll();
        QTest::keyClicks(balance, u"12abc"_s);
        QCOMPARE(balance->text(), u"12"_s);
        balance->selectAll();
        QTest::keyClicks(balance, u"."_s);
        QTest::keyClick(balance, Qt::Key_Return);
        QTRY_COMPARE(frameOf(dialog)->findChild<CustomInputFormField *>()->errorText(),
                     u"Enter a valid balance"_s);
        QVERIFY(dialog);
        QVERIFY(m_session.toasts().isEmpty());
        QVERIFY(m_session.server().requests().isEmpty());
        dialog->close();
    }

    // Cancel sends nothing, and the dialog keeps nothing: the next one starts at 0 again.
    void cancelSendsNothingAndKeepsNothing()
    {
        QPointer<CustomDialogue> dialog = showCloseDayRegisterDialog(m_window.get());
        QVERIFY(textsOf(dialog).contains(u"Close Day Register"_s));
        balanceOf(dialog)->selectAll();
        QTest::keyClicks(balanceOf(dialog), u"25"_s);
        QTest::mouseClick(frameOf(dialog)->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QTest::qWait(20);
        QVERIFY(m_session.server().requests().isEmpty());
        QVERIFY(!Container::isRegistered<DayRegisterController>());

        dialog = showCloseDayRegisterDialog(m_window.get());
        QCOMPARE(balanceOf(dialog)->text(), u"0.0"_s);
        dialog->close();
    }

    void closeDialogClosesTheSessionsRegister()
    {
        m_session.server().onJson(u"POST"_s, u"dayRegister/close"_s, 200, R"({"success":true})");
        DayRegisterModel open;
        open.id = u"dr1"_s;
        DayRegisterStore::instance()->dayRegister = open;
        QPointer<CustomDialogue> dialog = showCloseDayRegisterDialog(m_window.get());
        balanceOf(dialog)->selectAll();
        QTest::keyClicks(balanceOf(dialog), u"700"_s);
        QTest::mouseClick(frameOf(dialog)->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
        QVERIFY(!dialog);
        const auto sent = m_session.requestsTo(u"POST"_s, u"dayRegister/close"_s);
        QVERIFY(sent.first().body.contains(R"("_id":"dr1")"));
        QVERIFY(sent.first().body.contains(R"("closingBalance":700.0)"));
    }
};

ORVANE_TEST_MAIN(TstDayRegisterDialogs)
#include "tst_day_register_dialogs.moc"
