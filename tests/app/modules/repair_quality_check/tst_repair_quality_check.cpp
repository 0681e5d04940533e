// The quality check: its lines from the model's check list, the answers sent as true, false and
// null, a refusal that keeps the sheet's stored answers, the app's column counts, and the dialog
// with seven lines in three columns.
#include "../repairs/repairs_test_support.h"
#include "app/core/container.h"
#include "app/modules/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/modules/repair_quality_check/repair_quality_check_screens.h"
#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

JobSheetModel sheetWith(QStringList lines)
{
    JobSheetModel sheet;
    sheet.id = u"j1"_s;
    RepairDeviceModelModel model;
    RepairCheckListModel list;
    list.qualityCheckLines = lines;
    model.checkList = list;
    sheet.deviceModel = model;
    return sheet;
}

} // namespace

class TstRepairQualityCheck : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s, 200,
                            R"({"success":true,"data":null})");
        m_s.server().clearRequests();
    }
    void cleanup()
    {
        Container::remove<RepairQualityCheckController>();
        m_s.stop();
    }

    // Three lines start unanswered; "Yes", "No", "N/A" go as true, false and null.
    void answersSent()
    {
        RepairQualityCheckController c;
        c.setDataOnInit(sheetWith({u"Display"_s, u"Speaker"_s, u"Camera"_s}), false);
        QCOMPARE(c.qualityCheckList().size(), 3);
        QVERIFY(!c.qualityCheckList().at(0).value);
        c.answer(0, true);
        c.answer(1, false);
        c.answer(2, std::nullopt);
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s).value(0).body,
                 QByteArray(R"({"_id":"j1","qualityCheckList":[{"title":"Display","value":true},)"
                            R"({"title":"Speaker","value":false},)"
                            R"({"title":"Camera","value":null}]})"));
        QVERIFY(m_s.toasts().texts().contains(u"Quality Check Updated"_s));
    }

    // An edit starts from the stored answers; a refusal leaves them in the sheet as they were.
    void refusalKeepsTheSheet()
    {
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s, 400,
                            R"({"success":false,"response":"No"})");
        JobSheetModel sheet = sheetWith({u"Display"_s});
        job_sheet_model::CheckList stored;
        stored.title = u"Display"_s;
        stored.value = true;
        sheet.qualityCheckList = {stored};
        RepairQualityCheckController c;
        c.setDataOnInit(sheet, true);
        QCOMPARE(c.qualityCheckList().value(0).value, std::optional<bool>(true));
        c.answer(0, false);
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_s.toasts().texts().count(u"Quality Check Update Failed"_s), 1);
        QCOMPARE(c.jobSheet.qualityCheckList.value(0).value, std::optional<bool>(true));
        QCOMPARE(c.qualityCheckList().value(0).value, std::optional<bool>(false));
        QVERIFY(!c.isSaving());
    }

    // The app's width classes: 3 columns from 1366 and 4 from 1950, those widths included.
    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("700") << 700 << 1;
        QTest::newRow("1000") << 1000 << 2;
        QTest::newRow("1366") << 1366 << 3;
        QTest::newRow("1950") << 1950 << 4;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(RepairQualityCheckController::getGridCount(width), columns);
    }

    // Seven lines at 1400: three columns, 375 pixels; Save closes once the server kept them.
    void dialog()
    {
        m_s.navigator->resize(1400, 800);
        bool saved = false;
        CustomDialogue *shown = showQualityCheck(
            sheetWith({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}), false,
            [&saved] { saved = true; }, m_s.navigator.get());
        QVERIFY(shown);
        auto *lines = shown->findChild<RepairQualityCheckView *>();
        QVERIFY(lines);
        QCOMPARE(lines->columns(), 3);
        QCOMPARE(lines->height(), 375);
        dialog_test::button(shown, u"Save"_s)->click();
        QTRY_VERIFY(saved);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_VERIFY(!Container::find<RepairQualityCheckController>());
    }

    // "/repair-quality-check": the sheet of its arguments read, its lines shown, Save sends the
    // answers and goes back; a sheet that cannot be read is the error state, nothing sent.
    void route()
    {
        registerRepairQualityCheckScreens();
        m_s.server().onJson(
            u"GET"_s, u"repair/jobsheet/detail"_s, 200,
            R"({"success":true,"data":{"_id":"j1","deviceModel":{"_id":"m1","name":"X2",)"
            R"("checkList":{"_id":"c1","qualityCheckLines":["Display","Speaker","Camera"]}}}})");
        PageStack::push(routes::repairDetails, {u"j1"_s}); // the page it is opened from
        QTRY_VERIFY(m_s.navigator->currentWidget());
        QWidget *opener = m_s.navigator->currentWidget();
        PageStack::push(routes::repairQualityCheck, {u"j1"_s, false});
        RepairQualityCheckPage *page = nullptr;
        QTRY_VERIFY(page = qobject_cast<RepairQualityCheckPage *>(m_s.navigator->currentWidget()));
        QTRY_COMPARE(page->state(), ScreenBase::State::content);
        QTRY_COMPARE(page->findChildren<CheckLineWidget *>().size(), 3);
        auto *save = page->findChild<QWidget *>(u"qualityCheckSave"_s);
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s).value(0).body,
                 QByteArray(R"({"_id":"j1","qualityCheckList":[{"title":"Display","value":null},)"
                            R"({"title":"Speaker","value":null},)"
                            R"({"title":"Camera","value":null}]})"));
        QTRY_COMPARE(m_s.navigator->currentWidget(), opener);

        m_s.server().onJson(u"GET"_s, u"repair/jobsheet/detail"_s, 500,
                            R"({"success":false,"response":"Down"})");
        m_s.server().clearRequests();
        PageStack::push(routes::repairQualityCheck, {u"j1"_s, false});
        QTRY_VERIFY(page = qobject_cast<RepairQualityCheckPage *>(m_s.navigator->currentWidget()));
        QTRY_COMPARE(page->state(), ScreenBase::State::error);
        QVERIFY(m_s.requestsTo(u"POST"_s, u"repair/jobsheet/quality-check/j1"_s).isEmpty());
    }
};

ORVANE_TEST_MAIN(TstRepairQualityCheck)
#include "tst_repair_quality_check.moc"
