// The bills of materials as a user sees them, light and dark at both window sizes: the list (its
// grid, or its cards), the entry with a raw material and a by-product and their totals (the small
// window's cards, and its sheet for a raw material), and a bill's details. A picture of each goes
// to $ORVANE_TEST_OUTPUT; what must be on it is checked here.
#include "app/core/container.h"
#include "app/modules/add_bom/add_bom_screens.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/modules/bom/bom_screens.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom/views/bom_view.h"
#include "app/modules/bom_details/bom_details_screens.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing_model/manufacturing_model_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/production_vouchers/production_vouchers_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = AddBomController::Kind;

namespace {

const QByteArray lookBill =
    R"({"_id":"b1","name":"Spice gift box","uId":"BOM-0001","outProduct":{"_id":"P8",)"
    R"("name":"Green Cardamom",)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"outQty":10,"outUnit":{"_id":"U1","name":"Numbers"},)"
    R"("narration":"Ten boxes a batch","totalCost":2800,"expensesPerUnit":20,)"
    R"("rawMaterials":[{"item":{"_id":"P1","name":"Black Pepper 250 g","sku":"1001",)"
    R"("unit":{"name":"Numbers"},)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":10,"rate":180},{"item":{"_id":"P2",)"
    R"("name":"Green Cardamom 100 g","sku":"1002","unit":{"name":"Numbers"},)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":5.5}],)"
    R"("byproducts":[{"item":{"_id":"P3","name":"Cardamom husk","sku":"1009",)"
    R"("unit":{"name":"Kilogram"},)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":0.25}]})";

ProductModel lookProduct(const QString &id, const QString &name, const QString &sku)
{
    ProductModel p;
    p.id = id;
    p.name = name;
    p.sku = sku;
    UnitModel u;
    u.name = u"Numbers"_s;
    p.unit = u;
    return p;
}

} // namespace

class TstBomLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, bool dark, QSize size)
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            fixture.server().onJson(u"GET"_s, u"manufacturing/bom/get/all"_s, 200,
                                    page_reply::of({lookBill}, 1));
            fixture.server().onJson(u"GET"_s, u"manufacturing/voucher/get/all"_s, 200,
                                    page_reply::of({}, 0));
        });
    }
    void picture(const QString &name, bool dark, QSize size, QWidget *what = nullptr)
    {
        look_visit::picture(*m_visit, name, dark, size, what);
    }
    QWidget *top() const { return m_visit->navigator->currentWidget(); }
    void expectShown(QWidget *root, const QStringList &texts, const QStringList &names = {})
    {
        const QString missing = look_test::missingFrom(root, texts, names);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomScreens();
        registerAddBomScreens();
        registerBomDetailsScreens();
        registerProductionVouchersScreens();
        registerManufacturingModelScreens();
    }
    void cleanup() { m_visit.reset(); }

    // The list where users meet it: the manufacturing landing's "B.O.M" tab, beside the side bar
    // (a large window) or over the bottom bar with its "+" (a small one).
    void theLandingsTab_data() { look_test::addLookRows(); }
    void theLandingsTab()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(open(routes::manufacturingModel, dark, size));
        ManufacturingModelController *landing = nullptr;
        QTRY_VERIFY(found(landing, Container::find<ManufacturingModelController>()));
        landing->selectedIndex = ManufacturingModelController::bomTab;
        QTRY_VERIFY(ManufacturingModelController::boms() &&
                    ManufacturingModelController::boms()->boms.size() == 1);
        QTest::qWait(150);
        expectShown(top(), small ? QStringList{u"Name: Spice gift box"_s, u"Actions"_s, u"B.O.M"_s}
                                 : QStringList{u"Bill Of Materials"_s, u"BOM-0001"_s, u"New BOM"_s,
                                               u"B.O.M"_s});
        picture(u"bom_landing"_s, dark, size);
        if (!small) {
            // Beside the side bar the row's "Actions" is in view, not past the grid's edge.
            auto *list = top()->findChild<BomLargeScreenView *>();
            QVERIFY(list);
            QTableView *grid = list->table()->view();
            RecordTableModel *m = list->table()->model();
            const QRect actions = grid->visualRect(m->index(0, m->columnOf(u"action"_s)));
            QVERIFY2(actions.right() <= grid->viewport()->width(),
                     qPrintable(QString::number(actions.right())));
        }
    }

    void bomScreens_data() { look_test::addLookRows(); }
    void bomScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(open(routes::bom, dark, size));
        QTRY_VERIFY(Container::find<BomController>() &&
                    Container::find<BomController>()->boms.size() == 1);
        QTest::qWait(100);
        expectShown(top(), small ? QStringList{u"Name: Spice gift box"_s, u"Amount: 2800.00"_s,
                                               u"Actions"_s}
                                 : QStringList{u"Bill Of Materials"_s, u"Spice gift box"_s,
                                               u"BOM-0001"_s, u"Green Cardamom"_s});
        picture(u"bom_list"_s, dark, size);

        Container::find<BomController>()->openEntry();
        AddBomController *c = nullptr;
        QTRY_VERIFY(found(c, Container::find<AddBomController>()));
        c->nameController.setValue(u"Masala chai blend"_s);
        c->outProductController.setValue(lookProduct(u"P5"_s, u"Masala Chai 250 g"_s, u"1010"_s));
        c->narrationController.setValue(u"Tea with cardamom"_s);
        c->selectProductHandler(Kind::rawMaterials,
                                lookProduct(u"P3"_s, u"Malabar Tea Dust 500 g"_s, u"1003"_s));
        c->setEntryQuantity(Kind::rawMaterials, u"4"_s);
        c->confirmAddProductHandler(Kind::rawMaterials);
        c->selectProductHandler(Kind::rawMaterials,
                                lookProduct(u"P2"_s, u"Green Cardamom 100 g"_s, u"1002"_s));
        c->setEntryQuantity(Kind::rawMaterials, u"0.5"_s);
        c->confirmAddProductHandler(Kind::rawMaterials);
        c->selectProductHandler(Kind::byProducts,
                                lookProduct(u"P9"_s, u"Tea sweepings"_s, u"1011"_s));
        c->setEntryQuantity(Kind::byProducts, u"0.25"_s);
        c->confirmAddProductHandler(Kind::byProducts);
        QTest::qWait(100);
        expectShown(top(),
                    small ? QStringList{u"Add Bill Of Material"_s, u"Raw Materials"_s,
                                        u"By Products"_s, u"Total Qty:"_s, u"4.5"_s,
                                        u"Malabar Tea Dust 500 g"_s}
                          : QStringList{u"Add Bill Of Material"_s, u"Raw Materials List"_s,
                                        u"By-Products List"_s, u"Total"_s, u"4.5"_s, u"0.25"_s,
                                        u"Malabar Tea Dust 500 g"_s},
                    {u"bomSave"_s, u"bomCancel"_s});
        picture(u"bom_entry"_s, dark, size);
        if (small) {
            auto *view = top()->findChild<AddBomSmallScreenView *>();
            QVERIFY(view);
            CustomDialogue *sheet = view->openSheet(Kind::rawMaterials);
            QVERIFY(sheet);
            QTest::qWait(100);
            expectShown(sheet, {u"Add Raw Material"_s, u"Qty"_s, u"Unit"_s},
                        {u"bomSheetProduct"_s});
            picture(u"bom_entry_sheet"_s, dark, size, sheet->window());
            sheet->reject();
        }
        PageStack::back();
        QTRY_VERIFY(!Container::find<AddBomController>());

        BomController::openDetail(Container::find<BomController>()->boms.at(0));
        QTest::qWait(150);
        expectShown(top(), {u"Bom Details"_s, u"Spice gift box"_s, u"2800.00"_s, u"15.5"_s,
                            u"0.25"_s, u"Cardamom husk"_s});
        picture(u"bom_details"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstBomLook)
#include "tst_bom_look.moc"
