// The employees' own portal, the whole client against the demo server: an employee signs in by
// typing on the sign-in pages, punches in, takes a break and punches out, each punch proven by the
// location's QR code (shown by the business, held to the scanner's camera) and a photo (held to
// the camera page), then reads the day in the attendance list, the profile and the ID card,
// switches the theme, and logs out. What the demo stores is what the portal and the business's
// own HRM lists then show.
//
// The test functions are steps of one run and depend on each other's order.

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/pos_helpers.h"
#include "app/main_window.h"
#include "app/modules/auth/widgets/code_boxes.h"
#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm_myportal_dashboard/widgets/punch_response_widgets.h"
#include "app/modules/hrm_myportal_landing/views/hrm_myportal_landing_view.h"
#include "app/modules/hrm_myportal_landing/widgets/hrm_my_portal_app_bar_account_button.h"
#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"
#include "app/modules/myportal_attendances/widgets/myportal_attendance_card.h"
#include "app/modules/myportal_detail/views/myportal_detail_view.h"
#include "app/modules/myportal_settings/views/myportal_settings_view.h"
#include "app/modules/myportal_settings/widgets/staff_id_card.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/theme/theme_helper.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
// Before the tabs, whose side menu it names.
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/photo_capture_view.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "platform/memory_secure_store.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using e2e::describe;
using e2e::requestsTo;
using e2e::stepWaitMs;
using e2e::visibleIn;

// Sneha Varghese of the demo: a staff member at Kozhikode Main with no attendance yet today.
const QString employeeNumber = u"9847055506"_s;
const QString employeeId = u"6650c301"_s + u"0000000000000006"_s;
const QString kozhikode = u"6650a1000000000000000101"_s;
const QString kochi = u"6650a1000000000000000102"_s;

QStringList textsOf(const QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        if (text->isVisible())
            texts << text->text();
    return texts;
}

// The visible button of a window (a sheet, a dialog) whose text starts with `start`.
QAbstractButton *visibleButtonStarting(const QString &start)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->text().startsWith(start))
                return button;
        }
    }
    return nullptr;
}

QMenu *openMenu()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TestE2eMyPortal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void employeeSignsInByTyping();
    void aCodeOfAnotherLocationIsRefused();
    void punchInByQrAndPhoto();
    void breakThenPunchOut();
    void aFailedReloadKeepsTheFigures();
    void theDayIsListed();
    void profileAndIdCard();
    void looksLightAndDark();
    void escapeGoesBack();
    void logoutKeepsTheSavedLogin();
    void theSavedLoginSignsInAgain();

private:
    AppNavigator *navigator() const { return m_window ? m_window->navigator() : nullptr; }
    QWidget *currentPage() const { return navigator() ? navigator()->currentWidget() : nullptr; }
    HrmMyportalLandingSmallscreenView *landing() const
    {
        return visibleIn<HrmMyportalLandingSmallscreenView>(m_window.get());
    }
    HrmMyportalDashboardSmallscreenView *home() const
    {
        return visibleIn<HrmMyportalDashboardSmallscreenView>(m_window.get());
    }
    QString trail()
    {
        return e2e::trail(m_window.get(), m_toasts.get()) + u"; requests: "_s +
               describe(m_server.requests());
    }
    // A new code of the location, as "Get QR" on the business's HRM landing shows it.
    QString servedCode(const QString &location);
    // The punch of `action` through the portal: the button, the code held to the scanner, a
    // photo held to the camera page and "Capture"; false (with `why`) when a page did not come.
    bool punchWith(const QString &action, const QString &code, QString &why);
    // The open punch answer's texts and its button, closed with that button; empty when none
    // came.
    QStringList closePunchAnswer();
    // The employee's punches as the business's punchings list serves them.
    QJsonArray punchesOfTheDay();
    void selectPage(int index);

    DemoServerProcess m_server;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ToastRecorder> m_toasts;
    QPointer<InjectedFrameSource> m_camera;
    QString m_adminToken;
    QString m_code;
    bool m_signedIn = false;
};

