#include "app/data/models/session_model.h"
#include "app/helpers/account_button.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/auth_storage.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The account menu's "Logout" question, from the menu entry to the sign-in page.
class TstAccountLogout : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    int m_authPages = 0;

    // The window with the top bar's account button; its "Logout" entry chosen.
    CustomDialogue *askFromMenu(bool mobile, QSize size)
    {
        m_navigator->resize(size);
        m_navigator->show();
        if (!QTest::qWaitForWindowExposed(m_navigator.get()))
            return nullptr;
        AccountButton *button = mobile ? static_cast<AccountButton *>(new AccountButtonMobile())
                                       : new AccountButtonLarge();
        button->setParent(m_navigator.get());
        button->show();
        std::unique_ptr<QMenu> menu(button->buildMenu());
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Logout"_s)
                action->trigger();
        }
        CustomDialogue *dialog = CustomDialogue::topmost();
        if (!dialog || !qobject_cast<AccountLogoutView *>(dialog->view()))
            return nullptr;
        return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }

    QString savedKey() const
    {
        const QList<SessionModel> saved = sessionModelsFromJson(
            m_fixture->store().entries().value(AuthStorage::authDataKey).toStdString());
        return saved.isEmpty() ? u"-"_s : saved.first().authKey;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        SessionModel saved;
        saved.userId = u"u1"_s;
        saved.authKey = u"key-1"_s;
        saved.isDefault = true;
        m_fixture->store().setEntry(AuthStorage::authDataKey,
                                    QString::fromStdString(sessionModelsToJson({saved})));
        m_fixture->store().setEntry(AuthStorage::isLoginKey, u"true"_s);
        UserModel user = m_fixture->session().user();
        user.id = u"u1"_s;
        m_fixture->session().user = user;
        m_authPages = 0;
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->registerRoute(u"/auth"_s, [this](const std::any &) {
            ++m_authPages;
            return new QWidget;
        });
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            delete open;
        m_navigator.reset();
        m_fixture.reset();
    }

    // Width 500 on the large button's question, 90 % of the window on the small one's; the
    // surface of the theme; a press beside it leaves it open.
    void looksAsTheButtonAsks_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("width");
        for (const bool dark : {false, true}) {
            const char *theme = dark ? "dark" : "light";
            QTest::addRow("large %s 1366x768", theme) << false << dark << QSize(1366, 768) << 500;
            QTest::addRow("large %s 700x900", theme) << false << dark << QSize(700, 900) << 500;
            QTest::addRow("small %s 1366x768", theme) << true << dark << QSize(1366, 768) << 1229;
            QTest::addRow("small %s 700x900", theme) << true << dark << QSize(700, 900) << 630;
        }
    }
    void looksAsTheButtonAsks()
    {
        QFETCH(bool, mobile);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(int, width);
        SessionFixture::useTheme(1, dark);
        CustomDialogue *dialog = askFromMenu(mobile, size);
        QVERIFY(dialog);
        QCOMPARE(dialog->box().width(), width);
        QVERIFY(dialog->box().height() > 200);
        QVERIFY(!dialog->isDismissible());

        const QImage shot = dialog->grab().toImage();
        const QColor fill = dark ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
        QCOMPARE(shot.pixelColor(dialog->box().left() + 15, dialog->box().top() + 15).rgb(),
                 fill.rgb());
        const QList<CustomText *> texts = dialog->view()->findChildren<CustomText *>();
        QStringList shown;
        for (const CustomText *text : texts)
            shown << text->text();
        QVERIFY(shown.contains(u"Do you want to save this account?"_s));
        QVERIFY(shown.contains(
            mobile ? u"By saving your session,\n You will be able to login faster next time"_s
                   : u"By saving your session.\n You will be able to login faster next time"_s));
        auto *view = qobject_cast<AccountLogoutView *>(dialog->view());
        for (QAbstractButton *button : {view->cancelButton(), view->noButton(), view->yesButton()})
            QVERIFY(dialog->box().contains(button->mapTo(dialog, button->rect().center())));
        look_test::saveScreenshot(
            dialog, u"account_logout_%1_%2_%3x%4"_s
                        .arg(mobile ? u"small"_s : u"large"_s, dark ? u"dark"_s : u"light"_s)
                        .arg(size.width())
                        .arg(size.height()));

        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QVERIFY(dialog->isVisible());
    }

    // "Cancel" closes and keeps the session; "No" and "Yes" log out (only "Yes" keeping the
    // saved login's key) and the question stays until the sign-in page has replaced the routes.
    void answers_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key"); // of the saved login afterwards
        for (const bool mobile : {false, true}) {
            const char *variant = mobile ? "small" : "large";
            QTest::addRow("%s Cancel", variant) << mobile << u"Cancel"_s << u"key-1"_s;
            QTest::addRow("%s No", variant) << mobile << u"No"_s << QString();
            QTest::addRow("%s Yes", variant) << mobile << u"Yes"_s << u"key-1"_s;
        }
    }
    void answers()
    {
        QFETCH(bool, mobile);
        QFETCH(QString, answer);
        QFETCH(QString, key);
        m_fixture->session().token = u"tok"_s;
        CustomDialogue *dialog = askFromMenu(mobile, QSize(1366, 768));
        QVERIFY(dialog);
        auto *view = qobject_cast<AccountLogoutView *>(dialog->view());
        QPointer<CustomDialogue> open(dialog);
        QAbstractButton *pressed = answer == u"Cancel" ? view->cancelButton()
                                   : answer == u"No"   ? view->noButton()
                                                       : view->yesButton();
        QTest::mouseClick(pressed, Qt::LeftButton);

        if (answer == u"Cancel") {
            QTRY_VERIFY(!open);
            QTest::qWait(400);
            QCOMPARE(m_fixture->session().token(), u"tok"_s);
            QCOMPARE(m_authPages, 0);
            QCOMPARE(savedKey(), key);
            return;
        }
        // Still up, and a second answer meanwhile logs out nothing more.
        QVERIFY(open && open->isVisible());
        QVERIFY(!view->yesButton()->isEnabled() && !view->noButton()->isEnabled());
        QTRY_COMPARE(m_fixture->session().token(), QString());
        QVERIFY(open);
        QTRY_COMPARE(m_authPages, 1);
        QTRY_VERIFY(!open);
        QCOMPARE(m_navigator->currentRoute(), u"/auth"_s);
        QCOMPARE(savedKey(), key);
    }
};

ORVANE_TEST_MAIN(TstAccountLogout)
#include "tst_account_logout.moc"
