// The human-resources screens as a user meets them offscreen against the fake server: the
// landing's dashboard and staff page, the attendance QR, the departments and their form, the
// shifts and the shift form. The look rows write each screen's picture in both themes at both
// window sizes.
#include "../../widgets/look_test_support.h"
#include "app/modules/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/add_hrm_department/views/add_hrm_department_view.h"
#include "app/modules/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/add_hrm_shift/views/add_hrm_shift_view.h"
#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/modules/hrm_departments/views/hrm_departments_view.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/controllers/staff_columns.h"
#include "app/modules/hrm_landing/views/attendance_qr_view.h"
#include "app/modules/hrm_landing/views/hrm_dashboard_view.h"
#include "app/modules/hrm_landing/views/hrm_landing_view.h"
#include "app/modules/hrm_landing/widgets/pie_chart_hrm.h"
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm_shifts/views/hrm_shifts_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/view_pills.h"
#include "hrm_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

QStringList gridCells(const DataGrid *grid, const QString &field)
{
    const int column = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, column));
    return texts;
}

const QByteArray shiftsReply =
    R"({"data":[{"_id":"s1","locations":["L1","L9"],"name":"Morning","inTime":"9:5",)"
    R"("outTime":"18:30","lateMinutesAllowed":15,"breakMinutesAllowed":30,"minWorkingHours":8,)"
    R"("xValue":null,"yValue":null,"isOvertimeAllowed":true,"isDeductLateFee":false,)"
    R"("overTimeTariff":{"cycle":30,"ignoreBeforeIn":false,"ignoreAfterOut":false,"rates":[100,120]}},)"
    R"({"_id":"s2","locations":[],"name":"Night","inTime":"9:30:00","outTime":"6:0"}]})";

} // namespace

