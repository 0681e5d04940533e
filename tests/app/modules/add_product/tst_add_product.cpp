// The product form's controller as the form drives it: the save's checks in their order, the
// product as the server receives it, the edit of a copy, the opening stock lines, pictures,
// badges and tags, the combo entry and the translation of the name.
#include "../brands/masters_test_support.h"
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_product/add_product_screens.h"
#include "app/modules/add_product/controllers/add_product_controller.h"
#include "app/modules/add_product/views/add_product_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "platform/translator.h"
#include "support/bad_pictures.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Records what it is asked and answers with a fixed text.
class FakeTranslator final : public Translator
{
public:
    explicit FakeTranslator(QStringList *asked)
        : m_asked(asked)
    {}
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> translate(QString text, QString from, QString to) override
    {
        m_asked->append(text + u'|' + from + u'|' + to);
        co_return u"شاي"_s;
    }

private:
    QStringList *m_asked;
};

UnitModel pieces()
{
    UnitModel unit;
    unit.id = u"u1"_s;
    unit.name = u"Pcs"_s;
    return unit;
}

CategoryModel tea()
{
    CategoryModel category;
    category.id = u"c1"_s;
    category.name = u"Tea"_s;
    return category;
}

ProductModel storedProduct()
{
    ProductModel product;
    product.id = u"p9"_s;
    product.name = u"Green Tea"_s;
    product.sku = u"1009"_s;
    product.isStockManaged = true;
    product.isEnabled = true;
    product.unit = pieces();
    product.category = tea();
    ProductVariationModel line;
    line.id = u"l1"_s;
    line.openingStock = 0;
    line.purchasePriceExc = 10;
    line.mrpInc = 20;
    line.salePriceInc = 18;
    product.variationLines = QList<ProductVariationModel>{line};
    return product;
}

// Answers that are ready at once, as the picker and the question give them; the values travel
// as arguments, not as captures of a coroutine lambda.
QCoro::Task<std::optional<QString>> picked(QString path)
{
    co_return path;
}

QCoro::Task<bool> answered(bool yes)
{
    co_return yes;
}

} // namespace

class TstAddProduct : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    int m_closed = 0;

    std::unique_ptr<AddProductController> newForm()
    {
        auto form = std::make_unique<AddProductController>(
            route_args::AddProduct{[this] { ++m_closed; }, std::nullopt}, true, nullptr);
        (void)QTest::qWaitFor([&form] { return form->skuInput() == u"1042"; });
        return form;
    }
    // "/add-product" on a page of its own, for a new product unless given one, at the large
    // layout unless given a narrower window.
    static AddProductView *showNewForm(AppNavigator &navigator, QSize size = {1366, 768},
                                       std::optional<ProductModel> product = std::nullopt)
    {
        AppPages::install(navigator);
        navigator.resize(size);
        navigator.show();
        PageStack::push(routes::addProduct, {[] {}, std::move(product)});
        AddProductView *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = navigator.findChild<AddProductView *>()); });
        return view;
    }
    // A name, a unit and a category: what every save needs before its tax check.
    static void fillRequired(AddProductController &form)
    {
        form.nameInput = u"Masala Tea"_s;
        form.unit = pieces();
        form.category = tea();
    }

