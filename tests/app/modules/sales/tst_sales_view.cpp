// "/sales": what the user sees of a page of sales, what the server is asked as the user filters,
// pages and refreshes, and what a card's actions open, print and delete.
#include "app/core/event_hub.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/sales_screens.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/modules/sales/widgets/sale_cards.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/router.h"
#include "app/session/session_controllers.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "sales_test_support.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using page_reply::cards;
using page_reply::openFilter;

namespace {

QList<SaleModel> salesPage(int count, int first = 1)
{
    QList<SaleModel> sales;
    for (int n = first; n < first + count; ++n)
        sales.append(sampleSale(n));
    return sales;
}

const QString allRights[] = {u"View All Sales"_s, u"Delete Sales"_s};

} // namespace

class TstSalesView : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    SalesController *controller() const { return Container::find<SalesController>(); }
    // The screen as the side menu opens it: the menu reloads the list, then shows it.
    SalesView *openFromMenu(QSize size = QSize(1366, 768))
    {
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        generateRoute({u"/sales"_s});
        return m_window.open<SalesView>(routes::sales, size,
                                        [this] { return !controller()->sales.isLoading(); });
    }
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), u"sale"_s, [this] { return controller()->sales.isLoading(); }, act);
    }

private Q_SLOTS:
    void initTestCase() { registerSalesScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(salesPage(25), 60));
        m_window.show({1366, 768});
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // The side menu asks for the location's first page, three cards a row, the pager under them.
    void menuEntryShowsThePage()
    {
        SalesView *view = openFromMenu();
        QVERIFY(view);
        QCOMPARE(m_session.lastQuery(), u"type=Sales&pageNo=0&limit=25&location=L1"_s);
        QCOMPARE(view->title(), u"Sales"_s);
        QVERIFY(view->actionTitles().contains(u"Filter"_s));
        QTRY_VERIFY(!cards(view).isEmpty());
        QCOMPARE(view->cards()->tiles()->columns(), 3);
        QCOMPARE(view->cards()->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
        QCOMPARE(textsOf(cards(view).first(), u"invoiceNo"_s), QStringList{u" INV-1"_s});
    }

    // The filter goes on the page the user is on with all five keys, a search of "&" and "="
    // as one value; Refresh shows the page without it while the panel keeps it; the next page
    // change filters again; Reset empties the fields and the status shows its hint again.
    void filterKeepsThePage()
    {
        SalesView *view = openFromMenu();
        QVERIFY(view);
        SalesController *c = controller();
        QCOMPARE(
            after([view] { view->cards()->pager()->nextPage(); }),
            u"type=Sales&pageNo=1&limit=25&search=&customer=&payment=&from=&to=&location=L1"_s);
        FilterSideDialogueWrapper *panel = openFilter(view);
        QVERIFY(panel);
        c->searchController = u"a&b=c"_s;
        c->paymentStatusController = u"Due"_s;
        AccountModel customer;
        customer.id = u"c7"_s;
        customer.name = u"Fathima Traders"_s;
        c->customerController = customer;
        QCOMPARE(after([panel] { panel->filterButton()->click(); }),
                 u"type=Sales&pageNo=1&limit=25&search=a%26b%3Dc&customer=c7&payment=Due&from=&to="
                 u"&location=L1"_s);
        QCOMPARE(after([view] { view->refresh(); }), u"type=Sales&pageNo=1&limit=25&location=L1"_s);
        QCOMPARE(c->paymentStatusController(), u"Due"_s);
        QCOMPARE(after([view] { view->cards()->pager()->previousPage(); }),
                 u"type=Sales&pageNo=0&limit=25&search=a%26b%3Dc&customer=c7&payment=Due&from=&to="
                 u"&location=L1"_s);

        panel = openFilter(view);
        QVERIFY(panel);
        auto *status = panel->findChild<CustomDropDownList *>();
        QVERIFY(status);
        QCOMPARE(after([panel] { panel->resetButton()->click(); }),
                 u"type=Sales&pageNo=0&limit=25&location=L1"_s);
        QVERIFY(c->searchController().isEmpty() && !c->customerController() &&
                c->paymentStatusController().isEmpty());
        panel = openFilter(view);
        QVERIFY(panel);
        status = panel->findChild<CustomDropDownList *>();
        QVERIFY(!status->hasChoice());
        QCOMPARE(status->comboBox()->placeholderText(), u"Select Status"_s);
    }

    // "All" asks page 0 of as many as the server counted.
    void allAsksEveryRecord()
    {
        SalesView *view = openFromMenu();
        QVERIFY(view);
        QComboBox *sizes = view->cards()->pager()->perPage();
        QCOMPARE(
            after([sizes] {
                sizes->setCurrentIndex(sizes->findText(u"All"_s));
                Q_EMIT sizes->activated(sizes->currentIndex());
            }),
            u"type=Sales&pageNo=0&limit=60&search=&customer=&payment=&from=&to=&location=L1"_s);
    }

    void cardsShowTheSale_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("badges");
        QTest::newRow("paid") << sampleSale(1) << u" ₹1,200.00"_s << u"Paid"_s
                              << QStringList{u"Kozhikode Main"_s};
        QTest::newRow("due, LGST, returned, B2B")
            << sampleSale(2,
                          [](SaleModel &s) {
                              s.isPaid = false;
                              s.dueAmount = 500;
                              s.gstType = u"lgst"_s;
                              s.saleReturnTotal = 10;
                              s.taxData = sale_model::TaxData{};
                              s.taxData->customerTreatment = u"B2B"_s;
                          })
            << u" ₹500.00 of  ₹1,200.00"_s << u"Due"_s
            << QStringList{u"LGST"_s, u"RETURN"_s, u"B2B"_s, u"Kozhikode Main"_s};
        QTest::newRow("order, repair, project, nothing returned, elsewhere")
            << sampleSale(3,
                          [](SaleModel &s) {
                              s.isForOrder = true;
                              s.isForRepair = true;
                              s.isForProject = true;
                              s.saleReturnTotal = 0;
                              s.location = u"L9"_s;
                          })
            << u" ₹1,200.00"_s << u"Paid"_s
            << QStringList{u"ORDER"_s, u"REPAIR"_s, u"PROJECT"_s, QString()};
    }
    // The large and the small card show the same lines.
    void cardsShowTheSale()
    {
        QFETCH(SaleModel, sale);
        QFETCH(QString, payment);
        QFETCH(QString, state);
        QFETCH(QStringList, badges);
        QVERIFY(openFromMenu());
        for (QWidget *card : {static_cast<QWidget *>(new SaleCardLarge(sale, controller())),
                              static_cast<QWidget *>(new SaleCardMobile(sale, controller()))}) {
            std::unique_ptr<QWidget> owned(card);
            QCOMPARE(textsOf(card, u"paymentAmount"_s), QStringList{payment});
            QCOMPARE(textsOf(card, u"paymentState"_s), QStringList{state});
            const QColor tone =
                sale.isPaid ? ThemeHelper::roles().settled : ThemeHelper::roles().danger;
            QCOMPARE(card->findChild<CustomText *>(u"paymentState"_s)->textColor(), tone);
            QCOMPARE(card->findChild<sale_cards::BadgeRow *>()->texts(), badges);
            QCOMPARE(textsOf(card, u"customerName"_s), QStringList{u"Rahul Nair"_s});
        }
        QCOMPARE(QColor(ThemeHelper::roles().settled).rgba(), 0xFF2DB976);
        QCOMPARE(QColor(ThemeHelper::roles().danger).rgba(), 0xFFEB6363);
    }

    void refilledCardsMatchNewOnes_data() { cardsShowTheSale_data(); }
    // A card kept through a change of the list and refilled with another sale looks as one made
    // for that sale, and its strip acts on the sale it shows: paid to due and back, labels that
    // come and go, another customer, a longer number.
    void refilledCardsMatchNewOnes()
    {
        QFETCH(SaleModel, sale);
        QVERIFY(openFromMenu());
        m_session.signInAs({u"View All Sales"_s}, true);
        const SaleModel before = sampleSale(9, [&sale](SaleModel &s) {
            s.isPaid = !sale.isPaid;
            s.dueAmount = 300;
            s.gstType = u"igst"_s;
            s.isForRepair = true;
            s.location = u"L9"_s;
            s.customer->name = u"Fathima Traders"_s;
            s.invoiceNo = u"INV-2024-000009"_s;
        });
        const auto large = [this](const SaleModel &s) -> QWidget * {
            return new SaleCardLarge(s, controller());
        };
        const auto small = [this](const SaleModel &s) -> QWidget * {
            return new SaleCardMobile(s, controller());
        };
        for (const auto &make : {std::function<QWidget *(const SaleModel &)>(large),
                                 std::function<QWidget *(const SaleModel &)>(small)}) {
            QWidget shelf;
            QWidget *kept = make(before);
            QWidget *made = make(sale);
            const QSize size(420, made->sizeHint().height());
            kept->setParent(&shelf);
            made->setParent(&shelf);
            kept->setGeometry({QPoint(0, 0), size});
            made->setGeometry({QPoint(0, size.height() + 10), size});
            shelf.resize(440, 2 * size.height() + 20);
            shelf.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shelf));
            QVERIFY(sale_cards::refillCard(kept, sale));
            QCoreApplication::processEvents();
            for (const char *name :
                 {"invoiceNo", "saleDate", "customerName", "paymentAmount", "paymentState"})
                QCOMPARE(textsOf(kept, QString::fromLatin1(name)),
                         textsOf(made, QString::fromLatin1(name)));
            const auto avatarOf = [](QWidget *card) {
                return card->findChild<AvatharWidget *>(u"customerAvatar"_s);
            };
            QCOMPARE(avatarOf(kept)->shownText(), avatarOf(made)->shownText());
            QCOMPARE(kept->findChild<sale_cards::BadgeRow *>()->accessibleName(),
                     made->findChild<sale_cards::BadgeRow *>()->accessibleName());
            // The avatar's colour is drawn anew for every card: the rest is the same picture.
            avatarOf(kept)->hide();
            avatarOf(made)->hide();
            // The window's first button takes the focus and draws its ring: neither card has it.
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            QCoreApplication::processEvents();
            QCOMPARE(kept->grab().toImage(), made->grab().toImage());

            kept->findChild<RoundedIconButton *>(u"Print"_s)->click();
            QCOMPARE(m_session.printed.last(), sale.id.value_or(QString()));
        }
        QWidget other;
        QVERIFY(!sale_cards::refillCard(&other, sale));
    }

    // The strip: view opens the detail, the printer prints at once and says so, edit opens the
    // POS after the MPIN and 200 ms (a long press: the classic POS); the menu's "Sale Return"
    // opens a new return of the sale.
    void cardActions()
    {
        SalesView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs({u"View All Sales"_s}, true);
        QTRY_VERIFY(!cards(view).isEmpty());
        QWidget *card = cards(view).first();
        card->findChild<RoundedIconButton *>(u"Print"_s)->click();
        QCOMPARE(m_session.printed, QStringList{u"s1"_s});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Request has been sent to printer"_s});

        card->findChild<RoundedIconButton *>(u"Edit"_s)->click();
        QCOMPARE(m_session.prompts(), 1);
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/pos-v2"_s);
        const std::optional<route_args::PosV2> pos = PageStack::arguments(routes::posV2);
        QVERIFY(pos && pos->isEditMode && pos->sale && pos->sale->id == u"s1"_s);
        PageStack::back();

        card = cards(view).first();
        card->findChild<RoundedIconButton *>(u"Edit"_s)->options().onLongPress();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/pos"_s);
        QVERIFY(PageStack::arguments(routes::pos)->isEditMode);
        PageStack::back();

        card = cards(view).first();
        auto *large = qobject_cast<SaleCardLarge *>(card);
        QVERIFY(large);
        QCOMPARE(SaleCardLarge::menuTitles(),
                 (QStringList{u"View"_s, u"Edit"_s, u"Edit (POS)"_s, u"Print Invoice"_s,
                              u"Sale Return"_s, u"Delete"_s, u"Preview PDF"_s,
                              u"Send Whatsapp Notification"_s, u"Save PDF"_s}));
        large->openMenu();
        auto *menu = m_window.navigator->window()->findChild<QMenu *>(u"optionMenu"_s);
        QVERIFY(menu);
        menu->actions().at(4)->trigger();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/add-sales-return"_s);
        const std::optional<route_args::AddSalesReturn> giveBack =
            PageStack::arguments(routes::addSalesReturn);
        QVERIFY(giveBack && !giveBack->isEdit && giveBack->sale.id == u"s1"_s);
        PageStack::back();

        cards(view).first()->findChild<RoundedIconButton *>(u"View"_s)->click();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/sale-detail"_s);
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"s1"_s);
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
            << QStringList{u"View All Sales"_s} << true << 200 << QByteArray() << 0 << false
            << false << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("deleted behind the MPIN")
            << QStringList{u"View All Sales"_s, u"Delete Sales"_s} << true << 200
            << QByteArray(R"({"success":true})") << 1 << true << true << QStringList();
        QTest::newRow("refused") << QStringList{u"View All Sales"_s, u"Delete Sales"_s} << false
                                 << 200
                                 << QByteArray(R"({"success":false,"response":"Sale is locked"})")
                                 << 0 << true << false << QStringList{u"Sale is locked"_s};
    }
    // The right at once, then the MPIN while the lock is on, the question, DELETE with the id;
    // the card goes without a reload and the counters stay; a refusal keeps question and card.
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
        SalesView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs(rights, lock);
        m_session.server().onJson(u"DELETE"_s, u"sale"_s, status, reply);
        m_session.toasts().clear();
        const qsizetype gets = m_session.requestsTo(u"GET"_s, u"sale"_s).size();
        QTRY_VERIFY(cards(view).size() > 1);
        cards(view).at(1)->findChild<RoundedIconButton *>(u"Delete"_s)->click();
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (asked) {
            dialog_test::button(question, u"Yes"_s)->click();
            QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"sale"_s).size(), 1);
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"sale"_s).first().body, R"({"_id":"s2"})");
        }
        QTRY_COMPARE(m_session.toasts().texts(), told);
        QTRY_COMPARE(controller()->sales.size(), removed ? 24 : 25);
        QCOMPARE(controller()->sales.at(1).id, removed ? u"s3"_s : u"s2"_s);
        QCOMPARE(controller()->sales.totalDocs(), 60);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale"_s).size(), gets);
        QCOMPARE(bool(dialog_test::surface(u"confirmationPopupDialogue"_s)), asked && !removed);
    }

    // A sale saved at the POS comes first; an edited one takes its copy's place.
    void salesOfThePointOfSaleFollow()
    {
        QVERIFY(openFromMenu());
        SalesController *c = controller();
        EventHub::publish(SaleSavedEvent{sampleSale(99), false});
        QCOMPARE(c->sales.at(0).id, u"s99"_s);
        SaleModel edited = sampleSale(3, [](SaleModel &s) { s.finalTotal = 10; });
        EventHub::publish(SaleSavedEvent{edited, true});
        QCOMPARE(c->sales.at(3).finalTotal, 10.0);
        QCOMPARE(c->sales.size(), 26);
    }

    // A return saved of a sale on the page marks its card "RETURN" at once, with the amount
    // returned added to what the sale had returned before; a return of a sale elsewhere changes
    // nothing on the page.
    void returnOfASaleFollows()
    {
        SalesView *view = openFromMenu();
        QVERIFY(view);
        SalesController *c = controller();
        QTRY_VERIFY(cards(view).size() > 3);
        qsizetype at = 0;
        while (at < c->sales.size() && c->sales.at(at).saleReturnTotal.value_or(0) > 0)
            ++at;
        QVERIFY(at < c->sales.size() && at < cards(view).size());
        const QString held = c->sales.at(at).id.value_or(QString());
        SaleModel returned;
        returned.id = u"R1"_s;
        returned.isSaleReturn = true;
        returned.finalTotal = 150;
        SaleModel of;
        of.id = held;
        returned.ogSaleId = of;
        const qsizetype gets = m_session.requestsTo(u"GET"_s, u"sale"_s).size();
        EventHub::publish(SaleReturnSavedEvent{returned, false});
        QCOMPARE(c->sales.at(at).saleReturnTotal.value_or(0), 150.0);
        QTRY_VERIFY(
            cards(view).at(at)->findChild<sale_cards::BadgeRow *>()->texts().contains(u"RETURN"_s));
        SaleModel elsewhere = returned;
        of.id = u"not-on-the-page"_s;
        elsewhere.ogSaleId = of;
        const QList<SaleModel> page = c->sales.get();
        EventHub::publish(SaleReturnSavedEvent{elsewhere, false});
        QCOMPARE(c->sales.get(), page);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale"_s).size(), gets);
    }

    // Opened by a button (the POS's "Sales") before any load, the list loads.
    void openedByAButtonLoads()
    {
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        PageStack::push(routes::sales);
        QTRY_COMPARE(m_session.lastQuery(), u"type=Sales&pageNo=0&limit=25&location=L1"_s);
    }

    // Without "View All Sales" or "View Own Sales" the page is refused.
    void refusedWithoutTheRights()
    {
        m_session.signInAs({u"Add Sale"_s});
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        PageStack::push(routes::sales);
        auto *gate = m_window.navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && !gate->isGranted());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<SaleModel> sales{sampleSale(1, [](SaleModel &s) { s.gstType = u"LGST"_s; }),
                                     sampleSale(2,
                                                [](SaleModel &s) {
                                                    s.isPaid = false;
                                                    s.dueAmount = 500;
                                                    s.saleReturnTotal = 120;
                                                }),
                                     sampleSale(3, [](SaleModel &s) { s.isForOrder = true; }),
                                     sampleSale(4, [](SaleModel &s) { s.customer.reset(); })};
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(sales, 4));
        SalesView *view = openFromMenu(size);
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size(), 4);
        look_visit::picture(m_window.navigator.get(), u"sales"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstSalesView)
#include "tst_sales_view.moc"
