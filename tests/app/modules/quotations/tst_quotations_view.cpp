// "/quotations": what the user sees of a page of quotations, what the server is asked as the
// user filters, pages and refreshes, what a card shows and offers, and a delete behind the MPIN
// and the question.
#include "app/modules/quotation_settings/quotation_settings_screens.h"
#include "app/modules/quotation_settings/views/quotation_settings_view.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/quotations_screens.h"
#include "app/modules/quotations/views/quotations_view.h"
#include "app/modules/quotations/widgets/quotation_cards.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/routes/router.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using page_reply::cards;

namespace {

QuotationModel sampleQuote(int n, const std::function<void(QuotationModel &)> &shape = {})
{
    QuotationModel q;
    q.id = u"q%1"_s.arg(n);
    q.uId = u"QU-%1"_s.arg(n);
    q.voucherNo = u"QT-%1"_s.arg(n);
    q.location = u"L1"_s;
    q.finalTotal = 1200.5;
    q.date = DateTimeValue::local(QDateTime(QDate(2026, 12, n % 28 + 1), QTime(10, 30)));
    AccountModel customer;
    customer.id = u"c1"_s;
    customer.name = u"Rahul Nair"_s;
    q.customer = customer;
    if (shape)
        shape(q);
    return q;
}

QByteArray quotesReply(const QList<QuotationModel> &page, int totalDocs)
{
    QByteArrayList docs;
    for (const QuotationModel &q : page) {
        const QByteArray written = QByteArray::fromStdString(quotationModelToJson(q));
        docs.append("{\"uId\":\"" + q.uId->toUtf8() + "\"," + written.mid(1));
    }
    return page_reply::of(docs, totalDocs);
}

QList<QuotationModel> quotesOf(int count)
{
    QList<QuotationModel> page;
    for (int n = 1; n <= count; ++n)
        page.append(sampleQuote(n));
    return page;
}

const QString quotesPath = u"quotation/get/all"_s;

} // namespace

