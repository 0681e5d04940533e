// The staff screens as a user meets them offscreen against the fake server: the Staff page's
// cards, the staff form's sheet (who opens it, what each opening starts from, what its close
// reloads), a staff member's page with the identity card's bars, and the area's pages reserved
// for later. The look rows write each
// screen's picture in both themes at both window sizes.
#include "../../widgets/look_test_support.h"
#include "../hrm_landing/hrm_test_support.h"
#include "app/core/container.h"
#include "app/data/api/services/hrm_services.h"
#include "app/modules/add_hrm_user/controllers/add_staff_controller.h"
#include "app/modules/add_hrm_user/views/add_hrm_user_view.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/modules/hrm_landing/views/hrm_landing_view.h"
#include "app/modules/hrm_landing/widgets/staff_card_mobile.h"
#include "app/modules/leave_requests/controllers/leave_requests_controller.h"
#include "app/modules/staff_details/controllers/staff_details_controller.h"
#include "app/modules/staff_details/views/staff_details_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

// Meera with two locations and a salary account without a salary; Suresh with nothing but
// his name; Arun with his documents.
const QByteArray meera =
    R"({"success":true,"data":{"_id":"m1","firstName":"Meera","lastName":"Pillai",)"
    R"("locations":["L1","L2"],"uId":"EMP-001","phone":9847011122,"mailId":"meera@shop.in",)"
    R"("dob":"14-02-1996","department":{"_id":"d1","name":"Sales"},)"
    R"("shift":{"_id":"s1","name":"Morning","inTime":"9:0","outTime":"18:0"},)"
    R"("salaryAccount":{"_id":"acc1","name":"Staff Salaries"},"salary":15000,)"
    R"("salaryType":"Monthly","isActive":true}})";
const QByteArray suresh =
    R"({"success":true,"data":{"_id":"m2","firstName":"Suresh","lastName":"K"}})";
const QByteArray arun =
    R"({"success":true,"data":{"_id":"m3","firstName":"Arun","lastName":"Das","uId":"EMP-103",)"
    R"("attachments":[{"file":{"name":"aadhaar.pdf"},"type":"Aadhaar card","status":"Verified"},)"
    R"({"file":{"name":"licence.pdf"},"status":"Pending"}]}})";

} // namespace

class TstStaffScreens : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    template<typename V>
    V *shown()
    {
        V *view = nullptr;
        const bool found = QTest::qWaitFor([&] {
            const QList<V *> all = m_navigator->findChildren<V *>();
            view = all.isEmpty() ? nullptr : all.last();
            return view && view->isVisible();
        });
        return found ? view : nullptr;
    }
    QWidget *visiblePage(const QString &name)
    {
        for (QWidget *w : m_navigator->findChildren<QWidget *>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // The member's page, visible.
    QWidget *detailsPage()
    {
        for (QWidget *page : m_navigator->findChildren<QWidget *>(u"staffDetails"_s)) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }
    static StaffDetailsController *detailsController()
    {
        return Container::find<StaffDetailsController>();
    }
    QWidget *details(const QString &id, const QByteArray &reply)
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/single/"_s + id, 200, reply);
        PageStack::push(routes::staffDetails, route_args::StaffDetails{id});
        QWidget *view = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            view = detailsPage();
            return view && detailsController() && detailsController()->staffId() == id;
        });
        if (!opened || !QTest::qWaitFor([] { return detailsController()->staff.hasLoaded(); }))
            return nullptr;
        QTest::qWait(20);
        return view;
    }
    HrmLandingView *staffTab()
    {
        PageStack::push(routes::hrmLanding);
        auto *landing = shown<HrmLandingView>();
        if (landing)
            landing->controller<HrmLandingController>()->selectTab(HrmLandingController::staff);
        return landing;
    }
    AddHrmUserView *sheet()
    {
        if (!QTest::qWaitFor([] { return CustomDialogue::topmost() != nullptr; }))
            return nullptr;
        return CustomDialogue::topmost()->findChild<AddHrmUserView *>();
    }
    void closeSheets()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        QVERIFY(QTest::qWaitFor([] { return CustomDialogue::topmost() == nullptr; }));
    }

