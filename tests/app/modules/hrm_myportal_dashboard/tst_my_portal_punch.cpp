// The portal's home page and its punch, offscreen against the fake server: the figures shown
// before and after the first answer, the buttons the day switches off, and a punch from the
// workplace's QR code (a zint picture shown to the scanner's camera) and a photo (shown to the
// same camera source) through the upload and the punch request to the answer's dialog.
#include "app/core/container.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/hrm_myportal_dashboard_screens.h"
#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm_myportal_dashboard/widgets/punch_response_widgets.h"
#include "app/modules/hrm_myportal_landing/hrm_myportal_landing_screens.h"
#include "app/modules/myportal_attendances/myportal_attendances_screens.h"
#include "app/modules/myportal_detail/myportal_detail_screens.h"
#include "app/modules/myportal_settings/myportal_settings_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/photo_capture_view.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray punchFiguresEmpty = R"({"success":true,"data":{}})";

QByteArray punchFigures(const QString &members)
{
    return (uR"({"success":true,"data":{%1}})"_s.arg(members)).toUtf8();
}

const QByteArray punchDays =
    R"({"success":true,"data":{"docs":[],"totalDocs":0,"totalPages":0,"limit":25,"pageNo":0}})";

const QByteArray uploadedPhoto =
    R"({"success":true,"data":{"name":"p.jpg","path":"hrm_attendance/p.jpg"}})";

QStringList textsOf(const QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        texts << text->text();
    return texts;
}

} // namespace