void TestE2eMyPortal::initTestCase()
{
    DEMO_SERVER_START_OR_END(m_server);
    m_toasts = std::make_unique<ToastRecorder>();
    AppConfig config;
    config.baseUrl = m_server.baseUrl();
    config.apiKey = m_server.apiKey();
    AppConfig::setCurrent(config);
    // The business's own login shows the location's code; the portal never sees its token.
    const std::optional<DemoServerProcess::Login> admin = DemoServerProcess::otpLogin();
    QVERIFY2(admin, qPrintable(m_server.console()));
    m_adminToken = admin->token;

    scanner::setFrameSourceFactory([this](QObject *parent) {
        m_camera = new InjectedFrameSource(parent);
        return m_camera.data();
    });
    ApiReq::setSessionAccessors({}, {});
    UserstateController::registerPermanent(std::make_unique<MemorySecureStore>());
    m_window.reset(QCoro::waitFor(runStartup()));
    QVERIFY(m_window);
    m_window->resize(700, 900);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestE2eMyPortal::cleanupTestCase()
{
    scanner::setFrameSourceFactory({});
    e2e::signOut(m_window, m_server);
}

QString TestE2eMyPortal::servedCode(const QString &location)
{
    QNetworkAccessManager network;
    QNetworkRequest request(
        QUrl(m_server.baseUrl() + u"/hrm/attendance/create/qrcode?location="_s + location));
    request.setRawHeader("x-api-key", m_server.apiKey().toUtf8());
    request.setRawHeader("Authorization", "Bearer " + m_adminToken.toUtf8());
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, stepWaitMs))
        return {};
    return QJsonDocument::fromJson(reply->readAll()).object().value(u"data"_s).toString();
}

QJsonArray TestE2eMyPortal::punchesOfTheDay()
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(m_server.baseUrl() + u"/hrm/punchings/get/all?user="_s +
                                 employeeId + u"&limit=50&useCurrentData=1"_s));
    request.setRawHeader("x-api-key", m_server.apiKey().toUtf8());
    request.setRawHeader("Authorization", "Bearer " + m_adminToken.toUtf8());
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, stepWaitMs))
        return {};
    return QJsonDocument::fromJson(reply->readAll())
        .object()
        .value(u"data"_s)
        .toObject()
        .value(u"docs"_s)
        .toArray();
}

bool TestE2eMyPortal::punchWith(const QString &action, const QString &code, QString &why)
{
    HrmMyportalDashboardSmallscreenView *page = home();
    if (!page) {
        why = u"the home page is not shown"_s;
        return false;
    }
    e2e::heldClick(page->punchButton(action));
    if (!QTest::qWaitFor([] { return PageStack::current() == pos_helpers::scanPageName; },
                         stepWaitMs) ||
        !QTest::qWaitFor([this] { return m_camera && m_camera->startedOnce; }, stepWaitMs)) {
        why = u"the scanner did not open its camera"_s;
        return false;
    }
    m_camera->inject(code_pictures::frameWith({code_pictures::qr(code.toUtf8(), 4)}));

    PhotoCaptureView *camera = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                camera = visibleIn<PhotoCaptureView>(m_window.get());
                return camera && m_camera && m_camera->startedOnce && m_camera->parent() == camera;
            },
            stepWaitMs)) {
        why = u"the camera page did not open after the code was read"_s;
        return false;
    }
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(QColor(170, 130, 100));
    m_camera->inject(photo);
    if (!QTest::qWaitFor([camera] { return camera->captureButton()->isEnabled(); }, stepWaitMs)) {
        why = u"\"Capture\" did not become active with a picture"_s;
        return false;
    }
    e2e::heldClick(camera->captureButton());
    return true;
}

QStringList TestE2eMyPortal::closePunchAnswer()
{
    PunchResultView *answer = nullptr;
    if (!QTest::qWaitFor([&] { return found(answer, e2e::topView<PunchResultView>()); },
                         stepWaitMs))
        return {};
    QStringList shown = textsOf(answer);
    shown << answer->button()->text();
    QPointer<PunchResultView> open(answer);
    e2e::heldClick(answer->button());
    (void)QTest::qWaitFor([&] { return !open; }, stepWaitMs);
    return shown;
}

