#include "app/helpers/financial_year_helper.h"
#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_screens.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/day_register/views/day_register_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "day_register_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Three registers as the server lists them: one still open, two closed.
const QByteArray viewsRegistersReply = R"({"data":[
 {"_id":"r3","location":"L1","startDate":"2024-06-20T09:00:00","endDate":null,
  "openingBalance":300.5,"closingBalance":null,"addedBy":{"_id":"u1","name":"Anil Kumar"}},
 {"_id":"r2","location":"L1","startDate":"2024-06-10T09:00:00","endDate":"2024-06-10T21:00:00",
  "openingBalance":200,"closingBalance":2250.75,"addedBy":null},
 {"_id":"r1","location":"L1","startDate":"2024-05-31T09:00:00","endDate":"2024-05-31T21:00:00",
  "openingBalance":1000,"closingBalance":1000}]})";

QStringList viewTexts(const QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        texts.append(text->text());
    return texts;
}

// The text of the cell of `field` in each row on screen.
QStringList columnTexts(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> &columns = grid->model()->columns();
    int column = 0;
    while (column < int(columns.size()) && columns[column].field != field)
        ++column;
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, column));
    return texts;
}

// Clicks the edit button of a row as a user does.
void clickEdit(DataGrid *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, grid->model()->columnOf(u"action"_s));
    grid->view()->scrollTo(index);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      grid->view()->visualRect(index).center());
}

} // namespace

class TstDayRegisterViews : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    DayRegisterView *openList()
    {
        PageStack::push(routes::dayRegister);
        QWidget *page = m_navigator->findChildren<PermissionCheckerView *>().value(0);
        auto *view = page ? page->findChild<DayRegisterView *>() : nullptr;
        if (view)
            (void)QTest::qWaitFor([view] { return view->table()->model()->rowCount() > 0; });
        return view;
    }
    FormScreen *form() const
    {
        const QList<FormScreen *> forms = m_navigator->findChildren<FormScreen *>();
        return forms.isEmpty() ? nullptr : forms.last();
    }
    static ListScreenBinding *listOf(DayRegisterView *view)
    {
        return view->findChild<ListScreenBinding *>();
    }

