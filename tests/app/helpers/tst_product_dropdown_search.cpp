#include "app/core/app_assets.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/product_dropdown_search.h"
#include "support/screenshot_file.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A product as the search answers it. `lines` variation lines, the last one priced `price`.
QByteArray productJson(const QString &name, const QString &sku, bool stockManaged,
                       std::optional<double> inStock, int lines = 1, double price = 120,
                       bool brand = true, bool category = true)
{
    QString json =
        uR"({"_id":"p-%1","name":"%2","sku":"%1","isStockManaged":%3,"isEnabled":true,)"
        uR"("isVariable":%4,"isPriceFixed":false,"unit":{"name":"Pieces","shortName":" pcs "})"_s
            .arg(sku, name, stockManaged ? u"true"_s : u"false"_s,
                 lines > 1 ? u"true"_s : u"false"_s);
    if (inStock)
        json += u",\"inStock\":%1"_s.arg(*inStock);
    if (brand)
        json += uR"(,"brand":{"_id":"b1","name":"Malabar Gold"})"_s;
    if (category)
        json += uR"(,"category":{"_id":"c1","name":"Spices"})"_s;
    json += u",\"variationLines\":["_s;
    for (int i = 0; i < lines; ++i)
        json += u"%1{\"_id\":\"v%2\",\"salePriceInc\":%3}"_s.arg(i ? u","_s : QString())
                    .arg(i)
                    .arg(i == lines - 1 ? price : 10.0);
    return (json + u"]}"_s).toUtf8();
}

QByteArray productReply(const QList<QByteArray> &products)
{
    QByteArray body = R"({"success":true,"data":[)";
    for (qsizetype i = 0; i < products.size(); ++i)
        body += (i ? ","_ba : QByteArray()) + products.at(i);
    return body + "],\"response\":\"Products fetched\"}";
}

QStringList productTitles(const SearchPickerBase *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->optionCount(); ++i)
        texts.append(picker->optionTile(i).title);
    return texts;
}

ProductModel productFrom(const QByteArray &json)
{
    return productModelFromJson(std::string_view(json.constData(), std::size_t(json.size())));
}

} // namespace

class TestProductDropDownSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel location;
        location.id = u"loc1"_s;
        m_fixture->session().selectedLocation = location;
    }
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
    }

    void searchAfterThePause_data();
    void searchAfterThePause();
    void previousResultsStayWhileSearching();
    void clearingSendsNothing();
    void supersededReplyIsDropped();
    void failedSearchKeepsTheResults();
    void replyAfterThePickerIsGone();
    void choice_data();
    void choice();
    void designFromTheSettings_data();
    void designFromTheSettings();
    void tiles_data();
    void tiles();
    void serviceQuery_data();
    void serviceQuery();
    void screenshots_data();
    void screenshots();

private:
    // A window holding a product picker above a quantity field; the user has clicked into the
    // picker.
    ProductDropDownSearch *showPicker(PickerOptions options = {}, QSize size = {700, 700})
    {
        m_window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(m_window.get());
        auto *picker = new ProductDropDownSearch(std::move(options));
        column->addWidget(picker);
        m_quantity = new QLineEdit(m_window.get());
        column->addWidget(m_quantity);
        column->addStretch();
        m_window->resize(size);
        m_window->show();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
        return picker->lineEdit()->hasFocus() ? picker : nullptr;
    }
    FakeServer &server() { return m_fixture->server(); }

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_quantity = nullptr;
};

void TestProductDropDownSearch::searchAfterThePause_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rawQuery");

    QTest::newRow("two letters") << u"ab"_s << u"search=ab&location=loc1"_s;
    QTest::newRow("blanks around") << u"  pepper "_s << u"search=pepper&location=loc1"_s;
    QTest::newRow("blanks only") << u"   "_s << u"search=&location=loc1"_s;
    QTest::newRow("ampersand and hash") << u"A&B #2"_s << u"search=A%26B%20%232&location=loc1"_s;
}

// One request 300 ms after the last key, for the trimmed text and the selected location only.
void TestProductDropDownSearch::searchAfterThePause()
{
    QFETCH(QString, typed);
    QFETCH(QString, rawQuery);
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Black Pepper"_s, u"A1001"_s, true, 12)}));
    auto *picker = showPicker();
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), typed);
    QVERIFY(picker->isLoading());
    QTest::qWait(200);
    QVERIFY(server().requests().isEmpty());
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(server().requests().size(), 1);
    QCOMPARE(server().requests().first().path, u"/api/v1/product/search"_s);
    QCOMPARE(server().requests().first().rawQuery, rawQuery);
    QCOMPARE(productTitles(picker), QStringList{u"Black Pepper"_s});
    QVERIFY(picker->overlayShown());
}

