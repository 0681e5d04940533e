// The project's page as a user sees it: the information panel, the money summary, the related
// entries, the small window's tabs and stages, and its empty and failed states.

#include "app/core/container.h"
#include "app/helpers/customer_details_card.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/modules/project_detail/project_detail_screens.h"
#include "app/modules/project_detail/views/project_detail_view.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/look_test_support.h"
#include "support/detail_page_shown.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A project without an end date, a client and one stage of three tasks at 40 %.
const QByteArray projectReply =
    R"({"success":true,"data":{"_id":"P1","name":"Kochi Office Fit-out","projectId":"PRJ-7",)"
    R"("agreedFee":250,"status":"Processing","priority":"High","description":"Two floors",)"
    R"("group":{"_id":"G1","name":"Interiors"},"customer":{"_id":"C1","name":"Ravi Nair"},)"
    R"("stages":[{"stage":{"_id":"S1","name":"Design"},"percentage":40,)"
    R"("tasks":[{"name":"a"},{"name":"b"},{"name":"c"}]}]}})";

// A bare project: no client, no stage.
const QByteArray bareReply = R"({"success":true,"data":{"_id":"P2","name":"Bare","agreedFee":0}})";

// Invoiced 1000 (600 of a split invoice here and 400 of one whole), returned 100, received 500;
// the receipt has no `from`. The returns and the receipt are dated before the invoices.
const QByteArray reportReply =
    R"({"success":true,"data":{"aioData":[)"
    R"({"type":"Sale","refType":"Sales","voucherNo":"INV-7","date":"2024-05-03T10:00:00.000",)"
    R"("trRefType":"sale","refId":"s7","from":{"name":"Ravi Nair"},"to":{"name":"Sales"},)"
    R"("amount":1000,"projectLines":[{"projectId":"P1","amount":600},)"
    R"({"projectId":"P9","amount":400}]},)"
    R"({"type":"sale","refType":"sales","voucherNo":"INV-8","date":"2024-05-04T10:00:00.000",)"
    R"("amount":400,"projectLines":[{"projectId":"P1","amount":400}]},)"
    R"({"type":"sale","refType":"return","voucherNo":"SR-1","date":"2024-05-02T10:00:00.000",)"
    R"("amount":100,"projectLines":[{"projectId":"P1","amount":100}]},)"
    R"({"type":"receipt","refType":"receipt","voucherNo":"RC-1","date":"2024-05-01T10:00:00.000",)"
    R"("amount":500,"projectLines":[{"projectId":"P1","amount":500}]}],)"
    R"("accountWiseSummary":[{"accountId":"A1","accountName":"Cash",)"
    R"("totalCreditAmount":10,"totalDebitAmount":20.5,"accountType":"cash"}]}})";

} // namespace

