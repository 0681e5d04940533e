// The attendance list against the fake server: the query of each filter (keys in the server's
// order, both days or neither, project included), the grid's cells and footers ("Absent"
// counting the days marked "Yes"), the delete behind its question, the workbook's "Total:" line
// and a reply of the wrong shape.
#include "../../widgets/look_test_support.h"
#include "../hrm_landing/hrm_test_support.h"
#include "app/core/container.h"
#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"
#include "app/modules/hrm_attendance/widgets/attendance_mobile_card.h"
#include "app/modules/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/widgets/add_hrm_attandance_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/picker/search_picker_base.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

// "id|first|salary|bonus|deduction|absent(0/1)|punch-in(HH:mm or empty)".
QString dayJson(const QString &shorthand)
{
    const QStringList p = shorthand.split(u'|');
    QString json = QStringLiteral(R"({"_id":"%1","date":"2024-05-01T00:00:00.000",)"
                                  R"("user":{"_id":"u-%2","firstName":"%2","lastName":"K"},)"
                                  R"("totalSalary":%3,"bonusAmount":%4,"deductionAmount":%5,)"
                                  R"("noOfShifts":1,"isAbsent":%6)")
                       .arg(p[0], p[1], p[2], p[3], p[4], p[5] == u"1"_s ? u"true"_s : u"false"_s);
    if (p.size() > 6 && !p[6].isEmpty())
        json += QStringLiteral(R"(,"punchInTime":"2024-05-01T%1:00.000",)"
                               R"("shift":{"_id":"s1","name":"Morning"})")
                    .arg(p[6]);
    return json + u'}';
}

QByteArray daysPage(const QStringList &shorthands, qint64 pageNo = 0)
{
    QStringList docs;
    for (const QString &s : shorthands)
        docs.append(dayJson(s));
    return (QStringLiteral(R"({"success":true,"data":{"docs":[)") + docs.join(u',') +
            QStringLiteral(R"(],"totalDocs":%1,"totalPages":4,"limit":25,"pageNo":%2,)"
                           R"("from":1,"to":%1}})")
                .arg(shorthands.size())
                .arg(pageNo))
        .toUtf8();
}

const QStringList threeDays{u"a1|Meera|530.5|50|20|0|09:15"_s, u"a2|Suresh|0|0|0|1|"_s,
                            u"a3|Anjali|1000.25|10.5|0|1|10:00"_s};

QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

QString footer(const DataGrid *grid, const QString &field)
{
    return grid->footerText(grid->model()->columnOf(field));
}

} // namespace

class TstHrmAttendance : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> lists() const
    {
        return m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s);
    }
    HrmAttendanceView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::hrmAttendance.name);
        HrmAttendanceView *view = nullptr;
        QTest::qWaitFor([&] {
            const QList<HrmAttendanceView *> shown =
                m_navigator->findChildren<HrmAttendanceView *>();
            view = shown.isEmpty() ? nullptr : shown.last();
            return view && view->isVisible();
        });
        return view;
    }
    HrmAttendanceController *controller() { return Container::find<HrmAttendanceController>(); }
    // The sheet on top, its view and its controller.
    AddHrmAttandanceView *sheet(AddAttendanceController **c = nullptr)
    {
        CustomDialogue *top = CustomDialogue::topmost();
        auto *view = top ? top->findChild<AddHrmAttandanceView *>() : nullptr;
        if (c)
            *c = top ? top->findChild<AddAttendanceController *>() : nullptr;
        return view;
    }