class TstQuotationsView : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    QuotationsController *controller() const { return Container::find<QuotationsController>(); }
    QuotationsView *openFromMenu(QSize size = QSize(1366, 768))
    {
        generateRoute({u"/quotations"_s});
        return m_window.open<QuotationsView>(routes::quotations, size, [this] {
            return controller() && controller()->quotations.hasLoaded() &&
                   !controller()->quotations.isLoading();
        });
    }
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), quotesPath, [this] { return controller()->quotations.isLoading(); },
            act);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerQuotationsScreens();
        registerQuotationSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, quotesPath, 200, quotesReply(quotesOf(25), 60));
        m_window.show({1366, 768});
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // The location's first page, two large cards a row, the pager under them.
    void firstPage()
    {
        QuotationsView *view = openFromMenu();
        QVERIFY(view);
        QCOMPARE(m_session.requestsTo(u"GET"_s, quotesPath).size(), 1);
        QCOMPARE(m_session.lastQuery(quotesPath), u"location=L1&pageNo=0&limit=25"_s);
        QCOMPARE(view->title(), u"Quotations"_s);
        QTRY_VERIFY(!cards(view).isEmpty());
        QCOMPARE(view->cards()->tiles()->columns(), 2);
        QCOMPARE(view->cards()->pager()->detailsText(), u"Showing 1 to 25 of 60 results"_s);
        QCOMPARE(textsOf(cards(view).first(), u"quoteNo"_s), QStringList{u"Quote No: QT-1"_s});
        QVERIFY(textsOf(cards(view).first(), u"quoteAmount"_s).value(0).endsWith(u"1,200.50"_s));
    }

    // The search and the customer go as one value each, whatever they hold; a page move keeps
    // them, the refresh drops them while the panel keeps them.
    void filterAndPages()
    {
        QuotationsView *view = openFromMenu();
        QVERIFY(view);
        QuotationsController *c = controller();
        AccountModel customer;
        customer.id = u"c&1"_s;
        customer.name = u"Rahul Nair"_s;
        c->searchController.setValue(u"a&b=c #5%"_s);
        c->customerController.setValue(customer);
        const QString filtered =
            u"location=L1&pageNo=0&limit=25&search=a%26b%3Dc%20%235%25&customer=c%261"_s;
        QCOMPARE(after([c] { c->filter.apply(); }), filtered);
        QCOMPARE(after([c] { c->quotations.goTo(1, 25); }),
                 u"location=L1&pageNo=1&limit=25&search=a%26b%3Dc%20%235%25&customer=c%261"_s);
        QCOMPARE(after([c] { c->getSales(); }), u"location=L1&pageNo=1&limit=25"_s);
        QCOMPARE(c->searchController(), u"a&b=c #5%"_s);
        QCOMPARE(after([c] { c->filter.reset(); }), u"location=L1&pageNo=1&limit=25"_s);
        QVERIFY(c->searchController().isEmpty());
    }

    // What a card shows: the number, the tax type in capitals and the flags in order before the
    // location; the large card's total, the small card's "RETURN".
    void cardContents()
    {
        const QuotationModel q = sampleQuote(3, [](QuotationModel &x) {
            x.gstType = u"lgst"_s;
            x.isForOrder = true;
            x.isForRepair = true;
            x.isForProject = true;
            x.saleReturnTotal = 10;
        });
        QuotationCardLarge large(q, nullptr);
        QCOMPARE(textsOf(&large, u"quoteNo"_s), QStringList{u"Quote No: QT-3"_s});
        auto *badges = large.findChild<sale_cards::BadgeRow *>();
        QVERIFY(badges);
        QCOMPARE(badges->texts(), (QStringList{u"LGST"_s, u"ORDER"_s, u"REPAIR"_s, u"PROJECT"_s,
                                               u"Kozhikode Main"_s}));
        QVERIFY(textsOf(&large, u"quoteAmount"_s).value(0).contains(u"1,200.50"_s));
        QCOMPARE(QuotationCardLarge::menuTitles(),
                 (QStringList{u"Print"_s, u"Edit"_s, u"Delete"_s, u"Save PDF"_s,
                              u"Send Whatsapp Notification"_s}));
        QuotationCardMobile small(q, nullptr);
        QCOMPARE(textsOf(&small, u"quoteNo"_s), QStringList{u"Invoice No: QT-3"_s});
        QCOMPARE(small.findChild<sale_cards::BadgeRow *>()->texts(),
                 (QStringList{u"LGST"_s, u"ORDER"_s, u"REPAIR"_s, u"PROJECT"_s, u"RETURN"_s,
                              u"Kozhikode Main"_s}));
        QVERIFY(textsOf(&small, u"quoteAmount"_s).isEmpty());
        QuotationModel plain = sampleQuote(4);
        plain.customer.reset();
        QuotationCardLarge bare(plain, nullptr);
        QCOMPARE(bare.findChild<sale_cards::BadgeRow *>()->texts(),
                 QStringList{u"Kozhikode Main"_s});
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("padAnswer");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("behind the MPIN") << true << true << true << true;
        QTest::newRow("MPIN refused") << true << false << true << false;
        QTest::newRow("answered No") << false << true << false << false;
    }
    // The MPIN, the question, DELETE on the id, "Quote Deleted" and the page again without the
    // filter; refused anywhere, nothing is sent.
    void deleting()
    {
        QFETCH(bool, lock);
        QFETCH(bool, padAnswer);
        QFETCH(bool, yes);
        QFETCH(bool, sent);
        QuotationsView *view = openFromMenu();
        QVERIFY(view);
        m_session.signInAs({}, lock);
        m_session.pad = padAnswer;
        m_session.server().onJson(u"DELETE"_s, u"quotation/delete/q2"_s, 200,
                                  R"({"success":true,"data":null})");
        controller()->searchController.setValue(u"kept"_s);
        m_session.toasts().clear();
        const qsizetype gets = m_session.requestsTo(u"GET"_s, quotesPath).size();
        QTRY_VERIFY(cards(view).size() > 1);
        cards(view).at(1)->findChild<RoundedIconButton *>(u"Delete"_s)->click();
        QCOMPARE(m_session.prompts(), lock ? 1 : 0);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), padAnswer);
        if (question) {
            QCOMPARE(textsOf(question, u"message"_s),
                     QStringList{u"Are you sure you want to remove"_s});
            dialog_test::button(question, yes ? u"Yes"_s : u"No"_s)->click();
        }
        if (sent) {
            QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"quotation/delete/q2"_s).size(), 1);
            QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Quote Deleted"_s});
            QTRY_COMPARE(m_session.requestsTo(u"GET"_s, quotesPath).size(), gets + 1);
            QCOMPARE(m_session.lastQuery(quotesPath), u"location=L1&pageNo=0&limit=25"_s);
        } else {
            QTest::qWait(50);
            QVERIFY(m_session.requestsTo(u"DELETE"_s, u"quotation/delete/q2"_s).isEmpty());
        }
    }

    // A quotation without id is never sent for deletion (the path would name the collection).
    void deletingWithoutId()
    {
        QuotationsController c;
        m_session.signInAs({}, false);
        QuotationModel q = sampleQuote(1);
        q.id.reset();
        QCoro::waitFor(c.deleteQuoteHandler(q));
        QVERIFY(!CustomDialogue::topmost());
        QVERIFY(m_session.requestsTo(u"DELETE"_s, u"quotation/delete/"_s).isEmpty());
    }

    // The settings' reserved page, opened by its name over the quotations: it holds nothing to
    // edit or save, and Esc leaves it for the page it was opened from.
    void settingsPage()
    {
        QVERIFY(openFromMenu());
        QVERIFY(PageStack::push(routes::quotationSettings));
        QuotationSettingsView *page = nullptr;
        QTRY_VERIFY(found(page, m_window.navigator->findChild<QuotationSettingsView *>()));
        QCOMPARE(page->title(), u"QuotationSettingsView"_s);
        QCOMPARE(textsOf(page, u"quotationSettingsText"_s),
                 QStringList{u"QuotationSettingsView is working"_s});
        QVERIFY(page->findChildren<QLineEdit *>().isEmpty());
        QVERIFY(page->findChildren<QAbstractButton *>(u"saveButton"_s).isEmpty());
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(PageStack::current(), routes::quotations.toString());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<QuotationModel> page{
            sampleQuote(1, [](QuotationModel &q) { q.gstType = u"LGST"_s; }),
            sampleQuote(2,
                        [](QuotationModel &q) {
                            q.gstType = u"IGST"_s;
                            q.isForRepair = true;
                        }),
            sampleQuote(3, [](QuotationModel &q) { q.isForOrder = true; }),
            sampleQuote(4, [](QuotationModel &q) { q.customer.reset(); })};
        m_session.server().onJson(u"GET"_s, quotesPath, 200, quotesReply(page, 4));
        QuotationsView *view = openFromMenu(size);
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size(), 4);
        look_visit::picture(m_window.navigator.get(), u"quotations"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstQuotationsView)
#include "tst_quotations_view.moc"
