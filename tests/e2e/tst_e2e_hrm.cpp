// The human-resources landing in the whole program against the demo server, driven as a user
// does: "HRM" from the side menu shows today's headcount of the demo's thirty staff; on
// "Staffs" a member is added with a photo, a generated staff id and a location, found by the
// search, edited and opened on the member's page; "Get QR"
// shows the code the server made for the selected location, read back from the box; the
// Settings page's tiles lead to the departments, where a department is made and edited by
// typing and a tap on its picture, and to the shifts, where a shift is made by typing and the
// clock and then edited; Esc leads back each time; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/add_hrm_department/views/add_hrm_department_view.h"
#include "app/modules/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/add_hrm_shift/views/add_hrm_shift_view.h"
#include "app/modules/add_hrm_user/controllers/add_staff_controller.h"
#include "app/modules/add_hrm_user/views/add_hrm_user_view.h"
#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/modules/hrm_departments/views/hrm_departments_view.h"
#include "app/modules/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/views/attendance_qr_view.h"
#include "app/modules/hrm_landing/views/hrm_dashboard_view.h"
#include "app/modules/hrm_landing/views/hrm_landing_view.h"
#include "app/modules/hrm_landing/widgets/add_hrm_attandance_view.h"
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm_shifts/views/hrm_shifts_view.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

void typeInto(FormView *form, const FieldBase *field, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field));
    QVERIFY(edit);
    e2e::typeOverField(edit, text);
}

TimePickerDialog *clock()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<TimePickerDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A tap into a time field, the clock set and accepted.
void pickTimeIn(FormView *form, const FieldBase *field, QTime time)
{
    heldClick(form->inputOf(field));
    TimePickerDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, clock()), stepWaitMs);
    dialog->timeEdit()->setTime(time);
    dialog->accept();
    QTRY_VERIFY_WITH_TIMEOUT(!clock(), stepWaitMs);
}

// The filter panel's button of that title.
QWidget *panelButton(QWidget *panel, const QString &title)
{
    for (QAbstractButton *button : panel->findChildren<QAbstractButton *>()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

// The staff form's controller, held by the sheet it was opened in.
AddStaffController *sheetController()
{
    QWidget *sheet = e2e::visibleAnywhere<QWidget>(u"addStaffSheet"_s);
    return sheet ? sheet->findChild<AddStaffController *>() : nullptr;
}

// The first row's button `action` (0 edit, 1 view), reached from the row with Tab as the
// keyboard walks them, and pressed with Space.
bool pressRowButton(DataGrid *grid, int action)
{
    const QModelIndex first = grid->model()->index(0, grid->model()->columnOf(u"shift"_s));
    heldClick(grid->view()->viewport(), grid->view()->visualRect(first).center());
    for (int step = 0; step < 6 && grid->view()->actionFocus() != action; ++step)
        QTest::keyClick(grid->view(), Qt::Key_Tab);
    if (grid->view()->actionFocus() != action)
        return false;
    QTest::keyClick(grid->view(), Qt::Key_Space);
    return true;
}

// The attendance sheet's controller, held by the sheet it was opened in.
AddAttendanceController *attendanceSheet()
{
    QWidget *sheet = e2e::visibleAnywhere<QWidget>(u"attendanceSheet"_s);
    return sheet ? sheet->findChild<AddAttendanceController *>() : nullptr;
}

QAbstractButton *buttonTitled(QWidget *root, const QString &title)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->text() == title && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

class TestE2eHrm : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void headcountFromTheSideMenu();
    void attendanceQrOfTheLocation();
    void staffAddedFoundEditedOpened();
    void punchesAtTheLocation();
    void attendanceEnteredEditedDeleted();
    void departmentMadeAndEdited();
    void shiftMadeAndEdited();
    void screenshotsAtBothSizes();

private:
    HrmLandingView *landing() const { return visibleIn<HrmLandingView>(m_window.get()); }
};

// The side menu's "HRM" asks the staff page and today's records; the cards count the staff,
// the members punched in, and the page's staff without a record of today.
void TestE2eHrm::headcountFromTheSideMenu()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"HRM"_s));
    HrmLandingView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, landing()), stepWaitMs);
    auto *dashboard = qobject_cast<HrmDashBoardView *>(page->currentPage());
    QVERIFY(dashboard);
    QTRY_COMPARE_WITH_TIMEOUT(dashboard->cards()[0]->value(), u"30"_s, stepWaitMs);
    // Meera twice and Rajesh punched in; Meera, Suresh (no punch-in yet) and Rajesh are
    // present, Anjali's record is marked absent.
    QTRY_COMPARE_WITH_TIMEOUT(dashboard->cards()[1]->value(), u"3"_s, stepWaitMs);
    // The rest of the first page of 25 has no record of today.
    QTRY_COMPARE_WITH_TIMEOUT(dashboard->cards()[2]->value(), u"22"_s, stepWaitMs);
    auto *c = Container::find<HrmLandingController>();
    QCOMPARE(c->stats().present, 3);
    QCOMPARE(c->stats().absent, 22);
    QCOMPARE(c->stats().total, 25);
    QVERIFY(dashboard->showsPresent());
    QVERIFY(dashboard->showsPie());
    const QByteArray log = m_server.requestLog();
    const QByteArray staffAsked = "\"path\":\"hrm/user/get/all\",\"query\":\"limit=25&pageNo=0\"";
    const QByteArray dayAsked =
        "\"path\":\"hrm/attendance/get/all\",\"query\":\"pageNo=0&limit=all&"
        "useCurrentData=1&from=";
    QVERIFY(log.contains(staffAsked));
    QVERIFY(log.contains(dayAsked));
}