void TestE2eMyPortal::selectPage(int index)
{
    ModuleBottomBar *bar = landing() ? landing()->bottomBar() : nullptr;
    QVERIFY(bar);
    e2e::heldClick(bar->buttons().at(index));
    QTRY_COMPARE_WITH_TIMEOUT(landing()->pages()->currentIndex(), index, stepWaitMs);
}

// "Add Account" on a narrow window asks which login; "HRM My-Portal", the phone typed and the
// code typed lead to the portal as the only page, which asks today's figures and today's days.
void TestE2eMyPortal::employeeSignsInByTyping()
{
    m_server.clearRequests();
    QAbstractButton *addAccount = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     addAccount = visibleIn<QAbstractButton>(currentPage(), u"addAccount"_s);
                     return addAccount && !visibleIn<QWidget>(currentPage(), u"busyOverlay"_s);
                 },
                 stepWaitMs),
             qPrintable(trail()));
    e2e::heldClick(addAccount);
    QAbstractButton *portal = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(portal, visibleButtonStarting(u"HRM My-Portal"_s)), stepWaitMs);
    QTest::mouseClick(portal, Qt::LeftButton);

    QLineEdit *phone = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(phone, visibleIn<QLineEdit>(currentPage(), u"phone"_s)),
                             stepWaitMs);
    QTest::mouseClick(phone, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), phone);
    QTest::keyClicks(QApplication::focusWidget(), employeeNumber);
    QAbstractButton *proceed = visibleIn<QAbstractButton>(currentPage(), u"continue"_s);
    QVERIFY(proceed);
    QTest::mouseClick(proceed, Qt::LeftButton);

    CodeBoxes *boxes = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return found(boxes, visibleIn<CodeBoxes>(currentPage())); },
                             stepWaitMs),
             qPrintable(trail()));
    e2e::activate(m_window.get());
    QTest::mouseClick(boxes, Qt::LeftButton, {}, QPoint(10, boxes->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), boxes, stepWaitMs);
    QTest::keyClicks(QApplication::focusWidget(), u"123456"_s);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/hrm-myportal-landing"_s), qPrintable(trail()));
    QCOMPARE(navigator()->routes(), QStringList{u"/hrm-myportal-landing"_s});
    m_signedIn = true;

    const QString number = u"91"_s + employeeNumber;
    QTRY_VERIFY_WITH_TIMEOUT(
        !requestsTo(m_server.requests(), u"GET"_s, u"hrm/app/attendance/get/all"_s).isEmpty(),
        stepWaitMs);
    const QList<DemoServerProcess::Request> requests = m_server.requests();
    QCOMPARE(requestsTo(requests, u"GET"_s, u"auth/hrm/otp/get/"_s + number).size(), 1);
    const auto verified = requestsTo(requests, u"POST"_s, u"auth/hrm/otp/verify/"_s + number);
    QCOMPARE(verified.size(), 1);
    QCOMPARE(verified.first().status, 200);
    const auto checks = requestsTo(requests, u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(
        requestsTo(m_server.requests(), u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 1,
        stepWaitMs);
    const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
    const auto days = requestsTo(m_server.requests(), u"GET"_s, u"hrm/app/attendance/get/all"_s);
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().query, u"pageNo=0&limit=25&from="_s + today + u"&to="_s + today);
    // Every login's accounts controller asks for the location's payment accounts, which are the
    // business's books: an employee is refused them, and the refusal is told nowhere. The
    // portal's own requests are all answered.
    for (const auto &r : m_server.requests()) {
        if (r.path == u"accounts/search/v2"_s)
            QCOMPARE(r.status, 403);
        else
            QVERIFY2(r.status < 400, qPrintable(describe(m_server.requests())));
    }
    QVERIFY2(!m_toasts->texts().contains(u"You Are Not Authorized For This"_s),
             qPrintable(trail()));

    // The live-update socket is open, in no business's room: those updates are the books.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
    const QJsonObject socket = m_server.sockets().first().toObject();
    QCOMPARE(socket.value(u"user"_s).toString(), employeeId);
    QVERIFY(socket.value(u"business"_s).isNull());

    UserstateController *session = Container::find<UserstateController>();
    QCOMPARE(session->userType(), u"orvane_hrm_user"_s);
    QCOMPARE(session->hrmUser().id, std::optional(employeeId));
    QCOMPARE(session->hrmUser().locations, QList<QString>{kozhikode});

    // Nothing punched yet: no times, badge "A", every button acts but the day's flags.
    HrmMyportalDashboardSmallscreenView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, home()), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->findChild<CustomText *>(u"punchDate"_s)->text(),
                              QDate::currentDate().toString(u"dd-MM-yyyy"_s), stepWaitMs);
    QCOMPARE(page->findChild<CustomText *>(u"punchInTime"_s)->text(), u"N/A"_s);
    QCOMPARE(page->badge(), u"A"_s);
    QVERIFY(!page->punchButton(u"Punch In"_s)->isDimmed());
    QVERIFY(page->punchButton(u"Break"_s)->isDimmed());
    QVERIFY(page->punchButton(u"Punch Out"_s)->isDimmed());
    QVERIFY(textsOf(page).contains(u"Sneha Varghese"_s));
}