class TstMyPortalPunch : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    QPointer<InjectedFrameSource> m_camera;

    HrmMyportalDashboardSmallscreenView *openHome(const QByteArray &figures)
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/dashboard/report"_s, 200, figures);
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        HrmUserModel employee;
        employee.id = u"e1"_s;
        employee.firstName = u"Meera"_s;
        employee.lastName = u"K"_s;
        HrmDepartmentModel department;
        department.name = u"Sales"_s;
        employee.department = department;
        m_fixture.session().hrmUser = employee;
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
        m_navigator->resize(700, 900);
        m_navigator->show();
        PageStack::replaceAll(routes::hrmMyportalLanding);
        HrmMyportalDashboardSmallscreenView *home = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            home = m_navigator->findChild<HrmMyportalDashboardSmallscreenView *>();
            return home && home->isVisible() && !controller()->dashboardData.isLoading();
        });
        return shown ? home : nullptr;
    }
    static HrmMyportalDashboardController *controller()
    {
        return Container::find<HrmMyportalDashboardController>();
    }
    int reportRequests() const
    {
        return int(m_fixture.requestsTo(u"GET"_s, u"hrm/app/dashboard/report"_s).size());
    }
    int punchRequests() const
    {
        return int(m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/verify/qrcode"_s).size());
    }
    // The scanner page open, the picture shown to its camera.
    bool showCode(const QImage &picture)
    {
        if (!QTest::qWaitFor(
                [] { return PageStack::current() == pos_helpers::scanPageName.toString(); }))
            return false;
        if (!QTest::qWaitFor([this] { return m_camera && m_camera->startedOnce; }))
            return false;
        m_camera->inject(picture);
        return true;
    }
    PhotoCaptureView *photoPage()
    {
        PhotoCaptureView *page = nullptr;
        QTest::qWaitFor([&] {
            page = m_navigator->findChild<PhotoCaptureView *>();
            return page && page->isVisible() && m_camera && m_camera->startedOnce &&
                   m_camera->parent() == page;
        });
        return page;
    }
    // The photo page open: `photo` shown to its camera and "Capture" pressed.
    bool takePhoto(const QImage &photo)
    {
        PhotoCaptureView *page = photoPage();
        if (!page)
            return false;
        m_camera->inject(photo);
        if (!QTest::qWaitFor([page] { return page->captureButton()->isEnabled(); }))
            return false;
        QTest::mouseClick(page->captureButton(), Qt::LeftButton);
        return true;
    }
    static QImage aPhoto(QSize size = {2400, 1800})
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(QColor(180, 120, 90));
        return photo;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerHrmMyportalDashboardScreens();
        registerHrmMyportalLandingScreens();
        registerMyportalAttendancesScreens();
        registerMyportalDetailScreens();
        registerMyportalSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/attendance/get/all"_s, 200, punchDays);
        m_fixture.server().onJson(u"POST"_s, u"files"_s, 200, uploadedPhoto);
        m_fixture.server().clearRequests();
        scanner::setFrameSourceFactory([this](QObject *parent) {
            m_camera = new InjectedFrameSource(parent);
            return m_camera.data();
        });
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        scanner::setFrameSourceFactory({});
        SessionControllers::end();
        m_fixture.session().userType = QString();
        m_fixture.toasts().clear();
    }

    // Before the first figures every button acts and every value reads "N/A"; the badge is
    // "P" once the day has a punch-in, also after the punch-out; a flag dims its button.
    void theFigures_data()
    {
        QTest::addColumn<QByteArray>("figures");
        QTest::addColumn<QStringList>("values"); // date, in, out, badge
        QTest::addColumn<QStringList>("dimmed");
        QTest::newRow("none yet") << punchFiguresEmpty
                                  << QStringList{u"N/A"_s, u"N/A"_s, u"N/A"_s, u"A"_s}
                                  << QStringList{};
        QTest::newRow("punched in")
            << punchFigures(uR"("date":"2026-12-30T00:00:00.000","punchInTime":)"
                            uR"("2026-12-30T09:05:00.000","isPunchInDisabled":true)"_s)
            << QStringList{u"30-12-2026"_s, u"09:05 AM"_s, u"N/A"_s, u"P"_s}
            << QStringList{u"Punch In"_s};
        QTest::newRow("punched out")
            << punchFigures(uR"("punchInTime":"2026-12-30T09:05:00.000","punchOutTime":)"
                            uR"("2026-12-30T18:40:00.000","isPunchInDisabled":true,)"
                            uR"("isPunchOutDisabled":true,"isBreakDisabled":true)"_s)
            << QStringList{u"N/A"_s, u"09:05 AM"_s, u"06:40 PM"_s, u"P"_s}
            << QStringList{u"Punch In"_s, u"Break"_s, u"Punch Out"_s};
    }
    void theFigures()
    {
        QFETCH(QByteArray, figures);
        QFETCH(QStringList, values);
        QFETCH(QStringList, dimmed);
        HrmMyportalDashboardSmallscreenView *home = openHome(figures);
        QVERIFY(home);
        const auto text = [home](const char *name) {
            return home->findChild<CustomText *>(QString::fromLatin1(name))->text();
        };
        QCOMPARE((QStringList{text("punchDate"), text("punchInTime"), text("punchOutTime"),
                              home->badge()}),
                 values);
        const QStringList shown = textsOf(home);
        for (const QString &expected : {u"Meera K"_s, u"Sales"_s, u"DATE"_s, u"IN TIME"_s,
                                        u"OUT TIME"_s, u"Attendances"_s, u"Absents"_s})
            QVERIFY2(shown.contains(expected), qPrintable(expected));
        for (const QString &action : {u"Punch In"_s, u"Break"_s, u"Punch Out"_s})
            QCOMPARE(home->punchButton(action)->isDimmed(), dimmed.contains(action));

        // A dimmed button's tap opens no scanner.
        for (const QString &action : dimmed) {
            QTest::mouseClick(home->punchButton(action), Qt::LeftButton);
            QTest::qWait(50);
            QCOMPARE(PageStack::current(), routes::hrmMyportalLanding.toString());
        }
    }

    // A punch through to its answer: what is sent, the dialog, and the figures asked again.
    void aPunch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("upload");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("dialog"); // the texts it shows
        QTest::newRow("taken")
            << 200 << QByteArray(R"({"success":true,"response":"Punched In at 09:05"})")
            << uploadedPhoto << u"hrm_attendance/p.jpg"_s
            << QStringList{u"Punched In at 09:05"_s,
                           u"You Have Successfully Made a Check of Your Present. Have A Nice Day"_s,
                           u"OK"_s};
        // The server's refusal is no success, whatever words came with it.
        QTest::newRow("refused")
            << 200
            << QByteArray(R"({"success":false,"response":"QR Code Is Not Of This Location"})")
            << uploadedPhoto << u"hrm_attendance/p.jpg"_s
            << QStringList{u"Punch Failed"_s, u"QR Code Is Not Of This Location"_s, u"Retry"_s};
        // A reply without words still ends in a dialog and the reload.
        QTest::newRow("taken, no words")
            << 200 << QByteArray(R"({"success":true})") << uploadedPhoto
            << u"hrm_attendance/p.jpg"_s
            << QStringList{
                   u"Punch Recorded"_s,
                   u"You Have Successfully Made a Check of Your Present. Have A Nice Day"_s};
        QTest::newRow("no reply") << 500 << QByteArray(R"({"success":false})") << uploadedPhoto
                                  << u"hrm_attendance/p.jpg"_s
                                  << QStringList{u"Punch Failed"_s, u"Please try again later."_s,
                                                 u"Retry"_s};
        QTest::newRow("upload without a path")
            << 200 << QByteArray(R"({"success":true,"response":"Punched In"})")
            << QByteArray(R"({"success":true,"data":{"name":"p.jpg"}})") << QString()
            << QStringList{u"Punched In"_s};
    }
    void aPunch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, upload);
        QFETCH(QString, image);
        QFETCH(QStringList, dialog);
        m_fixture.server().onJson(u"POST"_s, u"files"_s, 200, upload);
        m_fixture.server().onJson(u"POST"_s, u"hrm/attendance/verify/qrcode"_s, status, reply);
        HrmMyportalDashboardSmallscreenView *home = openHome(punchFiguresEmpty);
        QVERIFY(home);
        QCOMPARE(reportRequests(), 1);

        QTest::mouseClick(home->punchButton(u"Punch In"_s), Qt::LeftButton);
        QVERIFY(showCode(code_pictures::frameWith({code_pictures::qr("QR-L1-7", 6)})));
        QVERIFY(takePhoto(aPhoto()));

        QTRY_COMPARE(punchRequests(), 1);
        const QList<FakeServer::Request> uploads = m_fixture.requestsTo(u"POST"_s, u"files"_s);
        QCOMPARE(uploads.size(), 1);
        QVERIFY(uploads.first().body.contains(R"({"folder":"hrm_attendance"})"));
        QVERIFY(uploads.first().body.contains("name=\"theFile\""));
        const FakeServer::Request punch =
            m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/verify/qrcode"_s).first();
        QCOMPARE(
            punch.body,
            (uR"({"action":"Punch In","qrCode":"QR-L1-7","image":"%1"})"_s.arg(image)).toUtf8());

        QTRY_VERIFY(CustomDialogue::topmost() &&
                    qobject_cast<PunchResultView *>(CustomDialogue::topmost()->view()));
        const QStringList shown = textsOf(CustomDialogue::topmost()->view());
        for (const QString &expected : dialog)
            QVERIFY2(shown.contains(expected) ||
                         CustomDialogue::topmost()->view()->findChild<QAbstractButton *>() &&
                             qobject_cast<PunchResultView *>(CustomDialogue::topmost()->view())
                                     ->button()
                                     ->text() == expected,
                     qPrintable(expected + u" in "_s + shown.join(u" | "_s)));
        QTRY_COMPARE(reportRequests(), 2);
        QCOMPARE(PageStack::current(), routes::hrmMyportalLanding.toString());
    }

    // What ends a punch before it is sent: no code read, no photo, a failed upload (told).
    void nothingSent_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("uploads");
        QTest::newRow("a code of -1") << u"code -1"_s << QStringList{} << 0;
        QTest::newRow("back from the scanner") << u"scanner back"_s << QStringList{} << 0;
        QTest::newRow("back from the camera")
            << u"camera back"_s << QStringList{u"Please Attach Image To Continue"_s} << 0;
        QTest::newRow("a failed upload")
            << u"upload fails"_s << QStringList{u"Update Failed"_s} << 1;
    }
    void nothingSent()
    {
        QFETCH(QString, stop);
        QFETCH(QStringList, toasts);
        QFETCH(int, uploads);
        if (stop == u"upload fails")
            m_fixture.server().onJson(u"POST"_s, u"files"_s, 500, R"({"success":false})");
        HrmMyportalDashboardSmallscreenView *home = openHome(punchFiguresEmpty);
        QVERIFY(home);
        m_fixture.toasts().clear();
        QTest::mouseClick(home->punchButton(u"Break"_s), Qt::LeftButton);
        if (stop == u"code -1") {
            QVERIFY(showCode(code_pictures::frameWith({code_pictures::qr("-1", 6)})));
        } else if (stop == u"scanner back") {
            QTRY_COMPARE(PageStack::current(), pos_helpers::scanPageName.toString());
            PageStack::back();
        } else {
            QVERIFY(showCode(code_pictures::frameWith({code_pictures::qr("QR-L1-7", 6)})));
            if (stop == u"camera back") {
                QVERIFY(photoPage());
                PageStack::back();
            } else {
                QVERIFY(takePhoto(aPhoto()));
            }
        }
        QTRY_COMPARE(PageStack::current(), routes::hrmMyportalLanding.toString());
        QTRY_COMPARE(int(m_fixture.requestsTo(u"POST"_s, u"files"_s).size()), uploads);
        QTRY_VERIFY(!controller()->isLoading());
        QTest::qWait(100);
        QCOMPARE(punchRequests(), 0);
        QCOMPARE(reportRequests(), 1);
        for (const QString &toast : toasts)
            QVERIFY2(m_fixture.toasts().texts().contains(toast), qPrintable(toast));
        QVERIFY(!CustomDialogue::topmost());
    }

    // Two loads of the figures overlapping: the one asked last decides, and the busy flag holds
    // until it answers.
    void theLatestFiguresWin()
    {
        HrmMyportalDashboardSmallscreenView *home = openHome(punchFiguresEmpty);
        QVERIFY(home);
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/dashboard/report"_s, 200,
                                  punchFigures(uR"("isBreakDisabled":true)"_s), 400);
        controller()->getDashboardData();
        QTest::qWait(50);
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/dashboard/report"_s, 200,
                                  punchFigures(uR"("isBreakDisabled":false)"_s));
        controller()->getDashboardData();
        QTRY_COMPARE(reportRequests(), 3);
        QTest::qWait(600);
        QVERIFY(!controller()->dashboardData.isLoading());
        QCOMPARE(controller()->dashboardData().isBreakDisabled, std::optional(false));
        QVERIFY(!home->punchButton(u"Break"_s)->isDimmed());
    }

    // The window's width when the answer opens chooses its words: the wide look has its own.
    void theAnswersByWidth_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("taken, wide")
            << QSize(1366, 768) << true
            << QStringList{u"Successfully Check In"_s,
                           u"You Have Successfully Check out of your present Have a nice day"_s};
        QTest::newRow("not taken, wide")
            << QSize(1366, 768) << false
            << QStringList{u"Oops! Something Went Wrong"_s, u"Please try again later."_s};
        QTest::newRow("taken, small")
            << QSize(700, 900) << true
            << QStringList{
                   u"Punched In"_s,
                   u"You Have Successfully Made a Check of Your Present. Have A Nice Day"_s};
    }
    void theAnswersByWidth()
    {
        QFETCH(QSize, window);
        QFETCH(bool, taken);
        QFETCH(QStringList, texts);
        m_navigator->resize(window);
        m_navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigator.get()));
        if (taken)
            successCheckInDialog(u"Punched In"_s);
        else
            errorCheckInDialog();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        const QStringList shown = textsOf(dialog->view());
        for (const QString &expected : texts)
            QVERIFY2(shown.contains(expected), qPrintable(shown.join(u" | "_s)));
        // A press beside it does not close it; its button does.
        QPointer<CustomDialogue> open(dialog);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(open && open->isVisible());
        QTest::mouseClick(qobject_cast<PunchResultView *>(dialog->view())->button(),
                          Qt::LeftButton);
        QTRY_VERIFY(!open);
    }

    // The photo as uploaded: at most 1600 on its longer side, proportions kept.
    void thePreparedPhoto_data()
    {
        QTest::addColumn<QSize>("taken");
        QTest::addColumn<QSize>("sent");
        QTest::newRow("wide") << QSize(4000, 3000) << QSize(1600, 1200);
        QTest::newRow("tall") << QSize(1080, 2400) << QSize(720, 1600);
        QTest::newRow("small enough") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("none") << QSize() << QSize();
    }
    void thePreparedPhoto()
    {
        QFETCH(QSize, taken);
        QFETCH(QSize, sent);
        const QByteArray bytes =
            photo_capture::prepared(taken.isValid() ? aPhoto(taken) : QImage());
        if (!sent.isValid()) {
            QVERIFY(bytes.isEmpty());
            return;
        }
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "JPG");
        QCOMPARE(reader.size(), sent);
    }

    // Pictures of the home page and of the two answers, light and dark at the small size.
    void theLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theLook()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        HrmMyportalDashboardSmallscreenView *home =
            openHome(punchFigures(uR"("date":"2026-12-30T00:00:00.000","punchInTime":)"
                                  uR"("2026-12-30T09:05:00.000","isPunchInDisabled":true)"_s));
        QVERIFY(home);
        QTest::qWait(100);
        const QString theme = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(m_navigator.get(), u"myportal_home_%1_700x900"_s.arg(theme));
        successCheckInDialog(u"Punched In at 09:05"_s);
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"myportal_punched_%1_700x900"_s.arg(theme));
        CustomDialogue::closeWith(CustomDialogue::topmost()->view(), {});
        errorCheckInDialog();
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"myportal_punch_failed_%1_700x900"_s.arg(theme));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstMyPortalPunch)
#include "tst_my_portal_punch.moc"
