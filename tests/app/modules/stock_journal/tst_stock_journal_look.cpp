// The stock journal screens as a user sees them, light and dark at both window sizes: the list
// with its S/G and Amount cells, the entry with a consumed and a generated line, and the
// delivery challan's dialog with its copy kinds. A picture of each goes to $ORVANE_TEST_OUTPUT;
// what must be on it is checked here.
#include "app/core/container.h"
#include "app/modules/add_stock_journal/add_stock_journal_screens.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/stock_journal_screens.h"
#include "app/modules/stock_journal/views/stock_journals_view.h"
#include "app/modules/stock_journal/widgets/print_challan_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>
#include <QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

const QByteArray journalLookReply =
    R"({"success":true,"data":{"docs":[{"_id":"j1","voucherNo":"SJV-0001","date":"2026-04-08T04:30:00.000Z","consumedLocation":"L1","generatedLocation":"L2","narration":"Repacked","totalConsumedValue":1250,"totalConsumedQuantity":10,"totalGeneratedValue":1100,"totalGeneratedQuantity":8,"itemLines":[]},{"_id":"j2","voucherNo":"SJV-0002","date":"2026-04-09T04:30:00.000Z","consumedLocation":"L1","totalConsumedValue":320,"totalConsumedQuantity":2,"totalGeneratedValue":0,"totalGeneratedQuantity":0,"itemLines":[]}],"pageNo":0,"limit":25,"totalDocs":2,"totalPages":1}})";

ProductModel journalLookProduct()
{
    ProductModel p;
    p.id = u"P1"_s;
    p.name = u"Black Pepper 250 g"_s;
    ProductVariationModel here;
    here.id = u"B1"_s;
    here.location = u"L1"_s;
    here.inStock = 40;
    here.subSku = u"1001"_s;
    here.purchasePriceExc = 152.38;
    here.purchasePriceTax = 7.62;
    ProductVariationModel there = here;
    there.id = u"B2"_s;
    there.location = u"L2"_s;
    p.variationLines = QList{here, there};
    return p;
}

} // namespace

class TstStockJournalLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, bool dark, QSize size)
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            LocationModel main = fixture.session().selectedLocation();
            LocationModel branch;
            branch.id = u"L2"_s;
            branch.name = u"Kochi Branch"_s;
            fixture.session().locations.assign({main, branch});
            fixture.server().onJson(u"GET"_s, u"inventory/stock-journal/get/all"_s, 200,
                                    journalLookReply);
        });
    }
    void picture(const QString &name, bool dark, QSize size, QWidget *what = nullptr)
    {
        look_visit::picture(*m_visit, name, dark, size, what);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockJournalScreens();
        registerAddStockJournalScreens();
    }
    void cleanup() { m_visit.reset(); }

    void journalScreens_data() { look_test::addLookRows(); }
    void journalScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::stockJournal, dark, size));
        // A small window shows the switch-to-desktop page and asks for nothing.
        const bool large = size.width() >= 768;
        QTRY_VERIFY(!large || (Container::find<StockJournalsController>() &&
                               Container::find<StockJournalsController>()->vouchers.size() == 2));
        picture(u"stock_journal_list"_s, dark, size);

        PageStack::push(routes::addStockJournal, {});
        AddStockJournalView *entry = nullptr;
        QTRY_VERIFY(found(entry, PageStack::navigator()->findChild<AddStockJournalView *>()));
        auto *c = Container::find<AddStockJournalController>();
        QVERIFY(c);
        c->consumedLocation.setValue(u"L1"_s);
        c->generatedLocation.setValue(u"L2"_s);
        for (const QString &type : {u"Consumed"_s, u"Generated"_s}) {
            QVERIFY(QCoro::waitFor(c->changeTypeHandler(true, 0, type)));
            QVERIFY(QCoro::waitFor(c->selectProductHandler(journalLookProduct())));
            c->setEntryText(&JournalLine::quantity, u"2"_s);
            QVERIFY(c->addNewLinetHandler());
        }
        if (auto *large = qobject_cast<AddStockJournalLargeScreenView *>(entry->layoutView())) {
            QTRY_COMPARE(large->totals()->valueText(0), u"320.00 (2.00)"_s);
            QCOMPARE(large->totals()->valueText(1), u"304.76 (2.00)"_s);
        } else {
            QVERIFY(size.width() < 768);
        }
        picture(u"stock_journal_entry"_s, dark, size);
    }

    void challanDialog_data() { look_test::addLookRows(); }
    void challanDialog()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::stockJournal, dark, size));
        auto *journals = Container::find<StockJournalsController>();
        QVERIFY(journals);
        StockJournalVoucherModel voucher;
        voucher.id = u"j1"_s;
        voucher.voucherNo = u"SJV-0001"_s;
        journals->challan.render = [](TemplateModel, SaleModel, QString) {
            return []() -> QCoro::Task<design_studio::invoice_v2::InvoiceDesign> {
                co_return design_studio::invoice_v2::InvoiceDesign{};
            }();
        };
        CustomDialogue *dialog =
            PrintChallanView::open(journals->challan, voucher, m_visit->navigator.get());
        QVERIFY(dialog);
        PrintChallanView *view = nullptr;
        QTRY_VERIFY(found(view, dialog->findChild<PrintChallanView *>()));
        QTRY_COMPARE(view->message(), u"The challan could not be made"_s);
        picture(u"stock_journal_challan"_s, dark, size, dialog->window());
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstStockJournalLook)
#include "tst_stock_journal_look.moc"
