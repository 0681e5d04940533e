// "/sale-returns": what the user sees of a page of returns, what the server is asked as the user
// filters, pages and refreshes, what a card's actions open, print and delete, and the record
// "Add New" starts the return entry with.
#include "app/core/event_hub.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sale_returns/sale_returns_screens.h"
#include "app/modules/sale_returns/views/sale_returns_view.h"
#include "app/modules/sale_returns/widgets/return_cards.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/router.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;
using page_reply::cards;
using page_reply::openFilter;

namespace {

SaleModel saleReturn(int n, const std::function<void(SaleModel &)> &shape = {})
{
    return sampleSale(n, [n, &shape](SaleModel &s) {
        s.id = u"r%1"_s.arg(n);
        s.invoiceNo = u"SR-%1"_s.arg(n);
        s.saleType = u"Return"_s;
        s.isSaleReturn = true;
        if (shape)
            shape(s);
    });
}

QList<SaleModel> returnsFrom(int first, int count)
{
    QList<SaleModel> page;
    for (int n = first; n < first + count; ++n)
        page.append(saleReturn(n));
    return page;
}

const QString returnRights[] = {u"View All Sales Return"_s, u"Delete Sales Return"_s};

} // namespace

class TstSaleReturnsView : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    SaleReturnsController *controller() const { return Container::find<SaleReturnsController>(); }
    // The screen as the side menu opens it, its first page loaded.
    SaleReturnsView *openFromMenu(QSize size = QSize(1366, 768))
    {
        generateRoute({u"/sale-returns"_s});
        return m_window.open<SaleReturnsView>(routes::saleReturns, size, [this] {
            return controller()->sales.hasLoaded() && !controller()->sales.isLoading();
        });
    }
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), u"sale"_s, [this] { return controller()->sales.isLoading(); }, act);
    }
    RoundedIconButton *stripButton(QWidget *card, const QString &name)
    {
        return card->findChild<RoundedIconButton *>(name);
    }
    // The title bar's button of that title, while it is on screen.
    AppBarButton *titleButton(SaleReturnsView *view, const QString &title)
    {
        for (AppBarButton *b : view->findChildren<AppBarButton *>())
            if (b->shownTitle() == title && b->isVisible())
                return b;
        return nullptr;
    }
    QStringList sheetEntries() const
    {
        auto *sheet = m_window.navigator->window()->findChild<BottomSheetMobile *>();
        QStringList entries;
        if (sheet)
            for (auto *tile : sheet->findChildren<CustomText *>())
                entries.append(tile->text());
        return entries;
    }