private Q_SLOTS:
    void initTestCase() { registerScreens(); }
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        seedLocations(m_fixture);
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200,
                                  staffPage({u"m1:Meera:Morning:Sales:true"_s, u"m2:Suresh:::"_s,
                                             u"m3:Arun:Morning:Sales:true"_s}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200, attendancePage({}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/department/get/all"_s, 200,
                                  R"({"data":[{"_id":"d1","name":"Sales"}]})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/shift/get/all"_s, 200,
                                  R"({"data":[{"_id":"s1","name":"Morning"}]})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        closeSheets();
        m_navigator.reset();
        Container::reset();
        m_fixture.server().clearRequests();
        m_fixture.toasts().clear();
        SessionFixture::useTheme(1, false);
    }

    // A small window's cards: "N/A" for what a member lacks; the edit opens the sheet on the
    // member, "View" the member's page by id.
    void staffCardsOnASmallWindow()
    {
        m_navigator->resize(700, 900);
        HrmLandingView *landing = staffTab();
        QVERIFY(landing);
        QList<StaffCardMobile *> cards;
        const auto shownCards = [&] {
            cards = landing->findChildren<StaffCardMobile *>();
            return cards.size();
        };
        QTRY_COMPARE(shownCards(), 3);
        StaffCardMobile *suresh = nullptr;
        for (StaffCardMobile *card : cards) {
            if (card->findChild<QWidget *>(u"staffCardName"_s) &&
                look_test::missingFrom(card, {u"Suresh K"_s}).isEmpty())
                suresh = card;
        }
        QVERIFY(suresh);
        QCOMPARE(suresh->valueOf(u"Department"_s), u"N/A"_s);
        QCOMPARE(suresh->valueOf(u"Shift"_s), u"N/A"_s);
        QCOMPARE(suresh->valueOf(u"Phone No"_s), u"9847012345"_s);
        QTest::mouseClick(suresh->findChild<QWidget *>(u"staffCardEdit"_s), Qt::LeftButton);
        AddHrmUserView *form = sheet();
        QVERIFY(form);
        QCOMPARE(form->formView()->findChild<QWidget *>() != nullptr, true);
        auto *frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
        QVERIFY(frame);
        // A small window's sheet covers the width.
        QCOMPARE(CustomDialogue::topmost()->width(), m_navigator->width());
        closeSheets();
        QTest::mouseClick(suresh->findChild<QWidget *>(u"staffCardView"_s), Qt::LeftButton);
        QTRY_VERIFY(detailsPage());
        QCOMPARE(detailsController()->staffId(), u"m2"_s);
    }

    // "New Staff" opens "Add Staff"; each opening starts from its own record whatever the last
    // one left, and every close loads the staff list again, under the filter applied.
    void eachOpeningStartsAfresh()
    {
        HrmLandingView *landing = staffTab();
        QVERIFY(landing);
        auto *grid = landing->findChild<DataGrid *>(u"hrmStaffGrid"_s);
        QVERIFY(grid);
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        auto *c = landing->controller<HrmLandingController>();
        c->search.setValue(u"e"_s);
        c->staffFilter.apply();
        const QString filtered = u"limit=25&pageNo=0&search=e&department=&shift="_s;
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery,
                     filtered);
        QTRY_VERIFY(!c->staffs.isLoading());
        const qsizetype asked = m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size();
        HrmUserModel member = c->staffs.at(0);
        {
            hrm_landing::editStaff(member, landing);
            AddHrmUserView *form = sheet();
            QVERIFY(form);
            auto *frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
            QVERIFY(look_test::missingFrom(frame, {u"Edit Staff"_s}).isEmpty());
            auto *first = qobject_cast<QLineEdit *>(form->formView()->firstInput());
            QVERIFY(first);
            QCOMPARE(first->text(), u"Meera"_s);
            first->setText(u"Changed"_s);
            // Esc leaves the sheet without a save.
            first->setFocus();
            QTRY_VERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!CustomDialogue::topmost());
        }
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), asked + 1);
        // The list comes again as the user left it: the page and the filter kept.
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery, filtered);
        QCOMPARE(c->staffs.at(0).firstName, u"Meera"_s);

        hrm_landing::newStaff(landing);
        AddHrmUserView *fresh = sheet();
        QVERIFY(fresh);
        auto *frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
        QVERIFY(look_test::missingFrom(frame, {u"Add Staff"_s}).isEmpty());
        auto *first = qobject_cast<QLineEdit *>(fresh->formView()->firstInput());
        QCOMPARE(first->text(), QString());
        QVERIFY(fresh->findChild<QWidget *>(u"pickPhoto"_s));
        closeSheets();
    }

    // The date of birth takes its "dd-MM-yyyy" shape as the digits are typed.
    void dateOfBirthTakesShape_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a whole day") << u"05031998"_s << u"05-03-1998"_s;
        QTest::newRow("day and month") << u"0503"_s << u"05-03"_s;
        QTest::newRow("no more than eight digits") << u"0503199812"_s << u"05-03-1998"_s;
    }
    void dateOfBirthTakesShape()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        HrmLandingView *landing = staffTab();
        QVERIFY(landing);
        hrm_landing::newStaff(landing);
        AddHrmUserView *form = sheet();
        QVERIFY(form);
        auto *c = CustomDialogue::topmost()->findChild<AddStaffController *>();
        QVERIFY(c);
        auto *dob = qobject_cast<QLineEdit *>(form->formView()->inputOf(&c->dob));
        QVERIFY(dob);
        dob->setFocus();
        QTest::keyClicks(dob, typed);
        QCOMPARE(dob->text(), shown);
        QCOMPARE(c->dob(), shown);
    }

    // The month's attendance runs from its first day to its last.
    void monthOfAttendance_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("query");
        QTest::newRow("31 January")
            << QDate(2024, 1, 31) << u"to=2024-01-31&from=2024-01-01&staff=m1"_s;
        QTest::newRow("leap February")
            << QDate(2024, 2, 3) << u"to=2024-02-29&from=2024-02-01&staff=m1"_s;
        QTest::newRow("plain February")
            << QDate(2023, 2, 28) << u"to=2023-02-28&from=2023-02-01&staff=m1"_s;
    }
    void monthOfAttendance()
    {
        QFETCH(QDate, day);
        QFETCH(QString, query);
        QCOMPARE(hrm_query::text(StaffDetailsController::monthQuery(day, u"m1"_s)), query);
    }

    // The page asks the member, then the month's attendance; its rows as the small and the
    // large window show them.
    void detailsOfAMember()
    {
        m_navigator->resize(700, 900);
        QWidget *page = details(u"m1"_s, meera);
        QVERIFY(page);
        const QString month =
            hrm_query::text(StaffDetailsController::monthQuery(QDate::currentDate(), u"m1"_s));
        const auto askedMonth = [&] {
            for (const FakeServer::Request &r :
                 m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s)) {
                if (r.rawQuery == month)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(askedMonth());
        QCOMPARE(staff_details::valuesOf(page, u"Location :"_s), QStringList{u"Main,Branch"_s});
        QCOMPARE(staff_details::valuesOf(page, u"Phone No :"_s),
                 (QStringList{u"9847011122"_s, u"9847011122"_s}));
        QCOMPARE(staff_details::valuesOf(page, u"Salary :"_s), QStringList{u"N/A"_s});
        auto *bars = page->findChild<BarcodeStrip *>(u"idCardBarcode"_s);
        QVERIFY(bars);
        QCOMPARE(bars->code(), u"EMP-001"_s);
        QCOMPARE(bars->sizeHint().height(), 66);
        m_navigator->resize(1366, 768);
        QTRY_VERIFY(!staff_details::valuesOf(page, u"Salary : "_s).isEmpty());
        QCOMPARE(staff_details::valuesOf(page, u"Salary : "_s), QStringList{u"15000.0"_s});
        QCOMPARE(staff_details::valuesOf(page, u"Shift : "_s), QStringList{u"Morning"_s});
        QCOMPARE(staff_details::valuesOf(page, u"Punch In : "_s), QStringList{u"9:0"_s});
        QTRY_VERIFY2(look_test::missingFrom(page, {u"Staff Details"_s, u"Id Proof"_s,
                                                   u"No Attachments Found"_s, u"Sales"_s})
                         .isEmpty(),
                     qPrintable(look_test::missingFrom(page, {u"Id Proof"_s})));
    }

    // What a member without a phone, staff id, salary or locations shows.
    void detailsOfSparseMembers()
    {
        QWidget *page = details(u"m2"_s, suresh);
        QVERIFY(page);
        QCOMPARE(staff_details::valuesOf(page, u"Phone No :"_s), QStringList{u"N/A"_s});
        QCOMPARE(staff_details::valuesOf(page, u"Location : "_s), QStringList{u"N/A"_s});
        QCOMPARE(staff_details::valuesOf(page, u"Salary : "_s), QStringList{u"0.0"_s});
        QVERIFY(!page->findChild<BarcodeStrip *>());
        QVERIFY(page->findChild<QWidget *>(u"idCardNoCode"_s));
    }

    // The member's own documents by name and state, not sample entries.
    void documentsByName()
    {
        QWidget *docs = details(u"m3"_s, arun);
        QVERIFY(docs);
        QVERIFY(look_test::missingFrom(docs, {u"Aadhaar card"_s, u"licence.pdf"_s, u"Pending"_s})
                    .isEmpty());
        QVERIFY(!docs->findChild<QWidget *>(u"noAttachments"_s));
    }

    // A member that cannot be had: the service's messages, no attendance asked.
    void detailsThatFail()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/single/bad"_s, 500,
                                  R"({"response":"Down"})");
        PageStack::push(routes::staffDetails, route_args::StaffDetails{u"bad"_s});
        QTRY_VERIFY(detailsPage());
        QTRY_VERIFY(m_fixture.toasts().texts().contains(u"HRM User Data Fetch Failed"_s));
        QTest::qWait(50);
        for (const FakeServer::Request &r :
             m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s))
            QVERIFY2(!r.rawQuery.contains(u"staff=bad"_s), qPrintable(r.rawQuery));
        // Without an id nothing is asked.
        m_fixture.server().clearRequests();
        PageStack::push(routes::staffDetails);
        QTest::qWait(50);
        QVERIFY(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/single/"_s).isEmpty());
    }

    // A phone's reader reads the identity card's bars as the staff id, in either theme.
    void idCardScansAsTheStaffId_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void idCardScansAsTheStaffId()
    {
        QFETCH(bool, dark);
        const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        SessionFixture::useTheme(1, dark);
        QWidget *page = details(u"m1"_s, meera);
        QVERIFY(page);
        auto *bars = page->findChild<BarcodeStrip *>(u"idCardBarcode"_s);
        QVERIFY(bars);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"bars.png"_s);
        QVERIFY(bars->grab().toImage().save(file));
        QProcess reader;
        reader.start(zbar, {u"--raw"_s, u"-q"_s, file});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), u"EMP-001"_s);
    }

    // The staff page, the sheet and a member's page in light and dark at both sizes.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        QTest::qWait(20);
        const bool small = size.width() < 768;
        const QString suffix = (dark ? u"-dark-"_s : u"-light-"_s) + QString::number(size.width()) +
                               u'x' + QString::number(size.height());
        HrmLandingView *landing = staffTab();
        QVERIFY(landing);
        if (small)
            QTRY_COMPARE(landing->findChildren<StaffCardMobile *>().size(), 3);
        else
            QTRY_COMPARE(landing->findChild<DataGrid *>(u"hrmStaffGrid"_s)->model()->rowCount(), 3);
        QTest::qWait(100);
        QString missing = look_test::missingFrom(landing, {u"Staffs"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_navigator.get(), u"hrm-staff-list"_s + suffix);

        auto *c = landing->controller<HrmLandingController>();
        add_hrm_user::addStaffDialog(c->staffs.at(0), landing);
        AddHrmUserView *form = sheet();
        QVERIFY(form);
        QTest::qWait(100);
        // A small window's fields carry their captions inside them.
        missing = look_test::missingFrom(
            CustomDialogue::topmost(),
            small ? QStringList{u"Edit Staff"_s, u"Meera"_s, u"Supported files: PNG, JPEG"_s,
                                u"Locations"_s}
                  : QStringList{u"Edit Staff"_s, u"First Name"_s, u"Salary Type"_s,
                                u"Supported files: PNG, JPEG"_s, u"Locations"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_navigator.get(), u"hrm-staff-form"_s + suffix);
        closeSheets();

        QWidget *page = details(u"m1"_s, meera);
        QVERIFY(page);
        QTest::qWait(100);
        missing = look_test::missingFrom(page, {u"Meera Pillai"_s, u"ID: EMP-001"_s, u"Id Proof"_s,
                                                u"Orvane"_s, u"Total Leave"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_navigator.get(), u"hrm-staff-details"_s + suffix);
    }

    // The routes reserved for later: the teams, a new team and the route of the staff entry
    // show that they work; the leave requests page opens its form, whose "Send" sends nothing.
    void reservedPages_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("text");
        QTest::newRow("teams") << u"/hrm-teams"_s << u"HrmTeamsView is working"_s;
        QTest::newRow("new team") << u"/add-hrm-team"_s << u"AddHrmTeamView is working"_s;
        // Not the staff form: that opens as a sheet over the staff page.
        QTest::newRow("staff entry route") << u"/add-hrm-user"_s << u"AddHrmUserView is working"_s;
    }
    void reservedPages()
    {
        QFETCH(QString, route);
        QFETCH(QString, text);
        PageStack::push(route);
        QTRY_VERIFY(look_test::missingFrom(m_navigator.get(), {text}).isEmpty());
        QVERIFY(m_fixture.server().requests().isEmpty());
    }

    // "Search" opens "New Leave Request"; "Send" sends nothing and keeps it open; the date
    // chosen is there again at the next opening.
    void leaveRequestForm()
    {
        PageStack::push(routes::leaveRequests);
        QWidget *page = nullptr;
        QTRY_VERIFY(found(page, visiblePage(u"leaveRequests"_s)));
        QVERIFY(look_test::missingFrom(page, {u"LeaveRequests"_s, u"Search"_s}).isEmpty());
        auto *search = page->findChild<SaveButton *>(u"leaveSearch"_s);
        QVERIFY(search);
        QTest::mouseClick(search, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        QWidget *form = CustomDialogue::topmost()->view();
        QVERIFY(look_test::missingFrom(form, {u"New Leave Request"_s, u"Date"_s, u"Comments"_s,
                                              u"Leave Type"_s, u"Send"_s})
                    .isEmpty());
        auto *c = Container::find<LeaveRequestsController>();
        QVERIFY(c);
        c->leaveDate.setValue(QDate(2024, 5, 1));
        QTest::mouseClick(form->findChild<SaveButton *>(u"leaveSend"_s), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(CustomDialogue::topmost());
        QVERIFY(m_fixture.server().requests().isEmpty());
        CustomDialogue::closeWith(CustomDialogue::topmost()->view(), {});
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTest::mouseClick(search, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        QCOMPARE(c->leaveDate(), QDate(2024, 5, 1));
    }

    // The leave requests page and its form in light and dark at both sizes.
    void leaveRequestLooks_data() { look_test::addLookRows(); }
    void leaveRequestLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        const QString suffix = (dark ? u"-dark-"_s : u"-light-"_s) + QString::number(size.width()) +
                               u'x' + QString::number(size.height());
        PageStack::push(routes::leaveRequests);
        QWidget *page = nullptr;
        QTRY_VERIFY(found(page, visiblePage(u"leaveRequests"_s)));
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-leave-requests"_s + suffix);
        QTest::mouseClick(page->findChild<SaveButton *>(u"leaveSearch"_s), Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(50);
        QVERIFY(
            look_test::missingFrom(CustomDialogue::topmost(), {u"New Leave Request"_s}).isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-leave-form"_s + suffix);
        SessionFixture::useTheme(1, false);
    }

    // The Punchings page asks nothing when shown; refresh asks the first page at the location;
    // "View" shows the same page as cards without asking again.
    void punchingsGridAndCards()
    {
        m_fixture.server().onJson(
            u"GET"_s, u"hrm/punchings/get/all"_s, 200,
            R"({"success":true,"data":{"docs":[)"
            R"({"_id":"p1","location":"L1","user":"m1","type":"In","date":"2024-05-01T09:05:00.000",)"
            R"("image":"","mode":"qr","userData":{"_id":"m1","firstName":"Meera","lastName":"K"}},)"
            R"({"_id":"p2","location":"L9","user":"m1","type":"Out","date":"2024-05-01T18:10:00.000",)"
            R"("userData":{"_id":"m1","firstName":"Meera","lastName":"K"}}],)"
            R"("totalDocs":2,"totalPages":1,"limit":25,"pageNo":0,"from":1,"to":2}})");
        HrmLandingView *landing = staffTab();
        QVERIFY(landing);
        auto *c = landing->controller<HrmLandingController>();
        c->selectTab(HrmLandingController::punchings);
        QWidget *page = nullptr;
        QTRY_VERIFY(found(page, visiblePage(u"hrmPunchings"_s)));
        QTest::qWait(50);
        QVERIFY(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).isEmpty());
        auto *punchings = Container::find<HrmPunchingsController>();
        QVERIFY(punchings);
        QVERIFY(look_test::missingFrom(page, {u"Refresh"_s, u"Filter"_s, u"View"_s}).isEmpty());
        punchings->getPunchData();
        auto *grid = page->findChild<DataGrid *>(u"punchingsGrid"_s);
        QVERIFY(grid);
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).last().rawQuery,
                 u"location=L1&pageNo=0&limit=25"_s);
        const int location = grid->model()->columnOf(u"location"_s);
        QCOMPARE(grid->model()->text(0, location), u"Main"_s);
        QCOMPARE(grid->model()->text(1, location), u"N/A"_s);
        QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"mode"_s)), u"QR"_s);
        QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"user"_s)), u"Meera K"_s);
        punchings->toggleView();
        auto *cards = page->findChild<TileGrid *>(u"punchCards"_s);
        QVERIFY(cards);
        QTRY_VERIFY(cards->isVisible());
        QTRY_COMPARE(cards->count(), 2);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).size(), 1);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-punchings-cards-light-1366x768"_s);
        punchings->toggleView();
        QTRY_VERIFY(grid->isVisible());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-punchings-light-1366x768"_s);
    }
};

ORVANE_TEST_MAIN(TstStaffScreens)
#include "tst_staff_screens.moc"