// A code of a location the employee does not work at: the server's words in the failure
// dialog, and nothing recorded.
void TestE2eMyPortal::aCodeOfAnotherLocationIsRefused()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    const QString other = servedCode(kochi);
    QVERIFY(!other.isEmpty());
    QString why;
    QVERIFY2(punchWith(u"Punch In"_s, other, why), qPrintable(why + u"; "_s + trail()));
    const QStringList answer = closePunchAnswer();
    QVERIFY2(answer.contains(u"Punch Failed"_s), qPrintable(answer.join(u" | "_s)));
    QVERIFY(answer.contains(u"You are not assigned to this location"_s));
    QVERIFY(answer.contains(u"Retry"_s));
    QCOMPARE(punchesOfTheDay().size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(home() && !visibleIn<QWidget>(home(), u"busyOverlay"_s), stepWaitMs);
}

// "Punch In": the photo goes up as a form with its folder, then the punch with the code and the
// photo's path; the answer, and the figures asked again show the time and switch the buttons.
void TestE2eMyPortal::punchInByQrAndPhoto()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_code = servedCode(kozhikode);
    QVERIFY(m_code.startsWith(u"orvane-attendance:"_s));
    m_server.clearRequests();
    QString why;
    QVERIFY2(punchWith(u"Punch In"_s, m_code, why), qPrintable(why + u"; "_s + trail()));
    const QStringList answer = closePunchAnswer();
    QVERIFY2(answer.contains(u"Punch In Successful"_s), qPrintable(answer.join(u" | "_s)));
    QVERIFY(
        answer.contains(u"You Have Successfully Made a Check of Your Present. Have A Nice Day"_s));

    const QList<DemoServerProcess::Request> requests = m_server.requests();
    const auto uploads = requestsTo(requests, u"POST"_s, u"files"_s);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().status, 200);
    const QString form = uploads.first().body.toString();
    QVERIFY(form.contains(u"name=\"data\"\r\n\r\n{\"folder\":\"hrm_attendance\"}"_s));
    QVERIFY(form.contains(u"name=\"theFile\""_s));
    QVERIFY(form.contains(u"Content-Type: image/jpeg"_s));

    const QJsonArray punches = punchesOfTheDay();
    QCOMPARE(punches.size(), 1);
    const QJsonObject punch = punches.first().toObject();
    QCOMPARE(punch.value(u"type"_s).toString(), u"In"_s);
    const QString photo = punch.value(u"image"_s).toString();
    QVERIFY2(photo.startsWith(m_server.baseUrl().section(u'/', 0, 2) + u"/files/"_s),
             qPrintable(photo));
    // The body as the client wrote it, its keys in order.
    const QByteArray body =
        QJsonDocument(QJsonObject{{u"a"_s, photo}}).toJson(QJsonDocument::Compact);
    const QByteArray photoJson = body.mid(5, body.size() - 6);
    const QByteArray sent = QByteArray("\"body\":{\"action\":\"Punch In\",\"qrCode\":\"") +
                            m_code.toUtf8() + QByteArray("\",\"image\":") + photoJson + '}';
    QVERIFY2(m_server.requestLog().contains(sent), m_server.requestLog().constData());

    const QString inTime =
        QDateTime::fromString(punch.value(u"date"_s).toString(), Qt::ISODateWithMs)
            .toString(u"hh:mm AP"_s);
    HrmMyportalDashboardSmallscreenView *page = home();
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->findChild<CustomText *>(u"punchInTime"_s)->text(), inTime,
                              stepWaitMs);
    QCOMPARE(page->badge(), u"P"_s);
    QVERIFY(page->punchButton(u"Punch In"_s)->isDimmed());
    QVERIFY(!page->punchButton(u"Break"_s)->isDimmed());
    QVERIFY(!page->punchButton(u"Punch Out"_s)->isDimmed());
    QCOMPARE(requestsTo(m_server.requests(), u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 1);
}