// "Get QR" shows the code the server made for Kozhikode; Esc keeps it, Cancel forgets it.
void TestE2eHrm::attendanceQrOfTheLocation()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    QVERIFY(e2e::clickAction(page, u"Get QR"_s));
    AttendanceQrView *qr = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(qr, e2e::topView<AttendanceQrView>()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(qr->box()->code()->hasCode(), stepWaitMs);
    QVERIFY(qr->box()->shownState().startsWith(
        u"orvane-attendance:6650a1000000000000000001:6650a1000000000000000101:"_s));
    screenshot(u"e2e_hrm_qr"_s);
    heldClick(qr->findChild<QWidget *>(u"qrCancel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QCOMPARE(Container::find<HrmLandingController>()->qrCode(), QString());
}

// "Staffs", "New Staff": a member typed, a salary account picked, a staff id generated, a photo
// uploaded and a location ticked is created; the search finds the member alone; the row's edit
// changes the salary; "View" opens the member's page with the id card's bars; Esc leads back.
void TestE2eHrm::staffAddedFoundEditedOpened()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    heldClick(page->sideMenu()->items()[1]);
    HrmStaffView *staff = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(staff, qobject_cast<HrmStaffView *>(page->currentPage())),
                             stepWaitMs);
    auto *grid = staff->findChild<DataGrid *>(u"hrmStaffGrid"_s);
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 25, stepWaitMs);
    QVERIFY(e2e::clickAction(staff, u"New Staff"_s));
    AddHrmUserView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, e2e::visibleAnywhere<AddHrmUserView>()), stepWaitMs);
    auto *c = sheetController();
    QVERIFY(c);
    FormView *fields = form->formView();
    typeInto(fields, &c->firstName, u"Zara"_s);
    typeInto(fields, &c->lastName, u"Iqbal"_s);
    typeInto(fields, &c->phone, u"9847012345"_s);
    typeInto(fields, &c->dob, u"05031998"_s);
    QCOMPARE(c->dob(), u"05-03-1998"_s);
    typeInto(fields, &c->salary, u"12000"_s);
    QWidget *typeEditor = fields->inputOf(&c->salaryType);
    auto *type = qobject_cast<QComboBox *>(typeEditor);
    if (!type && typeEditor)
        type = typeEditor->findChild<QComboBox *>();
    QVERIFY(type);
    QVERIFY2(e2e::chooseIn(type, u"Monthly"_s), qPrintable(trail()));
    SearchPickerBase *account = e2e::pickerOf(fields->editorOf(&c->salaryAccount));
    QVERIFY(account);
    QVERIFY2(e2e::pickByClick(account, u"Staff"_s, u"Staff Salaries"_s), qPrintable(trail()));
    heldClick(form->findChild<QWidget *>(u"generateUid"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->uId().size(), 10, stepWaitMs);
    // The photo: a picture of this computer, then "Upload".
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"zara.png"_s);
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    QVERIFY(face.save(picture));
    c->pickImage = [picture]() -> QCoro::Task<std::optional<QString>> { co_return picture; };
    heldClick(form->findChild<QWidget *>(u"pickPhoto"_s));
    QWidget *upload = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(upload, form->findChild<QWidget *>(u"uploadPhoto"_s)),
                             stepWaitMs);
    heldClick(upload);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Image Uploaded Succesfully"_s),
                             stepWaitMs);
    const QString photo = c->staffModel().image.value_or(QString());
    QVERIFY2(photo.startsWith(u"http"_s), qPrintable(photo));
    heldClick(form->findChild<QWidget *>(u"staffLocations"_s));
    CustomDialogue *chooser = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(chooser,
              CustomDialogue::topmost() && CustomDialogue::topmost()->findChild<QCheckBox *>()
                  ? CustomDialogue::topmost()
                  : nullptr),
        stepWaitMs);
    QCheckBox *kozhikode = nullptr;
    for (QCheckBox *box : chooser->findChildren<QCheckBox *>()) {
        if (box->text() == u"Kozhikode Main"_s)
            kozhikode = box;
    }
    QVERIFY(kozhikode);
    heldClick(kozhikode, QPoint(8, kozhikode->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(kozhikode->isChecked(), stepWaitMs);
    heldClick(chooser->findChild<SaveButton *>());
    QTRY_COMPARE_WITH_TIMEOUT(c->selectedLocations.size(), 1, stepWaitMs);
    screenshot(u"e2e_hrm_staff_form"_s);
    const QString uid = c->uId();
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"HRM User Created Successfully"_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<AddHrmUserView>(), stepWaitMs);
    QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"("locations":["6650a1000000000000000101"],"firstName":"Zara",)"
                          R"("lastName":"Iqbal","shift":null,"department":null,"team":null,)"
                          R"("phone":9847012345,"phone2":null,)"),
             log.constData());
    QVERIFY(log.contains((u"\"uId\":\""_s + uid + u"\""_s).toUtf8()));
    QVERIFY(log.contains(R"("dob":"05-03-1998",)"));
    QVERIFY(log.contains((u"\"image\":\""_s + photo + u"\""_s).toUtf8()));
    QVERIFY(log.contains(R"("salary":12000,"salaryType":"Monthly")"));

    // The search finds her alone.
    QVERIFY(e2e::clickAction(staff, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *search = visibleIn<QLineEdit>(panel);
    QVERIFY(search);
    heldClick(search);
    QTest::keyClicks(search, u"zara"_s);
    m_server.clearRequests();
    heldClick(panelButton(panel, u"Filter"_s));
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 1, stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"("query":"limit=25&pageNo=0&search=zara&department=&shift=")"));

    // The row's edit: the salary changed and saved to her id.
    QVERIFY(pressRowButton(grid, 0));
    QTRY_VERIFY_WITH_TIMEOUT(found(form, e2e::visibleAnywhere<AddHrmUserView>()), stepWaitMs);
    c = sheetController();
    QVERIFY(c);
    QCOMPARE(c->salary(), u"12000.0"_s);
    typeInto(form->formView(), &c->salary, u"12500"_s);
    m_server.clearRequests();
    frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"HRM User Updated Successfully"_s),
                             stepWaitMs);
    log = m_server.requestLog();
    QVERIFY(log.contains("\"method\":\"PATCH\""));
    QVERIFY(log.contains(R"("salary":12500,)"));

    // The sheet's close loads the list again under the filter: still her alone.
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<AddHrmUserView>(), stepWaitMs);
    auto *landingController = Container::find<HrmLandingController>();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestLog().contains(
                                 R"("query":"limit=25&pageNo=0&search=zara&department=&shift=")"),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!landingController->staffs.isLoading(), stepWaitMs);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(landingController->staffs.at(0).salary, 12500.0);
    // "View": her page, the id card's bars of her staff id; Esc back to the landing.
    QVERIFY(pressRowButton(grid, 1));
    QWidget *details = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(details, visibleIn<QWidget>(m_window.get(), u"staffDetails"_s)),
                             stepWaitMs);
    BarcodeStrip *bars = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(bars, details->findChild<BarcodeStrip *>(u"idCardBarcode"_s)),
                             stepWaitMs);
    QCOMPARE(bars->code(), uid);
    QVERIFY(details->findChild<AvatharWidget *>(u"idCardPhoto"_s)->avathar().picture.has_value());
    screenshot(u"e2e_hrm_staff_details"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
    QVERIFY2(!CustomDialogue::topmost(), qPrintable(trail()));
    // Back on the landing the filter is taken off again.
    Container::find<HrmLandingController>()->staffFilter.reset();
}

