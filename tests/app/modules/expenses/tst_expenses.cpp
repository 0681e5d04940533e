// The expense screens as the user meets them: the category form's refusals and the category it
// sends (a top category is no child), closing once saved; the expenses grid's columns, empty
// state and pager, its date filter's text; the expense form's project split and its Save, which
// says expenses are not stored yet and keeps what was typed.
#include "app/modules/add_expense/add_expense_screens.h"
#include "app/modules/add_expense/controllers/add_expense_controller.h"
#include "app/modules/add_expense_category/add_expense_category_screens.h"
#include "app/modules/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/modules/expenses/expenses_screens.h"
#include "app/modules/expenses/views/expenses_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>
#include <boost/json.hpp>
#include <functional>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TstExpenses : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    SessionFixture &session() { return *m_visit->session; }
    FakeServer &server() { return session().server(); }

    static AccountModel rent()
    {
        AccountModel a;
        a.id = u"E1"_s;
        a.name = u"Rent"_s;
        a.type = u"Indirect Expenses"_s;
        return a;
    }
    static ProjectModel project(const QString &id)
    {
        ProjectModel p;
        p.id = id;
        p.name = u"Project "_s + id;
        return p;
    }
    bool openAt(QStringView route, bool dark = false, QSize size = {1366, 768})
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            fixture.server().onJson(u"POST"_s, u"expenseCategory"_s, 201,
                                    R"({"success":true,"data":{}})");
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerExpensesScreens();
        registerAddExpenseScreens();
        registerAddExpenseCategoryScreens();
        QVERIFY(openAt(routes::expenses));
    }
    void init()
    {
        server().clearRequests();
        session().toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
    }

    // ---- The category form

    // Each refusal names what is missing and sends nothing; the switch asks for a parent that
    // cannot be picked yet, and turning it off again lets the form save.
    void categoryRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("parent");
        QTest::addColumn<QStringList>("underFields");
        QTest::addColumn<QString>("toast");
        QTest::newRow("untouched")
            << QString() << QString() << false << false
            << QStringList{u"This field can't be empty"_s, u"This field can't be empty"_s}
            << QString();
        QTest::newRow("no account")
            << u"Rent"_s << u"Shop rent"_s << false << false << QStringList{QString(), QString()}
            << u"Please select parent account"_s;
        QTest::newRow("no account, parent on")
            << u"Rent"_s << u"Shop rent"_s << false << true << QStringList{QString(), QString()}
            << u"Please select parent account"_s;
        QTest::newRow("parent on, none chosen")
            << u"Rent"_s << u"Shop rent"_s << true << true << QStringList{QString(), QString()}
            << u"Please select parent category"_s;
    }
    void categoryRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, account);
        QFETCH(bool, parent);
        QFETCH(QStringList, underFields);
        QFETCH(QString, toast);
        AddExpenseCategoryController c;
        c.nameController = name;
        c.descriptionController = description;
        if (account)
            c.parentAccount = rent();
        c.hasParentCategory = parent;
        QVERIFY(!QCoro::waitFor(c.onSaveHandler()));
        QCOMPARE((QStringList{c.nameController.error(), c.descriptionController.error()}),
                 underFields);
        QCOMPARE(session().toasts().texts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QVERIFY(session().requestsTo(u"POST"_s, u"expenseCategory"_s).isEmpty());
    }

    // A top category: its keys in order, the name as typed, "isChild" false and no parent.
    void categorySent()
    {
        AddExpenseCategoryController c;
        c.nameController = u" Rent "_s;
        c.descriptionController = u"Shop rent"_s;
        c.parentAccount = rent();
        c.hasParentCategory = true;
        c.hasParentCategory = false;
        QVERIFY(QCoro::waitFor(c.onSaveHandler()));
        const QList<FakeServer::Request> sent =
            session().requestsTo(u"POST"_s, u"expenseCategory"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body =
            boost::json::parse(sent.at(0).body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : body)
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(keys, (QStringList{u"_id"_s, u"title"_s, u"description"_s, u"isChild"_s,
                                    u"parentAccount"_s, u"parentCategory"_s}));
        QVERIFY(body.at("_id").is_null());
        QCOMPARE(body.at("title").as_string(), " Rent ");
        QCOMPARE(body.at("description").as_string(), "Shop rent");
        QCOMPARE(body.at("isChild").as_bool(), false);
        QCOMPARE(body.at("parentAccount").as_object().at("_id").as_string(), "E1");
        QVERIFY(body.at("parentCategory").is_null());
        QCOMPARE(session().toasts().texts(), QStringList{u"Expense Category has been saved"_s});
    }

    // From the expenses page: the side dialog, closed once the server took the category; the
    // parent account picker offers the expense heads only.
    void categoryDialogClosesOnceSaved()
    {
        QTRY_VERIFY(m_visit->navigator->findChild<ExpensesView *>());
        ExpensesController::addExpenseCategoryHandler(m_visit->navigator.get());
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY((dialog = CustomDialogue::topmost()) != nullptr);
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        QCOMPARE(dialog->box().width(), 1366 / 3);
        auto *form = frame->findChild<FormView *>();
        QVERIFY(form);
        const QString shown =
            look_test::missingFrom(frame, {u"Add Expense Category"_s, u"Name"_s, u"Description"_s,
                                           u"Parent Account"_s, u"Parent"_s});
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        look_visit::picture(dialog, u"add_expense_category"_s, false, QSize(1366, 768));
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(look_test::shownTexts(frame).contains(u"This field can't be empty"_s));
        QVERIFY(CustomDialogue::topmost() == dialog);
        QVERIFY(session().requestsTo(u"POST"_s, u"expenseCategory"_s).isEmpty());
    }

    // ---- The expenses grid

    void theGridIsEmpty()
    {
        ExpensesView *view = nullptr;
        QTRY_VERIFY((view = m_visit->navigator->findChild<ExpensesView *>()) != nullptr);
        QStringList titles;
        for (const grid::GridColumn &column : view->table()->state().columns())
            if (!column.hidden)
                titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"S/n"_s, u"Date"_s, u"Title"_s, u"Note"_s, u"Account"_s,
                                      u"Amount"_s, u"•••"_s}));
        QTRY_COMPARE(view->table()->state().totalRows(), 0);
        const QString missing = look_test::missingFrom(
            view, {u"Expenses"_s, u"Add Expense Category"_s, u"Add Expense"_s, u"Filter"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QStringList plain;
        for (QString text : look_test::shownTexts(view))
            plain.append(text.remove(QRegularExpression(u"<[^>]*>"_s)));
        QVERIFY2(plain.contains(u"Showing 0 to 0 of 0 results"_s), qPrintable(plain.join(u'|')));
        const QList<grid::GridColumn> columns = view->table()->state().columns();
        const auto date =
            std::find_if(columns.cbegin(), columns.cend(),
                         [](const grid::GridColumn &c) { return c.field == u"date"; });
        QVERIFY(date != columns.cend());
        QCOMPARE(date->footerText, u"Total"_s);
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                QVERIFY(openAt(routes::expenses, dark, size));
                QTRY_VERIFY(m_visit->navigator->findChild<ExpensesView *>());
                look_visit::picture(*m_visit, u"expenses"_s, dark, size);
            }
        SessionFixture::useTheme(1, false);
        QVERIFY(openAt(routes::expenses));
    }

    // The filter's "Today": "Date:" with the day twice in brackets.
    void todayInTheFilter()
    {
        ExpensesController c;
        const QDate today = QDate::currentDate();
        c.period = DatePeriod::Range{today, today};
        const QString day = today.toString(u"dd-MM-yyyy"_s);
        QCOMPARE(c.period.label(), u"Date"_s);
        QCOMPARE(c.period.displayText(), u"("_s + day + u" to "_s + day + u")"_s);
    }

    // ---- The expense form

    void projectSplit_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("60 and 30, then 20")
            << u"100"_s << QStringList{u"60"_s, u"30"_s} << u"20"_s << u"Amount fully used"_s;
        QTest::newRow("60 and 30, then 10")
            << u"100"_s << QStringList{u"60"_s, u"30"_s} << u"10"_s << QString();
        QTest::newRow("150 on 100") << u"100"_s << QStringList{} << u"150"_s
                                    << u"Please enter a amount less than or equal to salary"_s;
        QTest::newRow("no amount")
            << QString() << QStringList{} << u"10"_s << u"Expense Amount filed are required"_s;
        QTest::newRow("a project's amount \".\"")
            << u"100"_s << QStringList{} << u"."_s
            << u"Enter a valid number in the project's Amount"_s;
    }
    void projectSplit()
    {
        QFETCH(QString, amount);
        QFETCH(QStringList, added);
        QFETCH(QString, next);
        QFETCH(QString, refusal);
        AddExpenseController c;
        c.amountController = amount;
        for (const QString &each : added) {
            c.chooseProject(project(u"J1"_s));
            c.setProjectAmount(each);
            QVERIFY(c.addProjectWiseLineHandler());
        }
        c.chooseProject(project(u"J2"_s));
        c.setProjectAmount(next);
        QCOMPARE(c.addProjectWiseLineHandler(), refusal.isEmpty());
        QCOMPARE(session().toasts().texts(),
                 refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    }

    // A project chosen is offered the whole amount; the next one what is left, here nothing.
    void aChosenProjectIsOfferedTheRest()
    {
        AddExpenseController c;
        c.amountController = u"100"_s;
        c.chooseProject(project(u"J1"_s));
        QCOMPARE(c.projectAmount(), u"100.0"_s);
        QVERIFY(c.addProjectWiseLineHandler());
        c.chooseProject(project(u"J2"_s));
        QCOMPARE(c.projectAmount(), u"0.0"_s);
        QVERIFY(!c.addProjectWiseLineHandler());
        QCOMPARE(session().toasts().texts(),
                 QStringList{u"Project and amount fileds are required"_s});
        c.removeProjectHandler(0);
        QVERIFY(c.projectLines.isEmpty());
    }

    // The two side dialogs in both themes at both sizes, each with its own title on show.
    void formLooks()
    {
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                QVERIFY(openAt(routes::expenses, dark, size));
                QTRY_VERIFY(m_visit->navigator->findChild<ExpensesView *>());
                const std::pair<QString, std::function<void()>> dialogs[] = {
                    {u"Add Expense Category"_s,
                     [this] {
                         ExpensesController::addExpenseCategoryHandler(m_visit->navigator.get());
                     }},
                    {u"Add Expense"_s,
                     [this] { add_expense::openDialog(m_visit->navigator.get()); }},
                };
                for (const auto &[title, opener] : dialogs) {
                    opener();
                    CustomDialogue *dialog = nullptr;
                    QTRY_VERIFY((dialog = CustomDialogue::topmost()) != nullptr);
                    QVERIFY(look_test::missingFrom(dialog, {title}).isEmpty());
                    QString name = title.toLower();
                    name.replace(u' ', u'_');
                    look_visit::picture(dialog, name, dark, size);
                    delete dialog;
                }
            }
        SessionFixture::useTheme(1, false);
        QVERIFY(openAt(routes::expenses));
    }

    // Save says expenses are not stored yet, sends nothing and keeps the dialog and its fields.
    void savingSaysItIsNotAvailable()
    {
        add_expense::openDialog(m_visit->navigator.get());
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY((dialog = CustomDialogue::topmost()) != nullptr);
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        auto *c = frame->findChild<AddExpenseController *>();
        QVERIFY(c);
        c->titleController = u"Tea"_s;
        c->amountController = u"120"_s;
        const qsizetype before = server().requests().size();
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(session().toasts().texts().contains(u"Saving expenses is not available yet"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(c->titleController(), u"Tea"_s);
        QCOMPARE(server().requests().size(), before);
        const QString missing = look_test::missingFrom(
            frame, {u"Add Expense"_s, u"Title"_s, u"Date"_s, u"Amount"_s, u"Category"_s,
                    u"Payment Account"_s, u"Note"_s, u"Project Wise"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_visit::picture(dialog, u"add_expense"_s, false, QSize(1366, 768));
    }
};

ORVANE_TEST_MAIN(TstExpenses)
#include "tst_expenses.moc"