private Q_SLOTS:
    void initTestCase() { registerSaleReturnsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200,
                                  salesPageReply(returnsFrom(1, 25), 200));
        m_window.show({1366, 768});
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    void firstPage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("located");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("addNew");
        QTest::newRow("large") << QSize(1366, 768) << true
                               << u"type=Return&pageNo=0&limit=25&location=L1"_s << 2 << true;
        QTest::newRow("medium") << QSize(900, 768) << true
                                << u"type=Return&pageNo=0&limit=25&location=L1"_s << 2 << true;
        QTest::newRow("small, no location")
            << QSize(700, 900) << false << u"type=Return&pageNo=0&limit=25&location="_s << 1
            << false;
    }
    // The menu asks for the location's first page of returns; two cards a row from 768 and one
    // below, the pager under them; "Add New" only on a large window.
    void firstPage()
    {
        QFETCH(QSize, size);
        QFETCH(bool, located);
        if (!located)
            m_session.session().selectedLocation = LocationModel{};
        SaleReturnsView *view = openFromMenu(size);
        QVERIFY(view);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale"_s).size(), 1);
        QTEST(m_session.lastQuery(), "query");
        QCOMPARE(view->title(), u"Sale Returns"_s);
        QTRY_VERIFY(!cards(view).isEmpty());
        QTEST(view->cards()->tiles()->columns(), "columns");
        QCOMPARE(view->cards()->pager()->detailsText(), u"Showing 1 to 25 of 200 results"_s);
        QCOMPARE(textsOf(cards(view).first(), u"invoiceNo"_s), QStringList{u"SR-1"_s});
        QFETCH(bool, addNew);
        QCOMPARE(titleButton(view, u"Add New"_s) != nullptr, addNew);
        QVERIFY(!view->smallActionButton(u"Add New"_s));
    }

    void searchesGoAsOneValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("ampersand") << u"SR&1"_s << u"SR%261"_s;
        QTest::newRow("equals") << u"a=b"_s << u"a%3Db"_s;
        QTest::newRow("hash") << u"#12"_s << u"%2312"_s;
        QTest::newRow("percent") << u"50%"_s << u"50%25"_s;
    }
    // Whatever is typed goes as the search's one value.
    void searchesGoAsOneValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        FilterSideDialogueWrapper *panel = openFilter(view);
        QVERIFY(panel);
        controller()->searchController = typed;
        QCOMPARE(after([panel] { panel->filterButton()->click(); }),
                 u"type=Return&pageNo=0&limit=25&search="_s + sent +
                     u"&customer=&payment=&location=L1"_s);
    }

    // "Due" and a customer on page 3 ask for page 3 with all three keys; Refresh shows that page
    // without them while the panel keeps them; the next page change sends them again; Reset
    // empties the fields and asks for the page without them.
    void filterKeepsThePage()
    {
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        SaleReturnsController *c = controller();
        QCOMPARE(after([c] { c->sales.goTo(3, 25); }),
                 u"type=Return&pageNo=3&limit=25&search=&customer=&payment=&location=L1"_s);
        FilterSideDialogueWrapper *panel = openFilter(view);
        QVERIFY(panel);
        c->paymentStatusController = u"Due"_s;
        AccountModel customer;
        customer.id = u"c7"_s;
        customer.name = u"Fathima Traders"_s;
        c->customerController = customer;
        QCOMPARE(after([panel] { panel->filterButton()->click(); }),
                 u"type=Return&pageNo=3&limit=25&search=&customer=c7&payment=Due&location=L1"_s);
        QVERIFY(!CustomDialogue::topmost());
        QCOMPARE(after([view] { view->refresh(); }),
                 u"type=Return&pageNo=3&limit=25&location=L1"_s);
        QCOMPARE(c->paymentStatusController(), u"Due"_s);
        QCOMPARE(after([view] { view->cards()->pager()->nextPage(); }),
                 u"type=Return&pageNo=4&limit=25&search=&customer=c7&payment=Due&location=L1"_s);

        panel = openFilter(view);
        QVERIFY(panel);
        QCOMPARE(after([panel] { panel->resetButton()->click(); }),
                 u"type=Return&pageNo=4&limit=25&location=L1"_s);
        QVERIFY(c->searchController().isEmpty() && !c->customerController() &&
                c->paymentStatusController().isEmpty());
    }

    void unreadableReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("docs not a list") << 200 << QByteArray(R"({"data":{"docs":"none"}})");
        QTest::newRow("a return of the wrong shape")
            << 200 << QByteArray(R"({"data":{"docs":[{"_id":5}],"totalDocs":1}})");
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Database down"})");
    }
    // A reply that cannot be read fails the load: the page and its counters stay, and the user
    // is told.
    void unreadableReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size() > 0, true);
        m_session.toasts().clear();
        m_session.server().onJson(u"GET"_s, u"sale"_s, status, reply);
        (void)after([view] { view->refresh(); });
        QVERIFY(controller()->sales.error());
        QCOMPARE(controller()->sales.size(), 25);
        QCOMPARE(controller()->sales.totalDocs(), 200);
        QCOMPARE(view->state(), ScreenBase::State::content);
        QTRY_COMPARE(m_session.toasts().texts().size(), 1);
    }

    void cardsShowTheReturn_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("customer");
        QTest::newRow("due 150 of 200") << saleReturn(1,
                                                      [](SaleModel &s) {
                                                          s.isPaid = false;
                                                          s.dueAmount = 150;
                                                          s.finalTotal = 200;
                                                      })
                                        << u"SR-1"_s << u" ₹150.00 of  ₹200.00"_s << u"Due"_s
                                        << QStringList{u"Kozhikode Main"_s} << u"Rahul Nair"_s;
        QTest::newRow("paid, IGST, returned, B2B, at the branch")
            << saleReturn(2,
                          [](SaleModel &s) {
                              s.gstType = u"igst"_s;
                              s.saleReturnTotal = 10;
                              s.location = u"L2"_s;
                              s.taxData = sale_model::TaxData{};
                              s.taxData->customerTreatment = u"B2B"_s;
                          })
            << u"SR-2"_s << u" ₹1,200.00"_s << u"Paid"_s
            << QStringList{u"IGST"_s, u"RETURN"_s, u"Kochi Branch"_s} << u"Rahul Nair"_s;
        QTest::newRow("empty GST, nothing returned, unknown location, no customer")
            << saleReturn(3,
                          [](SaleModel &s) {
                              s.gstType = QString();
                              s.saleReturnTotal = 0;
                              s.location = u"L9"_s;
                              s.customer.reset();
                              s.isForOrder = true;
                              s.isForRepair = true;
                              s.isForProject = true;
                          })
            << u"SR-3"_s << u" ₹1,200.00"_s << u"Paid"_s
            << QStringList{u"ORDER"_s, u"REPAIR"_s, u"PROJECT"_s, QString()} << QString();
    }
    // The large and the small card show the same lines; the payment line is green when paid and
    // red when something is due; the customer treatment is a sale's label, not a return's.
    void cardsShowTheReturn()
    {
        QFETCH(SaleModel, sale);
        QFETCH(QString, number);
        QFETCH(QString, payment);
        QFETCH(QString, state);
        QFETCH(QStringList, badges);
        QFETCH(QString, customer);
        QVERIFY(openFromMenu());
        for (QWidget *card : {static_cast<QWidget *>(new ReturnCardLarge(sale, controller())),
                              static_cast<QWidget *>(new ReturnCardMobile(sale, controller()))}) {
            std::unique_ptr<QWidget> owned(card);
            QCOMPARE(textsOf(card, u"invoiceNo"_s), QStringList{number});
            QCOMPARE(textsOf(card, u"saleDate"_s).size(), 1);
            QCOMPARE(textsOf(card, u"paymentAmount"_s), QStringList{payment});
            QCOMPARE(textsOf(card, u"paymentState"_s), QStringList{state});
            const QColor tone =
                sale.isPaid ? ThemeHelper::roles().settled : ThemeHelper::roles().danger;
            QCOMPARE(card->findChild<CustomText *>(u"paymentState"_s)->textColor(), tone);
            QCOMPARE(card->findChild<sale_cards::BadgeRow *>()->texts(), badges);
            QCOMPARE(textsOf(card, u"customerName"_s), QStringList{customer});
        }
        QCOMPARE(QColor(ThemeHelper::roles().settled).rgba(), 0xFF2DB976);
        QCOMPARE(QColor(ThemeHelper::roles().danger).rgba(), 0xFFEB6363);
    }

    // The strip: the printer prints at once, a long press opens "Print Invoice"; edit opens the
    // return's entry after the MPIN; view opens the return's page; the menu lists six entries and
    // "Download PDF" saves the invoice to the downloads folder.
    void cardActions()
    {
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs({u"View All Sales Return"_s}, true);
        QTRY_VERIFY(!cards(view).isEmpty());
        QWidget *card = cards(view).first();
        stripButton(card, u"Print"_s)->click();
        QCOMPARE(m_session.printed, QStringList{u"r1"_s});

        stripButton(card, u"Print"_s)->options().onLongPress();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        QCOMPARE(textsOf(dialog, u"pdfPrintDialogTitle"_s), QStringList{u"Print Invoice"_s});
        dialog->reject();

        stripButton(card, u"Edit"_s)->click();
        QCOMPARE(m_session.prompts(), 1);
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/add-sales-return"_s);
        std::optional<route_args::AddSalesReturn> entry =
            PageStack::arguments(routes::addSalesReturn);
        QVERIFY(entry && entry->isEdit && entry->sale.id == u"r1"_s);
        PageStack::back();

        stripButton(cards(view).first(), u"View"_s)->click();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/sale-detail"_s);
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"r1"_s);
        PageStack::back();

        QCOMPARE(ReturnCard::menuTitles(),
                 (QStringList{u"View"_s, u"Print Invoice"_s, u"Edit"_s, u"Delete"_s, u"Share PDF"_s,
                              u"Download PDF"_s}));
        PosHelpers::InvoiceOutput output;
        output.invoicePdf = [](SaleModel, QString) -> QCoro::Task<std::optional<QByteArray>> {
            co_return QByteArray("%PDF-1.4\n%%EOF\n");
        };
        PosHelpers::setInvoiceOutput(output);
        m_session.toasts().clear();
        auto *large = qobject_cast<ReturnCardLarge *>(cards(view).first());
        QVERIFY(large);
        large->openMenu();
        auto *menu = m_window.navigator->window()->findChild<QMenu *>(u"optionMenu"_s);
        QVERIFY(menu);
        menu->actions().at(5)->trigger();
        QTRY_COMPARE(m_session.toasts().texts(),
                     QStringList{u"Successfully Downloaded, Please check your downloads folder"_s});
        QVERIFY(
            QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                              .filePath(u"SR-1.pdf"_s)));
    }

    // The small card's "more" opens the sheet of the same six entries.
    void smallCardSheet()
    {
        SaleReturnsView *view = openFromMenu(QSize(700, 900));
        QVERIFY(view);
        QTRY_VERIFY(!cards(view).isEmpty());
        auto *small = qobject_cast<ReturnCardMobile *>(cards(view).first());
        QVERIFY(small);
        stripButton(small, u"More"_s)->click();
        QTRY_COMPARE(sheetEntries(), ReturnCard::menuTitles());
    }

    // "Add New" opens the entry on a blank, paid, final return of nothing, not an edit.
    void addNewStartsABlankReturn()
    {
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        AppBarButton *addNew = titleButton(view, u"Add New"_s);
        QVERIFY(addNew);
        addNew->click();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/add-sales-return"_s);
        const std::optional<route_args::AddSalesReturn> entry =
            PageStack::arguments(routes::addSalesReturn);
        QVERIFY(entry && !entry->isEdit);
        const boost::json::object written =
            boost::json::parse(saleModelToJson(entry->sale)).as_object();
        const auto sent = [&written](const char *key) {
            return QString::fromStdString(boost::json::serialize(written.at(key)));
        };
        QCOMPARE(sent("saleType"), u"\"Return\""_s);
        QCOMPARE(sent("isSaleReturn"), u"false"_s);
        QCOMPARE(sent("status"), u"\"final\""_s);
        QCOMPARE(sent("isQuotation"), u"false"_s);
        QCOMPARE(sent("paymentStatus"), u"\"paid\""_s);
        QCOMPARE(sent("isPaid"), u"true"_s);
        for (const char *amount : {"taxableValue", "taxValue", "discount", "finalTotal", "subTotal",
                                   "dueAmount", "roundOffAmount", "amoundPaid"})
            QVERIFY2(written.at(amount).to_number<double>() == 0, amount);
        QVERIFY(entry->sale.saleDate.dateTime() >= before);
        QVERIFY(entry->sale.saleDate.dateTime() <= QDateTime::currentDateTime());
    }

    void deleteFromACard_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("without the right")
            << QStringList{u"View All Sales Return"_s} << true << 200 << QByteArray() << 0 << false
            << false << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("deleted behind the MPIN")
            << QStringList(std::begin(returnRights), std::end(returnRights)) << true << 200
            << QByteArray(R"({"success":true})") << 1 << true << true << QStringList{u"Success"_s};
        QTest::newRow("refused") << QStringList(std::begin(returnRights), std::end(returnRights))
                                 << false << 200
                                 << QByteArray(
                                        R"({"success":false,"response":"Return is settled"})")
                                 << 0 << true << false << QStringList{u"Failed"_s};
        QTest::newRow("server error")
            << QStringList(std::begin(returnRights), std::end(returnRights)) << false << 500
            << QByteArray(R"({"response":"Database down"})") << 0 << true << false
            << QStringList{u"Database down"_s, u"Failed"_s};
    }
    // The right at once, then the MPIN while the lock is on, the question, DELETE with the id;
    // the card goes without a reload and the counters stay; the question closes whatever the
    // answer, and a failure keeps the card.
    void deleteFromACard()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, lock);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, prompts);
        QFETCH(bool, asked);
        QFETCH(bool, removed);
        QFETCH(QStringList, told);
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs(rights, lock);
        m_session.server().onJson(u"DELETE"_s, u"sale/return"_s, status, reply);
        m_session.toasts().clear();
        const qsizetype gets = m_session.requestsTo(u"GET"_s, u"sale"_s).size();
        QTRY_VERIFY(cards(view).size() > 1);
        stripButton(cards(view).at(1), u"Delete"_s)->click();
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (asked) {
            QCOMPARE(textsOf(question, u"message"_s),
                     QStringList{u"Are you sure you want to remove"_s});
            dialog_test::button(question, u"Yes"_s)->click();
            QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"sale/return"_s).size(), 1);
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"sale/return"_s).first().body,
                     R"({"_id":"r2"})");
        }
        QTRY_COMPARE(m_session.toasts().texts(), told);
        QTRY_COMPARE(controller()->sales.size(), removed ? 24 : 25);
        QCOMPARE(controller()->sales.at(1).id, removed ? u"r3"_s : u"r2"_s);
        QCOMPARE(controller()->sales.totalDocs(), 200);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale"_s).size(), gets);
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
    }

    // A reload that ends while the question is open moves the cards: the return asked about
    // goes, found by its id, and the card now at its old place stays. A second tap on it while
    // its delete runs asks nothing.
    void deleteFindsTheReturnByItsId()
    {
        SaleReturnsView *view = openFromMenu();
        QVERIFY(view);
        m_session.server().onJson(u"DELETE"_s, u"sale/return"_s, 200, R"({"success":true})", 300);
        QTRY_VERIFY(cards(view).size() > 1);
        QWidget *card = cards(view).at(1);
        stripButton(card, u"Delete"_s)->click();
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        QList<SaleModel> moved = returnsFrom(1, 25);
        moved.prepend(saleReturn(99));
        moved.removeLast();
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(moved, 201));
        (void)after([view] { view->refresh(); });
        QCOMPARE(controller()->sales.at(1).id, u"r1"_s);
        dialog_test::button(question, u"Yes"_s)->click();
        run(controller()->deleteSaleHandler(saleReturn(2)));
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        QTRY_COMPARE(controller()->sales.size(), 24);
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"sale/return"_s).size(), 1);
        QCOMPARE(controller()->sales.at(1).id, u"r1"_s);
        QCOMPARE(controller()->sales.at(2).id, u"r3"_s);
    }

    // A return saved at the entry shows when the entry closes: the list asks for its page again.
    // One deleted elsewhere leaves the page.
    void returnsSavedOrDeletedElsewhere()
    {
        QVERIFY(openFromMenu());
        QCOMPARE(after([] {
                     EventHub::publish(SaleReturnSavedEvent{saleReturn(77), false});
                 }),
                 u"type=Return&pageNo=0&limit=25&location=L1"_s);
        EventHub::publish(SaleDeletedEvent{u"r4"_s});
        QCOMPARE(controller()->sales.size(), 24);
        QCOMPARE(controller()->sales.at(3).id, u"r5"_s);
    }

    // Without "View All Sales Return" the page is refused, without a back arrow, and nothing is
    // asked of the server.
    void refusedWithoutTheRight()
    {
        m_session.signInAs({u"View All Sales"_s, u"Delete Sales Return"_s});
        generateRoute({u"/sale-returns"_s});
        PageStack::push(routes::saleReturns);
        auto *gate = m_window.navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && !gate->isGranted());
        auto *denied = qobject_cast<AccessDeniedPage *>(gate->deniedPage());
        QVERIFY(denied);
        const QToolButton *back = denied->appBar()->backButton();
        QVERIFY(!back || !back->isVisibleTo(denied));
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"sale"_s).isEmpty());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<SaleModel> page{saleReturn(1, [](SaleModel &s) { s.gstType = u"LGST"_s; }),
                                    saleReturn(2,
                                               [](SaleModel &s) {
                                                   s.isPaid = false;
                                                   s.dueAmount = 150;
                                                   s.finalTotal = 200;
                                               }),
                                    saleReturn(3, [](SaleModel &s) { s.location = u"L2"_s; }),
                                    saleReturn(4, [](SaleModel &s) { s.customer.reset(); })};
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(page, 4));
        SaleReturnsView *view = openFromMenu(size);
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size(), 4);
        look_visit::picture(m_window.navigator.get(), u"sale_returns"_s, dark, size);
    }

private:
    static void run(QCoro::Task<> task)
    {
        QCoro::connect(std::move(task), qApp, [] {});
    }
};

ORVANE_TEST_MAIN(TstSaleReturnsView)
#include "tst_sale_returns_view.moc"
