// The task screens light and dark at both sizes in a signed-in window: the board with the task
// dialog and "Manage Stages" over it, the Group tab, the task page and the task details page; their
// pictures go to the test output.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/task_screens.h"
#include "app/modules/task/views/task_dialog.h"
#include "app/modules/task/views/task_stage_manager.h"
#include "app/modules/task/views/task_view.h"
#include "app/modules/task_detail/task_detail_screens.h"
#include "app/modules/task_detail/views/task_detail_view.h"
#include "app/modules/task_details/task_details_screens.h"
#include "app/modules/task_details/views/task_details_view.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray lookStages =
    R"({"success":true,"data":[)"
    R"({"_id":"S1","name":"To do","type":"Hold","color":"0xFF7c5ee9","sortIndex":0,"taskLines":[)"
    R"({"_id":"T1","title":"Order the banners","createdAt":"2026-04-02T10:00:00.000",)"
    R"("deadline":"2026-04-12T17:00:00.000","addedBy":{"_id":"U1","name":"Anil Kumar"},)"
    R"("assignedStaffs":[{"_id":"U2","name":"Divya Menon"}],"parentStage":{"_id":"S1"}},)"
    R"({"_id":"T2","title":"Call the caterer","parentStage":{"_id":"S1"}}]},)"
    R"({"_id":"S2","name":"In progress","type":"InProgress","color":"0xFFf59e0b","sortIndex":1},)"
    R"({"_id":"S3","name":"Done","type":"Completed","color":"0xFF22c55e","sortIndex":2}]})";

} // namespace

class TstTaskLooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool openBoard(bool dark, QSize size)
    {
        if (!look_visit::open(m_visit, routes::task, dark, size, [](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"task/stage/get/all"_s, 200, lookStages);
                f.server().onJson(
                    u"GET"_s, u"task/get/T1"_s, 200,
                    R"({"success":true,"data":{"_id":"T1","title":"Order the banners",)"
                    R"("createdAt":"2026-04-02T10:00:00.000",)"
                    R"("addedBy":{"_id":"U1","name":"Anil Kumar"}}})");
            }))
            return false;
        return QTest::qWaitFor([] {
            return Container::isRegistered<TaskController>() &&
                   Container::find<TaskController>()->stageList.size() == 3;
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerTaskScreens();
        registerTaskDetailScreens();
        registerTaskDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(openBoard(dark, size));
        TaskController *board = Container::find<TaskController>();
        board->selectedTabIndex.set(1);
        look_visit::picture(*m_visit, u"task_board"_s, dark, size);

        QVERIFY(task_dialog::open(board, {}, m_visit->navigator.get()));
        look_visit::picture(*m_visit, u"task_dialog"_s, dark, size);
        CustomDialogue::closeWith(CustomDialogue::topmost(), false);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(task_stage_manager::open(board, m_visit->navigator.get()));
        look_visit::picture(*m_visit, u"task_stage_manager"_s, dark, size);
        CustomDialogue::closeWith(CustomDialogue::topmost(), false);
        QTRY_VERIFY(!CustomDialogue::topmost());
        board->selectedTabIndex.set(2);
        look_visit::picture(*m_visit, u"task_groups"_s, dark, size);
        board->selectedTabIndex.set(1);

        PageStack::push(routes::taskDetail, {.id = u"T1"_s, .stageIndex = 1});
        TaskDetailView *detail = nullptr;
        QTRY_VERIFY(found(detail, m_visit->navigator->findChild<TaskDetailView *>()));
        QTRY_COMPARE(detail->title(), u"Order the banners"_s);
        look_visit::picture(*m_visit, u"task_detail"_s, dark, size);

        PageStack::push(routes::taskDetails);
        TaskDetailsView *details = nullptr;
        QTRY_VERIFY(found(details, m_visit->navigator->findChild<TaskDetailsView *>()));
        look_visit::picture(*m_visit, u"task_details"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstTaskLooks)
#include "tst_task_looks.moc"