// While the next search runs, the spinner shows and the last results stay on offer; the field
// keeps what was typed meanwhile, with the caret at its end.
void TestProductDropDownSearch::previousResultsStayWhileSearching()
{
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Rice 1 kg"_s, u"R1"_s, true, 5),
                                  productJson(u"Rice 5 kg"_s, u"R5"_s, true, 3)}));
    auto *picker = showPicker();
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"ri"_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Rice 5 kg"_s, u"R5"_s, true, 3)}), 400);
    QTest::keyClicks(picker->lineEdit(), u"ce 5"_s);
    QVERIFY(picker->isLoading());
    QCOMPARE(productTitles(picker), (QStringList{u"Rice 1 kg"_s, u"Rice 5 kg"_s}));
    QVERIFY(picker->overlayShown());
    QTRY_COMPARE(server().requests().size(), 2);
    QTest::keyClicks(picker->lineEdit(), u" k"_s); // typed while the request is out
    QTRY_COMPARE(server().requests().size(), 3);
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(productTitles(picker), QStringList{u"Rice 5 kg"_s});
    QCOMPARE(picker->text(), u"rice 5 k"_s);
    QCOMPARE(picker->lineEdit()->cursorPosition(), 8);
}

void TestProductDropDownSearch::clearingSendsNothing()
{
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Rice 1 kg"_s, u"R1"_s, true, 5)}));
    auto *picker = showPicker();
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"r"_s);
    QTRY_COMPARE(picker->optionCount(), 1);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
    QVERIFY(picker->isLoading());
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(server().requests().size(), 1);
    QCOMPARE(picker->optionCount(), 0);
    QVERIFY(!picker->overlayShown());
}

// A slow reply to an older text never replaces the newer results, so Enter cannot add the older
// text's product.
void TestProductDropDownSearch::supersededReplyIsDropped()
{
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Sugar 1 kg"_s, u"S1"_s, true, 5)}), 1200);
    auto *picker = showPicker();
    QVERIFY(picker);
    QList<QString> chosen;
    picker->onSelected([&chosen](const ProductModel &p) { chosen.append(*p.sku); });
    QTest::keyClicks(picker->lineEdit(), u"su"_s);
    QTRY_COMPARE(server().requests().size(), 1);
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Sugar Candy"_s, u"S9"_s, true, 2)}));
    QTest::keyClicks(picker->lineEdit(), u"gar c"_s);
    QTRY_COMPARE(productTitles(picker), QStringList{u"Sugar Candy"_s});
    QTest::qWait(1300); // the older reply arrives meanwhile
    QCOMPARE(productTitles(picker), QStringList{u"Sugar Candy"_s});
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(chosen, QList<QString>{u"S9"_s});

    // A reply that comes while newer typing waits for its pause is not offered either.
    picker->setText({});
    server().clearRequests();
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Salt 1 kg"_s, u"SL1"_s, true, 5)}), 250);
    QList<qsizetype> offeredAfter; // the requests sent each time the options showed Salt
    connect(picker->optionsView()->model(), &QAbstractItemModel::modelReset, picker, [&] {
        if (picker->optionCount() > 0)
            offeredAfter.append(server().requests().size());
    });
    QTest::keyClicks(picker->lineEdit(), u"sa"_s);
    QTRY_COMPARE(server().requests().size(), 1);
    QTest::keyClicks(picker->lineEdit(), u"l"_s); // the reply comes during this pause
    QTRY_COMPARE(productTitles(picker), QStringList{u"Salt 1 kg"_s});
    QCOMPARE(server().requests().size(), 2);
    QCOMPARE(offeredAfter.first(), 2);
}

// The failure told once, by the picker, and the previous results on offer again.
void TestProductDropDownSearch::failedSearchKeepsTheResults()
{
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Tea 250 g"_s, u"T1"_s, true, 9)}));
    auto *picker = showPicker();
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"te"_s);
    QTRY_COMPARE(picker->optionCount(), 1);
    server().onJson(u"GET"_s, u"product/search"_s, 500,
                    R"({"success":false,"response":"Search is down"})");
    QTest::keyClicks(picker->lineEdit(), u"a"_s);
    QTRY_COMPARE(server().requests().size(), 2);
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(productTitles(picker), QStringList{u"Tea 250 g"_s});
    QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Search is down"_s});
}

void TestProductDropDownSearch::replyAfterThePickerIsGone()
{
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Tea 250 g"_s, u"T1"_s, true, 9)}), 300);
    auto *picker = showPicker();
    QVERIFY(picker);
    bool called = false;
    picker->onSelected([&called](const ProductModel &) { called = true; });
    QTest::keyClicks(picker->lineEdit(), u"te"_s);
    QTRY_COMPARE(server().requests().size(), 1);
    m_window.reset();
    QTest::qWait(500);
    QVERIFY(!called);
    QVERIFY(m_fixture->toasts().isEmpty());
}