void TestE2eMyPortal::breakThenPunchOut()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    QString why;
    QVERIFY2(punchWith(u"Break"_s, m_code, why), qPrintable(why + u"; "_s + trail()));
    QVERIFY(closePunchAnswer().contains(u"Break Successful"_s));
    QTRY_VERIFY_WITH_TIMEOUT(home() && home()->punchButton(u"Break"_s)->isDimmed(), stepWaitMs);
    QVERIFY(!home()->punchButton(u"Punch In"_s)->isDimmed());

    QVERIFY2(punchWith(u"Punch Out"_s, m_code, why), qPrintable(why + u"; "_s + trail()));
    QVERIFY(closePunchAnswer().contains(u"Punch Out Successful"_s));
    HrmMyportalDashboardSmallscreenView *page = home();
    QTRY_VERIFY_WITH_TIMEOUT(page->punchButton(u"Punch Out"_s)->isDimmed(), stepWaitMs);
    QVERIFY(page->punchButton(u"Break"_s)->isDimmed());
    QVERIFY(!page->punchButton(u"Punch In"_s)->isDimmed());
    QVERIFY(page->findChild<CustomText *>(u"punchOutTime"_s)->text() != u"N/A"_s);
    QCOMPARE(page->badge(), u"P"_s);

    QStringList types;
    for (const auto punch : punchesOfTheDay())
        types << punch.toObject().value(u"type"_s).toString();
    types.sort();
    QCOMPARE(types, (QStringList{u"Break"_s, u"In"_s, u"Out"_s}));
}

// The top bar's reload while the server fails: the failure is told, the day's figures stay.
void TestE2eMyPortal::aFailedReloadKeepsTheFigures()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    HrmMyportalDashboardSmallscreenView *page = home();
    QVERIFY(page);
    const QString inTime = page->findChild<CustomText *>(u"punchInTime"_s)->text();
    const QString outTime = page->findChild<CustomText *>(u"punchOutTime"_s)->text();
    QVERIFY(m_server.answerNext(u"GET"_s, u"hrm/app/dashboard/report"_s,
                                QJsonObject{{u"success"_s, false},
                                            {u"data"_s, QJsonValue::Null},
                                            {u"response"_s, u"Dashboard is down"_s}},
                                500));
    m_toasts->clear();
    e2e::heldClick(landing()->smallActionButton(u"Reload"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Dashboard is down"_s),
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<QWidget>(page, u"busyOverlay"_s), stepWaitMs);
    QCOMPARE(page->findChild<CustomText *>(u"punchInTime"_s)->text(), inTime);
    QCOMPARE(page->findChild<CustomText *>(u"punchOutTime"_s)->text(), outTime);
    QVERIFY(page->punchButton(u"Punch Out"_s)->isDimmed());
    QCOMPARE(page->badge(), u"P"_s);
}

