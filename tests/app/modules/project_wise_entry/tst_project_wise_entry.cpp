// The split of one amount over projects: the entry row's rules, the rows being the opener's own
// list, what is left to split, the exact total a save asks for, and the dialog as the opener
// meets it (Enter adds a row and brings the cursor back, Save closes only once it adds up, Esc
// and Cancel close with the rows kept).
#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/modules/project_wise_entry/controllers/project_wise_entry_controller.h"
#include "app/modules/project_wise_entry/project_wise_entry_screens.h"
#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using ProjectLine = transaction_model::ProjectLine;

namespace {

ProjectModel project(const QString &id)
{
    ProjectModel p;
    p.id = id;
    p.name = u"Project "_s + id;
    return p;
}

ProjectLine row(const QString &id, std::optional<double> amount)
{
    ProjectLine line;
    line.project = project(id);
    line.amount = amount;
    return line;
}

} // namespace

class TstProjectWiseEntry : public QObject
{
    Q_OBJECT

    ToastRecorder m_toasts;

private Q_SLOTS:
    void initTestCase() { registerProjectWiseEntryScreens(); }
    void init() { m_toasts.clear(); }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
    }

    // The entry row: a project and an amount make a row of the opener's list, and the row
    // starts empty again; a missing half is refused.
    void addingRows()
    {
        RxList<ProjectLine> opener;
        ProjectWiseEntryController c;
        c.setDataOnInit(opener);
        QVERIFY(!c.addProjectWiseLineHandler());
        QCOMPARE(m_toasts.texts(), QStringList{u"Project and amount is't defined"_s});
        c.chooseProject(project(u"J1"_s));
        QVERIFY(!c.addProjectWiseLineHandler());
        c.setAmountText(u"60"_s);
        QVERIFY(c.addProjectWiseLineHandler());
        QCOMPARE(opener.size(), 1);
        QCOMPARE(opener.at(0).amount, std::optional<double>(60));
        QVERIFY(!c.newProjectLine().project);
        QVERIFY(c.projectText().isEmpty() && c.amountText().isEmpty());
        // The same project again is a second row.
        c.chooseProject(project(u"J1"_s));
        c.setAmountText(u"40"_s);
        QVERIFY(c.addProjectWiseLineHandler());
        QCOMPARE(opener.size(), 2);
        c.removeProjectLineHandler(0);
        QCOMPARE(opener.size(), 1);
        QCOMPARE(opener.at(0).amount, std::optional<double>(40));
    }

    // The amount as typed: "" and "0" are refused and keep the amount; "0.0" is taken, a lone
    // point is no amount yet.
    void amountRule_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<std::optional<double>>("amount");
        QTest::addColumn<int>("refusals");
        QTest::newRow("5 then deleted")
            << QStringList{u"5"_s, QString()} << std::optional(5.0) << 1;
        QTest::newRow("0") << QStringList{u"0"_s} << std::optional<double>() << 1;
        QTest::newRow("0.5") << QStringList{u"0"_s, u"0."_s, u"0.5"_s} << std::optional(0.5) << 1;
        QTest::newRow("00") << QStringList{u"00"_s} << std::optional(0.0) << 0;
        QTest::newRow("a lone point") << QStringList{u"."_s} << std::optional<double>() << 0;
    }
    void amountRule()
    {
        QFETCH(QStringList, typed);
        QFETCH(std::optional<double>, amount);
        QFETCH(int, refusals);
        ProjectWiseEntryController c;
        for (const QString &text : typed)
            c.setAmountText(text);
        QCOMPARE(c.newProjectLine().amount, amount);
        QCOMPARE(m_toasts.texts().count(u"Enter amount first"_s), refusals);
    }

    // What is left, and the save that asks for exactly the amount.
    void remainingAndSave_data()
    {
        QTest::addColumn<QList<ProjectLine>>("rows");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<bool>("saves");
        QTest::newRow("no rows") << QList<ProjectLine>{} << 100.0 << u"Remaining 100.00 of 100.00"_s
                                 << false;
        QTest::newRow("60 and 40") << QList{row(u"J1"_s, 60), row(u"J2"_s, 40)} << 100.0
                                   << u"Remaining 0.00 of 100.00"_s << true;
        QTest::newRow("over") << QList{row(u"J1"_s, 120)} << 100.0
                              << u"Remaining -20.00 of 100.00"_s << false;
        QTest::newRow("thirds written to the cent")
            << QList{row(u"J1"_s, 33.33), row(u"J2"_s, 33.33), row(u"J3"_s, 33.34)} << 100.0
            << u"Remaining 0.00 of 100.00"_s << true;
        QTest::newRow("equal only once rounded")
            << QList{row(u"J1"_s, 33.333), row(u"J2"_s, 33.333), row(u"J3"_s, 33.333)} << 100.0
            << u"Remaining 0.00 of 100.00"_s << false;
        QTest::newRow("0.1 and 0.2 of 0.3") << QList{row(u"J1"_s, 0.1), row(u"J2"_s, 0.2)} << 0.3
                                            << u"Remaining 0.00 of 0.30"_s << true;
        QTest::newRow("to the fourth decimal") << QList{row(u"J1"_s, 50), row(u"J2"_s, 49.99996)}
                                               << 100.0 << u"Remaining 0.00 of 100.00"_s << true;
        QTest::newRow("a row without an amount")
            << QList{row(u"J1"_s, std::nullopt)} << 0.0 << u"Remaining 0.00 of 0.00"_s << true;
    }
    void remainingAndSave()
    {
        QFETCH(QList<ProjectLine>, rows);
        QFETCH(double, amount);
        QFETCH(QString, remaining);
        QFETCH(bool, saves);
        RxList<ProjectLine> opener;
        opener.assign(rows);
        ProjectWiseEntryController c;
        c.setDataOnInit(opener);
        QCOMPARE(c.remainingText(amount), remaining);
        QCOMPARE(c.projectWiseSaveButtonHandler(amount), saves);
        QCOMPARE(m_toasts.texts(),
                 saves ? QStringList()
                       : QStringList{u"Amount paying is not fully used / Over used"_s});
    }

    // The dialog over a large window: Enter in the amount adds the row and empties the entry
    // row; Save is refused until the rows add up, then closes saved; Cancel closes with the rows
    // kept in the opener's list.
    void largeDialog_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("saved") << false;
        QTest::newRow("cancelled") << true;
    }
    void largeDialog()
    {
        QFETCH(bool, cancel);
        QWidget window;
        window.resize(1366, 768);
        window.show();
        // The dialog is a layer of this window: its fields have the keys once it is active.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RxList<ProjectLine> opener;
        opener.assign({row(u"J1"_s, 300)});
        const ProjectSplit *split = provided::find<ProjectSplit>();
        QVERIFY(split);
        std::optional<bool> saved;
        QCoro::connect(split->split(opener, 500, &window), &window,
                       [&](bool result) { saved = result; });
        ProjectWiseEntryLargeView *view = nullptr;
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    found(view, qobject_cast<ProjectWiseEntryLargeView *>(
                                    CustomDialogue::topmost()->view())));
        QCOMPARE(view->title(), u"Project Wise Entry"_s);
        QCOMPARE(view->remaining()->text(), u"Remaining 200.00 of 500.00"_s);
        view->saveButton()->click();
        QCOMPARE(m_toasts.texts(), QStringList{u"Amount paying is not fully used / Over used"_s});
        QVERIFY(CustomDialogue::topmost());

        ProjectWiseEntryController *c = view->controller();
        c->chooseProject(project(u"J2"_s));
        auto *amount = qobject_cast<QLineEdit *>(view->lines()->cellInput(
            EntryTableBase::footLine, int(ProjectWiseEntryLargeView::Column::amount)));
        QVERIFY(amount);
        amount->setFocus();
        QVERIFY(amount->hasFocus());
        QTest::keyClicks(amount, u"150"_s);
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_COMPARE(opener.size(), 2);
        QCOMPARE(view->remaining()->text(), u"Remaining 50.00 of 500.00"_s);
        // The new row shows, and the entry row is empty for the next one.
        QTRY_COMPARE(view->lines()->lineList()->builtTiles().size(), 2);
        QTRY_COMPARE(qobject_cast<QLineEdit *>(
                         view->lines()->cellInput(EntryTableBase::footLine,
                                                  int(ProjectWiseEntryLargeView::Column::amount)))
                         ->text(),
                     QString());
        QTRY_VERIFY(view->lines()->cellInput(EntryTableBase::footLine,
                                             int(ProjectWiseEntryLargeView::Column::project)) ==
                    QApplication::focusWidget());
        m_toasts.clear();
        view->saveButton()->click();
        QCOMPARE(m_toasts.texts(), QStringList{u"Amount paying is not fully used / Over used"_s});
        opener.update([](QList<ProjectLine> &rows) { rows[1].amount = 200; });
        if (cancel)
            view->cancelButton()->click();
        else
            view->saveButton()->click();
        QTRY_VERIFY(saved.has_value());
        QCOMPARE(*saved, !cancel);
        QCOMPARE(opener.size(), 2);
    }

    // The cursor is taken back to the project a moment after the dialog opens and after the
    // amount's Enter; a user who has put it somewhere in that moment (the amount clicked to type
    // again, a search typed in the project cell) keeps it there, with what they typed, however
    // late the move comes. Left alone, the cursor does go to the project.
    void cursorMovedMeanwhileStays_data()
    {
        QTest::addColumn<bool>("afterEnter");
        QTest::addColumn<int>("clicked"); // -1: nothing clicked
        QTest::addColumn<QString>("typed");
        const int amount = int(ProjectWiseEntryLargeView::Column::amount);
        const int project = int(ProjectWiseEntryLargeView::Column::project);
        QTest::newRow("opened, left alone") << false << -1 << QString();
        QTest::newRow("opened, amount typed") << false << amount << u"25"_s;
        QTest::newRow("opened, project searched") << false << project << u"Proj"_s;
        QTest::newRow("added, amount typed") << true << amount << u"40"_s;
        QTest::newRow("added, project searched") << true << project << u"Proj"_s;
    }
    void cursorMovedMeanwhileStays()
    {
        QFETCH(bool, afterEnter);
        QFETCH(int, clicked);
        QFETCH(QString, typed);
        QWidget window;
        window.resize(1366, 768);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RxList<ProjectLine> opener;
        QCoro::connect(provided::find<ProjectSplit>()->split(opener, 500, &window), &window,
                       [](bool) {});
        ProjectWiseEntryLargeView *view = nullptr;
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    found(view, qobject_cast<ProjectWiseEntryLargeView *>(
                                    CustomDialogue::topmost()->view())));
        const auto cell = [view](int column) {
            return qobject_cast<QLineEdit *>(
                view->lines()->cellInput(EntryTableBase::footLine, column));
        };
        const int projectColumn = int(ProjectWiseEntryLargeView::Column::project);
        const int amountColumn = int(ProjectWiseEntryLargeView::Column::amount);
        QTRY_VERIFY(cell(projectColumn) && cell(amountColumn));
        if (afterEnter) {
            // Let the opening's move land first, then add a row with the amount's Enter.
            QTRY_COMPARE(QApplication::focusWidget(), cell(projectColumn));
            view->controller()->chooseProject(project(u"J1"_s));
            cell(amountColumn)->setFocus();
            QTest::keyClicks(cell(amountColumn), u"100"_s);
            QTest::keyClick(cell(amountColumn), Qt::Key_Return);
            QCOMPARE(opener.size(), 1);
            QTRY_COMPARE(cell(amountColumn)->text(), QString());
        }
        if (clicked < 0) {
            QTRY_COMPARE(QApplication::focusWidget(), cell(projectColumn));
            return;
        }
        // Straight away, before the move is due, but after the turn the dialog opened in (the
        // entry row is built with the dialog), as a user's first click always is.
        QCoreApplication::processEvents();
        QLineEdit *edit = cell(clicked);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, typed);
        QTest::qWait(ProjectWiseEntryLargeView::refocusMs * 3);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), typed);
        QVERIFY(!edit->hasSelectedText());
    }

    // On a small window the split is a sheet for touch.
    void smallSheet()
    {
        QWidget window;
        window.resize(700, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RxList<ProjectLine> opener;
        std::optional<bool> saved;
        QCoro::connect(provided::find<ProjectSplit>()->split(opener, 0, &window), &window,
                       [&](bool result) { saved = result; });
        ProjectWiseEntryMobileView *view = nullptr;
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    found(view, qobject_cast<ProjectWiseEntryMobileView *>(
                                    CustomDialogue::topmost()->view())));
        view->controller()->chooseProject(project(u"J1"_s));
        view->controller()->setAmountText(u"5"_s);
        QVERIFY(view->controller()->addProjectWiseLineHandler());
        QTRY_COMPARE(view->lines()->builtTiles().size(), 1);
        opener.assign({});
        view->saveButton()->click();
        QTRY_VERIFY(saved.has_value());
        QVERIFY(*saved);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        QWidget window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RxList<ProjectLine> opener;
        opener.assign({row(u"J1"_s, 136), row(u"J2"_s, 50)});
        QCoro::connect(provided::find<ProjectSplit>()->split(opener, 236, &window), &window,
                       [](bool) {});
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(150);
        {
            const QString missing =
                look_test::missingFrom(CustomDialogue::topmost(), {u"J1"_s, u"J2"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(CustomDialogue::topmost(), u"project_wise_entry_%1_%2x%3"_s
                                                                 .arg(dark ? u"dark"_s : u"light"_s)
                                                                 .arg(size.width())
                                                                 .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstProjectWiseEntry)
#include "tst_project_wise_entry.moc"