void TestProductDropDownSearch::choice_data()
{
    QTest::addColumn<bool>("withQuantity");
    QTest::newRow("the quantity field takes the focus") << true;
    QTest::newRow("without one the focus stays") << false;
}

// The product goes to the screen as the reply gave it; the results go with the choice.
void TestProductDropDownSearch::choice()
{
    QFETCH(bool, withQuantity);
    const QByteArray json = productJson(u"Cardamom 100 g"_s, u"C100"_s, true, 4, 3, 260.5);
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Cardamom 50 g"_s, u"C50"_s, true, 4), json}));
    auto *picker = showPicker();
    QVERIFY(picker);
    if (withQuantity)
        picker->setNextFocus(m_quantity);
    std::optional<ProductModel> chosen;
    QWidget *focusInCallback = nullptr;
    picker->onSelected([&](const ProductModel &p) {
        chosen = p;
        focusInCallback = QApplication::focusWidget();
    });
    QTest::keyClicks(picker->lineEdit(), u"carda"_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(chosen);
    QCOMPARE(*chosen, productFrom(json));
    QCOMPARE(focusInCallback, picker->lineEdit()); // the move comes after the callback
    QCOMPARE(picker->text(), u"Cardamom 100 g"_s);
    QCOMPARE(QApplication::focusWidget(),
             withQuantity ? static_cast<QWidget *>(m_quantity) : picker->lineEdit());
    QCOMPARE(picker->records().size(), 0);
    QVERIFY(!picker->isLoading());
    QVERIFY(!picker->overlayShown());
}

void TestProductDropDownSearch::designFromTheSettings_data()
{
    QTest::addColumn<bool>("hasPosSettings");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("simple");

    QTest::newRow("simple") << true << u"simple"_s << true;
    QTest::newRow("modern") << true << u"modern"_s << false;
    QTest::newRow("another value") << true << u"Simple Layout"_s << false;
    QTest::newRow("no POS settings") << false << QString() << false;
}

// Read when the picker is made: a later change reaches only pickers made afterwards.
void TestProductDropDownSearch::designFromTheSettings()
{
    QFETCH(bool, hasPosSettings);
    QFETCH(QString, stored);
    QFETCH(bool, simple);
    if (hasPosSettings) {
        m_fixture->session().settings.update([&stored](SettingsModel &s) {
            s.posSettings = SettingsModel::PosSettings{};
            s.posSettings->productDropdownSearchDesign = stored;
        });
    }
    const auto expected =
        simple ? ProductDropDownSearch::Design::simple : ProductDropDownSearch::Design::modern;
    ProductDropDownSearch picker;
    QCOMPARE(picker.design(), expected);
    m_fixture->session().settings.update([simple](SettingsModel &s) {
        s.posSettings = SettingsModel::PosSettings{};
        s.posSettings->productDropdownSearchDesign = simple ? u"modern"_s : u"simple"_s;
    });
    QCOMPARE(picker.design(), expected);
    ProductDropDownSearch later;
    QVERIFY(later.design() != expected);
}

void TestProductDropDownSearch::tiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("simpleSubtitle");
    QTest::addColumn<QString>("simpleStock");
    QTest::addColumn<QString>("modernQuantity");
    QTest::addColumn<QList<int>>("markers");

    using M = ProductDropDownSearch::Marker;
    const int variations = int(M::variations);
    const int in = int(M::inStock);
    const int out = int(M::outOfStock);
    QTest::newRow("priced, in stock")
        << productJson(u"Black Pepper"_s, u"A1001"_s, true, 12) << u"₹120.00 (A1001)"_s
        << u"12.00  pcs "_s << u"12.00 pcs"_s << QList<int>{in};
    QTest::newRow("no variation lines")
        << productJson(u"Black Pepper"_s, u"A1001"_s, true, 12, 0) << u"(A1001)"_s
        << u"12.00  pcs "_s << u"12.00 pcs"_s << QList<int>{in};
    QTest::newRow("not stock-managed")
        << productJson(u"Gift Wrap"_s, u"G1"_s, false, 0, 1, 99.5) << u"₹99.50 (G1)"_s << QString()
        << u"Vast"_s << QList<int>{in};
    QTest::newRow("out of stock at -2")
        << productJson(u"Saffron"_s, u"SF1"_s, true, -2) << u"₹120.00 (SF1)"_s << u"-2.00  pcs "_s
        << u"-2.00 pcs"_s << QList<int>{out};
    QTest::newRow("stock absent counts as 0")
        << productJson(u"Saffron"_s, u"SF1"_s, true, std::nullopt) << u"₹120.00 (SF1)"_s
        << u"0.00  pcs "_s << u"0.00 pcs"_s << QList<int>{out};
    QTest::newRow("two variation lines")
        << productJson(u"Shirt"_s, u"SH1"_s, true, 8, 2, 499) << u"₹499.00 (SH1)"_s
        << u"8.00  pcs "_s << u"8.00 pcs"_s << QList<int>{variations, in};
}

