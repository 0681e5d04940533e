// "/draft-sales": what the user sees of a page of drafts, what the server is asked as the user
// searches, pages and refreshes, which reply counts, what a card deletes, and a draft carried on
// at the point of sale; what the point of sale saves shows on the page.
#include "app/core/event_hub.h"
#include "app/helpers/sale_events.h"
#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/draft_sales_screens.h"
#include "app/modules/draft_sales/views/draft_sales_view.h"
#include "app/modules/draft_sales/widgets/draft_cards.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/page_stack.h"
#include "app/routes/router.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;
using page_reply::cards;
using page_reply::openFilter;

namespace {

SaleModel draftOf(int n, const std::function<void(SaleModel &)> &shape = {})
{
    return sampleSale(n, [n, &shape](SaleModel &s) {
        s.id = u"d%1"_s.arg(n);
        s.uId.reset();
        s.invoiceNo.reset();
        s.status = u"draft"_s;
        s.isPaid = false;
        s.paymentStatus = u"due"_s;
        s.dueAmount = s.finalTotal;
        if (shape)
            shape(s);
    });
}

QList<SaleModel> draftsFrom(int first, int count)
{
    QList<SaleModel> page;
    for (int n = first; n < first + count; ++n)
        page.append(draftOf(n));
    return page;
}

// A stand-in of the point of sale's controller, registered as the terminal's would be.
class DraftsPosStandIn : public QObject
{
    Q_OBJECT
};

} // namespace

class TstDraftSalesView : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    DraftSalesController *controller() const { return Container::find<DraftSalesController>(); }
    DraftSalesView *openFromMenu(QSize size = QSize(1366, 768))
    {
        generateRoute({u"/draft-sales"_s});
        return m_window.open<DraftSalesView>(routes::draftSales, size, [this] {
            return controller()->drafts.hasLoaded() && !controller()->drafts.isLoading();
        });
    }
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), u"draft/sale"_s,
            [this] { return controller()->drafts.isLoading(); }, act);
    }

