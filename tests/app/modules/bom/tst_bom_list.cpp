// The bills of materials over the fake server: the first page asked as "pageNo=0&limit=25", the
// cells (a bill without its output product still a row), "S/n" from 1 on every page, Refresh and
// the closed entry asking page 0 at the size of the moment, the row's menu and a tapped row
// opening the same bill, the small window's cards and their sheet, and the page's Excel read
// back by openpyxl.
#include "app/core/container.h"
#include "app/modules/add_bom/add_bom_screens.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/bom/bom_screens.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom/views/bom_view.h"
#include "app/modules/bom_details/bom_details_screens.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString listPath = u"manufacturing/bom/get/all"_s;

// What every product record holds.
const QByteArray flags =
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false)";

QByteArray bill(int n, bool withProduct = true)
{
    const QByteArray id = QByteArray::number(n);
    const QByteArray product = withProduct
                                   ? R"("outProduct":{"_id":"P)" + id + R"(","name":"Product )" +
                                         id + R"(",)" + flags + "},"
                                   : QByteArray();
    return R"({"_id":"b)" + id + R"(","name":"Bill )" + id + R"(","uId":"BOM-000)" + id + R"(",)" +
           product + R"("outQty":10,"outUnit":{"_id":"U1","name":"Numbers"},"narration":"Batch )" +
           id +
           R"(","totalCost":2800,"expensesPerUnit":20,"rawMaterials":[{"item":{"_id":"R1",)"
           R"("name":"Pepper","sku":"1001",)" +
           flags + R"(},"quantity":1.5}],"byproducts":[]})";
}

QByteArray billsPage(int pageNo = 0, int limit = 25)
{
    return page_reply::of({bill(1), bill(2, false), bill(3)}, 3, pageNo, limit);
}

} // namespace