private Q_SLOTS:
    void initTestCase() { registerScreens(); }
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        seedLocations(m_fixture);
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200, daysPage(threeDays));
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200, staffPage({}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/shift/get/all"_s, 200, R"({"data":[]})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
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

    // The list opens on today's days, 25 a page; each filter adds its key in the server's order.
    void query_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("query");
        const QString today = hrm_test::today();
        QTest::newRow("as opened")
            << u""_s << u"pageNo=0&limit=25&useCurrentData=false&from=%1&to=%1"_s.arg(today);
        QTest::newRow("staff, shift and project")
            << u"staff shift project"_s
            << u"pageNo=0&limit=25&useCurrentData=false&from=%1&to=%1&user=m%261&shift=s1&project=p1"_s
                   .arg(today);
        QTest::newRow("one day only") << u"oneDay"_s << u"pageNo=0&limit=25&useCurrentData=false"_s;
        QTest::newRow("reset, then filter")
            << u"staff shift reset"_s << u"pageNo=0&limit=25&useCurrentData=false"_s;
        QTest::newRow("current data")
            << u"current"_s << u"pageNo=0&limit=25&useCurrentData=true&from=%1&to=%1"_s.arg(today);
    }
    void query()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, query);
        QVERIFY(open());
        QTRY_COMPARE(lists().size(), 1);
        HrmAttendanceController *c = controller();
        if (chosen.isEmpty()) {
            QCOMPARE(lists().last().rawQuery, query);
            return;
        }
        if (chosen.contains(u"staff"_s)) {
            HrmUserModel m;
            m.id = u"m&1"_s;
            c->user.setValue(m);
        }
        if (chosen.contains(u"shift"_s)) {
            HrmShiftModel s;
            s.id = u"s1"_s;
            c->shift.setValue(s);
        }
        if (chosen.contains(u"project"_s)) {
            ProjectModel p;
            p.id = u"p1"_s;
            c->project.setValue(p);
        }
        if (chosen.contains(u"oneDay"_s))
            c->period.setValue(DatePeriod::Range{QDate(2024, 5, 1), QDate()});
        if (chosen.contains(u"current"_s))
            c->currentData = true;
        if (chosen.contains(u"reset"_s)) {
            c->filter.reset();
            QTest::qWait(30);
            // Reset only empties the filter: the list stays as it was.
            QCOMPARE(lists().size(), 1);
            QCOMPARE(c->attendance.size(), 3);
        }
        c->filter.apply();
        QTRY_COMPARE(lists().size(), 2);
        QCOMPARE(lists().last().rawQuery, query);
    }

    // The cells as the server sent the figures, "N/A" without a punch-in, and the footers: two
    // decimals unseparated, "Absent" the number of days marked "Yes".
    void cellsAndFooters()
    {
        HrmAttendanceView *view = open();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QVERIFY(grid);
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(column(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(column(grid, u"name"_s),
                 (QStringList{u"Meera K"_s, u"Suresh K"_s, u"Anjali K"_s}));
        QCOMPARE(column(grid, u"checkIn"_s), (QStringList{u"09:15 AM"_s, u"N/A"_s, u"10:00 AM"_s}));
        QCOMPARE(column(grid, u"shift"_s), (QStringList{u"Morning"_s, u"N/A"_s, u"Morning"_s}));
        QCOMPARE(column(grid, u"checkOut"_s), (QStringList{u"N/A"_s, u"N/A"_s, u"N/A"_s}));
        QCOMPARE(column(grid, u"salary"_s), (QStringList{u"530.50"_s, u"0.00"_s, u"1,000.25"_s}));
        QCOMPARE(column(grid, u"absent"_s), (QStringList{u"No"_s, u"Yes"_s, u"Yes"_s}));
        QCOMPARE(footer(grid, u"name"_s), u"Total"_s);
        QCOMPARE(footer(grid, u"salary"_s), u"1530.75"_s);
        QCOMPARE(footer(grid, u"bonus"_s), u"60.50"_s);
        QCOMPARE(footer(grid, u"deduction"_s), u"20.00"_s);
        QCOMPARE(footer(grid, u"absent"_s), u"2"_s);
        QCOMPARE(footer(grid, u"completed"_s), QString());

        // An empty page: every figure footer "0.00", "Absent" "0".
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200, daysPage({}));
        controller()->getAttendanceData();
        QTRY_COMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(footer(grid, u"salary"_s), u"0.00"_s);
        QCOMPARE(footer(grid, u"absent"_s), u"0"_s);
    }

    // A reply of the wrong shape, or a failed one, keeps the page shown.
    void badReplyKeepsThePage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("docs not a list")
            << 200 << QByteArray(R"({"success":true,"data":{"docs":{"a":1},"totalDocs":"x"}})");
        QTest::newRow("server down") << 500 << QByteArray(R"({"response":"Down"})");
    }
    void badReplyKeepsThePage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        HrmAttendanceView *view = open();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, status, reply);
        controller()->getAttendanceData();
        QTRY_COMPARE(lists().size(), 2);
        QTRY_VERIFY(!controller()->attendance.isLoading());
        QCOMPARE(view->grid()->model()->rowCount(), 3);
        QCOMPARE(controller()->attendance.size(), 3);
        QVERIFY(!m_fixture.toasts().texts().isEmpty());
    }

    // Delete asks first; "User Attendance Deleted Successfully" only on "success": true, a
    // failed call told once with the server's text; the first page is shown again whatever the
    // answer.
    void deleteBehindTheQuestion_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("status");
        QTest::newRow("taken") << QByteArray(R"({"success":true})")
                               << QStringList{u"User Attendance Deleted Successfully"_s} << 200;
        QTest::newRow("refused") << QByteArray(R"({"success":false})") << QStringList{} << 200;
        QTest::newRow("no success key")
            << QByteArray(R"({"message":"ok"})") << QStringList{} << 200;
        QTest::newRow("failed") << QByteArray(R"({"response":"Down"})") << QStringList{u"Down"_s}
                                << 500;
    }
    void deleteBehindTheQuestion()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, toasts);
        QFETCH(int, status);
        QVERIFY(open());
        HrmAttendanceController *c = controller();
        QTRY_COMPARE(c->attendance.size(), 3);
        c->getData(3, 25);
        QTRY_COMPARE(lists().size(), 2);
        QVERIFY(lists().last().rawQuery.startsWith(u"pageNo=3&limit=25"_s));
        QTRY_VERIFY(!c->attendance.isLoading());
        m_fixture.server().onJson(u"DELETE"_s, u"hrm/attendance/delete/*"_s, status, answer);
        m_fixture.toasts().clear();
        bool done = false;
        QCoro::connect(c->deleteHandler(c->attendance.at(1)), this, [&done] { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(look_test::missingFrom(question,
                                       {u"Are you sure you want to delete this attendance?"_s})
                    .isEmpty());
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(m_fixture.requestsTo(u"DELETE"_s, u"hrm/attendance/delete/a2"_s).size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_fixture.toasts().texts(), toasts);
        QTRY_COMPARE(lists().size(), 3);
        QVERIFY(lists().last().rawQuery.startsWith(u"pageNo=0&limit=25"_s));
    }

    // "No" sends nothing and keeps the page.
    void deleteAnsweredNo()
    {
        QVERIFY(open());
        HrmAttendanceController *c = controller();
        QTRY_COMPARE(c->attendance.size(), 3);
        bool done = false;
        QCoro::connect(c->deleteHandler(c->attendance.at(0)), this, [&done] { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"No"_s)->click();
        QTRY_VERIFY(done);
        QVERIFY(m_fixture.requestsTo(u"DELETE"_s, u"hrm/attendance/delete/a1"_s).isEmpty());
        QCOMPARE(lists().size(), 1);
    }

    // "PDF": "<business>-Reports-Attendance Report.pdf" with the titles of the columns.
    void pdfReport()
    {
        HrmAttendanceView *view = open();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        QTemporaryDir folder;
        view->exports()->exportOptions.folder = folder.path();
        view->exports()->exportOptions.open = [](const QString &) {};
        view->exports()->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString pdf =
            QCoro::waitFor(view->exports()->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY2(pdf.endsWith(u"-Reports-Attendance Report.pdf"_s), qPrintable(pdf));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(text.waitForFinished());
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(read.contains(u"Attendance Report"_s), qPrintable(read));
        QVERIFY2(read.contains(u"Meera K"_s) && read.contains(u"Name"_s), qPrintable(read));
    }

    // "Excel": the titles in row 1 and, at row n + 7, "Total:" with the sums of the salary,
    // bonus and deduction and the count of absent days.
    void workbookTotals()
    {
        HrmAttendanceView *view = open();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        QTemporaryDir folder;
        view->exports()->exportOptions.folder = folder.path();
        view->exports()->exportOptions.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(view->exports()->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(path.endsWith(u"-Reports-Attendance Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QCOMPARE(cells[u"A1"_s][u"value"_s].toString(), u"S/n"_s);
        QCOMPARE(cells[u"A10"_s][u"value"_s].toString(), u"Total:"_s);
        QStringList titles;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (it.key().mid(1) == u"1"_s)
                titles.append(it.value()[u"value"_s].toString());
        }
        QVERIFY(titles.contains(u"Total Salary"_s) && titles.contains(u"Absent"_s));
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s),
                 (QStringList{u"1530.75"_s, u"2"_s, u"20"_s, u"60.5"_s}));
    }

    // "New" opens the sheet; a day entered with a chip and a punch is saved, and the list asks
    // again. Esc leaves a second sheet without sending anything.
    void newDayFromTheList()
    {
        m_fixture.server().onJson(u"POST"_s, u"hrm/attendance/create/mannual"_s, 200,
                                  R"({"success":true})");
        HrmAttendanceView *view = open();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        hrm_attendance::newAttendance(view);
        AddAttendanceController *c = nullptr;
        QTRY_VERIFY(sheet(&c));
        AddHrmAttandanceView *form = sheet();
        QVERIFY(look_test::missingFrom(CustomDialogue::topmost(),
                                       {u"Add Attandance"_s, u"Date Of Attandance"_s,
                                        u"Punch Logs"_s, u"Project Wise"_s, u"Work Force"_s})
                    .isEmpty());
        QVERIFY(!form->section(2)->isSectionEnabled());
        HrmUserModel meera = hrmUserModelFromJson(
            R"({"_id":"m1","firstName":"Meera","lastName":"K","salary":500,"salaryType":"Daily",)"
            R"("shift":{"_id":"s1","name":"Morning","inTime":"9:0","outTime":"18:0"}})");
        c->staff.setValue(meera);
        QCOMPARE(form->chosenChip(), std::optional<double>(1.0));
        form->chip(1.5)->click();
        QCOMPARE(form->chosenChip(), std::optional<double>(1.5));
        QCOMPARE(form->salaryLine(), u"Total Salary For Meera is 750.00"_s);
        c->date.setValue(u"01-05-2024"_s);
        c->punchTime.setValue(u"9:30"_s);
        form->addLogButton()->click();
        QCOMPARE(form->rows(0), QStringList{u"1|01-05-2024 09:30|In"_s});
        const qsizetype asked = lists().size();
        dialog_test::button(CustomDialogue::topmost(), u"Save"_s)->click();
        QTRY_VERIFY(!sheet());
        QCOMPARE(m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s).size(), 1);
        QVERIFY(m_fixture.toasts().texts().contains(u"Attendance Added Successfully"_s));
        QTRY_COMPARE(lists().size(), asked + 1);

        hrm_attendance::newAttendance(view);
        QTRY_VERIFY(sheet(&c));
        QVERIFY(!c->attendanceModel().user);
        c->staff.setValue(meera);
        sheet()->formView()->firstInput()->setFocus();
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet());
        QCOMPARE(m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s).size(), 1);
    }

    // The calendar beside the day and the clock beside the punch time, on either layout: a
    // choice is written as the field is typed (the day "dd-MM-yyyy", the time "7:5") and Add Log
    // takes it; a cancelled picker leaves the field's text. The punch added after shows which.
    void pickerButtons_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("dayField");
        QTest::addColumn<QString>("timeField");
        QTest::addColumn<QString>("punch");
        const QSize large{1366, 768};
        const QSize small{700, 900};
        QTest::newRow("date picked")
            << large << true << true << u"07-05-2024"_s << u"10:15"_s << u"1|07-05-2024 10:15|In"_s;
        QTest::newRow("time picked")
            << large << false << true << u"01-05-2024"_s << u"7:5"_s << u"1|01-05-2024 07:05|In"_s;
        QTest::newRow("date cancelled") << large << true << false << u"01-05-2024"_s << u"10:15"_s
                                        << u"1|01-05-2024 10:15|In"_s;
        QTest::newRow("time cancelled") << large << false << false << u"01-05-2024"_s << u"10:15"_s
                                        << u"1|01-05-2024 10:15|In"_s;
        QTest::newRow("small: date picked")
            << small << true << true << u"07-05-2024"_s << u"10:15"_s << u"1|07-05-2024 10:15|In"_s;
        QTest::newRow("small: time picked")
            << small << false << true << u"01-05-2024"_s << u"7:5"_s << u"1|01-05-2024 07:05|In"_s;
    }
    void pickerButtons()
    {
        QFETCH(QSize, size);
        QFETCH(bool, date);
        QFETCH(bool, chosen);
        QFETCH(QString, dayField);
        QFETCH(QString, timeField);
        QFETCH(QString, punch);
        HrmAttendanceView *view = open(size);
        QVERIFY(view);
        hrm_attendance::newAttendance(view);
        AddAttendanceController *c = nullptr;
        QTRY_VERIFY(sheet(&c));
        AddHrmAttandanceView *form = sheet();
        c->staff.setValue(hrmUserModelFromJson(
            R"({"_id":"m1","firstName":"Meera","lastName":"K","salary":500,"salaryType":"Daily",)"
            R"("shift":{"_id":"s1","name":"Morning","inTime":"9:0","outTime":"18:0"}})"));
        c->date.setValue(u"01-05-2024"_s);
        c->punchTime.setValue(u"10:15"_s);
        form->section(0)->setExpanded(true);
        QVERIFY(form->pickDateButton()->isVisible());
        QTRY_VERIFY(form->pickTimeButton()->isVisible());
        if (date) {
            QTest::mouseClick(form->pickDateButton(), Qt::LeftButton);
            QTRY_VERIFY(shownDialog<DatePickerDialog>());
            auto *calendar = shownDialog<DatePickerDialog>();
            // Opened at today, offering any day from 1900 to 2101.
            QCOMPARE(calendar->calendar()->selectedDate(), QDate::currentDate());
            QCOMPARE(calendar->calendar()->minimumDate(), QDate(1900, 1, 1));
            QCOMPARE(calendar->calendar()->maximumDate(), QDate(2101, 1, 1));
            calendar->calendar()->setSelectedDate(QDate(2024, 5, 7));
            chosen ? calendar->accept() : calendar->reject();
        } else {
            QTest::mouseClick(form->pickTimeButton(), Qt::LeftButton);
            QTRY_VERIFY(shownDialog<TimePickerDialog>());
            auto *clock = shownDialog<TimePickerDialog>();
            clock->timeEdit()->setTime(QTime(7, 5));
            chosen ? clock->accept() : clock->reject();
        }
        QTRY_VERIFY(!shownDialog<DatePickerDialog>() && !shownDialog<TimePickerDialog>());
        QTRY_COMPARE(c->date(), dayField);
        QTRY_COMPARE(c->punchTime(), timeField);
        form->addLogButton()->click();
        QCOMPARE(form->rows(0), QStringList{punch});
        dialog_test::button(CustomDialogue::topmost(), u"Cancel"_s)->click();
        QTRY_VERIFY(!sheet());
        QVERIFY(m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s).isEmpty());
    }

    // A row's edit opens its day in the sheet; what is changed there and cancelled leaves the
    // list's day as the server sent it.
    void editFromARowIsACopy()
    {
        HrmAttendanceView *view = open();
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        Q_EMIT view->grid()->actionTriggered(0, u"edit"_s);
        AddAttendanceController *c = nullptr;
        QTRY_VERIFY(sheet(&c));
        QCOMPARE(c->title(), u"Edit Attandance"_s);
        QCOMPARE(c->salary(), u"500.50"_s);
        c->handleNoOfShiftChange(3);
        c->punchTime.setValue(u"18:00"_s);
        QVERIFY(c->addPunchLogHandler());
        dialog_test::button(CustomDialogue::topmost(), u"Cancel"_s)->click();
        QTRY_VERIFY(!sheet());
        QCOMPARE(controller()->attendance.at(0).noOfShifts, std::optional<double>(1.0));
        QVERIFY(controller()->attendance.at(0).punchLines.isEmpty());
        QVERIFY(m_fixture.requestsTo(u"PATCH"_s, u"hrm/attendance/update/a1"_s).isEmpty());
    }

    // The list and the sheet in both themes at both sizes.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString suffix = (dark ? u"-dark-"_s : u"-light-"_s) + QString::number(size.width()) +
                               u'x' + QString::number(size.height());
        HrmAttendanceView *view = open(size);
        QTRY_COMPARE(view->state(), ScreenBase::State::content);
        // The rows are painted a turn after the page arrives: a loaded machine takes longer.
        QTRY_VERIFY(look_test::missingFrom(view, {u"Attendance"_s, u"Meera K"_s}).isEmpty());
        look_test::saveScreenshot(m_navigator.get(), u"hrm-attendance"_s + suffix);
        hrm_attendance::newAttendance(view);
        AddAttendanceController *c = nullptr;
        QTRY_VERIFY(sheet(&c));
        c->staff.setValue(hrmUserModelFromJson(
            R"({"_id":"m1","firstName":"Meera","lastName":"K","salary":500,"salaryType":"Agent",)"
            R"("shift":{"_id":"s1","name":"Morning","inTime":"9:0","outTime":"18:0"}})"));
        c->salary.setValue(u"500"_s);
        c->date.setValue(u"01-05-2024"_s);
        c->punchTime.setValue(u"9:30"_s);
        c->addPunchLogHandler();
        for (int i = 0; i < 3; ++i)
            sheet()->section(i)->setExpanded(true);
        QVERIFY(sheet()->section(2)->isSectionEnabled());
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"hrm-attendance-sheet"_s + suffix);
    }

    // The staff pickers (this list's filter, the sheet's and the punches') offer the landing's
    // staff page, as it stands when typed in.
    void staffPickerOffersTheLandingsStaff()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200,
                                  staffPage({u"m1:Meera:Morning::true"_s, u"m2:Suresh:::"_s}));
        auto *landing = Container::put(new HrmLandingController);
        landing->loadOnce();
        QTRY_COMPARE(landing->staffs.size(), 2);
        QVERIFY(open());
        QWidget *editor = controller()->user.createEditor();
        auto *picker = dynamic_cast<SearchPickerBase *>(editor);
        QVERIFY(picker);
        picker->resize(300, 40);
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        picker->lineEdit()->setFocus();
        QTest::keyClicks(picker->lineEdit(), u"Sur"_s);
        QTRY_COMPARE(picker->optionCount(), 1);
        QCOMPARE(picker->optionTile(0).title, u"Suresh K"_s);
        delete editor;
    }

    // A small window: a card a day with its figures and the day's colours.
    void cards()
    {
        HrmAttendanceView *view = open({700, 900});
        QVERIFY(view);
        QTRY_COMPARE(view->findChildren<AttendanceMobileCard *>().size(), 3);
        AttendanceMobileCard *first = nullptr;
        for (AttendanceMobileCard *card : view->findChildren<AttendanceMobileCard *>()) {
            if (card->valueOf(u"Total Salary : "_s) == u"530.5"_s)
                first = card;
        }
        QVERIFY(first);
        QCOMPARE(first->valueOf(u"Absent : "_s), u"No"_s);
        QCOMPARE(first->valueOf(u"Date : "_s), u"01-05-2024"_s);
        QCOMPARE(first->valueOf(u"Shift : "_s), u"Morning"_s);
    }
};

ORVANE_TEST_MAIN(TstHrmAttendance)
#include "tst_hrm_attendance.moc"
