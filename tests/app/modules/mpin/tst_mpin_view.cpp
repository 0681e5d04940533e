#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/views/mpin_view.h"
#include "app/modules/mpin/views/mpin_view_wrapper.h"
#include "app/modules/mpin/widgets/account_menu_button.h"
#include "app/modules/mpin/widgets/pin_field.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool shows(QWidget *root, const QString &text)
{
    for (const CustomText *shown : root->findChildren<CustomText *>()) {
        if (shown->text() == text && shown->isVisibleTo(root))
            return true;
    }
    return false;
}

} // namespace

class TstMpinView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        Container::put(new MpinController);
    }

    void cleanup() { m_fixture.reset(); }

    // The sign-in gate as the window shows it: the pad on a card of 450 x 675 from 768 pixels
    // wide, the whole window below; the empty PIN cells stand out from the card; the bar's title
    // sits in the middle of the bar.
    void gateLook_data() { look_test::addLookRows(); }
    void gateLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        MpinViewWrapper gate;
        gate.resize(size);
        gate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gate));
        QCoreApplication::processEvents();

        look_test::saveScreenshot(&gate, u"mpin_gate_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                             .arg(size.width())
                                             .arg(size.height()));

        const bool small = size.width() < 768;
        const QSize expected = small ? QSize(size.width(), size.height() - 55) : QSize(450, 675);
        QCOMPARE(gate.pad()->size(), expected);

        auto *field = gate.pad()->findChild<PinField *>();
        QVERIFY(field);
        const QImage cells = field->grab().toImage();
        const QImage card = gate.pad()->grab().toImage();
        const QColor cardColour = card.pixelColor(card.width() / 2, 3);
        // The last of the four cells (30 wide, 15 apart): empty, and without the cursor.
        const QColor cellColour = cells.pixelColor(3 * 45 + 16, cells.height() / 2);
        QVERIFY2(cardColour != cellColour, qPrintable(cardColour.name()));

        QWidget *bar = gate.findChild<QWidget *>(u"mpinAppBar"_s);
        for (CustomText *title : bar->findChildren<CustomText *>()) {
            if (title->text() != u"MPIN"_s)
                continue;
            const QRect box(title->mapTo(bar, QPoint()), title->size());
            QVERIFY2(qAbs(box.center().y() - bar->height() / 2) <= 2,
                     qPrintable(QString::number(box.top())));
        }
    }

    // The gate's Logout asks the same question, in the same dialog, as the layout's account
    // menu: the picture, the question, the note, and Cancel, No and Yes.
    void logoutAsksTheOneQuestion()
    {
        MpinViewWrapper gate;
        gate.resize(1366, 768);
        gate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gate));
        QAction *logout = nullptr;
        for (QAction *action : gate.accountButton()->accountMenu()->actions()) {
            if (action->text() == u"Logout"_s)
                logout = action;
        }
        QVERIFY(logout);
        logout->trigger();
        // The account menu's question, in its large look.
        AccountLogoutView *question = nullptr;
        QTRY_VERIFY(found(question, gate.findChild<AccountLogoutView *>()));
        QVERIFY(shows(question, u"Do you want to save this account?"_s));
        QVERIFY(shows(question,
                      u"By saving your session.\n You will be able to login faster next time"_s));
        QCOMPARE(question->width(), 500);
        QCOMPARE(question->cancelButton()->text(), u"Cancel"_s);
        QCOMPARE(question->noButton()->text(), u"No"_s);
        QCOMPARE(question->yesButton()->text(), u"Yes"_s);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"mpin_gate_logout_1366x768"_s);
        QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!gate.findChild<AccountLogoutView *>());
    }

    // "Secured · SSL Encrypted" is a claim about the connection: only an https server earns it.
    void securedOnlyOverHttps_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<bool>("secured");
        QTest::newRow("https") << u"https://api.example.in/api/v1"_s << true;
        QTest::newRow("plain http") << u"http://127.0.0.1:8750/api/v1"_s << false;
    }
    void securedOnlyOverHttps()
    {
        QFETCH(QString, baseUrl);
        QFETCH(bool, secured);
        AppConfig config = AppConfig::current();
        config.baseUrl = baseUrl;
        AppConfig::setCurrent(config);
        MpinView pad;
        QCOMPARE(shows(&pad, u"SSL Encrypted"_s), secured);
        QCOMPARE(shows(&pad, u"Secured"_s), secured);
    }
};

ORVANE_TEST_MAIN(TstMpinView)
#include "tst_mpin_view.moc"
