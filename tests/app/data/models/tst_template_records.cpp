// Print templates: the template record, its two kinds of node and the image record against
// their recorded fixtures (byte for byte), the read rules that set them apart from the plain
// table rules, the designers' create, update and import bodies and the preference lists.

#include "app/data/models/template_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::fixtureWith;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> templateCases{
    {u"template node v2"_s, codecOf<TemplateWidgetModelV2>(), at(u"template_node_v2.json")},
    {u"template node v1"_s, codecOf<TemplateWidgetModel>(), at(u"template_node_v1.json")},
    {u"external image"_s, codecOf<ExternalImage>(), at(u"external_image.json")},
    {u"template v2"_s, codecOf<TemplateModel>(), at(u"template_v2.json")},
    {u"template v1"_s, codecOf<TemplateModel>(), at(u"template_v1.json")},
};

// The number of keys of one written object: its top-level commas outside texts, lists and
// nested objects, plus one.
int topLevelKeys(const QString &object)
{
    return int(codec::parseObject(object.toStdString()).size());
}

QString readKeyOr(std::string_view json)
{
    try {
        return written(TemplateModel::fromJson(codec::parseObject(json)));
    } catch (const codec::ReadError &e) {
        return u"error "_s + e.key();
    }
}

// Nodes made in code, as the designers make them: an id and nothing else set.
TemplateWidgetModelV2 templateNodeV2(const QString &id)
{
    TemplateWidgetModelV2 node;
    node.id = id;
    return node;
}

TemplateWidgetModel templateNodeWithChild()
{
    TemplateWidgetModel child;
    child.id = u"b"_s;
    TemplateWidgetModel node;
    node.id = u"a"_s;
    node.children = {child};
    return node;
}

TemplateModel sampleTemplate()
{
    TemplateModel t;
    t.id = u"T1"_s;
    t.title = u"Tax Invoice"_s;
    t.version = 2;
    t.pageFormat = u"A4"_s;
    t.business = u"B1"_s;
    t.location = u"L1"_s;
    t.type = u"Invoice"_s;
    t.margin = 15;
    t.itemLinePerPage = 15;
    t.horizontalPadding = 5;
    t.verticalPadding = 10;
    TemplateWidgetModelV2 text;
    text.id = u"n2"_s;
    text.type = u"text"_s;
    text.fontSize = 12;
    t.widgetLinesV2 = {text};
    TemplateWidgetModel v1;
    v1.id = u"n1"_s;
    t.widgetLines = {v1};
    return t;
}

} // namespace

class TstTemplateRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(templateCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(templateCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(templateCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture, every body and a preference list are JSON that Node.js parses.
    void writtenBodiesParseInNode()
    {
        record_test::checkBodiesParseInNode(templateCases);
        const TemplateModel t = sampleTemplate();
        record_test::checkTextsParseInNode(
            {templateModelV2Body(t), templateModelV1Body(t), templateModelImportBody(t, u"B9"_s),
             QByteArray::fromStdString(templateModelsToJson({t, TemplateModel{}}))});
    }

    // What the readers make of sparse nodes, and the writers' full key lists, byte for byte.
    void exactNodes_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("v2 id only: reading defaults, 90 keys")
            << rewritten<TemplateWidgetModelV2>(R"({"id":"a"})")
            << uR"(ok {"id":"a","title":null,"type":null,"valueType":"General",)"
               uR"("customFieldValueRef":null,"customFieldTitle":null,"fontSize":null,)"
               uR"("textColor":null,"isTaxPage":null,"angle":null,"isArabic":null,)"
               uR"("titleArabic":null,"isLastPage":null,"showTableBorder":null,)"
               uR"("showTableFooter":null,"showTax":null,"showNarration":null,)"
               uR"("tableHeaderBgColor":null,"tableHeaderTextColor":null,)"
               uR"("tableHeaderBorderColor":null,"tableHeaderPadding":null,)"
               uR"("tableHeaderIsBold":null,"tableItemBgColor":null,"tableItemTextColor":null,)"
               uR"("tableItemBorderColor":null,"tableItemPadding":null,"tableItemIsBold":null,)"
               uR"("tableItemBgColor2":null,"tableItemColorMode":null,)"
               uR"("tableItemNameIsSeparate":null,"tableFooterBgColor":null,)"
               uR"("tableFooterTextColor":null,"tableFooterBorderColor":null,)"
               uR"("tableFooterPadding":null,"tableFooterIsBold":null,"tableHeaderTextAlign":null,)"
               uR"("tableItemTextAlign":null,"tableFooterTextAlign":null,"tableStyles":[],)"
               uR"("children":[],"tableFooter":[],"value":null,"isBold":null,"textFont":null,)"
               uR"("showBarcodeValue":null,"textStyle":null,"color":null,"textAlign":null,)"
               uR"("textDirection":null,"letterSpace":null,"isTextSuffix":null,"height":null,)"
               uR"("width":null,"fixed":null,"barcodeType":null,"fullHeight":null,"fullWidth":null,)"
               uR"("boarderWidth":null,"leftPadding":null,"rightPadding":null,"topPadding":null,)"
               uR"("bottomPadding":null,"leftMargin":null,"rightMargin":null,"topMargin":null,)"
               uR"("bottomMargin":null,"borderRadius":0.0,"leftBorder":true,"rightBorder":true,)"
               uR"("topBorder":true,"bottomBorder":true,"fillColor":null,"borderColor":null,)"
               uR"("xAlignment":null,"yAlignment":null,"flex":null,"stackAlignment":null,)"
               uR"("stackXAlignment":0.0,"stackYAlignment":0.0,"positionedLeft":null,)"
               uR"("positionedRight":null,"positionedTop":null,"positionedBottom":null,)"
               uR"("posTextHeight":null,"posTextWidth":null,"posTextReverse":null,)"
               uR"("posTextTurn90":null,"posTextUnderLine":false,"alignment":null,"valuesList":[]})"_s;
        QTest::newRow("v2 made with only an id: lists null, values list empty")
            << written(templateNodeV2(u"a"_s))
            << uR"({"id":"a","title":null,"type":null,"valueType":null,"customFieldValueRef":null,)"
               uR"("customFieldTitle":null,"fontSize":null,"textColor":null,"isTaxPage":null,)"
               uR"("angle":null,"isArabic":null,"titleArabic":null,"isLastPage":null,)"
               uR"("showTableBorder":null,"showTableFooter":null,"showTax":null,)"
               uR"("showNarration":null,"tableHeaderBgColor":null,"tableHeaderTextColor":null,)"
               uR"("tableHeaderBorderColor":null,"tableHeaderPadding":null,)"
               uR"("tableHeaderIsBold":null,"tableItemBgColor":null,"tableItemTextColor":null,)"
               uR"("tableItemBorderColor":null,"tableItemPadding":null,"tableItemIsBold":null,)"
               uR"("tableItemBgColor2":null,"tableItemColorMode":null,)"
               uR"("tableItemNameIsSeparate":null,"tableFooterBgColor":null,)"
               uR"("tableFooterTextColor":null,"tableFooterBorderColor":null,)"
               uR"("tableFooterPadding":null,"tableFooterIsBold":null,"tableHeaderTextAlign":null,)"
               uR"("tableItemTextAlign":null,"tableFooterTextAlign":null,"tableStyles":null,)"
               uR"("children":null,"tableFooter":null,"value":null,"isBold":null,"textFont":null,)"
               uR"("showBarcodeValue":null,"textStyle":null,"color":null,"textAlign":null,)"
               uR"("textDirection":null,"letterSpace":null,"isTextSuffix":null,"height":null,)"
               uR"("width":null,"fixed":null,"barcodeType":null,"fullHeight":null,"fullWidth":null,)"
               uR"("boarderWidth":null,"leftPadding":null,"rightPadding":null,"topPadding":null,)"
               uR"("bottomPadding":null,"leftMargin":null,"rightMargin":null,"topMargin":null,)"
               uR"("bottomMargin":null,"borderRadius":null,"leftBorder":null,"rightBorder":null,)"
               uR"("topBorder":null,"bottomBorder":null,"fillColor":null,"borderColor":null,)"
               uR"("xAlignment":null,"yAlignment":null,"flex":null,"stackAlignment":null,)"
               uR"("stackXAlignment":null,"stackYAlignment":null,"positionedLeft":null,)"
               uR"("positionedRight":null,"positionedTop":null,"positionedBottom":null,)"
               uR"("posTextHeight":null,"posTextWidth":null,"posTextReverse":null,)"
               uR"("posTextTurn90":null,"posTextUnderLine":null,"alignment":null,"valuesList":[]})"_s;
        QTest::newRow("v2 font size 12 is a real")
            << record_test::flatValueOf(
                   rewritten<TemplateWidgetModelV2>(R"({"id":"a","fontSize":12})"), u"fontSize"_s)
            << u"12.0"_s;
        QTest::newRow("v2 unknown key dropped")
            << QString::number(topLevelKeys(
                   rewritten<TemplateWidgetModelV2>(R"({"id":"a","size":9,"extra":1})").mid(3)))
            << u"90"_s;
        QTest::newRow("v1 id only: reading defaults, 41 keys")
            << rewritten<TemplateWidgetModel>(R"({"id":"a"})")
            << uR"(ok {"id":"a","title":null,"title2":null,"type":null,"Size":null,"children":[],)"
               uR"("tableFooter":[],"tableStyles":[],"height":null,"width":null,"color":null,)"
               uR"("fillColor":null,"boarderColor":null,"boarderWidth":null,"leftPadding":null,)"
               uR"("rightPadding":null,"topPadding":null,"bottomPadding":null,"leftMargin":null,)"
               uR"("rightMargin":null,"topMargin":null,"bottomMargin":null,"borderRadius":0.0,)"
               uR"("fullWidth":false,"valuesList":[],"fullHeight":false,"flex":1,"leftBorder":true,)"
               uR"("rightBorder":true,"topBorder":true,"bottomBorder":true,"xAlignment":null,)"
               uR"("yAlignment":null,"textHeight":null,"textWidth":null,"fixed":false,"value":null,)"
               uR"("isTaxPage":false,"isLastPage":false,"isArabic":false,"style":null})"_s;
        QTest::newRow("v1 font size under Size; size is not read")
            << rewritten<TemplateWidgetModel>(R"({"id":"a","size":9,"Size":11})")
                   .section(u"\"type\":null,"_s, 1)
                   .section(u",\"children\""_s, 0, 0)
            << u"\"Size\":11.0"_s;
        QTest::newRow("v1 lower-case size alone")
            << record_test::flatValueOf(rewritten<TemplateWidgetModel>(R"({"id":"a","size":9})"),
                                        u"Size"_s)
            << u"null"_s;
        QTest::newRow("v1 children but no footer")
            << record_test::valueOf(written(templateNodeWithChild()), u"tableFooter"_s,
                                    u"tableStyles"_s)
            << u"[]"_s;
    }
    void exactNodes()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void nodeFlags_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fixed");

        QTest::newRow("true") << QByteArray(R"({"id":"a","fixed":true})") << u"true"_s;
        QTest::newRow("false") << QByteArray(R"({"id":"a","fixed":false})") << u"false"_s;
        QTest::newRow("text true") << QByteArray(R"({"id":"a","fixed":"true"})") << u"false"_s;
        QTest::newRow("number 1") << QByteArray(R"({"id":"a","fixed":1})") << u"false"_s;
        QTest::newRow("object") << QByteArray(R"({"id":"a","fixed":{}})") << u"false"_s;
    }
    // A version-1 page flag is true only for the JSON true and never fails the read.
    void nodeFlags()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, fixed);
        QCOMPARE(record_test::flatValueOf(rewritten<TemplateWidgetModel>(json.toStdString()),
                                          u"fixed"_s),
                 fixed);
    }

    void nodeReadFails_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("key");

        QTest::newRow("v2 flex 1.5")
            << record_test::failureKey<TemplateWidgetModelV2>(R"({"id":"a","flex":1.5})")
            << u"flex"_s;
        QTest::newRow("v2 isBold as text")
            << record_test::failureKey<TemplateWidgetModelV2>(R"({"id":"a","isBold":"true"})")
            << u"isBold"_s;
        QTest::newRow("v2 numeric id")
            << record_test::failureKey<TemplateWidgetModelV2>(R"({"id":5})") << u"id"_s;
        QTest::newRow("v2 no id") << record_test::failureKey<TemplateWidgetModelV2>("{}")
                                  << u"id"_s;
        QTest::newRow("v2 values list of numbers")
            << record_test::failureKey<TemplateWidgetModelV2>(R"({"id":"a","valuesList":[1]})")
            << u"valuesList[0]"_s;
        QTest::newRow("v2 child that is not an object")
            << record_test::failureKey<TemplateWidgetModelV2>(
                   R"({"id":"a","children":[{"id":"b","tableStyles":["x"]}]})")
            << u"children[0].tableStyles[0]"_s;
        QTest::newRow("v1 flex 2.0")
            << record_test::failureKey<TemplateWidgetModel>(R"({"id":"a","flex":2.0})")
            << u"flex"_s;
        QTest::newRow("v1 full width as text")
            << record_test::failureKey<TemplateWidgetModel>(R"({"id":"a","fullWidth":"yes"})")
            << u"fullWidth"_s;
        QTest::newRow("v1 border flag as number")
            << record_test::failureKey<TemplateWidgetModel>(R"({"id":"a","topBorder":0})")
            << u"topBorder"_s;
    }
    void nodeReadFails()
    {
        QFETCH(QString, actual);
        QFETCH(QString, key);
        QCOMPARE(actual, key);
    }

    // The designer's copy and paste keep a subtree whole, values and order.
    void copyBufferKeepsSubtree()
    {
        const std::string fixture = record_test::fixture(at(u"template_node_v2.json"));
        const TemplateWidgetModelV2 node =
            TemplateWidgetModelV2::fromJson(codec::parseObject(fixture));
        const TemplateWidgetModelV2 pasted =
            templateWidgetModelV2FromJson(templateWidgetModelV2ToJson(node));
        QVERIFY(pasted == node);
        QCOMPARE(pasted.children->first().id, u"e5f6a7b8"_s);

        const QList<TemplateWidgetModel> v1 = templateWidgetModelsFromJson(
            "[" + record_test::fixture(at(u"template_node_v1.json")) + R"(,{"id":"z"}])");
        QCOMPARE(v1.size(), 2);
        QCOMPARE(templateWidgetModelFromJson(templateWidgetModelToJson(v1[0])), v1[0]);
        QCOMPARE(v1[1].id, u"z"_s);
    }

    void textReadersRefuseOtherShapes_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("v2 list given an object") << 0 << QByteArray(R"({"id":"a"})");
        QTest::newRow("v2 node given a list") << 1 << QByteArray(R"([{"id":"a"}])");
        QTest::newRow("v1 node given broken text") << 2 << QByteArray(R"({"id":)");
        QTest::newRow("template list given an object") << 3 << QByteArray("{}");
    }
    void textReadersRefuseOtherShapes()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, text);
        const std::string t = text.toStdString();
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, [&] {
            switch (reader) {
            case 0: templateWidgetModelsV2FromJson(t); break;
            case 1: templateWidgetModelV2FromJson(t); break;
            case 2: templateWidgetModelFromJson(t); break;
            default: templateModelsFromJson(t); break;
            }
        }());
    }

    void templateReadRules_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        const QString empty = readKeyOr("{}");
        QTest::newRow("empty template: 29 keys") << QString::number(topLevelKeys(empty)) << u"29"_s;
        QTest::newRow("empty template written")
            << empty
            << uR"({"_id":null,"locations":[],"title":null,"pageFormat":null,"version":null,)"
               uR"("business":null,"location":null,"type":null,"subType":null,"thumbnail":null,)"
               uR"("margin":null,"height":null,"width":null,"horizontalPadding":null,)"
               uR"("verticalPadding":null,"isDefault":null,"isPrivate":null,)"
               uR"("isHsnSummary":false,"isHeightInfinity":false,"itemLinePerPage":null,)"
               uR"("noOfItemPerPage":null,"noOfItemPerRow":null,"aspectRatio":null,)"
               uR"("pageHeight":null,"pageWidth":null,"hsnLinePerPage":0,"widgetLines":[],)"
               uR"("widgetLinesV2":[],"externalImages":[]})"_s;
        QTest::newRow("isHsnSummary as text")
            << record_test::flatValueOf(readKeyOr(R"({"isHsnSummary":"true"})"), u"isHsnSummary"_s)
            << u"false"_s;
        QTest::newRow("isHeightInfinity as number")
            << record_test::flatValueOf(readKeyOr(R"({"isHeightInfinity":1})"),
                                        u"isHeightInfinity"_s)
            << u"false"_s;
        QTest::newRow("margin 15 is a real")
            << record_test::flatValueOf(readKeyOr(R"({"margin":15})"), u"margin"_s) << u"15.0"_s;
        QTest::newRow("hsnLinePerPage null")
            << record_test::flatValueOf(readKeyOr(R"({"hsnLinePerPage":null})"),
                                        u"hsnLinePerPage"_s)
            << u"0"_s;
        QTest::newRow("item lines as a real fail")
            << readKeyOr(R"({"itemLinePerPage":15.0})") << u"error itemLinePerPage"_s;
        QTest::newRow("tree as text fails")
            << readKeyOr(R"({"widgetLinesV2":"[]"})") << u"error widgetLinesV2"_s;
        QTest::newRow("v2 tree without widgetLines")
            << record_test::valueOf(
                   readKeyOr(R"({"version":2,"widgetLinesV2":[{"id":"x","type":"row"}]})"),
                   u"widgetLines"_s, u"widgetLinesV2"_s)
            << u"[]"_s;
        QTest::newRow("zero templates")
            << QString::fromStdString(templateModelsToJson({})) << u"[]"_s;
        QTest::newRow("zero templates read back")
            << QString::number(templateModelsFromJson("[]").size()) << u"0"_s;
    }
    void templateReadRules()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // A local list read back gives the records written, the reading defaults aside.
    void preferenceListRoundTrip()
    {
        const TemplateModel t = sampleTemplate();
        const QList<TemplateModel> back = templateModelsFromJson(templateModelsToJson({t}));
        QCOMPARE(back.size(), 1);
        TemplateModel expected = t;
        expected.isHsnSummary = false;
        expected.isHeightInfinity = false;
        expected.hsnLinePerPage = 0;
        expected.widgetLinesV2[0].valueType = u"General"_s;
        expected.widgetLinesV2[0].borderRadius = 0.0;
        expected.widgetLinesV2[0].stackXAlignment = 0.0;
        expected.widgetLinesV2[0].stackYAlignment = 0.0;
        expected.widgetLinesV2[0].leftBorder = true;
        expected.widgetLinesV2[0].rightBorder = true;
        expected.widgetLinesV2[0].topBorder = true;
        expected.widgetLinesV2[0].bottomBorder = true;
        expected.widgetLinesV2[0].posTextUnderLine = false;
        expected.widgetLinesV2[0].children = QList<TemplateWidgetModelV2>();
        expected.widgetLinesV2[0].tableStyles = QList<TemplateWidgetModelV2>();
        expected.widgetLinesV2[0].tableFooter = QList<TemplateWidgetModelV2>();
        expected.widgetLines[0] =
            TemplateWidgetModel::fromJson(codec::parseObject(R"({"id":"n1"})"));
        QVERIFY(back.first() == expected);
        // Read again, nothing changes.
        QVERIFY(templateModelsFromJson(templateModelsToJson(back)) == back);
    }

    // The designers' bodies: keys in their order, the tree as the JSON text of its list.
    void bodies_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        TemplateModel t = sampleTemplate();
        const QByteArray v2Tree = QByteArray::fromStdString(codec::encode(boost::json::value(
            codec::toJsonString(QString::fromStdString(codec::listToJson(t.widgetLinesV2))))));
        const QByteArray v1Tree = QByteArray::fromStdString(codec::encode(boost::json::value(
            codec::toJsonString(QString::fromStdString(codec::listToJson(t.widgetLines))))));
        QTest::newRow("version 2")
            << templateModelV2Body(t)
            << R"({"id":"T1","title":"Tax Invoice","version":2,"locations":[],"pageFormat":"A4",)"
               R"("business":"B1","location":"L1","type":"Invoice","isDefault":false,)"
               R"("margin":15.0,"itemLinePerPage":15,"isHsnSummary":null,"noOfItemPerPage":null,)"
               R"("noOfItemPerRow":null,"height":null,"width":null,"verticalPadding":10.0,)"
               R"("horizontalPadding":5.0,"hsnLinePerPage":null,"isPrivate":false,)"
               R"("pageHeight":null,"pageWidth":null,"aspectRatio":null,)"
               R"("isHeightInfinity":null,"thumbnail":null,"subType":null,"widgetLinesV2":)" +
                   v2Tree + '}';
        QTest::newRow("version 1")
            << templateModelV1Body(t)
            << R"({"id":"T1","title":"Tax Invoice","locations":[],"pageFormat":"A4",)"
               R"("business":"B1","location":"L1","type":"Invoice","isDefault":false,)"
               R"("margin":15.0,"itemLinePerPage":15,"isHsnSummary":null,"noOfItemPerPage":null,)"
               R"("noOfItemPerRow":null,"height":null,"width":null,"verticalPadding":10.0,)"
               R"("horizontalPadding":5.0,"hsnLinePerPage":null,"isPrivate":false,)"
               R"("pageHeight":null,"pageWidth":null,"aspectRatio":null,)"
               R"("isHeightInfinity":null,"thumbnail":null,"subType":null,"widgetLines":)" +
                   v1Tree + '}';
        QTest::newRow("import of a version-2 template")
            << templateModelImportBody(t, u"B9"_s)
            << R"({"title":"Tax Invoice","version":2,"pageFormat":"A4",)"
               R"("business":"B9","location":"L1","type":"Invoice","isDefault":false,)"
               R"("margin":15.0,"itemLinePerPage":15,"height":null,"width":null,)"
               R"("horizontalMargin":5.0,"verticalMargin":10.0,"hsnLinePerPage":null,)"
               R"("noOfItemPerPage":null,"noOfItemPerRow":null,"isHsnSummary":null,)"
               R"("horizontalPadding":5.0,"verticalPadding":10.0,"thumbnail":null,)"
               R"("pageHeight":null,"pageWidth":null,"aspectRatio":null,)"
               R"("isHeightInfinity":null,"widgetLines":null,"widgetLinesV2":)" +
                   v2Tree + '}';
        TemplateModel v1 = t;
        v1.version.reset();
        v1.isDefault = true;
        v1.isPrivate = true;
        v1.locations = {u"L1"_s, u"L2"_s};
        QTest::newRow("import of a template without version: its version-1 tree")
            << QString::fromUtf8(templateModelImportBody(v1, u"B9"_s))
                   .section(u"\"widgetLines\":"_s, 1)
                   .prepend(u"\"widgetLines\":"_s)
                   .toUtf8()
            << "\"widgetLines\":" + v1Tree + ",\"widgetLinesV2\":null}";
        QTest::newRow("locations as set")
            << QString::fromUtf8(templateModelV1Body(v1))
                   .section(u",\"pageFormat\""_s, 0, 0)
                   .toUtf8()
            << QByteArray(R"({"id":"T1","title":"Tax Invoice","locations":["L1","L2"])");
    }
    void bodies()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual, expected);
    }

    void templateTypes()
    {
        QStringList names;
        QStringList keys;
        for (TemplateTypes type : templateTypesInOrder()) {
            names << templateTypeName(type);
            keys << templateListPrefKey(type);
            QCOMPARE(templateTypeFromName(templateTypeName(type)), std::optional(type));
        }
        QCOMPARE(names, (QStringList{u"Invoice"_s, u"JobSheet"_s, u"Barcode"_s,
                                     u"PurchaseVoucher"_s, u"Voucher"_s, u"InvoicePos"_s, u"KOT"_s,
                                     u"KotPos"_s, u"JobSheetLabel"_s}));
        QCOMPARE(keys, (QStringList{u"invoiceTemplateList"_s, u"jobsheetTemplateList"_s,
                                    u"barcodeTemplateList"_s, u"purchaseTemplateList"_s,
                                    u"paymentVoucherTemplateList"_s, u"invoicePOSTemplateList"_s,
                                    u"kotTemplateList"_s, u"kotPOSTemplateList"_s,
                                    u"jobsheetLabelTemplateList"_s}));
        QCOMPARE(templateTypeText(TemplateTypes::KotPos), u"TemplateTypes.KotPos"_s);
        QCOMPARE(templateTypeFromName(u"invoice"_s), std::nullopt);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstTemplateRecords)
#include "tst_template_records.moc"
