#include "../widgets/look_test_support.h"
#include "app/core/app_assets.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/session_location.h"
#include "app/helpers/expense_category_dropdown_search.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/location_dropdown_search.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/price_group_dropdown_search.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/helpers/project_list_source.h"
#include "app/helpers/table_dropdown_search.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/Repair/devicemodel_dropdown_search.h"
#include "app/widgets/Repair/repair_status_dropdown_search.h"
#include "app/widgets/category_dropdown_search.h"
#include "app/widgets/hrm_user_dropdown_search.h"
#include "app/widgets/permission_dropdown_search.h"
#include "app/widgets/purchase_dropdown_search.h"
#include "app/widgets/task_group_dropdown_search.h"
#include "app/widgets/unit_dropdown_search.h"
#include "app/widgets/variation_dropdown_search.h"
#include "support/project_list_fake.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The tables board as the table picker reads it.
class TableListDouble
    : public QObject
    , public TableListSource
{
public:
    QList<TableModel> tables;
    QList<TableModel> allTableList() const override { return tables; }
};

// The price groups as the picker reads them from whoever keeps them.
class PriceGroupListDouble
    : public QObject
    , public PriceGroupListSource
{
public:
    api::RecordList<PriceGroupModel> priceGroups{
        []() -> QCoro::Task<api::Result<QList<PriceGroupModel>>> {
            co_return QList<PriceGroupModel>{};
        }};
    const api::RecordList<PriceGroupModel> &priceGroupList() const override { return priceGroups; }
};

// A shown, active window with the picker above a next field, the picker focused.
struct PickerWindow
{
    QWidget window;
    QLineEdit *next = nullptr;

    template<typename P>
    P *show(P *picker, QSize size = {600, 700})
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(picker);
        next = new QLineEdit(&window);
        column->addWidget(next);
        column->addStretch();
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        if constexpr (std::is_base_of_v<SearchPickerBase, P>) {
            QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
            picker->lineEdit()->setFocus();
        }
        return picker;
    }
};

QStringList titles(const SearchPickerBase *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->optionCount(); ++i)
        texts.append(picker->optionTile(i).title);
    return texts;
}

template<typename R>
QList<R> named(int count, const QString &stem)
{
    QList<R> records;
    for (int i = 1; i <= count; ++i) {
        R r;
        r.id = QString::number(i);
        r.name = stem + u' ' + QString::number(i);
        records.append(r);
    }
    return records;
}

QByteArray listReply(const QByteArray &items)
{
    return R"({"success":true,"data":[)" + items + "]}";
}

QByteArray pageReply(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs + "]}}";
}

} // namespace

