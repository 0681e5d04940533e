// Accounts, cost centres, the day register, the catalogue and projects: every record against its
// recorded fixture (byte for byte), and the reading and writing rules that set these records
// apart from the plain table rules.

#include "app/data/models/account_model.h"
#include "app/data/models/cost_centre_model.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::fixtureWith;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> businessCases{
    {u"account"_s, codecOf<AccountModel>(), at(u"account.json")},
    {u"account address"_s, codecOf<account_model::Address>(), at(u"account_address.json")},
    {u"account group"_s, codecOf<AccountGroupModel>(), at(u"account_group.json")},
    {u"price group"_s, codecOf<PriceGroupModel>(), at(u"price_group.json")},
    {u"cost category"_s, codecOf<CostCategoryModel>(), at(u"cost_category.json")},
    {u"cost centre"_s, codecOf<CostCentreModel>(), at(u"cost_centre.json")},
    {u"day register"_s, codecOf<DayRegisterModel>(), at(u"day_register.json")},
    {u"unit"_s, codecOf<UnitModel>(), at(u"unit.json")},
    {u"brand"_s, codecOf<BrandModel>(), at(u"brand.json")},
    {u"warranty"_s, codecOf<WarrantyModel>(), at(u"warranty.json")},
    {u"category"_s, codecOf<CategoryModel>(), at(u"category.json")},
    {u"variation type"_s, codecOf<VariationModel>(), at(u"variation_type.json")},
    {u"variation"_s, codecOf<product_variation_model::Variation>(), at(u"variation.json")},
    {u"price group line"_s, codecOf<product_variation_model::PriceGroupLines>(),
     at(u"price_group_line.json")},
    {u"product variation"_s, codecOf<ProductVariationModel>(), at(u"product_variation.json")},
    {u"product location"_s, codecOf<product_model::Location>(), at(u"product_location.json")},
    {u"combo line"_s, codecOf<product_model::ComboLine>(), at(u"combo_line.json")},
    {u"product"_s, codecOf<ProductModel>(), at(u"product.json")},
    {u"project group"_s, codecOf<ProjectGroupModel>(), at(u"project_group.json")},
    {u"project stage"_s, codecOf<ProjectStageModel>(), at(u"project_stage.json")},
    {u"check list"_s, codecOf<project_stage_group_model::CheckList>(), at(u"check_list.json")},
    {u"stage group task"_s, codecOf<project_stage_group_model::StageGroupTask>(),
     at(u"stage_group_task.json")},
    {u"stage line"_s, codecOf<project_stage_group_model::StageLine>(), at(u"stage_line.json")},
    {u"stage group"_s, codecOf<ProjectStageGroupModel>(), at(u"project_stage_group.json")},
    {u"project stage line"_s, codecOf<project_model::Stage>(), at(u"project_stage_line.json")},
    {u"project"_s, codecOf<ProjectModel>(), at(u"project.json")},
};

QString outcomeOf(std::function<void()> read)
{
    try {
        read();
    } catch (const codec::ReadError &e) {
        return u"error "_s + e.key();
    }
    return u"ok"_s;
}

} // namespace

class TstBusinessRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(businessCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(businessCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(businessCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(businessCases); }

    // Bodies and read results that the server or a screen relies on, byte for byte.
    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty account: 32 keys in table order")
            << rewritten<AccountModel>("{}")
            << uR"(ok {"locations":[],"balance":null,"uId":null,"openingBalance":null,"_id":null,)"
               uR"("userName":null,"pan":null,"userHashKey":null,"level":null,"admin":null,)"
               uR"("isFavourite":null,"name":null,"isBlocked":null,"isLoginAllowed":null,)"
               uR"("phone":null,"mailId":null,"salary":null,"shift":null,"createdAt":null,)"
               uR"("updatedAt":null,"__v":null,"isCustomer":null,"business":null,"gstin":null,)"
               uR"("type":null,"image":null,"address":null,"group":null,)"
               uR"("inventoryPriceGroup":null,"customId":null,"sortIndex":null,)"
               uR"("isCostCentreEnabled":false})"_s;
        QTest::newRow("account group chain of three")
            << rewritten<AccountGroupModel>(
                   R"({"name":"A","parant":{"name":"B","parant":{"name":"C"}}})")
            << uR"(ok {"business":null,"name":"A","description":null,"isChild":null,"parant":)"
               uR"({"business":null,"name":"B","description":null,"isChild":null,"parant":)"
               uR"({"business":null,"name":"C","description":null,"isChild":null,"parant":null,)"
               uR"("_id":null,"createdAt":null,"updatedAt":null},"_id":null,"createdAt":null,)"
               uR"("updatedAt":null},"_id":null,"createdAt":null,"updatedAt":null})"_s;
        QTest::newRow("price group as an id is kept")
            << rewritten<AccountModel>(R"({"inventoryPriceGroup":"6650a1000000000000002101"})")
                   .section(u"\"inventoryPriceGroup\":"_s, 1)
                   .section(u',', 0, 0)
            << u"\"6650a1000000000000002101\""_s;
        QTest::newRow("price group object written with its four keys")
            << rewritten<AccountModel>(R"({"inventoryPriceGroup":{"title":"Retail","_id":"P"}})")
                   .section(u"\"inventoryPriceGroup\":"_s, 1)
                   .section(u'}', 0, 0)
            << uR"({"_id":"P","title":"Retail","description":null,"isActive":null)"_s;
        QTest::newRow("empty cost centre")
            << rewritten<CostCentreModel>("{}")
            << uR"(ok {"business":null,"_id":null,"name":null,"parentCategory":null,)"
               uR"("description":null,"isActive":null})"_s;
        QTest::newRow("cost centre with a partial category")
            << rewritten<CostCentreModel>(R"({"parentCategory":{"_id":"K","name":"Marketing"}})")
            << uR"(ok {"business":null,"_id":null,"name":null,"parentCategory":{"business":null,)"
               uR"("_id":"K","name":"Marketing","description":null,"isActive":null},)"
               uR"("description":null,"isActive":null})"_s;
        QTest::newRow("empty day register")
            << rewritten<DayRegisterModel>("{}")
            << uR"(ok {"_id":null,"business":null,"location":null,"startDate":null,)"
               uR"("endDate":null,"openingBalance":null,"closingBalance":null,"addedBy":null})"_s;
        QTest::newRow("variation price as text")
            << rewritten<ProductVariationModel>(R"({"salePriceInc":"120.50","mrpInc":" 1e2 "})")
                   .section(u"\"mrpInc\":"_s, 1)
                   .section(u"\"createdAt\""_s, 0, 0)
            << u"100.0,\"salePriceInc\":120.5,"_s;
        QTest::newRow("variation price as a whole number")
            << rewritten<ProductVariationModel>(R"({"salePriceInc":120})")
                   .section(u"\"salePriceInc\":"_s, 1)
                   .section(u',', 0, 0)
            << u"120.0"_s;
        QTest::newRow("variation line without price groups writes a list")
            << rewritten<ProductVariationModel>("{}")
                   .section(u"\"priceGroupLines\":"_s, 1)
                   .section(u',', 0, 0)
            << u"[]"_s;
        QTest::newRow("category without children")
            << rewritten<CategoryModel>(R"({"name":"Spices","parentCategory":{"name":"Food"}})")
            << uR"(ok {"_id":null,"uId":null,"business":null,"name":"Spices","description":null,)"
               uR"("image":null,"parentCategory":{"_id":null,"uId":null,"business":null,)"
               uR"("name":"Food","description":null,"image":null,"parentCategory":null,)"
               uR"("isChild":null,"isDigitalMenu":null,"children":[],"isPosHidden":null,)"
               uR"("createdAt":null,"updatedAt":null},"isChild":null,"isDigitalMenu":null,)"
               uR"("children":[],"isPosHidden":null,"createdAt":null,"updatedAt":null})"_s;
        QTest::newRow("project with only a fee: 16 keys")
            << rewritten<ProjectModel>(R"({"agreedFee":0})")
            << uR"(ok {"_id":null,"business":null,"location":null,"customer":null,"name":null,)"
               uR"("group":null,"description":null,"projectId":null,"assignedStaff":null,)"
               uR"("status":null,"priority":null,"startDate":null,"endDate":null,)"
               uR"("agreedFee":0.0,"isActive":false,"stages":[]})"_s;
        QTest::newRow("project stage line without tasks")
            << rewritten<project_model::Stage>(R"({"percentage":50})")
            << uR"(ok {"stage":null,"percentage":50.0,"isCompleted":null,"tasks":null})"_s;
        QTest::newRow("stage group without lines")
            << rewritten<ProjectStageGroupModel>(R"({"name":"Fit-out"})")
            << uR"(ok {"business":null,"_id":null,"name":"Fit-out","isPrivate":null,)"
               uR"("stageLines":[]})"_s;
    }
    void exactBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The reads that must fail, and the key each failure names.
    void readFails_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("expected");

        QTest::newRow("phone 98.0")
            << rewritten<AccountModel>(R"({"phone":98.0})") << u"error phone"_s;
        QTest::newRow("phone as text")
            << rewritten<AccountModel>(R"({"phone":"98"})") << u"error phone"_s;
        QTest::newRow("price group as a number")
            << rewritten<AccountModel>(R"({"inventoryPriceGroup":5})")
            << u"error inventoryPriceGroup"_s;
        QTest::newRow("bad date deep in the group chain")
            << rewritten<AccountModel>(R"({"group":{"parant":{"createdAt":"yesterday"}}})")
            << u"error group.parant.createdAt"_s;
        QTest::newRow("cost category as an id")
            << rewritten<CostCentreModel>(R"({"parentCategory":"K"})") << u"error parentCategory"_s;
        QTest::newRow("day register user as an id")
            << rewritten<DayRegisterModel>(R"({"addedBy":"U"})") << u"error addedBy"_s;
        QTest::newRow("mrp not a number")
            << rewritten<ProductVariationModel>(R"({"mrpInc":"abc"})") << u"error mrpInc"_s;
        QTest::newRow("price as an empty text")
            << rewritten<ProductVariationModel>(R"({"purchasePriceExc":""})")
            << u"error purchasePriceExc"_s;
        QTest::newRow("price as infinity text")
            << rewritten<ProductVariationModel>(R"({"purchasePriceTax":"inf"})")
            << u"error purchasePriceTax"_s;
        QTest::newRow("stock as a numeric text")
            << rewritten<ProductVariationModel>(R"({"inStock":"5"})") << u"error inStock"_s;
        QTest::newRow("variation line product as an object")
            << rewritten<ProductVariationModel>(R"({"product":{}})") << u"error product"_s;
        QTest::newRow("variation type as an id")
            << rewritten<ProductVariationModel>(R"({"variation1":{"id":"V"}})")
            << u"error variation1.id"_s;
        QTest::newRow("variation type value a number")
            << rewritten<VariationModel>(R"({"itemLines":["a",5]})") << u"error itemLines[1]"_s;
        QTest::newRow("warranty 12.0")
            << rewritten<WarrantyModel>(R"({"value":12.0})") << u"error value"_s;
        QTest::newRow("category parent as an id")
            << rewritten<CategoryModel>(R"({"parentCategory":"C"})") << u"error parentCategory"_s;
        QTest::newRow("product without isEnabled")
            << rewritten<ProductModel>(fixtureWith(u"product.json", u"isEnabled"_s, {}))
            << u"error isEnabled"_s;
        QTest::newRow("combo line nesting a product without isEnabled")
            << rewritten<product_model::ComboLine>(
                   fixtureWith(u"combo_line.json", u"product"_s,
                               codec::parse(fixtureWith(u"product.json", u"isEnabled"_s, {}))))
            << u"error product.isEnabled"_s;
        QTest::newRow("product alert quantity 5.0")
            << rewritten<ProductModel>(fixtureWith(u"product.json", u"alertQuantity"_s, 5.0))
            << u"error alertQuantity"_s;
        QTest::newRow("product image null")
            << rewritten<ProductModel>(
                   fixtureWith(u"product.json", u"images"_s, boost::json::array{"a", nullptr}))
            << u"error images[1]"_s;
        QTest::newRow("product variation line a number")
            << rewritten<ProductModel>(
                   fixtureWith(u"product.json", u"variationLines"_s, boost::json::array{1}))
            << u"error variationLines[0]"_s;
        QTest::newRow("combo line product as an id")
            << rewritten<product_model::ComboLine>(R"({"product":"P"})") << u"error product"_s;
        QTest::newRow("project without fee")
            << rewritten<ProjectModel>("{}") << u"error agreedFee"_s;
        QTest::newRow("project fee null")
            << rewritten<ProjectModel>(R"({"agreedFee":null})") << u"error agreedFee"_s;
        QTest::newRow("project active as text")
            << rewritten<ProjectModel>(R"({"agreedFee":1,"isActive":"true"})")
            << u"error isActive"_s;
        QTest::newRow("project customer as an id")
            << rewritten<ProjectModel>(R"({"agreedFee":1,"customer":"C"})") << u"error customer"_s;
        QTest::newRow("project group parent as an id")
            << rewritten<ProjectGroupModel>(R"({"parant":"G"})") << u"error parant"_s;
        QTest::newRow("stage line without stage")
            << rewritten<project_stage_group_model::StageLine>(R"({"percentage":10})")
            << u"error stage"_s;
        QTest::newRow("child task as an id")
            << rewritten<project_stage_group_model::StageGroupTask>(R"({"childTasks":["T"]})")
            << u"error childTasks[0]"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    void accountRules()
    {
        const AccountModel read = AccountModel::fromJson(codec::parseObject(R"({"phone":98})"));
        QCOMPARE(read.phone, std::optional<qint64>(98));
        QCOMPARE(read.isCostCentreEnabled, false);

        // An id sent in place of the price group survives a save.
        const AccountModel linked =
            AccountModel::fromJson(codec::parseObject(R"({"inventoryPriceGroup":"P1"})"));
        QVERIFY(linked.inventoryPriceGroup);
        QCOMPARE(*linked.inventoryPriceGroup->idText(), u"P1"_s);
        QVERIFY(!linked.inventoryPriceGroup->record());
        const std::string body = accountModelToJson(linked);
        QVERIFY(body.find(R"("inventoryPriceGroup":"P1")") != std::string::npos);

        // A written image goes out; one that arrives is not read.
        AccountModel withImage;
        withImage.image = boost::json::value("a.png");
        QVERIFY(accountModelToJson(withImage).find(R"("image":"a.png")") != std::string::npos);
        const AccountModel readImage =
            AccountModel::fromJson(codec::parseObject(R"({"image":"a.png"})"));
        QVERIFY(!readImage.image);

        // A built account's null locations still go out as a list.
        QVERIFY(accountModelToJson(AccountModel{}).starts_with(R"({"locations":[],)"));

        // `shift` goes back exactly as it came, whatever its type.
        for (const char *shift : {R"({"a":[1,2.5]})", R"("Night")", "7"}) {
            const std::string in = std::string(R"({"shift":)") + shift + "}";
            const std::string out =
                accountModelToJson(AccountModel::fromJson(codec::parseObject(in)));
            QVERIFY2(out.find(std::string(R"("shift":)") + shift + ",") != std::string::npos,
                     out.c_str());
        }

        QCOMPARE(accountGroupModelFromJson(R"([{"name":"A"},{"name":"B"}])").size(), 2);
        QCOMPARE(outcomeOf([] { accountGroupModelFromJson(R"({"name":"A"})"); }), u"error "_s);
    }

    // Groups and categories hold their own kind: copies are deep and equality compares values.
    void recursiveRecordsCopyDeeply()
    {
        AccountGroupModel group = AccountGroupModel::fromJson(
            codec::parseObject(record_test::fixture(at(u"account_group.json"))));
        QCOMPARE(group.parant->parant->name, std::optional<QString>(u"Current Assets"_s));
        AccountGroupModel copy = group;
        QCOMPARE(copy, group);
        copy.parant->parant->name = u"Changed"_s;
        QCOMPARE(group.parant->parant->name, std::optional<QString>(u"Current Assets"_s));
        QVERIFY(!(copy == group));
        group = copy;
        QCOMPARE(group.parant->parant->name, std::optional<QString>(u"Changed"_s));

        CategoryModel category =
            CategoryModel::fromJson(codec::parseObject(record_test::fixture(at(u"category.json"))));
        const CategoryModel before = category;
        category.parentCategory->name = u"Other"_s;
        QCOMPARE(before.parentCategory->name, std::optional<QString>(u"Groceries"_s));
    }

    void dayRegisterBodies()
    {
        DayRegisterModel opening;
        opening.location = u"L1"_s;
        opening.openingBalance = 500;
        QCOMPARE(
            QString::fromStdString(dayRegisterModelToJson(opening)),
            uR"({"_id":null,"business":null,"location":"L1","startDate":null,)"
            uR"("endDate":null,"openingBalance":500.0,"closingBalance":null,"addedBy":null})"_s);

        const DayRegisterModel read = DayRegisterModel::fromJson(
            codec::parseObject(R"({"openingBalance":500,"startDate":"2024-06-01T03:30:00.000Z"})"));
        QCOMPARE(read.openingBalance, std::optional<double>(500.0));
        QVERIFY(!read.startDate->isUtc());
        QCOMPARE(read.startDate->toUtc().toIsoString(), u"2024-06-01T03:30:00.000Z"_s);
        QVERIFY(!read.startDate->toIsoString().endsWith(u'Z'));
        QCOMPARE(dayRegisterModelsFromJson("[]").size(), 0);
    }

    void variationLists()
    {
        const std::string line = R"({"_id":"L3","salePriceInc":"120.50"})";
        const QList<ProductVariationModel> lines =
            productVariationModelsFromJson(R"(["id1","id2",)" + line + "]");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].id, std::optional<QString>(u"L3"_s));
        QCOMPARE(lines[0].salePriceInc, std::optional<double>(120.5));
        QCOMPARE(outcomeOf([&] { productVariationModelsFromJson("[1," + line + "]"); }),
                 u"error [0]"_s);
        QCOMPARE(outcomeOf([&] { productVariationModelsFromJson("[true]"); }), u"error [0]"_s);
        QCOMPARE(productVariationModelsFromJson("[]").size(), 0);
        QCOMPARE(variationModelFromJson(R"([{"name":"Size"}])")[0].itemLines.size(), 0);

        // The same skip inside a product.
        const ProductModel product =
            productModelFromJson(fixtureWith(u"product.json", u"variationLines"_s,
                                             boost::json::array{"id1", codec::parse(line), "id2"}));
        QCOMPARE(product.variationLines->size(), 1);

        // The variation type goes out whole under "id".
        product_variation_model::Variation v;
        v.id = VariationModel{};
        v.id->name = u"Size"_s;
        v.value = u"L"_s;
        QCOMPARE(written(v), uR"({"id":{"_id":null,"uId":null,"business":null,"name":"Size",)"
                             uR"("itemLines":[],"isFixed":null,"createdAt":null,)"
                             uR"("updatedAt":null},"value":"L"})"_s);
    }

    void productDefaults()
    {
        boost::json::object o = codec::parseObject(record_test::fixture(at(u"product.json")));
        for (const char *key : {"salePriceTaxType", "stockManagementMethod", "comboLines", "images",
                                "badges", "tags", "locations", "variations", "variationLines"})
            o.erase(key);
        const ProductModel p = ProductModel::fromJson(o);
        QCOMPARE(p.salePriceTaxType, std::optional<QString>(u"Inclusive"_s));
        QCOMPARE(p.stockManagementMethod, std::optional<QString>(u"Normal"_s));
        QVERIFY(p.comboLines.isEmpty() && p.images.isEmpty() && p.badges.isEmpty() &&
                p.tags.isEmpty());
        QVERIFY(!p.locations && !p.variations && !p.variationLines);
        const QString text = written(p);
        for (const QString &part :
             {u"\"comboLines\":[],\"images\":[],\"badges\":[],\"tags\":[],"_s,
              u"\"locations\":null,"_s, u"\"variations\":null,"_s, u"\"variationLines\":null,"_s})
            QVERIFY2(text.contains(part), qPrintable(part));

        // Built in code: a null sale price tax type goes out as "Inclusive", a null stock
        // method as null.
        ProductModel built;
        const QString builtText = written(built);
        QVERIFY(builtText.contains(
            u"\"stockManagementMethod\":null,\"salePriceTaxType\":\"Inclusive\","_s));
        QCOMPARE(ProductModel::fromJson(o).inStock, std::optional<double>(65.0));

        // A new product as the product screen starts it: empty masters go out whole.
        built.category = CategoryModel{};
        built.brand = BrandModel{};
        built.unit = UnitModel{};
        product_model::Location here;
        here.location = u"L1"_s;
        built.locations = QList<product_model::Location>{here};
        const QString newText = written(built);
        QVERIFY(newText.contains(
            u"\"locations\":[{\"location\":\"L1\",\"inStock\":null,\"_id\":null}]"_s));
        QVERIFY(newText.contains(u"\"children\":[]"_s));
        QVERIFY(newText.contains(u"\"brand\":{\"_id\":null,"_s));
        QVERIFY(newText.contains(u"\"unit\":{\"_id\":null,"_s));

        QCOMPARE(productModelsFromJson("[]").size(), 0);
        QCOMPARE(outcomeOf([] { productModelFromJson("[]"); }), u"error "_s);
    }

    // Records are plain values: read on a worker thread, they are used on this one unchanged.
    void readOnWorker()
    {
        const std::string text = "[" + record_test::fixture(at(u"product.json")) + "]";
        QList<ProductModel> fromWorker;
        std::thread worker([&] { fromWorker = productModelsFromJson(text); });
        worker.join();
        QCOMPARE(fromWorker.size(), 1);
        QVERIFY(fromWorker == productModelsFromJson(text));
        QCOMPARE(QString::fromStdString(productModelToJson(fromWorker[0])),
                 QString::fromStdString(
                     record_test::compact(record_test::fixture(at(u"product.json")))));
    }

    void projectLists()
    {
        const std::string good = R"({"name":"G","stageLines":[{"stage":{"name":"S"}}]})";
        const std::string bad = R"({"name":"B","stageLines":[{"percentage":5}]})";
        QCOMPARE(projectStageGroupModelFromJson("[" + good + "]").size(), 1);
        QCOMPARE(outcomeOf([&] { projectStageGroupModelFromJson("[" + good + "," + bad + "]"); }),
                 u"error [1].stageLines[0].stage"_s);

        const ProjectModel p = projectModelFromJson(R"([{"agreedFee":0,"isActive":null}])")[0];
        QCOMPARE(p.agreedFee, 0.0);
        QCOMPARE(p.isActive, false);
        QVERIFY(p.stages.isEmpty());

        // Tasks nest to full depth with their check lists.
        const ProjectStageGroupModel group = ProjectStageGroupModel::fromJson(
            codec::parseObject(record_test::fixture(at(u"project_stage_group.json"))));
        const auto &task = group.stageLines[0].tasks[0];
        QCOMPARE(task.childTasks[0].childTasks[0].title,
                 std::optional<QString>(u"Measure walls"_s));
        QCOMPARE(task.childTasks[0].childTasks[0].checkLists.size(), 1);

        QCOMPARE(projectGroupModelFromJson("[{}]").size(), 1);
        QCOMPARE(projectStageModelFromJson("[{}]").size(), 1);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstBusinessRecords)
#include "tst_business_records.moc"