// "Punchings" asks nothing until "Refresh": then the punches at Kozhikode, each with its photo;
// "View" shows them as cards without asking again.
void TestE2eHrm::punchesAtTheLocation()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    m_server.clearRequests();
    heldClick(page->sideMenu()->items()[3]);
    QWidget *punchings = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(punchings, visibleIn<QWidget>(page, u"hrmPunchings"_s)),
                             stepWaitMs);
    QTest::qWait(300);
    QVERIFY(!m_server.requestLog().contains("hrm/punchings/get/all"));
    QVERIFY(e2e::clickAction(punchings, u"Refresh"_s));
    auto *grid = punchings->findChild<DataGrid *>(u"punchingsGrid"_s);
    QVERIFY(grid);
    QTRY_VERIFY_WITH_TIMEOUT(grid->model()->rowCount() > 0, stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"("query":"location=6650a1000000000000000101&pageNo=0&limit=25")"));
    const int location = grid->model()->columnOf(u"location"_s);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        QCOMPARE(grid->model()->text(row, location), u"Kozhikode Main"_s);
    const QByteArray before = m_server.requestLog();
    QVERIFY(e2e::clickAction(punchings, u"View"_s));
    TileGrid *cards = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(cards, visibleIn<TileGrid>(punchings, u"punchCards"_s)),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cards->count(), grid->model()->rowCount(), stepWaitMs);
    QCOMPARE(m_server.requestLog().count("hrm/punchings/get/all"),
             before.count("hrm/punchings/get/all"));
    QTest::qWait(800);
    screenshot(u"e2e_hrm_punch_cards"_s);
    QVERIFY(e2e::clickAction(punchings, u"View"_s));
    heldClick(page->sideMenu()->items()[0]);
}