// The attendance page keeps what it loaded at sign-in; its reload shows the finished day.
void TestE2eMyPortal::theDayIsListed()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_server.clearRequests();
    selectPage(2);
    auto *days = visibleIn<MyportalAttendancesSmallscreenView>(m_window.get());
    QVERIFY(days);
    QTest::qWait(200);
    QVERIFY2(requestsTo(m_server.requests(), u"GET"_s, u"hrm/app/attendance/get/all"_s).isEmpty(),
             "choosing the page asks nothing");
    QVERIFY(days->findChildren<MyportalAttendanceCard *>().isEmpty());

    e2e::heldClick(days->smallActionButton(u"Reload"_s));
    MyportalAttendanceCard *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, visibleIn<MyportalAttendanceCard>(days)), stepWaitMs);
    QCOMPARE(days->findChildren<MyportalAttendanceCard *>().size(), 1);
    const QStringList shown = textsOf(card);
    QVERIFY2(shown.contains(u"Date : "_s + QDate::currentDate().toString(u"dd-MM-yyyy"_s)),
             qPrintable(shown.join(u" | "_s)));
    QVERIFY(shown.contains(u"Completed : Yes"_s) || shown.contains(u"Yes"_s));
    QVERIFY(!shown.contains(u"Out : Not Yet"_s));
    e2e::screenshot(m_window.get(), u"e2e_my_portal_attendance_light_700x900"_s);
}

void TestE2eMyPortal::profileAndIdCard()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    selectPage(1);
    auto *profile = visibleIn<MyportalDetailSmallscreenView>(m_window.get());
    QVERIFY(profile);
    const QStringList shown = textsOf(profile);
    QVERIFY2(shown.contains(u"Sneha Varghese"_s), qPrintable(shown.join(u" | "_s)));
    QVERIFY(shown.contains(u"ID: EMP-008"_s));
    QVERIFY(shown.contains(u"Kozhikode Main"_s));
    e2e::screenshot(m_window.get(), u"e2e_my_portal_profile_light_700x900"_s);

    selectPage(3);
    auto *settings = visibleIn<MyportalSettingsSmallscreenView>(m_window.get());
    QVERIFY(settings);
    QCOMPARE(settings->idCard()->barcode()->code(), u"EMP-008"_s);
    e2e::screenshot(m_window.get(), u"e2e_my_portal_settings_light_700x900"_s);
}

// The portal in both themes at both sizes: on a wide window only the "HRM" bar and the notice.
void TestE2eMyPortal::looksLightAndDark()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    selectPage(0);
    for (const bool dark : {false, true}) {
        if (dark) {
            m_window->resize(700, 900);
            QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
            e2e::heldClick(landing()->accountButton());
            QMenu *menu = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(found(menu, openMenu()), stepWaitMs);
            QAction *theme = menuEntry(menu, u"Dark Theme"_s);
            QVERIFY(theme);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(theme).center());
            QTRY_VERIFY_WITH_TIMEOUT(ThemeHelper::isDark(), stepWaitMs);
        }
        const QString theme = dark ? u"dark"_s : u"light"_s;
        for (const QSize size : {QSize(700, 900), QSize(1366, 768)}) {
            m_window->resize(size);
            if (size.width() < 768) {
                QTRY_VERIFY_WITH_TIMEOUT(home(), stepWaitMs);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(
                    visibleIn<HrmMyportalLandingLargescreenView>(m_window.get()), stepWaitMs);
                QVERIFY(!home());
                QVERIFY(textsOf(m_window.get()).contains(u"HRM"_s));
            }
            QTest::qWait(100);
            e2e::screenshot(
                m_window.get(),
                u"e2e_my_portal_%1_%2x%3"_s.arg(theme).arg(size.width()).arg(size.height()));
        }
    }
    m_window->resize(700, 900);
    QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
    e2e::heldClick(landing()->accountButton());
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, openMenu()), stepWaitMs);
    QAction *light = menuEntry(menu, u"Light Theme"_s);
    QVERIFY(light);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(light).center());
    QTRY_VERIFY_WITH_TIMEOUT(!ThemeHelper::isDark(), stepWaitMs);
}

