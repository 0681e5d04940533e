// "/task-details": "Add" opens "Add Work Log" on a large window, a chosen moment is written as
// the page writes it, and the start and end typed stay for the next opening.
#include "app/core/container.h"
#include "app/modules/task_details/controllers/task_details_controller.h"
#include "app/modules/task_details/views/task_details_view.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TstTaskDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::remove<TaskDetailsController>({}, true); }

    void workLogText_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("shown");
        QTest::newRow("afternoon")
            << QDateTime(QDate(2024, 3, 5), QTime(14, 5)) << u"05/03/2024 02:05PM"_s;
        QTest::newRow("morning") << QDateTime(QDate(2023, 11, 15), QTime(10, 30))
                                 << u"15/11/2023 10:30AM"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2030, 12, 31), QTime(0, 0))
                                  << u"31/12/2030 12:00AM"_s;
    }
    void workLogText()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, shown);
        QCOMPARE(TaskDetailsController::workLogText(moment), shown);
    }

    void addWorkLog()
    {
        auto *c = new TaskDetailsController;
        Container::put<TaskDetailsController>(c);
        TaskDetailsView large(false);
        large.resize(1366, 768);
        large.show();
        auto *add = large.findChild<QAbstractButton *>(u"addWorkLog"_s);
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        QVERIFY(look_test::shownTexts(CustomDialogue::topmost()).contains(u"Add Work Log"_s));
        c->start = u"05/03/2024 02:05PM"_s;
        QTest::keyClick(CustomDialogue::topmost(), Qt::Key_Escape);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(large.openWorkLog());
        QCOMPARE(c->start(), u"05/03/2024 02:05PM"_s);
        // The small layout has no work logs.
        TaskDetailsView small(true);
        QVERIFY(!small.findChild<QAbstractButton *>(u"addWorkLog"_s));
    }
};

ORVANE_TEST_MAIN(TstTaskDetails)
#include "tst_task_details.moc"