// "Attendance" opens on today's days; "New" takes a day with a chip, two punches and a project
// line typed and clicked in; the day is found by its period, edited with the rate worked back
// and deleted behind the question.
void TestE2eHrm::attendanceEnteredEditedDeleted()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    m_server.clearRequests();
    heldClick(page->sideMenu()->items()[2]);
    HrmAttendanceView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<HrmAttendanceView>(page)), stepWaitMs);
    const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestLog().contains(
                                 (u"\"query\":\"pageNo=0&limit=25&useCurrentData=false&from="_s +
                                  today + u"&to="_s + today + u'"')
                                     .toUtf8()),
                             stepWaitMs);

    QVERIFY(e2e::clickAction(list, u"New"_s));
    AddHrmAttandanceView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, e2e::visibleAnywhere<AddHrmAttandanceView>()), stepWaitMs);
    AddAttendanceController *c = attendanceSheet();
    QVERIFY(c);
    typeInto(form->formView(), &c->date, u"01-05-2024"_s);
    SearchPickerBase *staff = e2e::pickerOf(form->formView()->editorOf(&c->staff));
    QVERIFY(staff);
    QVERIFY2(e2e::pickByClick(staff, u"Meera"_s, u"Meera Pillai"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(c->salary(), u"616.67"_s, stepWaitMs);
    heldClick(form->chip(1.0));
    QCOMPARE(form->chosenChip(), std::optional<double>(1.0));
    heldClick(form->section(0)->header());
    typeInto(form->punchView(), &c->punchTime, u"8:10"_s);
    heldClick(form->addLogButton());
    typeInto(form->punchView(), &c->punchTime, u"16:05"_s);
    heldClick(form->addLogButton());
    QTRY_COMPARE_WITH_TIMEOUT(
        form->rows(0), (QStringList{u"1|01-05-2024 08:10|In"_s, u"2|01-05-2024 16:05|Out"_s}),
        stepWaitMs);
    heldClick(form->section(1)->header());
    SearchPickerBase *project = e2e::pickerOf(form->projectView()->editorOf(&c->project));
    QVERIFY(project);
    QVERIFY2(e2e::pickByClick(project, u"Nair"_s, u"Nair wedding supplies"_s), qPrintable(trail()));
    typeInto(form->projectView(), &c->projectAmount, u"100"_s);
    heldClick(form->addProjectButton());
    QTRY_COMPARE_WITH_TIMEOUT(form->rows(1), QStringList{u"1|Nair wedding supplies|100.00"_s},
                              stepWaitMs);
    QTest::qWait(500);
    screenshot(u"e2e_hrm_attendance_sheet"_s);
    m_server.clearRequests();
    auto *frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
    QVERIFY(frame);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Attendance Added Successfully"_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<AddHrmAttandanceView>(), stepWaitMs);
    QVERIFY(m_server.requestLog().contains("hrm/attendance/create/mannual"));

    // The day of 1 May found by its period.
    auto *days = list->controller<HrmAttendanceController>();
    QVERIFY(days);
    days->period.setValue(DatePeriod::Range{QDate(2024, 5, 1), QDate(2024, 5, 1)});
    QVERIFY(e2e::clickAction(list, u"Refresh"_s));
    auto *grid = list->findChild<DataGrid *>(u"attendanceGrid"_s);
    QVERIFY(grid);
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 1, stepWaitMs);
    QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"checkIn"_s)), u"08:10 AM"_s);
    QCOMPARE(grid->model()->text(0, grid->model()->columnOf(u"salary"_s)), u"616.67"_s);
    screenshot(u"e2e_hrm_attendance_list"_s);

    // The row's edit: the rate worked back from the stored total, a bonus added.
    QVERIFY(pressRowButton(grid, 1));
    QTRY_VERIFY_WITH_TIMEOUT(found(form, e2e::visibleAnywhere<AddHrmAttandanceView>()), stepWaitMs);
    c = attendanceSheet();
    QVERIFY(c);
    QCOMPARE(c->salary(), u"616.67"_s);
    typeInto(form->figuresView(), &c->bonus, u"50"_s);
    m_server.clearRequests();
    frame = qobject_cast<DialogFrame *>(CustomDialogue::topmost()->view());
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Attendance Updated Successfully"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains("hrm/attendance/update/"));
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->text(0, grid->model()->columnOf(u"salary"_s)),
                              u"666.67"_s, stepWaitMs);

    // Delete, behind its question.
    QVERIFY(pressRowButton(grid, 2));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), stepWaitMs);
    QAbstractButton *yes = buttonTitled(question, u"Yes"_s);
    QVERIFY(yes);
    heldClick(yes);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"User Attendance Deleted Successfully"_s),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 0, stepWaitMs);
    heldClick(page->sideMenu()->items()[0]);
}