private Q_SLOTS:
    void initTestCase()
    {
        masters_test::checkSessionRights();
        registerAddProductScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        BusinessModel business = m_session.session().business();
        LocationModel main;
        main.id = u"L1"_s;
        main.name = u"Kozhikode Main"_s;
        LocationModel second;
        second.id = u"L2"_s;
        second.name = u"Calicut Beach"_s;
        business.locations = QList<LocationModel>{main, second};
        m_session.session().business = business;
        m_session.server().onJson(u"GET"_s, u"product/sku"_s, 200,
                                  R"({"success":true,"data":1042})");
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200, R"({"success":true,"data":[]})");
        m_session.server().onJson(
            u"GET"_s, u"tax"_s, 200,
            R"({"success":true,"data":[{"_id":"t5","name":"GST 5","value":5}]})");
        m_session.server().onJson(u"POST"_s, u"product"_s, 200, R"({"success":true,"data":{}})");
        m_session.server().onJson(u"PATCH"_s, u"product/p9"_s, 200, R"({"success":true})");
        m_closed = 0;
    }
    void cleanup()
    {
        Translator::install(nullptr);
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        Container::reset();
        m_session.stop();
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << u"India"_s << u"name"_s << u"Name and SKU are required"_s;
        QTest::newRow("no sku") << u"India"_s << u"sku"_s << u"Name and SKU are required"_s;
        QTest::newRow("cleared price")
            << u"India"_s << u"price"_s << u"Purchase Price,Sale Price and MRP are required"_s;
        QTest::newRow("no unit") << u"India"_s << u"unit"_s
                                 << u"Please fill in all the required fields"_s;
        QTest::newRow("no category") << u"India"_s << u"category"_s << u"Category is required"_s;
        const QString both = u"Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or Leave Both "
                             u"Empty To Disable Tax"_s;
        QTest::newRow("India, code only") << u"India"_s << u"code"_s << both;
        QTest::newRow("India, scheme only") << u"India"_s << u"scheme"_s << both;
        QTest::newRow("no country, code only") << QString() << u"code"_s << both;
        QTest::newRow("elsewhere, code only") << u"Oman"_s << u"code"_s << QString();
        QTest::newRow("elsewhere, scheme only") << u"Oman"_s << u"scheme"_s << QString();
        QTest::newRow("opening stock no number")
            << u"India"_s << u"stock"_s << u"Opening Stock is not a number"_s;
    }
    // Each failing check stops the save with its message and nothing sent; a business outside
    // India saves an HSN code or a tax scheme alone.
    void checksInOrder()
    {
        QFETCH(QString, country);
        QFETCH(QString, step);
        QFETCH(QString, message);
        BusinessModel business = m_session.session().business();
        business.country = country.isEmpty() ? std::nullopt : std::optional(country);
        m_session.session().business = business;
        auto form = newForm();
        QTRY_VERIFY(!form->taxSchemes.isEmpty());
        fillRequired(*form);
        if (step == u"name")
            form->nameInput = QString();
        if (step == u"sku")
            form->skuInput = QString();
        if (step == u"price")
            form->mrpInput = QString();
        if (step == u"unit")
            form->unit = std::nullopt;
        if (step == u"category") {
            form->product.update([](ProductModel &p) { p.category = CategoryModel{}; });
        }
        if (step == u"code")
            form->taxIdInput = u"0902"_s;
        if (step == u"scheme")
            form->taxScheme = u"t5"_s;
        if (step == u"stock")
            form->openingStockInput = u"two"_s;
        m_session.toasts().clear();
        const bool saved = QCoro::waitFor(form->save());
        QCOMPARE(saved, message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(m_session.requestsTo(u"POST"_s, u"product"_s).size(), 1);
            return;
        }
        QCOMPARE(m_session.toasts().texts(), QStringList{message});
        QVERIFY(m_session.requestsTo(u"POST"_s, u"product"_s).isEmpty());
    }

    // The proposed SKU, the new record with one line of the three prices and the opening
    // stock, the toast and the caller's function; stock management off sends "Normal" and no
    // opening stock.
    void newProductPosted_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::newRow("stock managed") << true;
        QTest::newRow("stock not managed") << false;
    }
    void newProductPosted()
    {
        QFETCH(bool, managed);
        auto form = newForm();
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"product/sku"_s).value(0).rawQuery, u"id=L1"_s);
        fillRequired(*form);
        form->purchasePriceInput = u"100"_s;
        form->mrpInput = u"150"_s;
        form->salePriceInput = u"140"_s;
        form->openingStockInput = u"4"_s;
        form->managementMode = u"Batch"_s;
        form->manageStock = managed;
        QVERIFY(QCoro::waitFor(form->save()));
        const QByteArray body = m_session.requestsTo(u"POST"_s, u"product"_s).value(0).body;
        QVERIFY2(body.contains(R"("sku":"1042")"), body);
        QVERIFY2(body.contains(R"("type":"Product")"), body);
        const QByteArray line = managed ? R"("openingStock":4.0,)" : R"("openingStock":null,)";
        QVERIFY2(body.contains(R"("variationLines":[{)"), body);
        QVERIFY2(body.contains(R"("purchasePriceExc":100.0)") &&
                     body.contains(R"("mrpInc":150.0)") && body.contains(R"("salePriceInc":140.0)"),
                 body);
        QVERIFY2(body.contains(line), body);
        QVERIFY2(body.contains(managed ? R"("stockManagementMethod":"Batch")"
                                       : R"("stockManagementMethod":"Normal")"),
                 body);
        QVERIFY(m_session.toasts().contains(AlertType::success, u"Product saved successfully"_s));
        form.reset();
        QCOMPARE(m_closed, 1);
    }

    // A save the server refused keeps nothing of its attempt: the retry sends the prices and
    // the opening stock as they stand on the form after the user's corrections.
    void retryAfterRefusalSendsWhatIsTyped()
    {
        auto form = newForm();
        fillRequired(*form);
        form->purchasePriceInput = u"100"_s;
        form->mrpInput = u"150"_s;
        form->salePriceInput = u"140"_s;
        form->openingStockInput = u"4"_s;
        m_session.server().onJson(u"POST"_s, u"product"_s, 500,
                                  R"({"success":false,"message":"SKU taken"})");
        QVERIFY(!QCoro::waitFor(form->save()));
        form->purchasePriceInput = u"90"_s;
        form->mrpInput = u"160"_s;
        form->salePriceInput = u"145"_s;
        form->openingStockInput = u"6"_s;
        m_session.server().onJson(u"POST"_s, u"product"_s, 200, R"({"success":true,"data":{}})");
        QVERIFY(QCoro::waitFor(form->save()));
        const QList<FakeServer::Request> sent = m_session.requestsTo(u"POST"_s, u"product"_s);
        QCOMPARE(sent.size(), 2);
        const QByteArray body = sent.last().body;
        for (const char *expected : {R"("purchasePriceExc":90.0)", R"("mrpInc":160.0)",
                                     R"("salePriceInc":145.0)", R"("openingStock":6.0)"})
            QVERIFY2(body.contains(expected), body);
        QCOMPARE(QString::fromUtf8(body).count(u"\"purchasePriceExc\""_s), 1);
    }

    // The form's calls come back untold and the form tells each failure once: the server's text,
    // then what failed where the call names it; a picture the server refused by "Update Failed"
    // alone.
    void serverFailuresAreToldOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        const QStringList down{u"Server down"_s};
        QTest::newRow("SKU proposal") << u"GET"_s << u"product/sku"_s << 500
                                      << QStringList{u"Server down"_s, u"Sku Fetching Failed"_s};
        QTest::newRow("brands") << u"GET"_s << u"brand"_s << 500 << down;
        QTest::newRow("save") << u"POST"_s << u"product"_s << 500 << down;
        QTest::newRow("picture") << u"POST"_s << u"files"_s << 500 << down;
        QTest::newRow("picture refused")
            << u"POST"_s << u"files"_s << 200 << QStringList{u"Update Failed"_s};
    }
    void serverFailuresAreToldOnce()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        m_session.server().onJson(method, path, status,
                                  status == 200 ? QByteArray(R"({"success":false})")
                                                : QByteArray(R"({"response":"Server down"})"));
        AddProductController form(route_args::AddProduct{[] {}, std::nullopt}, true, nullptr);
        // The form's first reads are over once the tax schemes are in.
        QTRY_VERIFY(!form.taxSchemes.isEmpty());
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"brand"_s).size(), 1);
        if (method == u"GET") {
            QTRY_COMPARE(m_session.toasts().texts(), toasts);
            QCOMPARE(form.skuInput().isEmpty(), path == u"product/sku");
            return;
        }
        m_session.toasts().clear();
        if (path == u"product") {
            fillRequired(form);
            form.skuInput = u"1042"_s;
            QVERIFY(!QCoro::waitFor(form.save()));
        } else {
            QTemporaryDir folder;
            const auto [png, text] = masters_test::pictureAndImpostor(folder.path());
            QVERIFY(!png.isEmpty());
            const QString image = png;
            form.pickImage = [image] { return picked(image); };
            form.confirm = [](QString) { return answered(true); };
            QCoro::waitFor(form.pickProductImages());
            QTRY_COMPARE(m_session.requestsTo(method, path).size(), 1);
            QTRY_VERIFY(!m_session.toasts().isEmpty());
            QVERIFY(form.product().images.isEmpty());
        }
        QCOMPARE(m_session.requestsTo(method, path).size(), 1);
        QCOMPARE(m_session.toasts().texts(), toasts);
    }

    // An edit asks for no SKU, adds no line, patches the product's id; a second Save while the
    // first waits is ignored; the caller's record is never touched.
    void editPatchesACopy()
    {
        m_session.server().onJson(u"PATCH"_s, u"product/p9"_s, 200, R"({"success":true})", 200);
        const ProductModel caller = storedProduct();
        AddProductController form(route_args::AddProduct{{}, caller}, true, nullptr);
        QCOMPARE(form.title(), u"Edit Product"_s);
        QCOMPARE(form.purchasePriceInput(), u"10.0"_s);
        QCOMPARE(form.openingStockInput(), u"0.0"_s);
        form.featured = true;
        QVERIFY(form.product().isFeatured.value_or(false));
        QVERIFY(!caller.isFeatured);
        QCoro::Task<bool> first = form.save();
        QVERIFY(!QCoro::waitFor(form.save()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QVERIFY(m_session.requestsTo(u"GET"_s, u"product/sku"_s).isEmpty());
        const QList<FakeServer::Request> sent = m_session.requestsTo(u"PATCH"_s, u"product/p9"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent.first().body).count(u"\"purchasePriceExc\""_s), 1);
        QVERIFY(m_session.toasts().contains(AlertType::success, u"Product Updated successfully"_s));
    }

    // The whole body the server receives, byte for byte, as recorded before the form's code
    // changed shape: a new product with its prices, opening stock, tax and switches, and an
    // edit of a stored one with a field changed.
    void bodyAsRecorded_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("product_new") << false;
        QTest::newRow("product_edit") << true;
    }
    void bodyAsRecorded()
    {
        QFETCH(bool, edit);
        std::unique_ptr<AddProductController> form;
        if (edit) {
            form = std::make_unique<AddProductController>(
                route_args::AddProduct{{}, storedProduct()}, true, nullptr);
            form->nameInput = u"Green Tea Premium"_s;
            form->salePriceInput = u"19.5"_s;
            form->featured = true;
        } else {
            form = newForm();
            QTRY_VERIFY(!form->taxSchemes.isEmpty());
            fillRequired(*form);
            form->purchasePriceInput = u"100"_s;
            form->mrpInput = u"150"_s;
            form->salePriceInput = u"140.5"_s;
            form->openingStockInput = u"4"_s;
            form->taxIdInput = u"0902"_s;
            form->taxScheme = u"t5"_s;
            form->managementMode = u"Batch"_s;
        }
        QVERIFY(QCoro::waitFor(form->save()));
        const QList<FakeServer::Request> sent =
            edit ? m_session.requestsTo(u"PATCH"_s, u"product/p9"_s)
                 : m_session.requestsTo(u"POST"_s, u"product"_s);
        QCOMPARE(sent.size(), 1);
        const QByteArray raw = sent.first().body;
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // Prices 100/150/140 give a line "Item: 1 - N/A" of 0.0 and the three prices; closing at
    // once drops it; lines of 3 and 2.5 total 5.5; removing the first of three renumbers; a
    // stored line of no stock stays.
    void openingStockLines()
    {
        auto form = newForm();
        form->purchasePriceInput = u"100"_s;
        form->mrpInput = u"150"_s;
        form->salePriceInput = u"140"_s;
        form->addOpeningStockLine();
        QCOMPARE(form->lineTitle(0), u"Item: 1 - N/A"_s);
        const ProductVariationModel line = form->product().variationLines->first();
        QCOMPARE(line.openingStock, 0.0);
        QCOMPARE(line.purchasePriceExc, 100.0);
        QCOMPARE(line.mrpInc, 150.0);
        QCOMPARE(line.salePriceInc, 140.0);
        form->openingStockDataSaveHandler();
        QVERIFY(form->product().variationLines->isEmpty());
        QCOMPARE(form->openingStockInput(), u"0.0"_s);

        form->addOpeningStockLine();
        form->addOpeningStockLine();
        form->addOpeningStockLine();
        form->setLineValue(0, &ProductVariationModel::openingStock, u"9"_s);
        form->setLineValue(1, &ProductVariationModel::openingStock, u"3"_s);
        form->setLineValue(2, &ProductVariationModel::openingStock, u"2.5"_s);
        // A cleared field keeps what the line had.
        form->setLineValue(2, &ProductVariationModel::openingStock, QString());
        form->setLineLocation(1, u"L2"_s);
        QCOMPARE(form->lineTitle(1), u"Item: 2 - Calicut Beach"_s);
        form->removeOpeningStockLine(0);
        QCOMPARE(form->lineTitle(0), u"Item: 1 - Calicut Beach"_s);
        QCOMPARE(form->lineTitle(1), u"Item: 2 - N/A"_s);
        form->openingStockDataSaveHandler();
        QCOMPARE(form->product().variationLines->size(), 2);
        QCOMPARE(form->openingStockInput(), u"5.5"_s);

        AddProductController edit(route_args::AddProduct{{}, storedProduct()}, false, nullptr);
        edit.openingStockDataSaveHandler();
        QCOMPARE(edit.product().variationLines->size(), 1);
    }

    // The dialog's cards follow the lines; "Back" filters as "Save" does.
    void openingStockDialog()
    {
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator);
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QVERIFY(c);
        c->purchasePriceInput = u"100"_s;
        CustomDialogue *dialog = view->openOpeningStock();
        QVERIFY(dialog);
        auto *body = dialog->findChild<OpeningStockEntryView *>();
        QVERIFY(body);
        c->addOpeningStockLine();
        QTRY_COMPARE(body->cardTitles(), QStringList{u"Item: 1 - N/A"_s});
        CustomDialogue::closeWith(dialog->view(), {});
        QTRY_COMPARE(c->openingStockInput(), u"0.0"_s);
        QVERIFY(c->product().variationLines->isEmpty());

        // A line that holds stock outlives the dialog that closes over it.
        dialog = view->openOpeningStock();
        QVERIFY(dialog);
        c->addOpeningStockLine();
        c->setLineValue(0, &ProductVariationModel::openingStock, u"3"_s);
        CustomDialogue::closeWith(dialog->view(), {});
        QTRY_COMPARE(c->openingStockInput(), u"3.0"_s);
        QCOMPARE(c->product().variationLines->size(), 1);
    }

    // The tax code is GST's own; the scheme shows under either regime, named after it.
    void taxFieldsFollowTheRegime_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<bool>("codeShown");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("GST") << true << false << true << u"Tax Percentage"_s;
        QTest::newRow("VAT") << false << true << false << u"VAT Percentage"_s;
        QTest::newRow("both") << true << true << true << u"Tax Percentage"_s;
        QTest::newRow("neither") << false << false << false << QString();
    }
    void taxFieldsFollowTheRegime()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(bool, codeShown);
        QFETCH(QString, scheme);
        m_session.session().businessSettings.update([&](BusinessSettings &settings) {
            settings.taxSettings.isGSTEnabled = gst;
            settings.taxSettings.isVATEnabled = vat;
        });
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator);
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QVERIFY(c);
        FormChildWithTitle *code = view->additionalView()->frameOf(&c->taxIdInput);
        FormChildWithTitle *schemes = view->additionalView()->frameOf(&c->taxScheme);
        QCOMPARE(code && code->isVisible(), codeShown);
        QCOMPARE(schemes && schemes->isVisible(), !scheme.isEmpty());
        if (!scheme.isEmpty())
            QCOMPARE(c->taxScheme.label(), scheme);
        // Under both regimes the scheme shows twice, under each name; a choice in either is
        // the product's and shows in the other.
        FormChildWithTitle *vatView = view->additionalView()->frameOf(&c->vatScheme);
        QCOMPARE(vatView != nullptr, gst && vat);
        if (!vatView)
            return;
        QTRY_VERIFY(!c->taxSchemes.isEmpty());
        c->vatScheme = u"t5"_s;
        QCOMPARE(c->product().taxScheme->id, u"t5"_s);
        QCOMPARE(c->taxScheme(), u"t5"_s);
    }

    // Each width has its own layout of the same fields: the small one has no price tax type,
    // no opening stock, combo or expiry, and its own caption of the sale price; an edit shows
    // no prices on either. What was typed survives the switch from one to the other.
    void layouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("salePrice");
        QTest::newRow("large, new") << 1366 << false << u"Sale Price"_s;
        QTest::newRow("medium, new") << 900 << false << u"Sale Price"_s;
        QTest::newRow("small, new") << 700 << false << u"Sale Price (Inc)"_s;
        QTest::newRow("large, edit") << 1366 << true << QString();
        QTest::newRow("small, edit") << 700 << true << QString();
    }
    void layouts()
    {
        QFETCH(int, width);
        QFETCH(bool, edit);
        QFETCH(QString, salePrice);
        const bool small = width < 768;
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator, {width, 900},
                                           edit ? std::optional(storedProduct()) : std::nullopt);
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QVERIFY(c);
        QTRY_VERIFY(view->layoutView() && view->layoutView()->isSmallLayout() == small);
        FormView *information = view->informationView();
        QCOMPARE(information->frameOf(&c->salePriceInput) != nullptr, !salePrice.isEmpty());
        if (!salePrice.isEmpty())
            QCOMPARE(c->salePriceInput.label(), salePrice);
        QCOMPARE(information->frameOf(&c->salePriceTaxType) != nullptr, !small && !edit);
        QCOMPARE(information->frameOf(&c->purchasePriceInput) != nullptr, !edit);
        QCOMPARE(view->layoutView()->findChild<QWidget *>(u"openingStockRow"_s) != nullptr, !small);
        QCOMPARE(view->openOpeningStock() != nullptr, !small);
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});

        auto *name = qobject_cast<QLineEdit *>(information->inputOf(&c->nameInput));
        QVERIFY(name);
        QTest::keyClicks(name, u"Ginger Tea"_s);
        navigator.resize(small ? 1366 : 700, 900);
        QTRY_VERIFY(view->layoutView() && view->layoutView()->isSmallLayout() == !small);
        name = qobject_cast<QLineEdit *>(view->informationView()->inputOf(&c->nameInput));
        QVERIFY(name);
        QCOMPARE(name->text(), edit ? u"Green TeaGinger Tea"_s : u"Ginger Tea"_s);
    }

    // A new product's prices stand under "Price Details"; the description is five lines tall on
    // a large window and three on a small one; a combo's lines and a variable product's masters
    // are tables under their headings; "Active" operated hands the keys to "Featured", then on to
    // "Expense Only" and "POS Hidden" (the small layout from "Expense Only" only).
    void formDetails_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("descriptionLines");
        QTest::newRow("large") << 1366 << 5;
        QTest::newRow("small") << 700 << 3;
    }
    void formDetails()
    {
        QFETCH(int, width);
        QFETCH(int, descriptionLines);
        const bool small = width < 768;
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator, {width, 900});
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QTRY_VERIFY(view->layoutView() && view->layoutView()->isSmallLayout() == small);
        QStringList sections;
        for (const CustomText *title : view->informationView()->sectionTitles())
            if (title)
                sections.append(title->text());
        QCOMPARE(sections, QStringList{u"Price Details"_s});
        auto *description =
            qobject_cast<QPlainTextEdit *>(view->additionalView()->inputOf(&c->descriptionInput));
        QVERIFY(description);
        const int lineHeight = description->fontMetrics().lineSpacing();
        QVERIFY2(description->height() >= descriptionLines * lineHeight &&
                     description->height() < (descriptionLines + 1) * lineHeight + 10,
                 qPrintable(QString::number(description->height())));

        c->enableVariations = true;
        QTRY_VERIFY(c->product().isVariable);
        const auto shownTexts = [&] {
            QStringList texts;
            for (const CustomText *t : view->layoutView()->findChildren<CustomText *>())
                if (t->isVisibleTo(view->layoutView()))
                    texts.append(t->text());
            return texts;
        };
        QTRY_VERIFY(shownTexts().contains(u"Item Lines"_s));
        QVERIFY(shownTexts().contains(u"Fixed"_s));

        QApplication::setActiveWindow(&navigator);
        const auto operate = [&](const CheckField *field) {
            FormView *switches = nullptr;
            for (FormView *form : view->layoutView()->findChildren<FormView *>())
                if (form->inputOf(field))
                    switches = form;
            QWidget *input = switches ? switches->inputOf(field) : nullptr;
            if (!input)
                return static_cast<QWidget *>(nullptr);
            input->setFocus();
            QTest::keyClick(input, Qt::Key_Space);
            return static_cast<QWidget *>(switches);
        };
        QWidget *featured = nullptr;
        if (!small) {
            QWidget *switches = operate(&c->active);
            QVERIFY(switches);
            featured = qobject_cast<FormView *>(switches)->inputOf(&c->featured);
            QTRY_VERIFY(featured->hasFocus());
            operate(&c->featured);
            QTRY_VERIFY(qobject_cast<FormView *>(switches)->inputOf(&c->expenseOnly)->hasFocus());
        }
        QWidget *switches = operate(&c->expenseOnly);
        QVERIFY(switches);
        QTRY_VERIFY(qobject_cast<FormView *>(switches)->inputOf(&c->posHidden)->hasFocus());
    }

    // A combo product's lines as a table of seven columns, on the large layout.
    void comboTable()
    {
        ProductModel combo = storedProduct();
        combo.isCombo = true;
        ProductModel part;
        part.name = u"Filter Coffee"_s;
        ProductVariationModel first;
        first.purchasePriceExc = 100;
        first.mrpInc = 150;
        first.salePriceInc = 140;
        part.variationLines = QList<ProductVariationModel>{first};
        product_model::ComboLine line;
        line.product = part;
        line.quantity = 2;
        combo.comboLines.append(line);
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator, {1366, 900}, combo);
        QVERIFY(view);
        QTRY_VERIFY(view->layoutView() && !view->layoutView()->isSmallLayout());
        QStringList texts;
        QTRY_VERIFY([&] {
            texts.clear();
            for (const CustomText *t : view->layoutView()->findChildren<CustomText *>())
                texts.append(t->text());
            return texts.contains(u"Filter Coffee"_s);
        }());
        for (const QString &expected :
             {u"S/n"_s, u"Item"_s, u"Qty"_s, u"Purchase"_s, u"MRP"_s, u"Sale"_s, u"2.00"_s,
              u"100.00"_s, u"150.00"_s, u"140.00"_s})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        QVERIFY(view->layoutView()->findChild<QWidget *>(u"removeComboLine"_s));
        QVERIFY(view->layoutView()->findChild<QWidget *>(u"addComboLine"_s));
    }

    // The large layout's type choice sets stock management with it; the small one's leaves it.
    void typeChoiceAndStock_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("managedAfter");
        QTest::newRow("large") << 1366 << false;
        QTest::newRow("small") << 700 << true;
    }
    void typeChoiceAndStock()
    {
        QFETCH(int, width);
        QFETCH(bool, managedAfter);
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator, {width, 900});
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QTRY_VERIFY(view->layoutView() && view->layoutView()->isSmallLayout() == (width < 768));
        QVERIFY(c->product().isStockManaged);
        c->productType = u"Service"_s;
        QCOMPARE(c->product().type, u"Service"_s);
        QCOMPARE(c->product().isStockManaged, managedAfter);
        QCOMPARE(c->manageStock(), managedAfter);
        QCOMPARE(c->taxIdInput.label(), u"SAC Code"_s);
    }

    // What the form marks required, on either layout; the unit and the category are marked
    // but left to the save's own messages.
    void requiredMarks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("large") << 1366;
        QTest::newRow("small") << 700;
    }
    void requiredMarks()
    {
        QFETCH(int, width);
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator, {width, 900});
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QTRY_VERIFY(view->layoutView() && view->layoutView()->isSmallLayout() == (width < 768));
        const QList<const FieldBase *> marked = {
            &c->productType,    &c->nameInput,          &c->skuInput,
            &c->unit,           &c->category,           &c->mrpInput,
            &c->salePriceInput, &c->purchasePriceInput, &c->salePriceTaxType};
        const QList<const FieldBase *> optional = {&c->descriptionInput, &c->taxIdInput,
                                                   &c->openingStockInput, &c->brand};
        for (const FieldBase *field : marked)
            QVERIFY2(field->showsRequiredMark(), qPrintable(field->label()));
        for (const FieldBase *field : optional)
            QVERIFY2(!field->showsRequiredMark(), qPrintable(field->label()));
        FormView *information = view->informationView();
        if (width >= 768) {
            // The large layout's captions carry the mark beside them.
            for (const FieldBase *field : {static_cast<const FieldBase *>(&c->unit),
                                           static_cast<const FieldBase *>(&c->salePriceTaxType)})
                QVERIFY(information->frameOf(field)->isRequired());
            QVERIFY(!view->additionalView()->frameOf(&c->descriptionInput)->isRequired());
        }
        c->unit = std::nullopt;
        QVERIFY(c->unit.validate());
        QVERIFY(c->unit.error().isEmpty());
    }

    // The prices take digits and one point as typed, whatever else is pressed among them.
    void pricesAsTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter and a second point") << u"12a.5.3"_s << u"12.5"_s;
        QTest::newRow("a sign") << u"-40"_s << u"40"_s;
        QTest::newRow("a leading point") << u".75"_s << u".75"_s;
    }
    void pricesAsTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator);
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        for (TextField *price : {&c->purchasePriceInput, &c->mrpInput, &c->salePriceInput}) {
            auto *edit = qobject_cast<QLineEdit *>(view->informationView()->inputOf(price));
            QVERIFY(edit);
            edit->clear();
            QTest::keyClicks(edit, keys);
            QCOMPARE(edit->text(), shown);
            QCOMPARE((*price)(), shown);
        }
    }

    // Up and Down walk every field of the page, from one panel into the next; Enter leads from
    // the name to the unit and from the sale price's tax type on to the description.
    void keyboardWalk()
    {
        AppNavigator navigator;
        AddProductView *view = showNewForm(navigator);
        QVERIFY(view);
        auto *c = Container::find<AddProductController>();
        QApplication::setActiveWindow(&navigator);
        QTRY_VERIFY(view->layoutView());
        FormView *information = view->informationView();
        FormView *additional = view->additionalView();
        QWidget *sale = information->inputOf(&c->salePriceInput);
        QWidget *description = additional->inputOf(&c->descriptionInput);
        sale->setFocus();
        QTRY_VERIFY(sale->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(information->inputOf(&c->salePriceTaxType)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(description->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTRY_VERIFY(information->inputOf(&c->salePriceTaxType)->hasFocus());

        QWidget *name = information->inputOf(&c->nameInput);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(information->inputOf(&c->unit)->hasFocus());
    }

    // The confirmed picture goes to "files" in the products' folder and is appended; "No"
    // uploads nothing; a reply without an address appends nothing; a file that is no picture
    // is refused before anything goes.
    void pictures()
    {
        QTemporaryDir folder;
        const auto [png, text] = masters_test::pictureAndImpostor(folder.path());
        QVERIFY(!png.isEmpty());
        auto form = newForm();
        QString path = png;
        bool answer = false;
        QStringList asked;
        form->pickImage = [&path] { return picked(path); };
        form->confirm = [&asked, &answer](QString question) {
            asked.append(question);
            return answered(answer);
        };
        QCoro::waitFor(form->pickProductImages());
        QCOMPARE(asked, QStringList{u"Are you sure want this\n   image uploaded ?"_s});
        QVERIFY(m_session.requestsTo(u"POST"_s, u"files"_s).isEmpty());

        m_session.server().onJson(u"POST"_s, u"files"_s, 200,
                                  R"({"success":true,"data":{"path":"files/tea.png"}})");
        answer = true;
        QCoro::waitFor(form->pickProductImages());
        QTRY_COMPARE(form->product().images, QStringList{u"files/tea.png"_s});
        const QByteArray body = m_session.requestsTo(u"POST"_s, u"files"_s).value(0).body;
        QVERIFY(body.contains("name=\"theFile\""));
        QVERIFY(body.contains(R"({"folder":"products"})"));

        m_session.server().onJson(u"POST"_s, u"files"_s, 200, R"({"success":true,"data":{}})");
        m_session.toasts().clear();
        QCoro::waitFor(form->imageUploadHandler());
        QCOMPARE(form->product().images.size(), 1);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Update Failed"_s});

        path = text;
        m_session.server().clearRequests();
        m_session.toasts().clear();
        QCoro::waitFor(form->pickProductImages());
        QVERIFY(m_session.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        QCOMPARE(m_session.toasts().texts().size(), 1);
        QVERIFY(m_session.toasts().texts().first().startsWith(
            u"Cannot use \"notes.png\": it is not a picture"_s));
    }

    // A picture whose header reads but which cannot be shown is refused naming it: the user is
    // not asked to upload it and nothing is sent.
    void picturesThatCannotBeShown_data() { bad_pictures::addRows(); }
    void picturesThatCannotBeShown()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        auto form = newForm();
        const QString path = bad_pictures::path(file);
        bool asked = false;
        form->pickImage = [&path] { return picked(path); };
        form->confirm = [&asked](QString) {
            asked = true;
            return answered(true);
        };
        QCoro::waitFor(form->pickProductImages());
        QVERIFY(!asked);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        // The form's own loads may toast meanwhile; the refusal is one toast of its own.
        const QStringList refusals =
            m_session.toasts().texts().filter(QRegularExpression(u"^Cannot use"_s));
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().startsWith(bad_pictures::refusalOf(file, reason)),
                 qPrintable(refusals.first()));
    }

    // A tag is trimmed; of two equal tags removing the second leaves the first; badges alike.
    void tagsAndBadges()
    {
        AddProductController form(std::nullopt, false, nullptr);
        form.tagInput = u" hot "_s;
        form.addTagHandler();
        QCOMPARE(form.product().tags, QStringList{u"hot"_s});
        QVERIFY(form.tagInput().isEmpty());
        form.tagInput = u"hot"_s;
        form.addTagHandler();
        form.tagInput = u"new"_s;
        form.addTagHandler();
        form.removeTagsHandler(1);
        QCOMPARE(form.product().tags, (QStringList{u"hot"_s, u"new"_s}));
        form.badgeInput = u" Veg "_s;
        form.addBadgesHandler();
        form.removeBadgesHandler(5);
        QCOMPARE(form.product().badges, QStringList{u"Veg"_s});
    }

    void comboEntry_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("variable of three")
            << true << 3 << u"1"_s << u"Please Select a variation for Tea 3"_s;
        QTest::newRow("no lines") << false << 0 << u"1"_s << u"This product is not available"_s;
        QTest::newRow("quantity 0") << false << 1 << u"0"_s << u"Qty must be a number above 0"_s;
        QTest::newRow("blank quantity")
            << false << 1 << QString() << u"Qty must be a number above 0"_s;
        QTest::newRow("added") << false << 1 << u"2"_s << QString();
    }
    // What the entry line refuses, and the line a plain product gives.
    void comboEntry()
    {
        QFETCH(bool, variable);
        QFETCH(int, lines);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        AddProductController form(std::nullopt, false, nullptr);
        ProductModel picked;
        picked.name = u"Tea"_s;
        picked.isVariable = variable;
        TaxSchemeModel scheme;
        scheme.value = 5;
        picked.taxScheme = scheme;
        QList<ProductVariationModel> variations;
        for (int i = 0; i < lines; ++i) {
            ProductVariationModel line;
            line.purchasePriceExc = 40;
            line.mrpInc = 60;
            line.salePriceInc = 55;
            variations.append(line);
        }
        picked.variationLines = variations;
        form.selectProductHandler(picked, 1);
        form.comboQuantity = quantity;
        form.addProductHandler();
        if (message.isEmpty()) {
            QCOMPARE(form.comboLineList.size(), 1);
            const product_model::ComboLine &line = form.comboLineList.at(0);
            QCOMPARE(line.quantity, 2.0);
            QCOMPARE(line.unit_price, 55.0);
            QCOMPARE(line.item_tax, 2.0);
            QVERIFY(m_session.toasts().isEmpty());
            return;
        }
        QVERIFY(form.comboLineList.isEmpty());
        QCOMPARE(m_session.toasts().texts().first(), message);
    }

    // A combo product opened for editing shows its lines again from their products' first
    // lines; the save sends them back.
    void comboProductKeepsItsLines()
    {
        ProductModel part;
        part.name = u"Filter Coffee"_s;
        ProductVariationModel first;
        first.purchasePriceExc = 100;
        first.mrpInc = 150;
        first.salePriceInc = 140;
        part.variationLines = QList<ProductVariationModel>{first};
        ProductModel combo = storedProduct();
        combo.isCombo = true;
        for (const double quantity : {2.0, 1.0}) {
            product_model::ComboLine line;
            line.product = part;
            line.quantity = quantity;
            combo.comboLines.append(line);
        }
        AddProductController form(route_args::AddProduct{{}, combo}, false, nullptr);
        QCOMPARE(form.comboLineList.size(), 2);
        QCOMPARE(form.comboLineList.at(0).quantity, 2.0);
        QCOMPARE(form.comboLineList.at(1).unit_price, 140.0);
        QVERIFY(form.enableCombo());
        QVERIFY(QCoro::waitFor(form.save()));
        const QByteArray body = m_session.requestsTo(u"PATCH"_s, u"product/p9"_s).value(0).body;
        QCOMPARE(QString::fromUtf8(body).count(u"\"productName\":\"Filter Coffee\""_s), 2);
    }

    // "Enable Combo" says "Coming Soon" and leaves the product as it was.
    void comboSwitchComesSoon()
    {
        AddProductController form(std::nullopt, false, nullptr);
        form.enableCombo = true;
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Coming Soon"_s});
        QTRY_VERIFY(!form.enableCombo());
        QVERIFY(!form.product().isCombo.value_or(false));
    }

    // The name's letters go for translation; without a service the Arabic name stays.
    void translation()
    {
        AddProductController form(std::nullopt, false, nullptr);
        form.arabicNameInput = u"قديم"_s;
        form.nameInput = u"Chai-Latte 2"_s;
        QCoro::waitFor(form.translate());
        QCOMPARE(form.arabicNameInput(), u"قديم"_s);
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"No translation service is configured"_s});

        QStringList asked;
        Translator::install(std::make_unique<FakeTranslator>(&asked));
        QCoro::waitFor(form.translate());
        QCOMPARE(asked, QStringList{u"Chai Latte |en|ar"_s});
        QCOMPARE(form.arabicNameInput(), u"شاي"_s);
    }
};

ORVANE_TEST_MAIN(TstAddProduct)
#include "tst_add_product.moc"