class TstBomList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       fixture.server().onJson(u"GET"_s, listPath, 200, billsPage());
                       return true;
                   },
                   routes::bom) &&
               m_visit->resize(size);
    }
    SessionFixture &session() { return *m_visit->session; }
    BomController *controller() const { return Container::find<BomController>(); }
    QStringList queries() const { return m_visit->queries(u"GET"_s, listPath); }
    template<typename V>
    V *shown() const
    {
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_visit->navigator->findChild<V *>();
            return view && view->isVisible();
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomScreens();
        registerAddBomScreens();
        registerBomDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    // The first page and its cells; a bill without its output product has an empty "Product".
    void thePageIsShown()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25"_s});
        auto *view = shown<BomLargeScreenView>();
        QVERIFY(view);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 3);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        QCOMPARE(m->text(0, m->columnOf(u"name"_s)), u"Bill 1"_s);
        QCOMPARE(m->text(0, m->columnOf(u"uId"_s)), u"BOM-0001"_s);
        QCOMPARE(m->text(0, m->columnOf(u"product"_s)), u"Product 1"_s);
        QCOMPARE(m->text(0, m->columnOf(u"unit"_s)), u"Numbers"_s);
        QCOMPARE(m->text(1, m->columnOf(u"product"_s)), QString());
        QCOMPARE(view->actionTitles(),
                 (QStringList{u"Refresh"_s, u"Pdf"_s, u"Excel"_s, u"New BOM"_s}));
    }

    // "S/n" starts at 1 on the next page too; Refresh and a closed entry ask page 0 at the size
    // the pager chose.
    void pagesAndReloads()
    {
        QVERIFY(open());
        BomController *c = controller();
        QTRY_COMPARE(c->boms.size(), 3);
        session().server().onJson(u"GET"_s, listPath, 200, billsPage(1, 50));
        c->boms.goTo(1, 50);
        QTRY_COMPARE(queries().last(), u"pageNo=1&limit=50"_s);
        auto *view = shown<BomLargeScreenView>();
        QTRY_COMPARE(c->boms.pageNo(), 1);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);

        c->refresh();
        QTRY_COMPARE(queries().last(), u"pageNo=0&limit=50"_s);
        const qsizetype asked = queries().size();
        c->openEntry(c->boms.at(0));
        QTRY_VERIFY(Container::find<AddBomController>());
        QVERIFY(Container::find<AddBomController>()->isEdit());
        QCOMPARE(Container::find<AddBomController>()->nameController(), u"Bill 1"_s);
        PageStack::back();
        QTRY_COMPARE(queries().size(), asked + 1);
        QCOMPARE(queries().last(), u"pageNo=0&limit=50"_s);
    }

    // Two loads overlapping: the page asked last is the one shown whichever reply comes first,
    // and the busy state lasts until that page has come; the older reply is dropped.
    void overlappingLoads_data()
    {
        QTest::addColumn<int>("olderMs");
        QTest::addColumn<int>("laterMs");
        QTest::newRow("the older reply arrives last") << 800 << 0;
        QTest::newRow("the older reply arrives first") << 500 << 2500;
    }
    void overlappingLoads()
    {
        QFETCH(int, olderMs);
        QFETCH(int, laterMs);
        QVERIFY(open());
        BomController *c = controller();
        QTRY_COMPARE(c->boms.size(), 3);
        session().server().onJson(u"GET"_s, listPath, 200, page_reply::of({bill(7)}, 1, 0, 25),
                                  olderMs);
        c->refresh();
        QTRY_COMPARE(queries().size(), 2);
        session().server().onJson(u"GET"_s, listPath, 200, page_reply::of({bill(8)}, 1, 1, 25),
                                  laterMs);
        c->boms.goTo(1, 25);
        QTRY_COMPARE(queries().size(), 3);
        if (laterMs > 0) {
            // The older page has come meanwhile: it neither shows nor ends the busy state.
            QTest::qWait(1200);
            QVERIFY(c->boms.isLoading());
            QCOMPARE(c->boms.at(0).name, u"Bill 1"_s);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!c->boms.isLoading() && c->boms.at(0).name == u"Bill 8"_s, 5000);
        if (olderMs > laterMs)
            QTest::qWait(olderMs + 400);
        QCOMPARE(c->boms.size(), 1);
        QCOMPARE(c->boms.at(0).name, u"Bill 8"_s);
        QCOMPARE(c->boms.pageNo(), 1);
        QVERIFY(!c->boms.isLoading());
        RecordTableModel *m = shown<BomLargeScreenView>()->table()->model();
        QCOMPARE(m->text(0, m->columnOf(u"name"_s)), u"Bill 8"_s);
    }

    // An edit works on its own copy: lines changed and a save the server refuses leave the
    // list's bill as it was, also when the reload that the closed entry starts fails.
    void aRefusedEditLeavesTheListsBill()
    {
        QVERIFY(open());
        BomController *c = controller();
        QTRY_COMPARE(c->boms.size(), 3);
        session().server().onJson(u"PATCH"_s, u"manufacturing/bom/update/b1"_s, 200,
                                  R"({"success":false})");
        c->openEntry(c->boms.at(0));
        AddBomController *entry = nullptr;
        QTRY_VERIFY(found(entry, Container::find<AddBomController>()));
        entry->nameController.setValue(u"Renamed"_s);
        entry->removeProductHandler(AddBomController::Kind::rawMaterials, 0);
        ProductModel sugar;
        sugar.id = u"S1"_s;
        sugar.name = u"Sugar"_s;
        QVERIFY(entry->selectProductHandler(AddBomController::Kind::rawMaterials, sugar));
        QVERIFY(entry->confirmAddProductHandler(AddBomController::Kind::rawMaterials));
        QVERIFY(!QCoro::waitFor(entry->saveHandler()));
        QVERIFY(session().server().lastRequest(u"PATCH"_s, u"manufacturing/bom/update/b1"_s));
        const auto unchanged = [c] {
            const BillOfMaterialModel &listed = c->boms.at(0);
            return listed.name == u"Bill 1"_s && listed.rawMaterials.size() == 1 &&
                   listed.rawMaterials.first().item->name == u"Pepper"_s;
        };
        QVERIFY(unchanged());

        session().server().onJson(u"GET"_s, listPath, 500, R"({"response":"Server down"})");
        const qsizetype asked = queries().size();
        PageStack::back();
        QTRY_COMPARE(queries().size(), asked + 1);
        QTRY_VERIFY(!c->boms.isLoading() && c->boms.error());
        QVERIFY(unchanged());
        RecordTableModel *m = shown<BomLargeScreenView>()->table()->model();
        QCOMPARE(m->text(0, m->columnOf(u"name"_s)), u"Bill 1"_s);
    }

    // An empty page is the grid's empty state with the reply's counts; a failed load the error
    // state, and Refresh then shows the page.
    void emptyAndFailedPages()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.server().onJson(u"GET"_s, listPath, 200, page_reply::of({}, 0));
                return true;
            },
            routes::bom));
        QVERIFY(m_visit->resize());
        auto *view = shown<BomLargeScreenView>();
        QVERIFY(view);
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::empty);
        QCOMPARE(controller()->boms.totalDocs(), 0);

        session().server().onJson(u"GET"_s, listPath, 500, R"({"response":"Server down"})");
        controller()->refresh();
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::error);
        QTRY_VERIFY(session().toasts().texts().contains(u"Server down"_s));
        // Told once, by the list.
        QTest::qWait(50);
        QCOMPARE(session().toasts().texts().count(u"Server down"_s), 1);

        session().server().onJson(u"GET"_s, listPath, 200, billsPage());
        controller()->refresh();
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::content);
        QCOMPARE(view->table()->model()->rowCount(), 3);
    }

    // The row's "View", its "Edit" and a tapped row: the details of that bill, the entry of it.
    void aRowOpensItsBill()
    {
        QVERIFY(open());
        BomController *c = controller();
        QTRY_COMPARE(c->boms.size(), 3);
        auto *view = shown<BomLargeScreenView>();
        Q_EMIT view->table()->rowActivated(1);
        QTRY_VERIFY(Container::find<BomDetailsController>());
        QCOMPARE(Container::find<BomDetailsController>()->bom().id, u"b2"_s);
        PageStack::back();
        QTRY_VERIFY(!Container::find<BomDetailsController>());

        c->openEntry(c->boms.at(1));
        QTRY_VERIFY(Container::find<AddBomController>());
        AddBomController *entry = Container::find<AddBomController>();
        QCOMPARE(entry->title(), u"Edit Bill Of Material"_s);
        QVERIFY(!entry->outProductController().has_value());
    }

    // A small window: a card a bill with its figures at two places, its sheet of "View" and
    // "Edit" (no request removes a bill), and no product as an empty text.
    void theSmallCards()
    {
        QVERIFY(open({700, 900}));
        auto *view = shown<BomSmallScreenView>();
        QVERIFY(view);
        QTRY_VERIFY(view->cards()->tiles() && view->cards()->tiles()->count() == 3);
        QWidget *card = nullptr;
        QTRY_VERIFY(found(card, view->cards()->tiles()->tileAt(1)));
        QStringList lines;
        for (const CustomText *t : card->findChildren<CustomText *>(u"bomCardLine"_s))
            lines.append(t->text());
        QCOMPARE(lines, (QStringList{u"Name: Bill 2"_s, u"Id No: BOM-0002"_s, u"Product: "_s,
                                     u"Quantity: 10.00"_s, u"Narration: Batch 2"_s,
                                     u"Amount: 2800.00"_s}));
        // Refresh and the exports' sheet; a new bill starts from the landing's "+".
        QVERIFY(view->actionTitles().contains(u"Export to PDF"_s));
        QVERIFY(view->actionTitles().contains(u"Export to Excel"_s));
        QVERIFY(!view->actionTitles().contains(u"New BOM"_s));

        // The cards' page as a workbook, read back by openpyxl.
        QTemporaryDir folder;
        const QString path = QCoro::waitFor(
            view->exportPage(grid_export::ExportFormat::xlsx,
                             {.folder = folder.path(), .open = [](const QString &) {}}));
        QVERIFY2(!path.isEmpty(), "nothing written");
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QStringList values;
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY(values.contains(u"Bill 2"_s));
        QVERIFY(values.contains(u"BOM-0003"_s));
    }

    // The page's Excel, read by openpyxl: the shown rows under the screen's title.
    void theExcelIsThePage()
    {
        QVERIFY(open());
        auto *view = shown<BomLargeScreenView>();
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
        QTemporaryDir folder;
        view->list()->exportOptions.folder = folder.path();
        view->list()->exportOptions.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(view->list()->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(!path.isEmpty(), "nothing written");
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QStringList values;
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        for (const QString &expected : {u"Bill 1"_s, u"BOM-0003"_s, u"Product 3"_s})
            QVERIFY2(values.contains(expected), qPrintable(expected));
    }
};

ORVANE_TEST_MAIN(TstBomList)
#include "tst_bom_list.moc"