private Q_SLOTS:
    void initTestCase() { registerDayRegisterScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200, viewsRegistersReply);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.stop();
    }

    void listShowsTheRegisters()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Day Registers"_s);
        QCOMPARE(view->actionTitles(), (QStringList{u"Filter"_s, u"PDF"_s, u"Excel"_s}));
        DataGrid *grid = view->table();
        QCOMPARE(columnTexts(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(columnTexts(grid, u"id"_s), (QStringList{u"r3"_s, u"r2"_s, u"r1"_s}));
        QCOMPARE(columnTexts(grid, u"endDate"_s),
                 (QStringList{u"Not Closed Yet"_s, u"10-06-2024"_s, u"31-05-2024"_s}));
        QCOMPARE(columnTexts(grid, u"open"_s), (QStringList{u"300.5"_s, u"200"_s, u"1,000"_s}));
        QCOMPARE(columnTexts(grid, u"close"_s), (QStringList{{}, u"2,250.75"_s, u"1,000"_s}));
        QCOMPARE(columnTexts(grid, u"addedBy"_s), (QStringList{u"Anil Kumar"_s, {}, {}}));
        QVERIFY(grid->view()->isColumnHidden(0));
        const QModelIndex start = grid->model()->index(0, 2);
        QCOMPARE(start.data(Qt::ForegroundRole).value<QColor>(), ThemeHelper::roles().success);
        QCOMPARE(grid->model()->index(0, 3).data(Qt::ForegroundRole).value<QColor>(),
                 ThemeHelper::roles().warning);
        QVERIFY(!grid->model()->index(0, 6).data(Qt::ForegroundRole).isValid());
        QCOMPARE(grid->pager()->perPage()->currentText(), u"25"_s);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).size(), 1);
    }

    // The button opens the register of its row, also after a sort and a reload that reorder
    // the rows.
    void editOpensTheRegisterOfItsRow()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        view->table()->setSort(grid::GridSort{u"open"_s, grid::SortOrder::descending});
        QTRY_COMPARE(columnTexts(view->table(), u"id"_s).value(0), u"r1"_s);
        clickEdit(view->table(), 0);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-day-register"_s);
        std::optional<route_args::AddDayRegister> arguments =
            PageStack::arguments(routes::addDayRegister);
        QVERIFY(arguments);
        QCOMPARE(arguments->dayRegister.id, std::optional(u"r1"_s));
        QCOMPARE(form()->title(), u"Edit Day Register"_s);
        QTest::keyClick(form(), Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/day-register"_s);

        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 200,
                                  R"({"data":[{"_id":"r9","openingBalance":5000}]})");
        view->refresh();
        QTRY_COMPARE(columnTexts(view->table(), u"id"_s), QStringList{u"r9"_s});
        clickEdit(view->table(), 0);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-day-register"_s);
        arguments = PageStack::arguments(routes::addDayRegister);
        QCOMPARE(arguments.value_or(route_args::AddDayRegister{}).dayRegister.id,
                 std::optional(u"r9"_s));
    }

    void failedLoadKeepsTheRows()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 500, R"({"response":"down"})");
        view->refresh();
        QTRY_VERIFY(m_session.toasts().texts().contains(u"something went rong with registers"_s));
        QTRY_COMPARE(view->state(), ScreenBase::State::content);
        QCOMPARE(view->table()->model()->rowCount(), 3);
    }

    void refusedUsersSeeAccessDenied()
    {
        m_session.signInAs({u"View Sales"_s});
        PageStack::push(routes::dayRegister);
        auto *gate = m_navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && gate->deniedPage());
        QVERIFY(!m_navigator->findChild<DayRegisterView *>());
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"dayRegister"_s).isEmpty());
    }

    // Each file is read back by another program: the PDF's heading, the workbook's cells.
    void exportsReadBack()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        QTemporaryDir folder;
        QStringList opened;
        ListScreenBinding *list = listOf(view);
        list->exportOptions.folder = folder.path();
        list->exportOptions.open = [&opened](const QString &path) { opened.append(path); };
        list->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };

        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY(pdf.contains(u"Day Registers"_s));
        if (!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
            QProcess text;
            text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
            QVERIFY(text.waitForFinished());
            const QString read = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(read.contains(u"Day Registers"_s), qPrintable(read));
            QVERIFY(read.contains(u"Not Closed Yet"_s));
        }
        const QString xlsx = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY(xlsx.endsWith(u"Day Registers.xlsx"_s));
        QProcess zip;
        zip.start(u"python3"_s, {u"-c"_s,
                                 u"import sys,zipfile;z=zipfile.ZipFile(sys.argv[1]);"
                                 "print(''.join(z.read(n).decode() for n in z.namelist()))"_s,
                                 xlsx});
        QVERIFY(zip.waitForFinished());
        const QString cells = QString::fromUtf8(zip.readAllStandardOutput());
        QVERIFY(cells.contains(u"Start Date"_s) && cells.contains(u"Not Closed Yet"_s));
        // A row's buttons are no data.
        QVERIFY(!cells.contains(u"•••"_s));
        QCOMPARE(opened, (QStringList{pdf, xlsx}));
    }

    // On a small window the filter keeps its own button and the two exports share one, whose
    // sheet names them.
    void smallWindowFoldsTheExports()
    {
        m_navigator->resize(700, 900);
        DayRegisterView *view = openList();
        QVERIFY(view);
        QTRY_VERIFY(view->isSmall());
        QVERIFY(view->smallActionButton(u"Filter"_s));
        QVERIFY(!view->smallActionButton(u"PDF"_s) && !view->smallActionButton(u"Excel"_s));
        const QList<AppBarButtonMobile *> discs =
            view->titleBar()->findChildren<AppBarButtonMobile *>(Qt::FindDirectChildrenOnly);
        QList<AppBarButtonMobile *> shown;
        std::copy_if(discs.cbegin(), discs.cend(), std::back_inserter(shown),
                     [](const QWidget *d) { return d->isVisible(); });
        QCOMPARE(shown.size(), 2);
        // The filter first, then the exports, left to right.
        QVERIFY(shown[0] == view->smallActionButton(u"Filter"_s));
        QVERIFY(shown[0]->x() < shown[1]->x());
        BottomSheetMobile *sheet = view->openActionSheet(u"more"_s);
        QVERIFY(sheet);
        QStringList titles = viewTexts(sheet);
        QVERIFY(titles.contains(u"Export to PDF"_s) && titles.contains(u"Export to Excel"_s));
        QVERIFY(!titles.contains(u"Filter"_s));
        sheet->close();
    }

    // The filter panel's period narrows the list by start date; Reset empties it and brings
    // every register back.
    void filterPanelNarrowsByStartDate()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        auto *c = view->controller<DayRegisterController>();
        QPointer<CustomDialogue> panel = listOf(view)->openFilter();
        QVERIFY(panel);
        QVERIFY(panel->findChild<PeriodEditor *>());
        c->period = DatePeriod::Range{QDate(2024, 6, 1), QDate(2024, 6, 30)};
        QVERIFY(viewTexts(panel).contains(u"(01-06-2024 to 30-06-2024)"_s));
        auto *wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QVERIFY(wrapper);
        QTest::mouseClick(wrapper->filterButton(), Qt::LeftButton);
        QTRY_VERIFY(!panel);
        QTRY_COMPARE(columnTexts(view->table(), u"id"_s), (QStringList{u"r3"_s, u"r2"_s}));

        panel = listOf(view)->openFilter();
        QVERIFY(viewTexts(panel).contains(u"(01-06-2024 to 30-06-2024)"_s));
        QTest::mouseClick(panel->findChild<FilterSideDialogueWrapper *>()->resetButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!panel);
        QVERIFY(!c->period());
        QTRY_COMPARE(columnTexts(view->table(), u"id"_s).size(), 3);
    }

    // The edit button is reached and pressed with the keyboard alone: Tab goes from the grid to
    // the first row's button and on to the next row's, Enter presses the one it is on; Enter on
    // a row's cell presses that row's first button.
    void editButtonByKeyboard()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        GridTableView *table = view->table()->view();
        const int action = view->table()->model()->columnOf(u"action"_s);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(table->currentIndex(), table->model()->index(0, action));
        QCOMPARE(table->actionFocus(), 0);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(table->currentIndex(), table->model()->index(1, action));
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-day-register"_s);
        QCOMPARE(PageStack::arguments(routes::addDayRegister)->dayRegister.id,
                 std::optional(u"r2"_s));
        QTest::keyClick(form(), Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/day-register"_s);

        table->setFocus();
        table->setCurrentIndex(table->model()->index(2, action - 1));
        QCOMPARE(table->actionFocus(), -1);
        QTest::keyClick(table, Qt::Key_Enter);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-day-register"_s);
        QCOMPARE(PageStack::arguments(routes::addDayRegister)->dayRegister.id,
                 std::optional(u"r1"_s));
    }

    // A balance typed in the open dialog and the list of one business leave nothing behind when
    // the session ends: the next dialog starts at 0, and the list of the next session, which
    // cannot load, shows no register of the one before.
    void nothingOutlivesTheSession_data()
    {
        QTest::addColumn<bool>("logout");
        QTest::newRow("logout and sign-in") << true;
        QTest::newRow("business switch") << false;
    }
    void nothingOutlivesTheSession()
    {
        QFETCH(bool, logout);
        QPointer<CustomDialogue> dialog = showOpenDayRegisterDialog(m_navigator.get());
        auto *balance = qobject_cast<QLineEdit *>(
            qobject_cast<FormView *>(dialog->findChild<DialogFrame *>()->body())->firstInput());
        balance->selectAll();
        QTest::keyClicks(balance, u"1500"_s);
        dialog->close();
        QTRY_VERIFY(!dialog);
        QVERIFY(openList());
        PageStack::back();

        auto *session = static_cast<UserstateController *>(&m_session.session());
        if (logout)
            QVERIFY(QCoro::waitFor(session->logoutV2(false)));
        else
            FinancialYearHelper::endSessionForSwitch(*session, {});
        QTRY_COMPARE(m_navigator->currentRoute(), u"/auth"_s);
        m_session.signInAgain(u"b2"_s);
        m_session.server().onJson(u"GET"_s, u"dayRegister"_s, 500, R"({"response":"down"})");

        PageStack::push(routes::dayRegister);
        DayRegisterView *view = nullptr;
        QTRY_VERIFY(found(view, m_navigator->findChildren<DayRegisterView *>().value(0)));
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::error);
        QCOMPARE(view->table()->model()->rowCount(), 0);
        QCOMPARE(view->table()->errorText(), u"down"_s);

        dialog = showOpenDayRegisterDialog(m_navigator.get());
        QCOMPARE(qobject_cast<FormView *>(dialog->findChild<DialogFrame *>()->body())
                     ->firstInput()
                     ->property("text")
                     .toString(),
                 u"0.0"_s);
        dialog->close();
    }

    // The form: balances read plain, typing keeps two decimals and refuses letters, Save sends
    // the register and goes back to the list.
    void formEditsAndSaves()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        clickEdit(view->table(), 1); // r2
        QTRY_VERIFY(form());
        FormScreen *page = form();
        auto *c = page->controller<AddDayRegisterController>();
        auto *opening = qobject_cast<QLineEdit *>(page->formView()->inputOf(&c->openingBalance));
        auto *closing = qobject_cast<QLineEdit *>(page->formView()->inputOf(&c->closingBalance));
        QVERIFY(opening && closing);
        QCOMPARE(opening->text(), u"200.0"_s);
        closing->setFocus();
        closing->selectAll();
        QTest::keyClicks(closing, u"12.345"_s);
        QCOMPARE(closing->text(), u"12.34"_s);
        QTest::keyClicks(closing, u"a"_s);
        QCOMPARE(closing->text(), u"12.34"_s);
        QCOMPARE(c->closingBalance.value(), std::optional(12.34));

        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 200, R"({"success":true})");
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/day-register"_s);
        const auto sent = m_session.requestsTo(u"PATCH"_s, u"dayRegister"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body,
                 QByteArray(R"({"_id":"r2","business":null,"location":"L1",)"
                            R"("startDate":"2024-06-10T00:00:00.000",)"
                            R"("endDate":"2024-06-10T00:00:00.000","openingBalance":200.0,)"
                            R"("closingBalance":12.34,"addedBy":null})"));
        QVERIFY(m_session.toasts().texts().contains(u"Sucessfully updated"_s));
    }

    // Pairs on a large window; the calendar offers the register days from 2022 to 2030.
    void formDatesAndColumns()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        clickEdit(view->table(), 1);
        QTRY_VERIFY(form());
        FormScreen *page = form();
        QCOMPARE(page->formView()->columnCount(), 2);
        auto *c = page->controller<AddDayRegisterController>();
        auto *day =
            qobject_cast<CustomInputDateFormField *>(page->formView()->editorOf(&c->closingDate));
        QVERIFY(day);
        QTest::mouseClick(day->chooserButton(), Qt::LeftButton);
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY([&calendar] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *found = top->findChild<QCalendarWidget *>(); found && found->isVisible())
                    calendar = found;
            }
            return calendar != nullptr;
        }());
        QCOMPARE(calendar->minimumDate(), QDate(2022, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2030, 12, 31));
        calendar->window()->close();
    }

    // A day that does not exist is refused under its field; nothing is sent.
    void formRefusesAnImpossibleDay()
    {
        DayRegisterView *view = openList();
        QVERIFY(view);
        clickEdit(view->table(), 0); // r3, not closed
        QTRY_VERIFY(form());
        FormScreen *page = form();
        auto *c = page->controller<AddDayRegisterController>();
        auto *day = qobject_cast<QLineEdit *>(page->formView()->inputOf(&c->closingDate));
        QVERIFY(day);
        day->setFocus();
        QTest::keyClicks(day, u"31022024"_s);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!c->closingDate.error().isEmpty());
        QCOMPARE(c->closingBalance.error(), u"This field can't be empty"_s);
        QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/day-register"_s);
        QVERIFY(m_session.requestsTo(u"PATCH"_s, u"dayRegister"_s).isEmpty());
    }

    void screensLook_data() { look_test::addLookRows(); }
    void screensLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        DayRegisterView *view = openList();
        QVERIFY(view);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"day_register_list_"_s + suffix);
        // The keyboard on the second row's edit button, scrolled into view with its ring.
        view->table()->view()->setFocus();
        QTest::keyClick(view->table()->view(), Qt::Key_Tab);
        QTest::keyClick(view->table()->view(), Qt::Key_Tab);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"day_register_list_buttons_"_s + suffix);
        clickEdit(view->table(), 1);
        QTRY_VERIFY(form());
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(), u"day_register_form_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstDayRegisterViews)
#include "tst_day_register_views.moc"