// Settings, then "Departments": "New" opens the form; a name typed and the salesman's picture
// tapped are saved as the server's department; its edit keeps the picture and sends the new
// name to its id.
void TestE2eHrm::departmentMadeAndEdited()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    heldClick(page->sideMenu()->items()[4]);
    SettingsButtonV2 *tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(tile, visibleIn<SettingsButtonV2>(page)), stepWaitMs);
    QCOMPARE(tile->options().title, u"Departments"_s);
    heldClick(tile);
    HrmDepartmentsView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<HrmDepartmentsView>(m_window.get())),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list->cards()->count(), 3, stepWaitMs);
    QVERIFY(e2e::clickAction(list, u"New"_s));
    AddHrmDepartmentView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddHrmDepartmentView>(m_window.get())),
                             stepWaitMs);
    auto *c = Container::find<AddHrmDepartmentController>();
    typeInto(form->formView(), &c->name, u"Bakery"_s);
    typeInto(form->formView(), &c->description, u"Ovens & counters"_s);
    heldClick(form->iconTiles()[3]);
    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Department Created Successfully"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains(
        R"({"name":"Bakery","description":"Ovens & counters","icon":"sale"})"));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<HrmDepartmentsView>(m_window.get()), stepWaitMs);
    QVERIFY(e2e::clickAction(list, u"Refresh"_s));
    QTRY_COMPARE_WITH_TIMEOUT(list->cards()->count(), 4, stepWaitMs);
    auto *card = qobject_cast<HrmDepartmentWidgetCard *>(list->cards()->tileAt(3));
    QVERIFY(card);
    heldClick(card->editButton());
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddHrmDepartmentView>(m_window.get())),
                             stepWaitMs);
    c = Container::find<AddHrmDepartmentController>();
    QCOMPARE(c->name(), u"Bakery"_s);
    QCOMPARE(c->selectedIcon(), 3);
    typeInto(form->formView(), &c->name, u"Bakery & Sweets"_s);
    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Department Updated Successfully"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains("PATCH"));
    QVERIFY(m_server.requestLog().contains(
        R"({"name":"Bakery & Sweets","description":"Ovens & counters","icon":"sale"})"));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<HrmDepartmentsView>(m_window.get()), stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
}