class TstRecordPickers : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QList<FakeServer::Request> requestsTo(const QString &path) const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            if (r.path == u"/api/v1/"_s + path)
                found.append(r);
        return found;
    }
    void useLocations(std::optional<QList<LocationModel>> locations)
    {
        BusinessModel business = m_fixture->session().business();
        business.locations = std::move(locations);
        m_fixture->session().business = business;
    }

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        LocationModel location;
        location.id = u"L1"_s;
        location.name = u"Kozhikode"_s;
        m_fixture->session().selectedLocation = location;
        api::setSelectedLocationSource([] { return u"L1"_s; });
        m_fixture->toasts().clear();
        // The lists the pickers read, as the modules provide them.
        provided::provideBy<PriceGroupListSource, PriceGroupListDouble>();
        provided::provideBy<TableListSource, TableListDouble>();
        provided::provideBy<VoucherSeriesListSource, VoucherSeriesController>();
    }
    void cleanup()
    {
        api::setSelectedLocationSource({});
        m_fixture.reset();
    }

    // Server pickers send the text their server matches: purchases, devices and models as
    // typed; units trimmed.
    void serverQueries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("rawQuery");
        QTest::newRow("purchase") << u"purchase"_s << u"12 "_s << u"purchase/search"_s
                                  << u"search=12%20&supplier=S1&type=Purchase&location=L1"_s;
        QTest::newRow("unit") << u"unit"_s << u" kg "_s << u"unit"_s << u"search=kg"_s;
        QTest::newRow("device") << u"device"_s << u"ph "_s << u"repair/device/search"_s
                                << u"search=ph%20"_s;
        QTest::newRow("model of a device")
            << u"model"_s << u"x"_s << u"repair/model/search"_s << u"search=x&device=D1"_s;
        QTest::newRow("model, no device chosen")
            << u"panelModel"_s << u"x"_s << u"repair/model/search"_s << u"search=x&device="_s;
    }
    void serverQueries()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        server().onJson(u"GET"_s, path, 200, kind == u"purchase"_s ? pageReply({}) : listReply({}));
        PickerWindow shown;
        SearchPickerBase *picker = nullptr;
        if (kind == u"purchase"_s)
            picker = shown.show(
                new PurchaseDropDownSearch({{u"supplier"_s, u"S1"_s}, {u"type"_s, u"Purchase"_s}}));
        else if (kind == u"unit"_s)
            picker = shown.show(new UnitDropDownSearch);
        else if (kind == u"device"_s)
            picker = shown.show(new DeviceDropDownSearch);
        else if (kind == u"model"_s)
            picker = shown.show(new DeviceModelDropDownSearch({{u"device"_s, u"D1"_s}}, true));
        else
            picker = shown.show(new DeviceModelDropDownSearch({{u"device"_s, QString()}}, true));
        QVERIFY(picker);
        QTest::keyClicks(picker->lineEdit(), typed);
        QTRY_COMPARE(requestsTo(path).size(), 1);
        QTEST(requestsTo(path).first().rawQuery, "rawQuery");
        QTRY_VERIFY(!picker->isLoading());
    }

    void serverTiles()
    {
        server().onJson(u"GET"_s, u"purchase/search"_s, 200,
                        pageReply(R"({"_id":"P1","voucherNo":"PV-1","supplier":{"_id":"S1",)"
                                  R"("name":"Malabar Traders"},"finalTotal":1250.5,)"
                                  R"("isPurchaseReturn":false,"isPaid":true},)"
                                  R"({"_id":"P2","voucherNo":"PV-2","isPurchaseReturn":false,)"
                                  R"("isPaid":false})"));
        PickerWindow shown;
        auto *purchases = shown.show(new PurchaseDropDownSearch({}));
        QTest::keyClicks(purchases->lineEdit(), u"PV"_s);
        QTRY_COMPARE(purchases->optionCount(), 2);
        QCOMPARE(purchases->optionTile(0).subtitle, u"Malabar Traders"_s);
        QCOMPARE(purchases->optionTile(0).trailing, u"1250.50"_s);
        QCOMPARE(purchases->optionTile(1).subtitle, u"N/A"_s);
        QCOMPARE(purchases->optionTile(1).trailing, u"0.00"_s);
        // The vouchers found stay on offer while the next search runs.
        QTest::keyClicks(purchases->lineEdit(), u"-"_s);
        QVERIFY(purchases->isLoading());
        QCOMPARE(purchases->optionCount(), 2);

        RepairDeviceModelModel model;
        model.name = u"Galaxy"_s;
        RepairDeviceModel device;
        device.name = u"Phone"_s;
        model.device = device;
        BrandModel brand;
        brand.name = u"Acme"_s;
        model.brand = brand;
        QCOMPARE(DeviceModelDropDownSearch::getSubtitle(model), u"Phone | Acme"_s);
        model.brand.reset();
        QCOMPARE(DeviceModelDropDownSearch::getSubtitle(model), u"Phone"_s);
        model.device.reset();
        QCOMPARE(DeviceModelDropDownSearch::getSubtitle(model), QString());
    }

    void unitsOfferNothingWhileSearching()
    {
        server().onJson(u"GET"_s, u"unit"_s, 200,
                        listReply(R"({"_id":"U1","name":"Kilogram","shortName":"kg"})"));
        PickerWindow shown;
        auto *units = shown.show(new UnitDropDownSearch);
        QTest::keyClicks(units->lineEdit(), u"k"_s);
        QTRY_COMPARE(units->optionCount(), 1);
        QCOMPARE(units->optionTile(0).trailing, u"kg"_s);
        QTest::keyClicks(units->lineEdit(), u"g"_s);
        QVERIFY(units->isLoading());
        QCOMPARE(units->optionCount(), 0);
    }

    void modelBeforeADeviceIsChosen()
    {
        PickerWindow shown;
        auto *model = shown.show(new DeviceModelDropDownSearch({{u"device"_s, QString()}}, false));
        QTest::keyClicks(model->lineEdit(), u"gal"_s);
        QCOMPARE(model->text(), QString());
        QCOMPARE(model->optionCount(), 0);
        QCOMPARE(model->validator(), u"This field can't be empty"_s);
        QVERIFY(requestsTo(u"repair/model/search"_s).isEmpty());

        DeviceDropDownSearch optional({}, false);
        QCOMPARE(optional.validator(), QString());
        DeviceDropDownSearch required;
        QCOMPARE(required.validator(), u"This field can't be empty"_s);
    }

    void stockRecordLists()
    {
        PickerWindow shown;
        auto *variations = shown.show(new VariationDropDownSearch);
        QList<VariationModel> kinds;
        for (const QString &name : {u"Size"_s, u"Colour"_s, u"Sizes"_s, u"Flavour"_s}) {
            VariationModel v;
            v.name = name;
            v.itemLines = {u"S"_s, u"M"_s, u"L"_s};
            v.isFixed = name == u"Size"_s;
            kinds.append(v);
        }
        variations->setRecords(kinds);
        QCOMPARE(titles(variations), (QStringList{u"Size"_s, u"Colour"_s, u"Sizes"_s}));
        QCOMPARE(variations->optionTile(0).subtitle, u"S,M,L"_s);
        QCOMPARE(variations->optionTile(0).trailing, u"Fixed"_s);
        QCOMPARE(variations->optionTile(1).trailing, u"Any"_s);
        QTest::keyClicks(variations->lineEdit(), u"si"_s);
        QCOMPARE(titles(variations), (QStringList{u"Size"_s, u"Sizes"_s}));

        PickerWindow second;
        auto *categories = second.show(new CategoryDropDownSearch);
        QList<CategoryModel> list = named<CategoryModel>(25, u"Spice"_s);
        list[3].uId = u"TEA-9"_s;
        CategoryModel parent;
        parent.name = u"Groceries"_s;
        list[0].parentCategory = parent;
        list[1].parentCategory = CategoryModel{};
        categories->setRecords(list);
        QTest::keyClicks(categories->lineEdit(), u"  "_s);
        QCOMPARE(categories->optionCount(), 5);
        QCOMPARE(categories->optionTile(0).trailing, u"-Groceries"_s);
        QCOMPARE(categories->optionTile(1).trailing, QString());
        QTest::keyClicks(categories->lineEdit(), u"spice"_s);
        QCOMPARE(categories->optionCount(), 20);
        categories->lineEdit()->clear();
        QTest::keyClicks(categories->lineEdit(), u"tea-9 "_s);
        QCOMPARE(titles(categories), QStringList{u"Spice 4"_s});
    }

    void expenseCategoryTexts_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("stockManaged");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("trailing");
        QTest::newRow("simple, stock-managed")
            << false << true << u"₹120.0 (A1001)"_s << u"12.0 pcs"_s;
        QTest::newRow("variable") << true << true << u"(A1001)"_s << u"12.0 pcs"_s;
        QTest::newRow("not stock-managed") << false << false << u"₹120.0 (A1001)"_s << QString();
    }
    void expenseCategoryTexts()
    {
        QFETCH(bool, variable);
        QFETCH(bool, stockManaged);
        ProductModel p;
        p.name = u"Tea"_s;
        p.sku = u"A1001"_s;
        p.isVariable = variable;
        p.isStockManaged = stockManaged;
        p.inStock = 12;
        UnitModel unit;
        unit.shortName = u"pcs"_s;
        p.unit = unit;
        ProductVariationModel line;
        line.salePriceInc = 120;
        p.variationLines = QList<ProductVariationModel>{line};
        QTEST(ExpenseCategoryDropDownSearch::subtitleFor(p), "subtitle");
        ExpenseCategoryDropDownSearch picker;
        picker.setRecords({p});
        QTest::keyClicks(picker.lineEdit(), u"t"_s);
        QCOMPARE(picker.optionCount(), 1);
        QTEST(picker.optionTile(0).trailing, "trailing");
    }

    // The list pickers' first-for-empty and caps, as the user sees them.
    void listPickerCounts()
    {
        PickerWindow a;
        auto *statuses = a.show(new RepairStatusDropDownSearch);
        statuses->setRecords(named<RepairStatusModel>(3, u"Status"_s));
        QCOMPARE(statuses->optionCount(), 3);
        QTest::keyClicks(statuses->lineEdit(), u"s"_s);
        QCOMPARE(statuses->optionCount(), 3);

        PickerWindow b;
        auto *groups = b.show(new TaskGroupDropDownSearch);
        groups->setRecords(named<TaskGroupModel>(30, u"Group"_s));
        QCOMPARE(groups->optionCount(), 5);
        QTest::keyClicks(groups->lineEdit(), u"group"_s);
        QCOMPARE(groups->optionCount(), 20);

        PickerWindow c;
        auto *roles = c.show(new PermissionDropDownSearch);
        roles->setRecords({UserRoleModel{}});
        QCOMPARE(roles->optionCount(), 0);

        // Staff: each name tested on its own.
        PickerWindow d;
        auto *staff = d.show(new HrmUserDropDownSearch);
        HrmUserModel anil;
        anil.firstName = u"Anil"_s;
        anil.lastName = u"Bose"_s;
        staff->setRecords({anil});
        QTest::keyClicks(staff->lineEdit(), u"bose"_s);
        QCOMPARE(titles(staff), QStringList{u"Anil Bose"_s});
        staff->lineEdit()->clear();
        QTest::keyClicks(staff->lineEdit(), u"l b"_s);
        QCOMPARE(staff->optionCount(), 0);
    }

    void repairStatusHandsOverItsName()
    {
        PickerWindow shown;
        auto *statuses = shown.show(new RepairStatusDropDownSearch);
        statuses->setRecords(named<RepairStatusModel>(2, u"Ready"_s));
        QString chosen;
        statuses->onNameSelected([&](const QString &name) { chosen = name; });
        QTest::keyClick(statuses->lineEdit(), Qt::Key_Down);
        QTest::keyClick(statuses->lineEdit(), Qt::Key_Return);
        QCOMPARE(chosen, u"Ready 2"_s);
        QCOMPARE(statuses->text(), u"Ready 2"_s);
        QVERIFY(statuses->lineEdit()->hasFocus());
    }

    void priceGroupsAndTablesComeFromTheirControllers()
    {
        // Not registered: nothing offered, nothing fails.
        {
            PickerWindow shown;
            auto *groups = shown.show(new PriceGroupDropdownSearch);
            auto *tables = new TableDropDownSearch;
            shown.window.layout()->addWidget(tables);
            QCOMPARE(groups->optionCount(), 0);
            tables->lineEdit()->setFocus();
            QCOMPARE(tables->optionCount(), 0);
        }
        auto *controller = Container::put(new PriceGroupListDouble);
        QList<PriceGroupModel> groups;
        for (int i = 1; i <= 25; ++i) {
            PriceGroupModel g;
            g.id = QString::number(i);
            g.title = u"Group "_s + QString::number(i);
            g.isActive = i != 2;
            groups.append(g);
        }
        groups[0].title = u" abc "_s;
        groups[2].title = u"abc"_s;
        groups[2].isActive.reset();
        controller->priceGroups.update([&](QList<PriceGroupModel> &shown) { shown = groups; });

        int cleared = 0;
        PickerWindow shown;
        auto *picker = shown.show(new PriceGroupDropdownSearch({}, [&] { ++cleared; }));
        QCOMPARE(picker->optionCount(), 20);
        QVERIFY(!titles(picker).contains(u"Group 2"_s));
        QTest::keyClicks(picker->lineEdit(), u"abc"_s);
        QCOMPARE(titles(picker), QStringList{u" abc "_s});
        QTest::keyClicks(picker->lineEdit(), u" "_s);
        QCOMPARE(picker->optionCount(), 0);
        QVERIFY(picker->clearAction());
        picker->clearAction()->trigger();
        QCOMPARE(cleared, 1);
        QCOMPARE(picker->text(), u"abc "_s);
        QVERIFY(!PriceGroupDropdownSearch().clearAction());

        auto *tablesController = Container::put(new TableListDouble);
        tablesController->tables = named<TableModel>(30, u"Table"_s);
        PickerWindow tableWindow;
        auto *tables = tableWindow.show(new TableDropDownSearch);
        QCOMPARE(tables->optionCount(), 10);
        QTest::keyClicks(tables->lineEdit(), u"table"_s);
        QCOMPARE(tables->optionCount(), 30);
        PickerWindow readOnlyWindow;
        auto *readOnly = readOnlyWindow.show(new TableDropDownSearch({.readOnly = true}));
        QCOMPARE(readOnly->optionCount(), 0);
    }

    void locations()
    {
        useLocations(std::nullopt);
        LocationIdDropDown none([](const QString &, QWidget *) {});
        QVERIFY(!none.isEnabled());
        QVERIFY(!none.hasChoice());
        LocationDropDownSearch noneSearch;
        QCOMPARE(noneSearch.optionCount(), 0);

        QList<LocationModel> list = named<LocationModel>(40, u"Branch"_s);
        list[5].id.reset();
        useLocations(list);
        QString chosenId = u"unset"_s;
        LocationIdDropDown ids([&](const QString &id, QWidget *) { chosenId = id; });
        QVERIFY(ids.isEnabled());
        ids.comboBox()->setCurrentIndex(5);
        Q_EMIT ids.comboBox()->activated(5);
        QCOMPARE(chosenId, QString());

        PickerWindow shown;
        auto *search = shown.show(new LocationDropDownSearch);
        QTest::keyClicks(search->lineEdit(), u"b"_s);
        QCOMPARE(search->optionCount(), 40);
        QCOMPARE(LocationDropDownSearchMobile().labelText(), u"Source Location*"_s);
        QCOMPARE(LocationDropDownSearchMobile({}, u"Target Location*"_s).labelText(),
                 u"Target Location*"_s);
    }

    void voucherSeriesFollowTheRoleAndLocation_data()
    {
        QTest::addColumn<QList<QString>>("roleSeries");
        QTest::addColumn<bool>("hasRole");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("role allows two, in its order")
            << QList<QString>{u"V3"_s, u"V1"_s} << true << QStringList{u"V3"_s, u"V1"_s};
        QTest::newRow("role allows none of this type")
            << QList<QString>{u"P1"_s, u"X9"_s} << true << QStringList{u"V1"_s, u"V2"_s, u"V3"_s};
        QTest::newRow("role without series")
            << QList<QString>{} << true << QStringList{u"V1"_s, u"V2"_s, u"V3"_s};
        QTest::newRow("no role") << QList<QString>{} << false
                                 << QStringList{u"V1"_s, u"V2"_s, u"V3"_s};
    }
    // A failed load of the series is told once, in the server's words; the list stays empty.
    void aFailedSeriesLoadIsToldOnce()
    {
        server().onJson(u"GET"_s, u"settings/voucherSeries/get/all"_s, 500,
                        R"({"response":"Down"})");
        m_fixture->toasts().clear();
        auto *controller = Container::put(new VoucherSeriesController);
        QTRY_COMPARE(requestsTo(u"settings/voucherSeries/get/all"_s).size(), 1);
        QTRY_COMPARE(m_fixture->toasts().texts(), QStringList{u"Down"_s});
        QVERIFY(controller->voucherSeries().isEmpty());
    }

    void voucherSeriesFollowTheRoleAndLocation()
    {
        QFETCH(QList<QString>, roleSeries);
        QFETCH(bool, hasRole);
        server().onJson(u"GET"_s, u"settings/voucherSeries/get/all"_s, 200, listReply({}));
        auto *controller = Container::put(new VoucherSeriesController);
        QList<VoucherSeriesModel> series;
        const auto add = [&](const QString &id, const QString &type, const QString &location) {
            VoucherSeriesModel s;
            s.id = id;
            s.name = u"Series "_s + id;
            s.type = type;
            s.location = location;
            series.append(s);
        };
        add(u"V1"_s, u"Sale Voucher"_s, u"L1"_s);
        add(u"P1"_s, u"Payment Voucher"_s, u"L1"_s);
        add(u"V2"_s, u"Sale Voucher"_s, u"L1"_s);
        add(u"V3"_s, u"Sale Voucher"_s, u"L1"_s);
        series.last().isDefault = true;
        add(u"K1"_s, u"Sale Voucher"_s, u"L2"_s);
        QTRY_COMPARE(requestsTo(u"settings/voucherSeries/get/all"_s).size(), 1);
        controller->voucherSeries.assign(series);
        UserModel user = m_fixture->session().user();
        user.admin = false;
        if (hasRole) {
            UserRoleModel role;
            role.voucherSeries = roleSeries;
            user.role = role;
        }
        m_fixture->session().user = user;

        VoucherSeriesDropDown field(u"Sale Voucher"_s, [](const QString &, QWidget *) {});
        QStringList offered;
        for (const VoucherSeriesModel &s :
             VoucherSeriesDropDown::getVoucherSeriesList(u"Sale Voucher"_s))
            offered.append(s.id.value());
        QTEST(offered, "offered");
        QCOMPARE(field.comboBox()->count(), offered.size());
        // A new sale is numbered by the default series when it is offered, else the first.
        QCOMPARE(getVoucherSeriesHelper(u"Sale Voucher"_s)->id,
                 offered.contains(u"V3"_s) ? u"V3"_s : offered.first());
        QVERIFY(!getVoucherSeriesHelper(u"Receipt Voucher"_s));
        QVERIFY(!field.hasChoice());

        LocationModel other;
        other.id = u"L2"_s;
        m_fixture->session().selectedLocation = other;
        QCOMPARE(field.comboBox()->count(), 1);
        QCOMPARE(field.comboBox()->itemText(0), u"Series K1"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        server().onJson(u"GET"_s, u"project"_s, 200,
                        pageReply(R"({"_id":"J1","name":"Shop fit-out","agreedFee":100,)"
                                  R"("customer":{"_id":"C1","name":"Ravi Nair"}},)"
                                  R"({"_id":"J2","name":"Shelf repair","agreedFee":50})"));
        // The projects as the projects' list holds them.
        project_list::FakeProjects projects;
        const std::shared_ptr<void> provided = project_list::provideProjects(&projects);
        PickerWindow shown;
        auto *project = shown.show(new ProjectDropDownSearch, size);
        QTest::keyClicks(project->lineEdit(), u"sh"_s);
        QTRY_COMPARE(project->optionCount(), 2);
        QCOMPARE(project->optionTile(1).subtitle, QString());
        QTest::qWait(50);
        look_test::saveScreenshot(&shown.window,
                                  u"project_picker_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        if (project->overlay())
            look_test::saveScreenshot(project->overlay(), u"project_picker_options_%1_%2x%3"_s
                                                              .arg(dark ? u"dark"_s : u"light"_s)
                                                              .arg(size.width())
                                                              .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstRecordPickers)
#include "tst_record_pickers.moc"
