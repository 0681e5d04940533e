// The portal's profile page: the employee's rows as sign-in received them, and the documents'
// state of verification.
#include "app/core/container.h"
#include "app/data/models/location_model.h"
#include "app/modules/myportal_detail/myportal_detail_screens.h"
#include "app/modules/myportal_detail/views/myportal_detail_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/network_image.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

HrmUserModel profileOf(std::optional<qint64> salary)
{
    HrmUserModel employee;
    employee.firstName = u"Meera"_s;
    employee.lastName = u"K"_s;
    employee.uId = u"EMP-0042"_s;
    employee.locations = {u"L1"_s, u"L9"_s};
    employee.mailId = u"meera@example.in"_s;
    if (salary) {
        AccountModel account;
        account.salary = salary;
        employee.salaryAccount = account;
    }
    hrm_user_model::Attachment aadhaar;
    aadhaar.type = u"Aadhaar"_s;
    aadhaar.isVerified = true;
    hrm_user_model::Attachment licence;
    licence.type = u"Licence"_s;
    licence.isVerified = false;
    employee.attachments = {aadhaar, licence};
    return employee;
}

} // namespace

class TstMyPortalDetail : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        LocationModel main;
        main.id = u"L1"_s;
        main.name = u"Kozhikode Main"_s;
        m_fixture.session().locations.assign({main});
        m_fixture.toasts().clear();
    }

    // "Salary" is the salary account's, "N/A" without one; a location the business does not
    // have reads "N/A"; no phone reads "N/A".
    void theRows_data()
    {
        QTest::addColumn<std::optional<qint64>>("salary");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no salary account") << std::optional<qint64>() << u"N/A"_s;
        QTest::newRow("a salary account") << std::optional<qint64>(25000) << u"25000.00"_s;
    }
    void theRows()
    {
        QFETCH(std::optional<qint64>, salary);
        QFETCH(QString, shown);
        const QList<QPair<QString, QString>> rows =
            MyportalDetailSmallscreenView::rows(profileOf(salary));
        QCOMPARE(rows, (QList<QPair<QString, QString>>{
                           {u"Location :"_s, u"Kozhikode Main,N/A"_s},
                           {u"Date of birth :"_s, QString()},
                           {u"Blood Group :"_s, u"N/A"_s},
                           {u"Phone No :"_s, u"N/A"_s},
                           {u"Email id :"_s, u"meera@example.in"_s},
                           {u"Salary :"_s, shown},
                       }));
    }

    // The page: a verified document's "Verified" says so; the other offers "Verify Now".
    void thePage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void thePage()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        registerMyportalDetailScreens();
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        m_fixture.session().hrmUser = profileOf(25000);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(700, 900);
        navigator.show();
        PageStack::replaceAll(routes::myportalDetail);
        MyportalDetailSmallscreenView *page = nullptr;
        QTRY_VERIFY((page = navigator.findChild<MyportalDetailSmallscreenView *>()) &&
                    page->isVisible());
        const QString missing =
            look_test::missingFrom(page,
                                   {u"Meera K"_s, u"ID: EMP-0042"_s, u"Salary :"_s, u"25000.00"_s,
                                    u"Aadhaar"_s, u"Licence"_s, u"Verify Now"_s},
                                   {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(
            &navigator, u"myportal_detail_%1_700x900"_s.arg(dark ? u"dark"_s : u"light"_s));
        auto *verified = page->findChild<QAbstractButton *>(u"document:Aadhaar"_s);
        QVERIFY(verified);
        QTest::mouseClick(verified, Qt::LeftButton);
        QTRY_VERIFY(m_fixture.toasts().texts().contains(u"Atachment Already Verified"_s));
        SessionControllers::end();
        m_fixture.session().userType = QString();
        SessionFixture::useTheme(1, false);
    }

    // The photo in its circle; without one, or when it cannot be loaded, the initials.
    void thePhoto_data()
    {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("photoShown");
        QTest::newRow("no photo") << QString() << false;
        QTest::newRow("a photo") << look_test::pictureAddress(picture) << true;
        QTest::newRow("a photo that cannot be loaded") << u"http://127.0.0.1:1/gone.png"_s << false;
    }
    void thePhoto()
    {
        QFETCH(QString, image);
        QFETCH(bool, photoShown);
        registerMyportalDetailScreens();
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        HrmUserModel employee = profileOf(std::nullopt);
        if (!image.isEmpty())
            employee.image = image;
        m_fixture.session().hrmUser = employee;
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(700, 900);
        navigator.show();
        PageStack::replaceAll(routes::myportalDetail);
        MyportalDetailSmallscreenView *page = nullptr;
        QTRY_VERIFY((page = navigator.findChild<MyportalDetailSmallscreenView *>()) &&
                    page->isVisible());
        auto *photo = page->findChild<NetworkImage *>(u"profilePhoto"_s);
        QCOMPARE(photo != nullptr, !image.isEmpty());
        if (photo) {
            QVERIFY(photo->isRound());
            QTRY_VERIFY(photo->state() != NetworkImage::State::loading);
        }
        auto *initials = page->findChild<AvatharWidget *>(u"profileAvatar"_s);
        QVERIFY(initials);
        QTRY_COMPARE(initials->isVisible(), !photoShown);
        if (photo)
            QCOMPARE(photo->isVisible(), photoShown);
        SessionControllers::end();
        m_fixture.session().userType = QString();
    }
};

ORVANE_TEST_MAIN(TstMyPortalDetail)
#include "tst_my_portal_detail.moc"