class TstHrmScreens : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    template<typename V>
    V *open(QStringView route)
    {
        PageStack::push(route);
        V *view = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            const QList<V *> found = m_navigator->findChildren<V *>();
            view = found.isEmpty() ? nullptr : found.last();
            return view && view->isVisible();
        });
        return shown ? view : nullptr;
    }
    template<typename V, typename A>
    V *open(const Route<A> &route, A arguments)
    {
        PageStack::push(route, std::move(arguments));
        V *view = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            const QList<V *> found = m_navigator->findChildren<V *>();
            view = found.isEmpty() ? nullptr : found.last();
            return view && view->isVisible();
        });
        return shown ? view : nullptr;
    }
    void resize(QSize size)
    {
        m_navigator->resize(size);
        QTest::qWait(20);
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
                                             u"m3:Anjali:Morning:Sales:true"_s}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200, attendancePage({}));
        m_fixture.server().onJson(
            u"GET"_s, u"hrm/department/get/all"_s, 200,
            R"({"data":[{"_id":"d1","name":"Sales","description":"Floor","icon":"sale"},)"
            R"({"_id":"d2","name":"Odd","description":"","icon":"Ops"}]})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/shift/get/all"_s, 200, shiftsReply);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        Container::reset();
        m_fixture.server().clearRequests();
        m_fixture.toasts().clear();
    }

    // No attendance today: everyone on the page is absent, and the pie says so.
    void dashboardWithoutAttendance()
    {
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        QVERIFY(landing);
        auto *dashboard = qobject_cast<HrmDashBoardView *>(landing->currentPage());
        QVERIFY(dashboard);
        QTRY_COMPARE(dashboard->cards()[2]->value(), u"3"_s);
        QStringList values;
        for (const DashboardCardHrm *card : dashboard->cards())
            values.append(card->title() + u'=' + card->value());
        QCOMPARE(values, (QStringList{u"Total Employee=3"_s, u"Total Present=0"_s,
                                      u"Total Absent=3"_s, u"Total Leave=0"_s}));
        QVERIFY(!dashboard->showsPresent());
        QVERIFY(dashboard->showsAbsent());
        const QString missing = look_test::missingFrom(
            dashboard, {u"As of today, no present employees have been found yet."_s,
                        u"As of today, no leaves have been found yet."_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QTRY_VERIFY(dashboard->showsPie());
        QCOMPARE(dashboard->pie()->legend(),
                 (QStringList{u"Present (0.0%)"_s, u"Absent (100.0%)"_s, u"Leave (0.0%)"_s}));
        if (!dashboard->pie()->sliceLabels().isEmpty())
            QCOMPARE(dashboard->pie()->sliceLabels().mid(0, 2),
                     (QStringList{u"0.0%"_s, u"100.0%"_s}));
    }

    // Records of today: the present table lists those punched in, with their times and status.
    void dashboardListsPresentAndAbsent()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200,
                                  attendancePage({u"m1|09:05||1"_s, u"m2"_s, u"m3|10:00|1"_s}));
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        QVERIFY(landing);
        auto *dashboard = qobject_cast<HrmDashBoardView *>(landing->currentPage());
        QTRY_VERIFY(dashboard->showsPresent());
        QTRY_COMPARE(dashboard->cards()[1]->value(), u"2"_s);
        QTRY_COMPARE(dashboard->cards()[2]->value(), u"1"_s);
        QTRY_VERIFY2(look_test::missingFrom(dashboard->presentRows(),
                                            {u"09:05 AM"_s, u"Completed"_s, u"Pending"_s, u"N/A"_s})
                         .isEmpty(),
                     qPrintable(look_test::shownTexts(dashboard->presentRows()).join(u" | "_s)));
        QTRY_COMPARE(dashboard->absentRows()->count(), 1);
        QCOMPARE(landing->controller<HrmLandingController>()->absentStaff.at(0).firstName,
                 u"Anjali"_s);
        // "View All" shows the attendance page.
        auto *viewAll = dashboard->findChild<QWidget *>(u"hrmPanel:View All"_s);
        QTest::mouseClick(viewAll, Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<HrmAttendanceView *>(landing->currentPage()));
    }

    void noStaffIsNoData()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200, staffPage({}));
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        QVERIFY(landing);
        auto *dashboard = qobject_cast<HrmDashBoardView *>(landing->currentPage());
        QTRY_VERIFY(!m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s).isEmpty());
        QTest::qWait(50);
        QVERIFY(!dashboard->showsPie());
        QVERIFY(look_test::missingFrom(dashboard, {u"No data found"_s}).isEmpty());
    }

    // The staff page: "N/A" for a missing shift or department, the status in colour.
    void staffGridColumns()
    {
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        QVERIFY(landing);
        auto *side = landing->sideMenu();
        QVERIFY(side);
        QStringList entries;
        for (const CustomSideMenuItem *item : side->items())
            entries.append(item->title());
        QCOMPARE(entries, (QStringList{u"Dashboard"_s, u"Staffs"_s, u"Attendance"_s, u"Punchings"_s,
                                       u"Settings"_s}));
        QTest::mouseClick(side->items()[1], Qt::LeftButton);
        auto *staff = qobject_cast<HrmStaffView *>(landing->currentPage());
        QVERIFY(staff);
        auto *grid = staff->findChild<DataGrid *>(u"hrmStaffGrid"_s);
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(gridCells(grid, u"shift"_s), (QStringList{u"Morning"_s, u"N/A"_s, u"Morning"_s}));
        QCOMPARE(gridCells(grid, u"department"_s), (QStringList{u"Sales"_s, u"N/A"_s, u"Sales"_s}));
        QCOMPARE(gridCells(grid, u"status"_s),
                 (QStringList{u"Active"_s, u"Inactive"_s, u"Active"_s}));
        QCOMPARE(gridCells(grid, u"name"_s).first(), u"Meera K E-m1"_s);
        QCOMPARE(gridCells(grid, u"contact"_s).first(), u"Phone: 9847012345"_s);
        QVERIFY(grid->view()->isColumnHidden(0));
        grid::GridColumn status;
        grid::GridColumn name;
        const grid::RecordColumns<HrmUserModel> columns = hrm_landing::staffColumns();
        for (const grid::GridColumn &column : columns.columns()) {
            if (column.field == u"status"_s)
                status = column;
            if (column.field == u"name"_s)
                name = column;
        }
        // The name beside the member's round photo (the initials until it comes) and the id.
        HrmUserModel pictured;
        pictured.firstName = u"Meera"_s;
        pictured.lastName = u"K"_s;
        pictured.uId = u"E-m1"_s;
        pictured.image = u"http://127.0.0.1:9/uploads/meera.png"_s;
        const QList<grid::CellPiece> face = name.pieces(&pictured, u"Meera K E-m1"_s);
        QCOMPARE(face.size(), 3);
        QCOMPARE(face[0].kind, grid::CellPiece::Kind::photo);
        QCOMPARE(face[0].icon, *pictured.image);
        QCOMPARE(face[0].text, u"MK"_s);
        QCOMPARE(face[0].size, QSize(40, 40));
        QCOMPARE(face[1].text, u"Meera K"_s);
        QCOMPARE(face[2].text, u"ID: E-m1"_s);
        // The same member's colour in every frame.
        QCOMPARE(name.pieces(&pictured, {})[0].colour, face[0].colour);
        HrmUserModel inactive;
        const QList<grid::CellPiece> pieces = status.pieces(&inactive, u"Inactive"_s);
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces[0].text, u"In-Active"_s);
        QCOMPARE(pieces[0].colour, ThemeHelper::roles().warning);
        QCOMPARE(ThemeHelper::roles().warning.name().toUpper(), u"#F6761A"_s);
        // Choosing Staff asked nothing new.
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 1);
    }

    // "Get QR": the code of the selected location in its box; Esc keeps it, Cancel forgets it.
    void qrDialogShowsTheCode()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":true,"data":"orvane-attendance:b1:L1:42"})");
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        QVERIFY(landing);
        landing->controller<HrmLandingController>()->getQrCodeHandler();
        QTRY_VERIFY(CustomDialogue::topmost());
        auto *view = qobject_cast<AttendanceQrView *>(CustomDialogue::topmost()->view());
        QVERIFY(view);
        QVERIFY(look_test::missingFrom(view, {u"Punch In/Out: Scan QR Code Now"_s}).isEmpty());
        QTRY_COMPARE(view->box()->shownState(), u"orvane-attendance:b1:L1:42"_s);
        QVERIFY(view->box()->code()->hasCode());
        QCOMPARE(view->box()->width(), 200);
        QApplication::setActiveWindow(view->window());
        view->box()->setFocusPolicy(Qt::StrongFocus);
        view->box()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!CustomDialogue::topmost());
        auto *c = landing->controller<HrmLandingController>();
        QCOMPARE(c->qrCode(), u"orvane-attendance:b1:L1:42"_s);
        c->getQrCodeHandler();
        QTRY_VERIFY(CustomDialogue::topmost());
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s).size(), 1);
        auto *cancel = CustomDialogue::topmost()->findChild<QWidget *>(u"qrCancel"_s);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(c->qrCode(), QString());
    }

    // A refused reply shows "N/A"; the refresh asks again. A small window shows the sheet.
    void qrWithoutACode()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":false})");
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        auto *c = landing->controller<HrmLandingController>();
        c->getQrCodeHandler();
        QTRY_VERIFY(CustomDialogue::topmost());
        auto *view = qobject_cast<AttendanceQrView *>(CustomDialogue::topmost()->view());
        QTRY_COMPARE(view->box()->shownState(), u"N/A"_s);
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":true,"data":"fresh"})");
        QTest::mouseClick(view->findChild<QWidget *>(u"qrRefresh"_s), Qt::LeftButton);
        QTRY_COMPARE(view->box()->shownState(), u"fresh"_s);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s).size(), 2);
        CustomDialogue::closeWith(view, {});
        QTRY_VERIFY(!CustomDialogue::topmost());
        resize({700, 900});
        c->getQrCodeHandler();
        QTRY_VERIFY(CustomDialogue::topmost());
        auto *sheet = qobject_cast<AttendanceQrView *>(CustomDialogue::topmost()->view());
        QVERIFY(look_test::missingFrom(sheet, {u"Instant Access: Scan QR Code Now"_s}).isEmpty());
        QVERIFY(!sheet->findChild<QWidget *>(u"qrRefresh"_s));
        QCOMPARE(sheet->box()->width(), 170);
    }

    // A phone's reader reads the box as the server's code.
    void qrBoxScansAsTheServedCode()
    {
        const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        HrmLandingController controller;
        controller.qrCode = u"orvane-attendance:b1:L1:5f3a"_s;
        AttendanceQrBox box(&controller, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTemporaryDir dir;
        const QString file = dir.filePath(u"qr.png"_s);
        QVERIFY(box.grab().toImage().scaled(600, 600).save(file));
        QProcess reader;
        reader.start(zbar, {u"--raw"_s, u"-q"_s, file});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                 u"orvane-attendance:b1:L1:5f3a"_s);
    }

    void settingsTilesOpenTheLists()
    {
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        landing->controller<HrmLandingController>()->selectTab(HrmLandingController::settings);
        auto *settings = qobject_cast<HrmSettingsView *>(landing->currentPage());
        QVERIFY(settings);
        const QList<SettingsButtonV2 *> tiles = settings->findChildren<SettingsButtonV2 *>();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(tiles[0]->options().title, u"Departments"_s);
        QCOMPARE(tiles[0]->options().color.name().toUpper(), u"#207979"_s);
        QCOMPARE(tiles[1]->options().color.name().toUpper(), u"#A00B0B"_s);
        QTest::mouseClick(tiles[1], Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), routes::hrmShifts.toString());
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), routes::hrmLanding.toString());
        QTest::mouseClick(tiles[0], Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), routes::hrmDepartments.toString());
    }

    void withoutTheRightTheLandingIsDenied()
    {
        m_fixture.signInAs({u"View Sales"_s});
        PageStack::push(routes::hrmLanding);
        QTRY_COMPARE(m_navigator->currentRoute(), routes::hrmLanding.toString());
        auto *gate = m_navigator->findChildren<PermissionCheckerView *>().last();
        QVERIFY(gate->deniedPage());
        QVERIFY(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).isEmpty());
    }

    // A department's card shows its picture; a key outside the four is the support agent's.
    void departmentCards()
    {
        auto *view = open<HrmDepartmentsView>(routes::hrmDepartments.name);
        QVERIFY(view);
        QTRY_COMPARE(view->state(), ScreenBase::State::content);
        QTRY_COMPARE(view->cards()->builtTiles().size(), 2);
        auto *sale = qobject_cast<HrmDepartmentWidgetCard *>(view->cards()->builtTiles()[0]);
        auto *odd = qobject_cast<HrmDepartmentWidgetCard *>(view->cards()->builtTiles()[1]);
        QCOMPARE(sale->iconPath(), u":/assets/svg/sale_man_icon.svg"_s);
        QCOMPARE(odd->iconPath(), u":/assets/svg/agent_icon.svg"_s);
        QCOMPARE(HrmDepartmentsController::getDepartmentIcon(u"DEV"_s),
                 u":/assets/svg/agent_icon.svg"_s);
        QCOMPARE(HrmDepartmentsController::getDepartmentIcon(u"design"_s),
                 u":/assets/svg/desinger.svg"_s);
    }

    // The form's checks and bodies: an empty name is refused, the body keeps its key order,
    // an icon outside the four saves as "support", an edit goes to its id.
    void departmentForm()
    {
        m_fixture.server().onJson(u"POST"_s, u"hrm/department/create"_s, 200,
                                  R"({"success":true})");
        m_fixture.server().onJson(u"PATCH"_s, u"hrm/department/update/*"_s, 200,
                                  R"({"success":true})");
        QVERIFY(open<HrmDepartmentsView>(routes::hrmDepartments.name));
        auto *form = open<AddHrmDepartmentView>(routes::addHrmDepartment.name);
        QVERIFY(form);
        QCOMPARE(form->title(), u"Add Department"_s);
        auto *c = form->controller<AddHrmDepartmentController>();
        QVERIFY(!QCoro::waitFor(c->save()));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Enter Department Name"_s});
        auto *name = qobject_cast<QLineEdit *>(form->formView()->inputOf(&c->name));
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, u"Sales"_s);
        QTest::mouseClick(form->iconTiles()[3], Qt::LeftButton);
        QCOMPARE(c->selectedIcon(), 3);
        QVERIFY(QCoro::waitFor(c->save()));
        QCOMPARE(m_fixture.server().lastRequest(u"POST"_s, u"hrm/department/create"_s)->body,
                 QByteArray(R"({"name":"Sales","description":"","icon":"sale"})"));
        QVERIFY(m_fixture.toasts().texts().contains(u"Department Created Successfully"_s));

        QTRY_VERIFY(!Container::isRegistered<AddHrmDepartmentController>());
        HrmDepartmentModel odd;
        odd.id = u"d/2"_s;
        odd.name = u"Odd"_s;
        odd.icon = u"Ops"_s;
        auto *edit =
            open<AddHrmDepartmentView>(routes::addHrmDepartment, route_args::AddHrmDepartment{odd});
        QVERIFY(edit);
        QCOMPARE(edit->title(), u"Add Department"_s);
        auto *e = edit->controller<AddHrmDepartmentController>();
        QCOMPARE(e->selectedIcon(), 0);
        QVERIFY(QCoro::waitFor(e->save()));
        const FakeServer::Request *patched =
            m_fixture.server().lastRequest(u"PATCH"_s, u"hrm/department/update/d/2"_s);
        QVERIFY(patched);
        QCOMPARE(patched->rawPath, u"/api/v1/hrm/department/update/d%2F2"_s);
        QCOMPARE(patched->body, QByteArray(R"({"name":"Odd","description":"","icon":"support"})"));
    }

    // Save is one request however often it is pressed while the first is on its way.
    void departmentSavesOnce()
    {
        m_fixture.server().on(u"POST"_s, u"hrm/department/create"_s,
                              {.status = 200, .body = R"({"success":true})", .delayMs = 300});
        auto *form = open<AddHrmDepartmentView>(routes::addHrmDepartment.name);
        auto *c = form->controller<AddHrmDepartmentController>();
        c->name = u"  "_s;
        startTask(c->saveHandler());
        QVERIFY(c->isLoading());
        QVERIFY(!QCoro::waitFor(c->save()));
        QTRY_VERIFY(!m_fixture.requestsTo(u"POST"_s, u"hrm/department/create"_s).isEmpty());
        QTRY_VERIFY(m_fixture.toasts().texts().contains(u"Department Created Successfully"_s));
        QCOMPARE(m_fixture.requestsTo(u"POST"_s, u"hrm/department/create"_s).size(), 1);
        QCOMPARE(m_fixture.requestsTo(u"POST"_s, u"hrm/department/create"_s)[0].body,
                 QByteArray(R"({"name":"  ","description":"","icon":"support"})"));
    }

    // The shifts grid and cards: location names, "N/A" for an id of no location.
    void shiftsListAndCards()
    {
        auto *view = open<HrmShiftsView>(routes::hrmShifts.name);
        QVERIFY(view);
        auto *grid = view->findChild<DataGrid *>(u"shiftsGrid"_s);
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(gridCells(grid, u"locations"_s), (QStringList{u"Main, N/A"_s, QString()}));
        QCOMPARE(gridCells(grid, u"inTime"_s), (QStringList{u"9:5"_s, u"9:30:00"_s}));
        QCOMPARE(gridCells(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s}));
        HrmShiftModel none;
        none.name = u"Night"_s;
        ShiftCardMobile card(none);
        QCOMPARE(card.locationText(), u"Location : N/A"_s);
    }

    // The shift form: times as "H:m", the clock's start, the rate lines' texts, the checks in
    // their order, and the body of a shift without overtime.
    void shiftFormCreates()
    {
        m_fixture.server().onJson(u"POST"_s, u"hrm/shift/create"_s, 200, R"({"success":true})");
        auto *form = open<AddHrmShiftView>(routes::addHrmShift.name);
        QVERIFY(form);
        QCOMPARE(form->title(), u"Add Shift"_s);
        auto *c = form->controller<AddHrmShiftController>();
        QVERIFY(!form->overTimePanel()->isVisible());
        // A tap on the in time opens the clock at 10:00; 09:05 is kept as "9:5".
        QTest::mouseClick(form->formView()->inputOf(&c->inTime), Qt::LeftButton);
        QTRY_VERIFY(shownDialog<TimePickerDialog>());
        auto *clock = shownDialog<TimePickerDialog>();
        QCOMPARE(clock->timeEdit()->time(), QTime(10, 0));
        clock->timeEdit()->setTime(QTime(9, 5));
        clock->accept();
        QTRY_COMPARE(c->inTime(), u"9:5"_s);
        QCOMPARE(c->shiftModel().inTime, u"9:5"_s);
        c->setTime(false, QTime(18, 30));
        c->name = u"Morning"_s;
        c->lateMinutes = u"10"_s;
        c->breakMinutes = u"30"_s;
        c->minWorkingHours = u"."_s;
        QVERIFY(!QCoro::waitFor(c->save()));
        QCOMPARE(c->minWorkingHours.error(), u"Enter a valid number"_s);
        QVERIFY(m_fixture.requestsTo(u"POST"_s, u"hrm/shift/create"_s).isEmpty());
        c->minWorkingHours = u"8"_s;
        m_fixture.toasts().clear();
        QVERIFY(!QCoro::waitFor(c->save()));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Select Location"_s});

        // Overtime on, its lines, then off again: the tariff goes out empty.
        c->overtimeAllowed = true;
        QTRY_VERIFY(form->overTimePanel()->isVisible());
        m_fixture.toasts().clear();
        c->addOverTimeLine();
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Enter A Amount First"_s});
        c->amount = u"100"_s;
        c->addOverTimeLine();
        QCOMPARE(m_fixture.toasts().texts().last(),
                 u"Please Enter Cycle Value To Proceed Next Step"_s);
        c->cycle = u"30"_s;
        c->addOverTimeLine();
        c->amount = u"120"_s;
        c->addOverTimeLine();
        QTRY_COMPARE(form->rateInfo(), (QStringList{u"After 30.0 Minutes - 100.0"_s,
                                                    u"After 60.0 Minutes - 240.0"_s}));
        c->removeOverTimeLine(0);
        QTRY_COMPARE(form->rateInfo(), QStringList{u"After 30.0 Minutes - 120.0"_s});
        c->overtimeAllowed = false;

        MultiSelectItem main;
        main.key = u"Main"_s;
        main.value = boost::json::string("L1");
        c->selectedLocations.assign({main});
        QVERIFY(QCoro::waitFor(c->save()));
        QCOMPARE(
            m_fixture.server().lastRequest(u"POST"_s, u"hrm/shift/create"_s)->body,
            QByteArray(R"({"_id":null,"locations":["L1"],"name":"Morning","inTime":"9:5",)"
                       R"("outTime":"18:30","lateMinutesAllowed":10.0,"breakMinutesAllowed":30.0,)"
                       R"("minWorkingHours":8.0,"xValue":null,"yValue":null,)"
                       R"("isOvertimeAllowed":false,"isDeductLateFee":false,)"
                       R"("overTimeTariff":{"cycle":null,"ignoreBeforeIn":false,)"
                       R"("ignoreAfterOut":false,"rates":[]}})"));
        QVERIFY(m_fixture.toasts().texts().contains(u"Shift Created Successfully"_s));
    }

    // A lone "." in X or Y is refused under its field; an empty one is told.
    void lateFeeNeedsNumbers_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("underX");
        QTest::newRow("empty") << QString() << u"Please Fill X Value and Y Value"_s << QString();
        QTest::newRow("lone point") << u"."_s << QString() << u"Enter a valid number"_s;
    }
    void lateFeeNeedsNumbers()
    {
        QFETCH(QString, x);
        QFETCH(QString, toast);
        QFETCH(QString, underX);
        HrmShiftModel stored;
        stored.id = u"s1"_s;
        stored.name = u"Morning"_s;
        stored.locations = {u"L1"_s};
        stored.inTime = u"9:0"_s;
        stored.outTime = u"17:0"_s;
        stored.lateMinutesAllowed = 10;
        stored.breakMinutesAllowed = 30;
        stored.minWorkingHours = 8;
        stored.isDeductLateFee = true;
        stored.xValue = 3;
        AddHrmShiftController c(route_args::AddHrmShift{stored}, nullptr);
        c.xValue = x;
        c.yValue = u"0.5"_s;
        QVERIFY(!QCoro::waitFor(c.save()));
        QCOMPARE(m_fixture.toasts().texts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(c.xValue.error(), underX);
        QVERIFY(m_fixture.requestsTo(u"PATCH"_s, u"hrm/shift/update/s1"_s).isEmpty());
    }

    // Where the clock opens for a stored time.
    void clockStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QTime>("start");
        QTest::newRow("9:5") << u"9:5"_s << QTime(9, 5);
        QTest::newRow("seconds") << u"9:30:00"_s << QTime(10, 0);
        QTest::newRow("hour only") << u"9"_s << QTime(10, 0);
        QTest::newRow("not numbers") << u"a:b"_s << QTime(10, 0);
    }
    void clockStart()
    {
        QFETCH(QString, stored);
        QFETCH(QTime, start);
        QCOMPARE(AddHrmShiftController::initialTime(stored), start);
        QCOMPARE(AddHrmShiftController::timeText(QTime(7, 0)), u"7:0"_s);
    }

    // An edit works on a copy: Cancel leaves the list's shift as it was, a save replaces it.
    void shiftEditWorksOnACopy()
    {
        m_fixture.server().onJson(u"PATCH"_s, u"hrm/shift/update/*"_s, 200, R"({"success":true})");
        auto *list = open<HrmShiftsView>(routes::hrmShifts.name);
        auto *shifts = list->controller<HrmShiftsController>();
        QTRY_COMPARE(shifts->shifts.size(), 2);
        auto *form = open<AddHrmShiftView>(routes::addHrmShift,
                                           route_args::AddHrmShift{shifts->shifts.at(0)});
        QVERIFY(form);
        QCOMPARE(form->title(), u"Edit Shift"_s);
        auto *c = form->controller<AddHrmShiftController>();
        QCOMPARE(c->lateMinutes(), u"15.0"_s);
        QCOMPARE(c->cycle(), u"30"_s);
        QCOMPARE(c->xValue(), QString());
        c->setTime(true, QTime(7, 0));
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), routes::hrmShifts.toString());
        QCOMPARE(shifts->shifts.at(0).inTime, u"9:5"_s);

        form = open<AddHrmShiftView>(routes::addHrmShift,
                                     route_args::AddHrmShift{shifts->shifts.at(0)});
        c = form->controller<AddHrmShiftController>();
        c->setTime(true, QTime(7, 0));
        QVERIFY(QCoro::waitFor(c->save()));
        const FakeServer::Request *sent =
            m_fixture.server().lastRequest(u"PATCH"_s, u"hrm/shift/update/s1"_s);
        QVERIFY(sent);
        QVERIFY(sent->body.contains(R"("inTime":"7:0")"));
        QVERIFY(sent->body.contains(R"("overTimeTariff":{"cycle":30,)"));
        QCOMPARE(shifts->shifts.at(0).inTime, u"7:0"_s);
        QVERIFY(m_fixture.toasts().texts().contains(u"Shift Updated Successfully"_s));
    }

    // Each screen in light and dark at 1366x768 and 700x900, with what it must show.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200,
                                  attendancePage({u"m1|09:05||1"_s, u"m2|13:15"_s}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":true,"data":"orvane-attendance:b1:L1:42"})");
        resize(size);
        const QString suffix = (dark ? u"-dark-"_s : u"-light-"_s) + QString::number(size.width()) +
                               u'x' + QString::number(size.height());
        auto *landing = open<HrmLandingView>(routes::hrmLanding.name);
        auto *dashboard = qobject_cast<HrmDashBoardView *>(landing->currentPage());
        QTRY_VERIFY(dashboard->showsPresent());
        QTRY_VERIFY(dashboard->showsPie());
        QTest::qWait(100);
        QString missing = look_test::missingFrom(
            dashboard, {size.width() < 768 ? u"Totel Leave"_s : u"Total Leave"_s, u"Strength"_s,
                        u"Employee's Present"_s, u"Employee's Absent"_s, u"m1 K"_s, u"09:05 AM"_s,
                        u"Completed"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(size.width() < 768 ? landing->bottomBar() != nullptr
                                   : landing->sideMenu() != nullptr);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-dashboard"_s + suffix);

        auto *c = landing->controller<HrmLandingController>();
        c->getQrCodeHandler();
        QTRY_VERIFY(CustomDialogue::topmost());
        auto *qr = qobject_cast<AttendanceQrView *>(CustomDialogue::topmost()->view());
        QTRY_COMPARE(qr->box()->shownState(), u"orvane-attendance:b1:L1:42"_s);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-qr"_s + suffix);
        CustomDialogue::closeWith(qr, {});
        QTRY_VERIFY(!CustomDialogue::topmost());

        c->selectTab(HrmLandingController::staff);
        auto *staff = qobject_cast<HrmStaffView *>(landing->currentPage());
        QTRY_COMPARE(staff->state(), ScreenBase::State::content);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-staff"_s + suffix);
        c->selectTab(HrmLandingController::settings);
        QVERIFY(look_test::missingFrom(landing->currentPage(), {u"Departments"_s, u"Shifts"_s})
                    .isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-settings"_s + suffix);

        auto *departments = open<HrmDepartmentsView>(routes::hrmDepartments.name);
        QTRY_COMPARE(departments->state(), ScreenBase::State::content);
        QTRY_VERIFY(!departments->cards()->builtTiles().isEmpty());
        QVERIFY(look_test::missingFrom(departments, {u"Sales"_s, u"Odd"_s}).isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-departments"_s + suffix);
        HrmDepartmentModel sales;
        sales.id = u"d1"_s;
        sales.name = u"Sales"_s;
        sales.icon = u"sale"_s;
        auto *department = open<AddHrmDepartmentView>(routes::addHrmDepartment,
                                                      route_args::AddHrmDepartment{sales});
        QVERIFY(
            look_test::missingFrom(department, {u"Department Information"_s, u"Icon"_s}).isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-department-form"_s + suffix);

        auto *shifts = open<HrmShiftsView>(routes::hrmShifts.name);
        QTRY_COMPARE(shifts->state(), ScreenBase::State::content);
        if (size.width() < 768)
            QTRY_VERIFY(
                look_test::missingFrom(shifts, {u"Morning"_s, u"Location : N/A"_s}).isEmpty());
        else
            QTRY_COMPARE(gridCells(shifts->findChild<DataGrid *>(u"shiftsGrid"_s), u"name"_s),
                         (QStringList{u"Morning"_s, u"Night"_s}));
        look_test::saveScreenshot(m_navigator.get(), u"hrm-shifts"_s + suffix);
        auto *list = shifts->controller<HrmShiftsController>();
        QTRY_COMPARE(list->shifts.size(), 2);
        auto *shift =
            open<AddHrmShiftView>(routes::addHrmShift, route_args::AddHrmShift{list->shifts.at(0)});
        QTRY_COMPARE(shift->rateInfo().size(), 2);
        missing = look_test::missingFrom(
            shift, {u"Shift Information"_s, u"Over Time"_s, u"After 30.0 Minutes - 100.0"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_navigator.get(), u"hrm-shift-form"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstHrmScreens)
#include "tst_hrm_screens.moc"