class TstProjectDetailView : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    static ProjectDetailController *controller()
    {
        return Container::find<ProjectDetailController>();
    }
    FakeServer &server() { return m_visit->session->server(); }

    ProjectDetailView *open(const QString &id, QSize size = {1366, 768})
    {
        m_visit->navigator->resize(size);
        PageStack::push(routes::projectDetail, {.id = id});
        ProjectDetailView *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = m_visit->navigator->findChild<ProjectDetailView *>();
            return page && page->isVisible();
        });
        return page;
    }
    // The texts on screen, in the order the page made them (tables are read this way: their
    // cells are no labelled fields).
    static QStringList shownTexts(ProjectDetailView *page)
    {
        QStringList shown;
        for (const QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page))
                continue;
            if (const auto *text = qobject_cast<const CustomText *>(w))
                shown.append(text->text());
            else if (const auto *link = qobject_cast<const LinkText *>(w))
                shown.append(link->text());
        }
        return shown;
    }
    // Each label followed by its figure.
    static void compareFigures(ProjectDetailView *page, const QList<QPair<QString, QString>> &rows)
    {
        const QStringList shown = shownTexts(page);
        for (const auto &[label, value] : rows) {
            const qsizetype at = shown.indexOf(label);
            QVERIFY2(at >= 0, qPrintable(label));
            QVERIFY2(shown.indexOf(value, at) > at, qPrintable(label + u' ' + value));
        }
    }
    // The colour of the first text `value` shown after `label`.
    static QColor colourAfter(ProjectDetailView *page, const QString &label, const QString &value)
    {
        bool seen = false;
        for (const CustomText *t : page->findChildren<CustomText *>()) {
            if (!t->isVisibleTo(page))
                continue;
            if (t->text() == label)
                seen = true;
            else if (seen && t->text() == value)
                return t->textColor();
        }
        return {};
    }
    static void chooseTab(ProjectDetailView *page, int tab)
    {
        auto *button = page->findChild<QAbstractButton *>(u"projectDetailTab%1"_s.arg(tab));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(page->tab(), tab);
        // The new pane's blocks are shown once the layout has taken them.
        QTRY_VERIFY(!shownTexts(page).isEmpty());
        QTest::qWait(0);
    }
    static QStringList tabTitles(ProjectDetailView *page)
    {
        QStringList out;
        for (int i = 0;; ++i) {
            auto *b = page->findChild<QAbstractButton *>(u"projectDetailTab%1"_s.arg(i));
            if (!b || !b->isVisible())
                return out;
            out.append(b->text());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerProjectDetailScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &fixture) { return shop_session::start(fixture); },
                               routes::projectsView));
        server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, projectReply);
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200, reportReply);
    }
    void cleanup() { m_visit.reset(); }

    // The information panel, the client, the summary by this project's share and the entries
    // oldest first, each row's amount the share the totals use.
    void theProjectIsShown()
    {
        ProjectDetailView *page = open(u"P1"_s);
        QVERIFY(page);
        QTRY_COMPARE(page->fieldText(u"Agreed Fee:"_s), u"250.00"_s);
        QCOMPARE(page->title(), u"Kochi Office Fit-out"_s);
        QCOMPARE(page->fieldText(u"End Date:"_s), u"N/A"_s);
        for (const QString &label : {u"Team:"_s, u"Team Leader:"_s, u"Team Manager:"_s})
            QCOMPARE(page->fieldText(label), u"N/A"_s);
        QCOMPARE(page->fieldText(u"Group:"_s), u"Interiors"_s);
        QCOMPARE(page->fieldText(u"Priority:"_s), u"High"_s);
        // The information panel's bar: the project's name on its left, "Project Info" on its
        // right.
        auto *bar = page->findChild<QWidget *>(u"panelBar"_s);
        QVERIFY(bar);
        auto *name = bar->findChild<CustomText *>(u"panelBarLeading"_s);
        auto *heading = bar->findChild<CustomText *>(u"panelBarTitle"_s);
        QVERIFY(name && heading);
        QCOMPARE(name->text(), u"Kochi Office Fit-out"_s);
        QCOMPARE(heading->text(), u"Project Info"_s);
        auto *client = page->findChild<CustomerDetailsCard *>();
        QVERIFY(client);
        QCOMPARE(client->titleText(), u"Client Details"_s);
        QCOMPARE(tabTitles(page), (QStringList{u"Summary"_s, u"Transaction"_s}));

        compareFigures(page, {{u"Total Payments Recieved/Receipts"_s, u"500.00"_s},
                              {u"Total Invoiced"_s, u"1000.00"_s},
                              {u"Total Invoice Returned"_s, u"100.00"_s},
                              {u"Due"_s, u"400.00"_s},
                              {u"Account Summary"_s, u"Cash"_s},
                              {u"Cash"_s, u"20.50"_s}});
        compareFigures(page, {{u"Account Summary"_s, u"Account"_s},
                              {u"Account"_s, u"Debit Amount"_s},
                              {u"Debit Amount"_s, u"Credit Amount"_s},
                              {u"20.50"_s, u"10.00"_s}});
        // Money owed and money out in orange, money in green.
        const QColor orange(0xF6761A), green(0x3BCF88);
        QCOMPARE(colourAfter(page, u"Due"_s, u"400.00"_s), orange);
        QCOMPARE(colourAfter(page, u"Total Expenses/Payments"_s, u"0.00"_s), orange);
        QCOMPARE(colourAfter(page, u"Total Payments Recieved/Receipts"_s, u"500.00"_s), green);

        chooseTab(page, 1);
        const QStringList shown = shownTexts(page);
        QVERIFY(!shown.contains(u"Total Invoiced"_s));
        QVERIFY(shown.contains(u"Related Entries"_s));
        // Oldest first.
        QList<qsizetype> at;
        for (const QString &no : {u"RC-1"_s, u"SR-1"_s, u"INV-7"_s, u"INV-8"_s})
            at.append(shown.indexOf(no));
        QVERIFY(at[0] >= 0);
        QVERIFY(std::is_sorted(at.begin(), at.end()));
        QVERIFY(shown.contains(u"RECEIPT (RECEIPT #RC-1)"_s));
        QVERIFY(shown.contains(u"From: N/A"_s));
        QVERIFY(shown.contains(u"From: Ravi Nair"_s));
        // The split invoice shows this project's 600, not the whole 1000.
        compareFigures(page, {{u"SALE (SALES #INV-7)"_s, u"600.00"_s}});
        QVERIFY(!shown.contains(u"1000.00"_s));
        // A receipt's and a return's amount in green, a sale's in the text colour.
        QCOMPARE(colourAfter(page, u"RC-1"_s, u"500.00"_s), green);
        QCOMPARE(colourAfter(page, u"SR-1"_s, u"100.00"_s), green);
        const QColor saleTone = colourAfter(page, u"INV-8"_s, u"400.00"_s);
        QVERIFY(saleTone.isValid() && saleTone != green && saleTone != orange);

        // A tap on the entry opens its sale.
        LinkText *sale = nullptr;
        for (LinkText *link : page->findChildren<LinkText *>())
            if (link->isVisibleTo(page) && link->text() == u"SALE (SALES #INV-7)"_s)
                sale = link;
        QVERIFY(sale);
        QTest::mouseClick(sale, Qt::LeftButton);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::saleDetail.toString());
    }

    // A small window: the three tabs, the stage with its tasks and progress, "Client Info".
    void smallWindow()
    {
        ProjectDetailView *page = open(u"P1"_s, {700, 900});
        QVERIFY(page);
        QTRY_COMPARE(page->fieldText(u"Agreed Fee:"_s), u"250.00"_s);
        QCOMPARE(tabTitles(page),
                 (QStringList{u"    Info    "_s, u"    Summary    "_s, u"    Transaction    "_s}));
        auto *tasks = page->findChild<QLabel *>(u"stageTasks"_s);
        QVERIFY(tasks);
        QCOMPARE(tasks->text(), u"3 Task"_s);
        auto *bar = page->findChild<QProgressBar *>(u"stageProgress"_s);
        QVERIFY(bar);
        QCOMPARE(double(bar->value()) / bar->maximum(), 0.4);
        QCOMPARE(bar->text(), u"40.00%"_s);
        QCOMPARE(page->findChild<CustomerDetailsCard *>()->titleText(), u"Client Info"_s);
        chooseTab(page, 1);
        compareFigures(page, {{u"Due"_s, u"400.00"_s}});
        QVERIFY(!shownTexts(page).contains(u"Account Summary"_s));
        chooseTab(page, 2);
        // A card per entry, oldest first: the split invoice by this project's 600 as in the
        // totals, its link opening the sale.
        QStringList cards;
        LineDataWidget *sale = nullptr;
        for (LineDataWidget *line : page->findChildren<LineDataWidget *>()) {
            if (!line->isVisibleTo(page))
                continue;
            cards.append(line->label() + u' ' + line->value());
            if (line->link() && line->value() == u"SALE (SALES #INV-7)"_s)
                sale = line;
        }
        QCOMPARE(cards.mid(0, 5), (QStringList{u"ID: RC-1"_s, u" RECEIPT (RECEIPT #RC-1)"_s,
                                               u"From: "_s, u"To: "_s, u"Amount 500.00"_s}));
        const qsizetype split = cards.indexOf(u"ID: INV-7"_s);
        QVERIFY(split > 0);
        QCOMPARE(cards.at(split + 4), u"Amount 600.00"_s);
        QVERIFY(shownTexts(page).contains(u"S/N : 1"_s));
        QVERIFY(shownTexts(page).contains(u"Date: 01-05-2024"_s));
        QVERIFY(sale);
        QTest::mouseClick(sale->link(), Qt::LeftButton);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::saleDetail.toString());
        PageStack::back();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::projectDetail.toString());

        PageStack::back();
        server().onJson(u"GET"_s, u"project/detail/P2"_s, 200, bareReply);
        server().onJson(u"GET"_s, u"project/report/P2"_s, 200,
                        R"({"success":true,"data":{"aioData":[],"accountWiseSummary":[]}})");
        page = open(u"P2"_s, {700, 900});
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<QLabel *>(u"noStages"_s));
        QCOMPARE(page->findChild<QLabel *>(u"noStages"_s)->text(), u"Stage not available"_s);
        QVERIFY(!page->findChild<CustomerDetailsCard *>());
        chooseTab(page, 2);
        QTRY_VERIFY(page->findChild<QLabel *>(u"noEntries"_s));
    }

    // Print lays the report out and opens it in the preview titled by the project's number; a
    // small window offers no print.
    void print()
    {
        ProjectDetailView *page = open(u"P1"_s);
        QVERIFY(page);
        QTRY_VERIFY(controller()->detail.hasLoaded());
        AppBarButton *print = nullptr;
        QTRY_VERIFY([&] {
            for (AppBarButton *b : page->findChildren<AppBarButton *>())
                if (b->isVisibleTo(page) && b->text() == u"Print"_s)
                    print = b;
            return print != nullptr;
        }());
        QTest::mouseClick(print, Qt::LeftButton);
        PdfPreviewCommon *preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            found(preview, m_visit->navigator->findChild<PdfPreviewCommon *>()), 20000);
        QCOMPARE(preview->barTitle(), u"#PRJ-7"_s);
        QVERIFY(preview->pdfData().startsWith("%PDF"));
        PageStack::back();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::projectDetail.toString());

        m_visit->navigator->resize(700, 900);
        QTRY_VERIFY(m_visit->navigator->findChild<ProjectDetailView *>(u"projectDetailSmall"_s));
        auto *small = m_visit->navigator->findChild<ProjectDetailView *>(u"projectDetailSmall"_s);
        const QStringList offered = detail_shown::bar(*small) + detail_shown::sheet(*small, {});
        QVERIFY2(offered.contains(u"Add Payment"_s), qPrintable(offered.join(u'|')));
        QVERIFY(!offered.contains(u"Print"_s));
    }

    // An entry without its date, type, kind or a line for this project: "N/A" where it is
    // shown, nothing counted; the page goes on.
    void anEntryMissingItsFields()
    {
        server().onJson(u"GET"_s, u"project/detail/P3"_s, 200,
                        R"({"success":true,"data":{"_id":"P3","name":"Odd","agreedFee":0}})");
        server().onJson(u"GET"_s, u"project/report/P3"_s, 200,
                        R"({"success":true,"data":{"aioData":[{"voucherNo":"X-1","amount":90}],)"
                        R"("accountWiseSummary":[]}})");
        ProjectDetailView *page = open(u"P3"_s);
        QVERIFY(page);
        QTRY_VERIFY(controller()->detail.hasLoaded() && !controller()->isLoading());
        compareFigures(page, {{u"Total Invoiced"_s, u"0.00"_s}, {u"Due"_s, u"0.00"_s}});
        chooseTab(page, 1);
        compareFigures(page, {{u"X-1"_s, u"N/A"_s}, {u"N/A (N/A #X-1)"_s, u"0.00"_s}});
    }

    // An id that is no project: the failure shown, nothing else; Retry asks again.
    void aMissingProject()
    {
        server().onJson(u"GET"_s, u"project/detail/nope"_s, 404,
                        R"({"success":false,"message":"Project not found"})");
        ProjectDetailView *page = open(u"nope"_s);
        QVERIFY(page);
        QTRY_COMPARE(page->state(), ScreenBase::State::error);
        QVERIFY(m_visit->session->toasts().texts().contains(u"Project Data Fetching Failed"_s));
    }

    // Edit opens the project form on this project and the page reads it again when the form
    // leaves; the vouchers say so while no voucher entry is provided.
    void actions()
    {
        ProjectDetailView *page = open(u"P1"_s);
        QVERIFY(page);
        QTRY_VERIFY(controller()->detail.hasLoaded());
        QVERIFY(page->actionTitles().contains(u"Add Payment"_s));
        QVERIFY(page->actionTitles().contains(u"Add Receipt"_s));
        controller()->addPaymentHandler(page);
        controller()->addReceiptHandler(page);
        QVERIFY(m_visit->session->toasts().texts().contains(
            u"Adding a payment is not available yet"_s));
        QVERIFY(m_visit->session->toasts().texts().contains(
            u"Adding a receipt is not available yet"_s));
        controller()->editHandler();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::addProject.toString());
        const std::optional<route_args::AddProject> given =
            PageStack::arguments(routes::addProject);
        QVERIFY(given && given->isEdit && given->project);
        QCOMPARE(given->project->id, std::optional(u"P1"_s));
        PageStack::back();
        QTRY_COMPARE(m_visit->session->requestsTo(u"GET"_s, u"project/detail/P1"_s).size(), 2);
    }

    // Without "View Project Reports" the page is "Access Denied" and asks the server nothing.
    void gate()
    {
        m_visit.reset();
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.signInAs({u"View All Projects"_s});
                fixture.server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, projectReply);
                return true;
            },
            routes::projectsView));
        PageStack::push(routes::projectDetail, {.id = u"P1"_s});
        QTRY_VERIFY(look_test::shownTexts(m_visit->navigator.get()).contains(u"Access Denied"_s));
        QVERIFY(!m_visit->navigator->findChild<ProjectDetailView *>());
        QCOMPARE(m_visit->session->requestsTo(u"GET"_s, u"project/detail/P1"_s).size(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        m_visit.reset();
        QVERIFY(look_visit::open(m_visit, routes::projectsView, dark, size, [](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, projectReply);
            f.server().onJson(u"GET"_s, u"project/report/P1"_s, 200, reportReply);
        }));
        PageStack::push(routes::projectDetail, {.id = u"P1"_s});
        ProjectDetailView *page = nullptr;
        QTRY_VERIFY(found(page, m_visit->navigator->findChild<ProjectDetailView *>()));
        QTRY_COMPARE(page->fieldText(u"Agreed Fee:"_s), u"250.00"_s);
        if (size.width() >= 768)
            compareFigures(page, {{u"Due"_s, u"400.00"_s}});
        look_visit::picture(*m_visit, u"project_detail"_s, dark, size);
        // The related entries: the large window's table, the small one's cards.
        chooseTab(page, size.width() >= 768 ? 1 : 2);
        QTRY_VERIFY(shownTexts(page).contains(u"SALE (SALES #INV-7)"_s));
        look_visit::picture(*m_visit, u"project_detail_entries"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstProjectDetailView)
#include "tst_project_detail_view.moc"