private Q_SLOTS:
    void initTestCase() { registerDraftSalesScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"draft/sale"_s, 200,
                                  salesPageReply(draftsFrom(1, 25), 60));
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
        QTest::newRow("large") << QSize(1366, 768) << true
                               << u"type=Sales&pageNo=0&limit=25&location=L1"_s << 2;
        QTest::newRow("small, no location")
            << QSize(700, 900) << false << u"type=Sales&pageNo=0&limit=25&location="_s << 1;
    }
    // The menu asks once for the location's first page of drafts: two cards a row from 768, one
    // below, the pager under them.
    void firstPage()
    {
        QFETCH(QSize, size);
        QFETCH(bool, located);
        if (!located)
            m_session.session().selectedLocation = LocationModel{};
        DraftSalesView *view = openFromMenu(size);
        QVERIFY(view);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"draft/sale"_s).size(), 1);
        QTEST(m_session.lastQuery(u"draft/sale"_s), "query");
        QCOMPARE(view->title(), u"Drafts"_s);
        QVERIFY(view->actionTitles().contains(u"Filter"_s));
        QTRY_VERIFY(!cards(view).isEmpty());
        QTEST(view->cards()->tiles()->columns(), "columns");
        QCOMPARE(view->cards()->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
    }

    // A search asks for the page shown, its text as one value; a page change shows every draft
    // while the field keeps its text, and so does Refresh; "All" asks page 0 of as many as the
    // server counted; Reset empties the field.
    void searchKeepsThePageOnly()
    {
        DraftSalesView *view = openFromMenu();
        QVERIFY(view);
        DraftSalesController *c = controller();
        QCOMPARE(after([view] { view->cards()->pager()->nextPage(); }),
                 u"type=Sales&pageNo=1&limit=25&location=L1"_s);
        FilterSideDialogueWrapper *panel = openFilter(view);
        QVERIFY(panel);
        c->searchController = u"a&b=#1%"_s;
        QCOMPARE(after([panel] { panel->filterButton()->click(); }),
                 u"type=Sales&pageNo=1&limit=25&search=a%26b%3D%231%25&location=L1"_s);
        QCOMPARE(after([view] { view->cards()->pager()->nextPage(); }),
                 u"type=Sales&pageNo=2&limit=25&location=L1"_s);
        QCOMPARE(c->searchController(), u"a&b=#1%"_s);
        QCOMPARE(after([view] { view->refresh(); }), u"type=Sales&pageNo=2&limit=25&location=L1"_s);
        QComboBox *sizes = view->cards()->pager()->perPage();
        QCOMPARE(after([sizes] {
                     sizes->setCurrentIndex(sizes->findText(u"All"_s));
                     Q_EMIT sizes->activated(sizes->currentIndex());
                 }),
                 u"type=Sales&pageNo=0&limit=60&location=L1"_s);
        panel = openFilter(view);
        QVERIFY(panel);
        QCOMPARE(after([panel] { panel->resetButton()->click(); }),
                 u"type=Sales&pageNo=0&limit=60&location=L1"_s);
        QVERIFY(c->searchController().isEmpty());
    }

    // Of two loads under way, only the later one's reply shows, whichever comes first, and the
    // busy sign stays until it has come.
    void onlyTheLatestReplyCounts()
    {
        DraftSalesView *view = openFromMenu();
        QVERIFY(view);
        DraftSalesController *c = controller();
        m_session.server().onJson(u"GET"_s, u"draft/sale"_s, 200,
                                  salesPageReply(draftsFrom(100, 3), 3), 400);
        c->getDrfts();
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"draft/sale"_s).size(), 2);
        m_session.server().onJson(u"GET"_s, u"draft/sale"_s, 200,
                                  salesPageReply(draftsFrom(200, 2), 2), 50);
        c->searchController = u"x"_s;
        c->filter.apply();
        QTRY_COMPARE(c->drafts.size(), 2);
        QCOMPARE(c->drafts.at(0).id, u"d200"_s);
        QVERIFY(!c->drafts.isLoading());
        QTest::qWait(600);
        QCOMPARE(c->drafts.at(0).id, u"d200"_s);
        QCOMPARE(c->drafts.totalDocs(), 2);
    }

    void cardsShowTheDraft_data()
    {
        QTest::addColumn<SaleModel>("draft");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("badges");
        QTest::newRow("100 with 40 due, no number")
            << draftOf(1,
                       [](SaleModel &s) {
                           s.finalTotal = 100;
                           s.dueAmount = 40;
                       })
            << u"N/A"_s << u" ₹40.00 of  ₹100.00"_s << u"Due"_s << QStringList{u"Kozhikode Main"_s};
        QTest::newRow("paid, numbered, LGST, returned")
            << draftOf(2,
                       [](SaleModel &s) {
                           s.invoiceNo = u"INV-HOLD"_s;
                           s.isPaid = true;
                           s.dueAmount = 0;
                           s.gstType = u"lgst"_s;
                           s.saleReturnTotal = 5;
                       })
            << u"INV-HOLD"_s << u" ₹1,200.00"_s << u"Paid"_s
            << QStringList{u"LGST"_s, u"RETURN"_s, u"Kozhikode Main"_s};
        QTest::newRow("an empty number, no GST, nothing returned, unknown location")
            << draftOf(3,
                       [](SaleModel &s) {
                           s.invoiceNo = QString();
                           s.gstType = QString();
                           s.saleReturnTotal = 0;
                           s.location = u"L9"_s;
                       })
            << u"N/A"_s << u" ₹1,200.00 of  ₹1,200.00"_s << u"Due"_s << QStringList{QString()};
    }
    void cardsShowTheDraft()
    {
        QFETCH(SaleModel, draft);
        QFETCH(QString, number);
        QFETCH(QString, payment);
        QFETCH(QString, state);
        QFETCH(QStringList, badges);
        QVERIFY(openFromMenu());
        for (QWidget *card : {static_cast<QWidget *>(new DraftCardLarge(draft, controller())),
                              static_cast<QWidget *>(new DraftCardMobile(draft, controller()))}) {
            std::unique_ptr<QWidget> owned(card);
            QCOMPARE(textsOf(card, u"invoiceNo"_s), QStringList{number});
            QCOMPARE(textsOf(card, u"paymentAmount"_s), QStringList{payment});
            QCOMPARE(textsOf(card, u"paymentState"_s), QStringList{state});
            QCOMPARE(card->findChild<sale_cards::BadgeRow *>()->texts(), badges);
            // A draft has no page of its own: its view control takes no press.
            QVERIFY(!card->findChild<RoundedIconButton *>(u"View"_s)->isEnabled());
        }
    }

    // The strip prints at once (a long press: the dialog); the menus list their entries; "Edit"
    // drops the point of sale's controller and 200 ms later opens it on the draft, not as an
    // edit, without the MPIN.
    void cardActions()
    {
        DraftSalesView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs({u"View All Drafts"_s}, true);
        QTRY_VERIFY(!cards(view).isEmpty());
        QWidget *card = cards(view).first();
        card->findChild<RoundedIconButton *>(u"Print"_s)->click();
        QCOMPARE(m_session.printed, QStringList{u"d1"_s});
        QCOMPARE(DraftCard::menuTitles(false), (QStringList{u"Print"_s, u"Save PDF"_s, u"Edit"_s,
                                                            u"Delete"_s, u"Preview PDF"_s}));
        QCOMPARE(DraftCard::menuTitles(true),
                 (QStringList{u"Edit"_s, u"Print Invoice"_s, u"Delete"_s, u"Preview PDF"_s,
                              u"Download PDF"_s}));

        // The terminal's controller as a visit of the point of sale left it registered.
        constexpr ControllerKind pos = ControllerKind::of<DraftsPosStandIn>();
        AppPages::provideScreen(routes::posV2, [] { return new QWidget; }, {pos});
        pos.lazyPut();
        QPointer<QObject> earlier = pos.find();
        QVERIFY(earlier);
        card->findChild<RoundedIconButton *>(u"Edit"_s)->click();
        QCOMPARE(m_session.prompts(), 0);
        QVERIFY(!pos.isRegistered());
        QCOMPARE(m_window.navigator->currentRoute(), u"/draft-sales"_s);
        QTRY_VERIFY(!earlier);
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/pos-v2"_s);
        const std::optional<route_args::PosV2> opened = PageStack::arguments(routes::posV2);
        QVERIFY(opened && !opened->isEditMode && opened->sale && opened->sale->id == u"d1"_s);
        QCOMPARE(opened->sale->status, u"draft"_s);
    }

    void deleteFromACard_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("deleted behind the MPIN")
            << true << QByteArray(R"({"success":true})") << 1 << true << QStringList();
        QTest::newRow("refused") << false
                                 << QByteArray(R"({"success":false,"response":"Draft is open"})")
                                 << 0 << false << QStringList{u"Draft is open"_s};
    }
    // The MPIN while the lock is on, the question, DELETE with the id; the card goes only once
    // the server says it deleted the draft, and the question closes either way.
    void deleteFromACard()
    {
        QFETCH(bool, lock);
        QFETCH(QByteArray, reply);
        QFETCH(int, prompts);
        QFETCH(bool, removed);
        QFETCH(QStringList, told);
        DraftSalesView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs({u"View All Drafts"_s}, lock);
        m_session.server().onJson(u"DELETE"_s, u"draft/sale"_s, 200, reply);
        m_session.toasts().clear();
        QTRY_VERIFY(cards(view).size() > 1);
        cards(view).at(1)->findChild<RoundedIconButton *>(u"Delete"_s)->click();
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"draft/sale"_s).size(), 1);
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"draft/sale"_s).first().body,
                 R"({"_id":"d2"})");
        QTRY_COMPARE(m_session.toasts().texts(), told);
        QTRY_COMPARE(controller()->drafts.size(), removed ? 24 : 25);
        QCOMPARE(controller()->drafts.at(1).id, removed ? u"d3"_s : u"d2"_s);
        QCOMPARE(controller()->drafts.totalDocs(), 60);
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
    }

    // A reload that ends while the question is open moves the cards: the draft asked about goes,
    // found by its id. A second tap on it while its delete runs asks nothing.
    void deleteFindsTheDraftByItsId()
    {
        DraftSalesView *view = openFromMenu();
        QVERIFY(view);
        m_session.server().onJson(u"DELETE"_s, u"draft/sale"_s, 200, R"({"success":true})", 300);
        QTRY_VERIFY(cards(view).size() > 1);
        cards(view).at(1)->findChild<RoundedIconButton *>(u"Delete"_s)->click();
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        QList<SaleModel> moved = draftsFrom(1, 25);
        moved.prepend(draftOf(99));
        moved.removeLast();
        m_session.server().onJson(u"GET"_s, u"draft/sale"_s, 200, salesPageReply(moved, 61));
        (void)after([view] { view->refresh(); });
        dialog_test::button(question, u"Yes"_s)->click();
        QCoro::connect(controller()->deleteSaleHandler(draftOf(2)), qApp, [] {});
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        QTRY_COMPARE(controller()->drafts.size(), 24);
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"draft/sale"_s).size(), 1);
        QCOMPARE(controller()->drafts.at(1).id, u"d1"_s);
        QCOMPARE(controller()->drafts.at(2).id, u"d3"_s);
    }

    // A draft the point of sale saves comes first and the one it replaced leaves; a sale it
    // bills from a draft takes that draft off; an edited sale naming a draft changes nothing.
    void pointOfSaleSavesFollow()
    {
        QVERIFY(openFromMenu());
        DraftSalesController *c = controller();
        EventHub::publish(DraftSavedEvent{draftOf(50), u"d3"_s});
        QCOMPARE(c->drafts.at(0).id, u"d50"_s);
        QCOMPARE(c->drafts.size(), 25);
        QVERIFY(std::none_of(c->drafts.get().cbegin(), c->drafts.get().cend(),
                             [](const SaleModel &d) { return d.id == u"d3"_s; }));
        SaleModel billed = sampleSale(7, [](SaleModel &s) { s.draftId = u"d5"_s; });
        EventHub::publish(SaleSavedEvent{billed, true});
        QCOMPARE(c->drafts.size(), 25);
        EventHub::publish(SaleSavedEvent{billed, false});
        QCOMPARE(c->drafts.size(), 24);
        QVERIFY(std::none_of(c->drafts.get().cbegin(), c->drafts.get().cend(),
                             [](const SaleModel &d) { return d.id == u"d5"_s; }));
        EventHub::publish(SaleSavedEvent{sampleSale(8), false});
        QCOMPARE(c->drafts.size(), 24);
    }

    // Without "View All Drafts" the page is refused and nothing is asked of the server.
    void refusedWithoutTheRight()
    {
        m_session.signInAs({u"View All Sales"_s});
        generateRoute({u"/draft-sales"_s});
        PageStack::push(routes::draftSales);
        auto *gate = m_window.navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && !gate->isGranted());
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"draft/sale"_s).isEmpty());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<SaleModel> page{
            draftOf(1,
                    [](SaleModel &s) {
                        s.finalTotal = 100;
                        s.dueAmount = 40;
                    }),
            draftOf(2, [](SaleModel &s) { s.invoiceNo = u"INV-HOLD-01"_s; }),
            draftOf(3, [](SaleModel &s) { s.customer.reset(); }),
            draftOf(4, [](SaleModel &s) { s.gstType = u"LGST"_s; })};
        m_session.server().onJson(u"GET"_s, u"draft/sale"_s, 200, salesPageReply(page, 4));
        DraftSalesView *view = openFromMenu(size);
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size(), 4);
        look_visit::picture(m_window.navigator.get(), u"draft_sales"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstDraftSalesView)
#include "tst_draft_sales_view.moc"
