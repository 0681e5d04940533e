// The reminders list over the fake server: the page and its size asked for (the pager pages),
// the cells (types, notify-before minutes, a reminder without a date), the delete behind its
// question, the exports and the cards of a small window.
#include "app/core/container.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/modules/reminders/reminders_screens.h"
#include "app/modules/reminders/views/reminders_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Three reminders: a meeting in capitals of 30 minutes' notice to two users, a task of 2.5
// minutes without a note, one without a date, type or notice.
const QByteArray remindersReply =
    R"({"success":true,"data":{"docs":[)"
    R"({"_id":"R1","title":"Demo","description":"Bring the price list","refType":"MEETING",)"
    R"("date":"2026-05-04T09:30:00.000","notifyBefore":30,)"
    R"("toUsers":[{"_id":"U1","name":"Ravi"},{"_id":"U2","name":"Asha Rao"}]},)"
    R"({"_id":"R2","title":"Call back","refType":"task","date":"2026-05-05T16:05:00.000",)"
    R"("notifyBefore":2.5,"toUsers":[]},)"
    R"({"_id":"R3","title":"Someday"}],)"
    R"("totalDocs":53,"totalPages":3,"limit":25,"pageNo":0,"from":1,"to":3}})";

} // namespace

class TstReminders : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QStringList queries() const
    {
        QStringList sent;
        for (const FakeServer::Request &r :
             m_fixture->requestsTo(u"GET"_s, u"crm/reminder/get/all"_s))
            sent.append(r.rawQuery);
        return sent;
    }
    RemindersController *controller() const { return Container::find<RemindersController>(); }
    template<typename View>
    View *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::reminders);
        View *view = nullptr;
        if (!QTest::qWaitFor([&] { return found(view, m_navigator->findChild<View *>()); }))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void initTestCase() { registerRemindersScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"crm/reminder/get/all"_s, 200, remindersReply);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The first page with its size, then the pager's page and size as the server reads them.
    void thePagerPages()
    {
        QVERIFY(open<RemindersLargeView>());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25"_s});
        RemindersController *c = controller();
        QTRY_COMPARE(c->reminders.size(), 3);
        QCOMPARE(c->reminders.totalDocs(), 53);
        c->getDataPagination(2, 25);
        QTRY_COMPARE(queries().size(), 2);
        QCOMPARE(queries().last(), u"pageNo=2&limit=25"_s);
        c->getDataPagination(0, 50);
        QTRY_COMPARE(queries().size(), 3);
        QCOMPARE(queries().last(), u"pageNo=0&limit=50"_s);
    }

    void cellTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("type in capitals") << 0 << u"type"_s << u"Meeting"_s;
        QTest::newRow("type in small letters") << 1 << u"type"_s << u"Task"_s;
        QTest::newRow("no type") << 2 << u"type"_s << QString();
        QTest::newRow("whole minutes") << 0 << u"notifyBefore"_s << u"30.0 min"_s;
        QTest::newRow("part of a minute") << 1 << u"notifyBefore"_s << u"2.5 min"_s;
        QTest::newRow("no notice") << 2 << u"notifyBefore"_s << u"0.0 min"_s;
        QTest::newRow("date") << 0 << u"date"_s << u"04 May, 2026"_s;
        QTest::newRow("time") << 1 << u"time"_s << u"04:05 PM"_s;
        QTest::newRow("no date") << 2 << u"date"_s << u"N/A"_s;
        QTest::newRow("no time") << 2 << u"time"_s << u"N/A"_s;
        QTest::newRow("note") << 0 << u"comments"_s << u"Bring the price list"_s;
        QTest::newRow("no note") << 1 << u"comments"_s << u"N/A"_s;
        QTest::newRow("users") << 0 << u"toUsers"_s << u"Ravi, Asha Rao"_s;
        QTest::newRow("serial") << 2 << u"sn"_s << u"3"_s;
    }
    void cellTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        auto *view = open<RemindersLargeView>();
        QVERIFY(view);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 3);
        QCOMPARE(m->text(row, m->columnOf(field)), shown);
    }

    // "Delete": the question, No sends nothing; a refusal keeps the question open and the
    // list; Yes with the server's removal closes it and reads the page again.
    void deleteAfterTheQuestion()
    {
        auto *view = open<RemindersLargeView>();
        QVERIFY(view);
        RemindersController *c = controller();
        QTRY_COMPARE(c->reminders.size(), 3);
        QTRY_COMPARE(queries().size(), 1);
        const auto removes = [this] {
            return m_fixture->requestsTo(u"DELETE"_s, u"crm/reminder/delete/R2"_s).size();
        };
        bool done = false;
        QCoro::connect(c->deleteHandler(c->reminders.at(1), view), this,
                       [&done](bool) { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(look_test::shownTexts(question).contains(u"Are you sure you want to remove?"_s));
        dialog_test::button(question, u"No"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(removes(), 0);

        m_fixture->server().onJson(u"DELETE"_s, u"crm/reminder/delete/R2"_s, 200,
                                   R"({"success":false,"response":"Not yours"})");
        done = false;
        QCoro::connect(c->deleteHandler(c->reminders.at(1), view), this,
                       [&done](bool) { done = true; });
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(removes(), 1);
        QTest::qWait(200);
        QVERIFY(dialog_test::surface(u"confirmationPopupDialogue"_s));
        QCOMPARE(queries().size(), 1);

        m_fixture->server().onJson(u"DELETE"_s, u"crm/reminder/delete/R2"_s, 200,
                                   R"({"success":true})");
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(removes(), 2);
        QTRY_VERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        QTRY_COMPARE(queries().size(), 2);
    }

    // "Edit" opens the reminder dialog on that reminder.
    void editOpensTheDialog()
    {
        auto *view = open<RemindersLargeView>();
        QVERIFY(view);
        QTRY_COMPARE(controller()->reminders.size(), 3);
        controller()->openDialog(true, controller()->reminders.at(0), view);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QVERIFY(look_test::shownTexts(dialog).join(u'|').contains(u"Reminder"_s));
    }

    // The workbook and the PDF are "<business>-Reports-Reminders" with the page's cells.
    void exports()
    {
        auto *view = open<RemindersLargeView>();
        QVERIFY(view);
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
        QTemporaryDir folder;
        ListScreenBinding *list = view->binding();
        list->exportOptions.folder = folder.path();
        list->exportOptions.open = [](const QString &) {};
        list->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString xlsx = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(xlsx.endsWith(u"Shop b1-Reports-Reminders.xlsx"_s), qPrintable(xlsx));
        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY2(pdf.endsWith(u"Shop b1-Reports-Reminders.pdf"_s), qPrintable(pdf));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = QString::fromUtf8(
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out);
        QVERIFY2(text.contains(u"Reminders"_s) && text.contains(u"30.0 min"_s), qPrintable(text));
        const outside_readers::Run read = outside_readers::openpyxl(xlsx);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto cell = [&cells](const QString &at) {
            return cells[at].toObject()[u"value"_s].toVariant().toString();
        };
        QCOMPARE(cell(u"B1"_s), u"Title"_s);
        QCOMPARE(cell(u"C2"_s), u"Meeting"_s);
        QCOMPARE(cell(u"F3"_s), u"2.5 min"_s);
        QCOMPARE(cell(u"D4"_s), u"N/A"_s);
    }

    // A small window: a card per reminder, "N/A" for the date of one without.
    void smallWindowCards()
    {
        auto *view = open<RemindersSmallView>({700, 900});
        QVERIFY(view);
        QList<ReminderCard *> cards;
        QTRY_VERIFY((cards = view->findChildren<ReminderCard *>()).size() == 3);
        QCOMPARE(cards.at(0)->valueOf(u" Date"_s), u"04 May, 2026"_s);
        QCOMPARE(cards.at(2)->valueOf(u" Time"_s), u"N/A"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget *view = size.width() >= 768 ? static_cast<QWidget *>(open<RemindersLargeView>(size))
                                            : open<RemindersSmallView>(size);
        QVERIFY(view);
        QTRY_COMPARE(controller()->reminders.size(), 3);
        QTest::qWait(300);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"reminders-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstReminders)
#include "tst_reminders.moc"
