// A bill of materials as the entry makes it: the entry rows (a combo refused, a blank quantity a
// line of 1, a lone point or no product refused naming the list), the checks of the save in their
// order and the fields that refuse under themselves, the body the server receives byte for byte,
// a save pressed while one is under way, an edit that leaves the opener's bill alone until the
// server took it, and the opener's reload however the page goes.
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/routes/arguments/manufacturing.h"
#include "support/golden_body.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

using Kind = AddBomController::Kind;

namespace {

UnitModel unit(const QString &id, const QString &name)
{
    UnitModel u;
    u.id = id;
    u.name = name;
    u.shortName = name.left(3);
    return u;
}

ProductModel product(const QString &id, const QString &name, bool combo = false)
{
    ProductModel p;
    p.id = id;
    p.name = name;
    p.sku = u"SKU-"_s + id;
    p.unit = unit(u"U1"_s, u"Numbers"_s);
    p.isStockManaged = true;
    p.isEnabled = true;
    p.isPriceFixed = true;
    p.salePriceTaxType = u"Inclusive"_s;
    p.stockManagementMethod = u"Batch"_s;
    if (combo)
        p.isCombo = true;
    return p;
}

BillOfMaterialModel stored()
{
    BillOfMaterialModel b;
    b.id = u"B1"_s;
    b.business = u"BUS"_s;
    b.name = u"Tea pack"_s;
    b.uId = u"BOM-0001"_s;
    b.outProduct = product(u"OUT"_s, u"Tea pack 1 kg"_s);
    b.outQty = 2;
    b.outUnit = unit(u"U1"_s, u"Numbers"_s);
    b.narration = u"Two a batch"_s;
    b.totalCost = 500;
    b.expensesPerUnit = 12.5;
    b.rawMaterials = {{.item = product(u"P1"_s, u"Tea dust"_s), .quantity = 2, .rate = 180}};
    return b;
}

QStringList keysOf(const QByteArray &body)
{
    QStringList keys;
    const boost::json::value parsed = boost::json::parse(body.toStdString());
    for (const auto &entry : parsed.as_object())
        keys.append(QString::fromStdString(std::string(entry.key())));
    return keys;
}

} // namespace

class TstAddBomEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() { return m_fixture->toasts().texts(); }
    // A new bill with its header filled and `raw` raw materials.
    static void fill(AddBomController &c, int raw = 1)
    {
        c.nameController.setValue(u"Chai \"gold\" ☕"_s);
        c.outProductController.setValue(product(u"OUT"_s, u"Chai 1 kg"_s));
        for (int i = 0; i < raw; ++i) {
            c.selectProductHandler(Kind::rawMaterials, product(u"R"_s + QString::number(i),
                                                               u"Raw "_s + QString::number(i)));
            c.confirmAddProductHandler(Kind::rawMaterials);
        }
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->toasts().clear();
    }
    void cleanup() { m_fixture.reset(); }

    // A chosen product fills the row with its SKU, "1" and its unit; a blank quantity is a line
    // of 1, a typed one its number; the same product twice is two lines, and the row is empty
    // after each, its quantity blank.
    void theEntryRowMakesLines()
    {
        AddBomController c;
        c.onInit(std::nullopt);
        QVERIFY(c.selectProductHandler(Kind::byProducts, product(u"P1"_s, u"Husk"_s)));
        QCOMPARE(c.byProductStaticProduct().sku(), u"SKU-P1"_s);
        QCOMPARE(c.byProductStaticProduct().typedQuantity, u"1"_s);
        QCOMPARE(c.byProductStaticProduct().unitName(), u"Numbers"_s);
        c.setEntryQuantity(Kind::byProducts, QString());
        QVERIFY(c.confirmAddProductHandler(Kind::byProducts));
        QCOMPARE(c.byProductStaticProduct(), BomLine{});
        QVERIFY(c.selectProductHandler(Kind::byProducts, product(u"P1"_s, u"Husk"_s)));
        c.setEntryQuantity(Kind::byProducts, u"2.5"_s);
        QVERIFY(c.confirmAddProductHandler(Kind::byProducts));
        QCOMPARE(c.byproducts.size(), 2);
        QCOMPARE(c.byproducts.at(0).quantity, 1.0);
        QCOMPARE(c.byproducts.at(1).quantity, 2.5);
        QCOMPARE(c.totalText(Kind::byProducts), u"3.5"_s);
        QCOMPARE(c.totalText(Kind::rawMaterials), u"0.0"_s);
        QVERIFY(c.rawMaterials.isEmpty());
        QVERIFY(toasts().isEmpty());
    }

    // Removing the first of three moves the others up.
    void aLineIsRemoved()
    {
        AddBomController c;
        fill(c, 3);
        c.removeProductHandler(Kind::rawMaterials, 0);
        QCOMPARE(c.rawMaterials.size(), 2);
        QCOMPARE(c.rawMaterials.at(0).productName, u"Raw 1"_s);
        QCOMPARE(c.rawMaterials.at(1).productName, u"Raw 2"_s);
    }

    // What the entry row refuses, and the message; the row keeps what it held and no line is
    // added.
    void theEntryRowRefuses_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("no product")
            << false << u"2"_s << u"Raw Materials: select a product before adding the line"_s;
        QTest::newRow("a lone point")
            << true << u"."_s << u"Raw Materials: enter a valid number in Qty"_s;
    }
    void theEntryRowRefuses()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        AddBomController c;
        if (chosen)
            c.selectProductHandler(Kind::rawMaterials, product(u"P1"_s, u"Tea"_s));
        c.setEntryQuantity(Kind::rawMaterials, quantity);
        const BomLine before = c.rawMaterialStaticProduct();
        QVERIFY(!c.confirmAddProductHandler(Kind::rawMaterials));
        QVERIFY(c.rawMaterials.isEmpty());
        QCOMPARE(c.rawMaterialStaticProduct(), before);
        QCOMPARE(toasts(), QStringList{message});
    }

    // A combo product is no line, whichever list: the row keeps its product; as the output it is
    // taken.
    void aComboIsNoLine()
    {
        AddBomController c;
        QVERIFY(c.selectProductHandler(Kind::rawMaterials, product(u"P1"_s, u"Tea"_s)));
        c.setEntryQuantity(Kind::rawMaterials, u"4"_s);
        QVERIFY(!c.selectProductHandler(Kind::rawMaterials, product(u"C1"_s, u"Hamper"_s, true)));
        QVERIFY(!c.selectProductHandler(Kind::byProducts, product(u"C1"_s, u"Hamper"_s, true)));
        QCOMPARE(toasts(), QStringList(2, u"Combo Item Are Not Allowed For This"_s));
        QCOMPARE(c.rawMaterialStaticProduct().productName, u"Tea"_s);
        QCOMPARE(c.rawMaterialStaticProduct().typedQuantity, u"4"_s);
        QCOMPARE(c.byProductStaticProduct(), BomLine{});
        c.outProductController.setValue(product(u"C1"_s, u"Hamper"_s, true));
        QCOMPARE(c.bom.outProduct->id, u"C1"_s);
    }

    // The checks in their order, each told as an info toast with nothing sent; the numbers that
    // are no number (or no quantity at all) are refused under their fields.
    void theSaveChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("byProduct");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("underQuantity");
        const QString required = u"Please Fill All Required Fileds Marked With *"_s;
        QTest::newRow("nothing") << QString() << 0 << false << true << u"1"_s << required
                                 << QString();
        QTest::newRow("no quantity")
            << u"Tea"_s << 1 << false << true << QString() << required << QString();
        QTest::newRow("by-products only")
            << u"Tea"_s << 0 << true << true << u"1"_s
            << u"A minimum of 1 raw material should be added to continue"_s << QString();
        QTest::newRow("no output product") << u"Tea"_s << 1 << false << false << u"1"_s
                                           << u"Please Select Out Product"_s << QString();
        QTest::newRow("a name of spaces, a quantity of 0")
            << u"  "_s << 1 << false << true << u"0"_s << QString()
            << u"Enter a quantity above 0"_s;
        QTest::newRow("a negative quantity") << u"Tea"_s << 1 << false << true << u"-1"_s
                                             << QString() << u"Enter a quantity above 0"_s;
        QTest::newRow("a lone point")
            << u"Tea"_s << 1 << false << true << u"."_s << QString() << u"Enter a valid number"_s;
    }
    void theSaveChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, raw);
        QFETCH(bool, byProduct);
        QFETCH(bool, output);
        QFETCH(QString, quantity);
        QFETCH(QString, toast);
        QFETCH(QString, underQuantity);
        AddBomController c;
        fill(c, raw);
        c.nameController.setValue(name);
        if (!output)
            c.bom.outProduct.reset();
        if (byProduct) {
            c.selectProductHandler(Kind::byProducts, product(u"H"_s, u"Husk"_s));
            c.confirmAddProductHandler(Kind::byProducts);
        }
        if (quantity == u".")
            c.outQtyController.setEntryInvalid(true, quantity);
        else
            c.outQtyController.setValue(quantity.isEmpty() ? std::nullopt
                                                           : std::optional(quantity.toDouble()));
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(c.outQtyController.error(), underQuantity);
        QVERIFY(!server().lastRequest(u"POST"_s, u"manufacturing/bom/create"_s));
    }

    // Expenses that are no number are refused under the field; blank ones are 0.
    void theExpensesAreANumber()
    {
        AddBomController c;
        fill(c);
        c.expensesPerUnitController.setEntryInvalid(true, u"."_s);
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(c.expensesPerUnitController.error(), u"Enter a valid number"_s);
        QVERIFY(toasts().isEmpty());
        c.expensesPerUnitController.setEntryInvalid(false);
        c.expensesPerUnitController.setValue(std::nullopt);
        QString refusal;
        const std::optional<QByteArray> body = c.buildBody(&refusal);
        QVERIFY(body);
        QVERIFY(body->contains(R"("expensesPerUnit":0)"));
    }

    // A new bill as the server receives it: the writer's twelve keys in order, no id, the output
    // product reduced to what finds it, its unit whole, the name as typed and no by-products as
    // an empty list; "Success" once the page has gone, and a second press meanwhile sends
    // nothing.
    void aNewBillIsSent()
    {
        server().onJson(u"POST"_s, u"manufacturing/bom/create"_s, 201, R"({"success":true})", 300);
        bool reloaded = false;
        {
            AddBomController c;
            c.onInit(route_args::AddBom{.onClose = [&reloaded] { reloaded = true; }});
            QCOMPARE(c.title(), u"Add Bill Of Material"_s);
            fill(c, 2);
            c.outQtyController.setValue(2.5);
            c.expensesPerUnitController.setValue(10.0);
            c.narrationController.setValue(u"Blend"_s);
            bool first = false;
            QCoro::connect(c.saveHandler(), &c, [&first](bool saved) { first = saved; });
            QTRY_VERIFY(c.isLoading());
            QVERIFY(!QCoro::waitFor(c.saveHandler()));
            QTRY_VERIFY(first);
            QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"manufacturing/bom/create"_s).size(), 1);
            QCOMPARE(toasts(), QStringList{u"Success"_s});
            QVERIFY(!reloaded);
        }
        QVERIFY(reloaded);
        const QByteArray sent =
            server().lastRequest(u"POST"_s, u"manufacturing/bom/create"_s)->body;
        QCOMPARE(keysOf(sent),
                 (QStringList{u"_id"_s, u"business"_s, u"name"_s, u"uId"_s, u"outProduct"_s,
                              u"outQty"_s, u"outUnit"_s, u"narration"_s, u"totalCost"_s,
                              u"expensesPerUnit"_s, u"rawMaterials"_s, u"byproducts"_s}));
        const QByteArray opening = "{\"_id\":null,\"business\":null,\"name\":"
                                   "\"Chai \\\"gold\\\" \xe2\x98\x95\"";
        QVERIFY(sent.startsWith(opening));
        QVERIFY(sent.endsWith("\"byproducts\":[]}"));
        QCOMPARE(sent, golden_body::of(u"bom_new"_s, sent));
    }

    // A save the server failed is told once, in its words, and keeps the page with its state.
    void aFailedSaveIsToldOnce()
    {
        server().onJson(u"PATCH"_s, u"manufacturing/bom/update/B1"_s, 500,
                        R"({"response":"Server down"})");
        AddBomController c;
        c.onInit(route_args::AddBom{.isEdit = true, .bom = stored(), .onClose = [] {}});
        c.nameController.setValue(u"Tea pack II"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"manufacturing/bom/update/B1"_s).size(), 1);
        QCOMPARE(toasts(), QStringList{u"Server down"_s});
        QCOMPARE(c.nameController(), u"Tea pack II"_s);
    }

    // An edit goes to its id as "Update Success"; the opener's record changes only by the
    // reload, also when the server refuses, and a refused save keeps the page with its state.
    void anEditIsSentToItsId()
    {
        const BillOfMaterialModel opener = stored();
        server().onJson(u"PATCH"_s, u"manufacturing/bom/update/B1"_s, 200, R"({"success":false})");
        int reloads = 0;
        {
            AddBomController c;
            c.onInit(route_args::AddBom{
                .isEdit = true, .bom = opener, .onClose = [&reloads] { ++reloads; }});
            QCOMPARE(c.title(), u"Edit Bill Of Material"_s);
            QCOMPARE(c.nameController(), u"Tea pack"_s);
            QCOMPARE(c.outQtyController(), 2.0);
            QCOMPARE(c.expensesPerUnitController(), 12.5);
            QCOMPARE(c.rawMaterials.size(), 1);
            // The loaded output product stays whole until another is chosen.
            QCOMPARE(c.bom.outProduct->name, u"Tea pack 1 kg"_s);
            c.nameController.setValue(u"Tea pack II"_s);
            c.removeProductHandler(Kind::rawMaterials, 0);
            c.selectProductHandler(Kind::rawMaterials, product(u"P2"_s, u"Sugar"_s));
            c.confirmAddProductHandler(Kind::rawMaterials);
            QVERIFY(!QCoro::waitFor(c.saveHandler()));
            QVERIFY(toasts().isEmpty());
            QCOMPARE(c.nameController(), u"Tea pack II"_s);
            QCOMPARE(opener.name, u"Tea pack"_s);
            QCOMPARE(opener.rawMaterials.size(), 1);

            server().onJson(u"PATCH"_s, u"manufacturing/bom/update/B1"_s, 200,
                            R"({"success":true})");
            QVERIFY(QCoro::waitFor(c.saveHandler()));
            QCOMPARE(toasts(), QStringList{u"Update Success"_s});
        }
        QCOMPARE(reloads, 1);
        const QByteArray sent =
            server().lastRequest(u"PATCH"_s, u"manufacturing/bom/update/B1"_s)->body;
        QVERIFY(sent.startsWith("{\"_id\":\"B1\",\"business\":\"BUS\",\"name\":\"Tea pack II\""));
        QCOMPARE(sent, golden_body::of(u"bom_edit"_s, sent));
    }

    // Left without a save, the opener still reloads; opened without arguments, nothing runs.
    void leavingReloadsTheOpener()
    {
        int reloads = 0;
        {
            AddBomController c;
            c.onInit(route_args::AddBom{.onClose = [&reloads] { ++reloads; }});
        }
        QCOMPARE(reloads, 1);
        {
            AddBomController c;
            c.onInit(std::nullopt);
            QVERIFY(!c.isEdit());
        }
    }
};

ORVANE_TEST_MAIN(TstAddBomEntry)
#include "tst_add_bom_entry.moc"