void TestProductDropDownSearch::tiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, simpleSubtitle);
    QFETCH(QString, simpleStock);
    QFETCH(QString, modernQuantity);
    QFETCH(QList<int>, markers);
    using D = ProductDropDownSearch;
    const ProductModel product = productFrom(json);
    const PickerTile simple = D::productTile(product, D::Design::simple, u"₹"_s);
    QCOMPARE(simple.subtitle, simpleSubtitle);
    QCOMPARE(simple.trailing, simpleStock);
    QCOMPARE(D::productTile(product, D::Design::modern, u"₹"_s).trailing, modernQuantity);
    QList<int> shown;
    for (const D::Marker m : D::markers(product))
        shown.append(int(m));
    QCOMPARE(shown, markers);
}

void TestProductDropDownSearch::serviceQuery_data()
{
    QTest::addColumn<QString>("sku");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("rawQuery");

    QTest::newRow("text only") << QString() << QString() << u"search=tea&location=loc1"_s;
    QTest::newRow("sku and category")
        << u"A 1"_s << u"c&1"_s << u"search=tea&sku=A%201&category=c%261&location=loc1"_s;
}

// The catalogue's search: the reply's "data" list as products.
void TestProductDropDownSearch::serviceQuery()
{
    QFETCH(QString, sku);
    QFETCH(QString, category);
    QFETCH(QString, rawQuery);
    server().onJson(u"GET"_s, u"product/search"_s, 200,
                    productReply({productJson(u"Tea 250 g"_s, u"T1"_s, true, 9),
                                  productJson(u"Tea 1 kg"_s, u"T2"_s, true, 3)}));
    std::optional<api::Result<QList<ProductModel>>> result;
    QCoro::connect(ProductServices::searchProducts(u" tea "_s, sku, category), this,
                   [&result](api::Result<QList<ProductModel>> r) { result = std::move(r); });
    QTRY_VERIFY(result);
    QVERIFY(*result);
    QCOMPARE((*result)->size(), 2);
    QCOMPARE((*result)->at(1).sku, u"T2"_s);
    QCOMPARE(server().requests().last().rawQuery, rawQuery);
}

void TestProductDropDownSearch::screenshots_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    for (const bool simple : {false, true}) {
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
                QTest::addRow("%s %s %dx%d", simple ? "simple" : "modern", dark ? "dark" : "light",
                              size.width(), size.height())
                    << simple << dark << size;
            }
        }
    }
}

void TestProductDropDownSearch::screenshots()
{
    QFETCH(bool, simple);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    SessionFixture::useTheme(1, dark);
    m_fixture->session().settings.update([simple](SettingsModel &s) {
        s.posSettings = SettingsModel::PosSettings{};
        s.posSettings->productDropdownSearchDesign = simple ? u"simple"_s : u"modern"_s;
    });
    server().onJson(
        u"GET"_s, u"product/search"_s, 200,
        productReply({productJson(u"Black Pepper 250 g, Tellicherry garbled, extra bold"_s,
                                  u"A1001"_s, true, 12),
                      productJson(u"Gift Wrap"_s, u"G1"_s, false, 0, 1, 99.5, false),
                      productJson(u"Saffron 1 g"_s, u"SF1"_s, true, -2, 1, 350, true, false),
                      productJson(u"Cotton Shirt"_s, u"SH1"_s, true, 8, 2, 499),
                      productJson(u"Loose Tea"_s, u"T9"_s, true, 3.5, 0)}));
    auto *picker = showPicker({}, size);
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"a"_s);
    QTRY_COMPARE(picker->optionCount(), 5);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    const QString name = u"product-picker-%1-%2-%3x%4.png"_s.arg(simple ? u"simple"_s : u"modern"_s)
                             .arg(dark ? u"dark"_s : u"light"_s)
                             .arg(size.width())
                             .arg(size.height());
    QVERIFY(screenshot_file::savePng(m_window->grab(), QDir(folder).filePath(name)));
}

ORVANE_TEST_MAIN(TestProductDropDownSearch)
#include "tst_product_dropdown_search.moc"