// Esc on another page of the portal goes to the home page; Esc on a page pushed over the portal
// ("Notifications") goes back to it.
void TestE2eMyPortal::escapeGoesBack()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    selectPage(2);
    e2e::activate(m_window.get());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(landing()->pages()->currentIndex(), 0, stepWaitMs);
    QCOMPARE(landing()->bottomBar()->selected(), 0);

    m_server.clearRequests();
    e2e::heldClick(landing()->accountButton());
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, openMenu()), stepWaitMs);
    QAction *notifications = menuEntry(menu, u"Notifications"_s);
    QVERIFY(notifications);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(notifications).center());
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/notifications"_s), qPrintable(trail()));
    e2e::activate(m_window.get());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/hrm-myportal-landing"_s), qPrintable(trail()));
    for (const auto &r : m_server.requests())
        QVERIFY2(r.status < 400, qPrintable(describe(m_server.requests())));
}

// "Logout", "Yes": back at "/auth" with the login kept as the employee's, the socket closed.
void TestE2eMyPortal::logoutKeepsTheSavedLogin()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
    e2e::heldClick(landing()->accountButton());
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, openMenu()), stepWaitMs);
    QAction *logout = menuEntry(menu, u"Logout"_s);
    QVERIFY(logout);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(logout).center());
    AccountLogoutView *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, e2e::topView<AccountLogoutView>()), stepWaitMs);
    QVERIFY(textsOf(question).contains(u"Do you want to save this account?"_s));
    e2e::heldClick(question->yesButton());
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/auth"_s), qPrintable(trail()));
    UserstateController *session = Container::find<UserstateController>();
    QVERIFY(session->token().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.sockets().isEmpty(), stepWaitMs);
    auto *store = qobject_cast<MemorySecureStore *>(session->storage().secureStore());
    QVERIFY(store);
    const QJsonArray saved =
        QJsonDocument::fromJson(store->entries().value(AuthStorage::authDataKey).toUtf8()).array();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().toObject().value(u"userType"_s).toString(), u"orvane_hrm_user"_s);
    QCOMPARE(saved.first().toObject().value(u"name"_s).toString(), employeeNumber);
    QVERIFY(!saved.first().toObject().value(u"authKey"_s).toString().isEmpty());
}

// The saved login chosen on "/auth": the sign-in check alone, no new code, and the portal again.
void TestE2eMyPortal::theSavedLoginSignsInAgain()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    QListView *list = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<QListView>(currentPage(), u"sessionsList"_s);
                     return list && list->model() && list->model()->rowCount() == 1;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    m_server.clearRequests();
    const QModelIndex row = list->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/hrm-myportal-landing"_s), qPrintable(trail()));
    const QList<DemoServerProcess::Request> requests = m_server.requests();
    for (const auto &r : requests)
        QVERIFY2(!r.path.startsWith(u"auth/"_s), qPrintable(describe(requests)));
    const auto checks = requestsTo(requests, u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().status, 200);
    QCOMPARE(Container::find<UserstateController>()->hrmUser().id, std::optional(employeeId));
    HrmMyportalDashboardSmallscreenView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, home()), stepWaitMs);
    // The day as the server keeps it: punched out, so "Punch In" acts again.
    QTRY_VERIFY_WITH_TIMEOUT(page->punchButton(u"Punch Out"_s)->isDimmed(), stepWaitMs);
    QVERIFY(!page->punchButton(u"Punch In"_s)->isDimmed());
    QCOMPARE(page->badge(), u"P"_s);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eMyPortal, e2e::runInOwnProfile<TestE2eMyPortal>)

#include "tst_e2e_my_portal.moc"