// "Shifts", "New": a shift typed, its times from the clock and its location ticked in the
// chooser, without overtime, is saved with
// "7:5" and an empty tariff; its edit from the grid sends the changed out time to its id.
void TestE2eHrm::shiftMadeAndEdited()
{
    HrmLandingView *page = landing();
    QVERIFY(page);
    const QList<SettingsButtonV2 *> tiles = page->currentPage()->findChildren<SettingsButtonV2 *>();
    QCOMPARE(tiles.size(), 2);
    heldClick(tiles[1]);
    HrmShiftsView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<HrmShiftsView>(m_window.get())), stepWaitMs);
    auto *grid = list->findChild<DataGrid *>(u"shiftsGrid"_s);
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 2, stepWaitMs);
    QVERIFY(e2e::clickAction(list, u"New"_s));
    AddHrmShiftView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddHrmShiftView>(m_window.get())), stepWaitMs);
    auto *c = Container::find<AddHrmShiftController>();
    typeInto(form->formView(), &c->name, u"Early"_s);
    typeInto(form->formView(), &c->minWorkingHours, u"7.5"_s);
    pickTimeIn(form->formView(), &c->inTime, QTime(7, 5));
    QTRY_COMPARE_WITH_TIMEOUT(c->inTime(), u"7:5"_s, stepWaitMs);
    pickTimeIn(form->formView(), &c->outTime, QTime(15, 0));
    QTRY_COMPARE_WITH_TIMEOUT(c->outTime(), u"15:0"_s, stepWaitMs);
    typeInto(form->formView(), &c->lateMinutes, u"10"_s);
    typeInto(form->formView(), &c->breakMinutes, u"30"_s);
    QCOMPARE(c->inTime(), u"7:5"_s);
    // The location chooser: Kozhikode ticked, then "Submit".
    heldClick(form->locationsButton());
    CustomDialogue *chooser = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(chooser, CustomDialogue::topmost()), stepWaitMs);
    QCheckBox *kozhikode = nullptr;
    for (QCheckBox *box : chooser->findChildren<QCheckBox *>()) {
        if (box->text() == u"Kozhikode Main"_s)
            kozhikode = box;
    }
    QVERIFY(kozhikode);
    heldClick(kozhikode, QPoint(8, kozhikode->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(kozhikode->isChecked(), stepWaitMs);
    SaveButton *submit = chooser->findChild<SaveButton *>();
    QVERIFY(submit);
    heldClick(submit);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QCOMPARE(c->selectedLocations.size(), 1);
    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Shift Created Successfully"_s),
                             stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"_id":null,"locations":["6650a1000000000000000101"],"name":"Early",)"
                          R"("inTime":"7:5","outTime":"15:0","lateMinutesAllowed":10,)"
                          R"("breakMinutesAllowed":30,"minWorkingHours":7.5,)"),
             log.constData());
    QVERIFY(log.contains(R"("overTimeTariff":{"cycle":null,"ignoreBeforeIn":false,)"
                         R"("ignoreAfterOut":false,"rates":[]}})"));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<HrmShiftsView>(m_window.get()), stepWaitMs);
    QVERIFY(e2e::clickAction(list, u"Refresh"_s));
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 3, stepWaitMs);

    // The grid row's edit button opens the form on that shift.
    const QModelIndex edit = grid->model()->index(2, grid->model()->columnOf(u"action"_s));
    grid->view()->scrollTo(edit);
    heldClick(grid->view()->viewport(), grid->view()->visualRect(edit).center());
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddHrmShiftView>(m_window.get())), stepWaitMs);
    c = Container::find<AddHrmShiftController>();
    QCOMPARE(c->name(), u"Early"_s);
    QCOMPARE(form->title(), u"Edit Shift"_s);
    pickTimeIn(form->formView(), &c->outTime, QTime(14, 45));
    m_server.clearRequests();
    heldClick(form->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Shift Updated Successfully"_s),
                             stepWaitMs);
    QVERIFY(m_server.requestLog().contains(R"("outTime":"14:45")"));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<HrmShiftsView>(m_window.get()), stepWaitMs);
    QCOMPARE(Container::find<HrmShiftsController>()->shifts.at(2).outTime, u"14:45"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(landing(), stepWaitMs);
}

void TestE2eHrm::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    Container::find<HrmLandingController>()->selectTab(HrmLandingController::dashboard);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QTest::qWait(500);
            screenshot(u"e2e_hrm_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eHrm, e2e::runInOwnProfile<TestE2eHrm>)

#include "tst_e2e_hrm.moc"
