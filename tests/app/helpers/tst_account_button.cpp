#include "app/helpers/account_button.h"
#include "app/helpers/logout_question_dialog.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAccountButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A number kept without its dial code gets the business's code in front; a longer one that
    // already starts with the code is split after it.
    void phoneText_data()
    {
        QTest::addColumn<qint64>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("national") << qint64(9876543210) << u"91"_s << u"+91 9876543210"_s;
        QTest::newRow("with the code") << qint64(919876543210) << u"91"_s << u"+91 9876543210"_s;
        QTest::newRow("another code") << qint64(501234567) << u"971"_s << u"+971 501234567"_s;
        QTest::newRow("long, other start")
            << qint64(449876543210) << u"91"_s << u"+91 449876543210"_s;
    }
    void phoneText()
    {
        QFETCH(qint64, phone);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(AccountButton::phoneText(phone, code), shown);
    }

    // The header reads the business's dial code when the menu opens, "91" while none is set.
    void headerUsesTheBusinessCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unset") << QString() << u"+91 9876543210"_s;
        QTest::newRow("set") << u"971"_s << u"+971 9876543210"_s;
    }
    void headerUsesTheBusinessCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        fixture.session().user.update([](UserModel &u) {
            u.name = u"Asha Menon"_s;
            u.phone = 9876543210;
        });
        fixture.session().businessSettings.update(
            [&code](BusinessSettings &s) { s.generalSettings.defaultCountryCode = code; });
        AccountButtonLarge button;
        std::unique_ptr<QMenu> menu(button.buildMenu());
        auto *phone = menu->findChild<QLabel *>(u"accountMenuPhone"_s);
        QVERIFY(phone);
        QCOMPARE(phone->text(), shown);
    }

    // "Cancel" closes the question and the session stays signed in.
    void logoutCancelKeepsTheSession()
    {
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool answered = false;
        QPointer<LogoutQuestionDialog> question =
            LogoutQuestionDialog::askAndLogout(&window, [&answered](bool) { answered = true; });
        QVERIFY(question);
        QVERIFY(question->findChild<QLabel *>(u"logoutNote"_s));
        const QString token = fixture.session().token();
        QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(question.isNull());
        QVERIFY(!answered);
        QCOMPARE(fixture.session().token(), token);
        QVERIFY(!token.isEmpty());
    }
};

ORVANE_TEST_MAIN(TestAccountButton)
#include "tst_account_button.moc"
