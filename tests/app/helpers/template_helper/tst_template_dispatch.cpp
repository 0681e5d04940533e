#include "app/core/container.h"
#include "app/helpers/template_helper/default_helper.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using TemplateHelper::DocumentKind;
using TemplateHelper::TemplateBuilder;
using TemplateHelper::TemplateRoute;

Q_DECLARE_METATYPE(TemplateBuilder)
Q_DECLARE_METATYPE(DocumentKind)

namespace template_dispatch_test {

TemplateModel templateOf(const std::optional<QString> &type, std::optional<qint64> version)
{
    TemplateModel t;
    t.type = type;
    t.version = version;
    return t;
}

TemplateModel savedTemplate(const QString &id, bool isDefault = false)
{
    TemplateModel t;
    t.id = id;
    t.title = u"T "_s + id;
    t.isDefault = isDefault;
    return t;
}

// An empty record of each kind.
TemplateHelper::PrintDocument documentOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Sale: return SaleModel{};
    case DocumentKind::JobSheet: return JobSheetModel{};
    case DocumentKind::LabelItem: {
        BarcodeItemModel label;
        label.labelCount = 1;
        return QList<BarcodeItemModel>{label};
    }
    case DocumentKind::Purchase: return PurchaseModel{};
    case DocumentKind::Voucher: return VoucherModel{};
    case DocumentKind::Kot: return KotModel{};
    case DocumentKind::JobSheetLabel: return QList<BarcodeJobSheetModel>{};
    }
    return SaleModel{};
}

// The text of a written PDF as pdftotext reads it.
QString pdfText(const QByteArray &bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"document.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    return QString::fromUtf8(outside_readers::run(QStandardPaths::findExecutable(u"pdftotext"_s),
                                                  {u"-layout"_s, file.fileName(), u"-"_s})
                                 .out);
}

} // namespace template_dispatch_test

using namespace template_dispatch_test;

class TestTemplateDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    // The builder by type and version; the print type reaches only "Invoice" templates.
    void routes_data()
    {
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<std::optional<qint64>>("version");
        QTest::addColumn<TemplateBuilder>("builder");
        QTest::addColumn<DocumentKind>("document");
        QTest::addColumn<bool>("takesPrintType");
        using B = TemplateBuilder;
        using D = DocumentKind;
        const std::optional<qint64> none;
        const auto type = [](QStringView t) { return std::optional<QString>(t.toString()); };
        QTest::newRow("invoice without version")
            << type(u"Invoice") << none << B::InvoiceV1 << D::Sale << true;
        QTest::newRow("invoice 1")
            << type(u"Invoice") << std::optional<qint64>(1) << B::InvoiceV1 << D::Sale << true;
        QTest::newRow("invoice 0")
            << type(u"Invoice") << std::optional<qint64>(0) << B::InvoiceV1 << D::Sale << true;
        QTest::newRow("invoice 2")
            << type(u"Invoice") << std::optional<qint64>(2) << B::InvoiceV2 << D::Sale << true;
        QTest::newRow("invoice 3")
            << type(u"Invoice") << std::optional<qint64>(3) << B::InvoiceV2 << D::Sale << true;
        QTest::newRow("job sheet 1") << type(u"JobSheet") << std::optional<qint64>(1)
                                     << B::JobSheetV1 << D::JobSheet << false;
        QTest::newRow("job sheet 2") << type(u"JobSheet") << std::optional<qint64>(2)
                                     << B::JobSheetV2 << D::JobSheet << false;
        QTest::newRow("labels 1") << type(u"Barcode") << none << B::LabelV1 << D::LabelItem
                                  << false;
        QTest::newRow("labels 2") << type(u"Barcode") << std::optional<qint64>(2) << B::LabelV2
                                  << D::LabelItem << false;
        QTest::newRow("purchase 1")
            << type(u"PurchaseVoucher") << none << B::PurchaseV1 << D::Purchase << false;
        QTest::newRow("purchase 2") << type(u"PurchaseVoucher") << std::optional<qint64>(2)
                                    << B::PurchaseV2 << D::Purchase << false;
        QTest::newRow("voucher 1")
            << type(u"Voucher") << std::optional<qint64>(1) << B::VoucherV1 << D::Voucher << false;
        QTest::newRow("voucher 3")
            << type(u"Voucher") << std::optional<qint64>(3) << B::VoucherV2 << D::Voucher << false;
        QTest::newRow("kot 1") << type(u"KOT") << none << B::KotV1 << D::Kot << false;
        QTest::newRow("kot 2") << type(u"KOT") << std::optional<qint64>(2) << B::KotV2 << D::Kot
                               << false;
        QTest::newRow("job sheet label 2") << type(u"JobSheetLabel") << std::optional<qint64>(2)
                                           << B::InvoiceV1 << D::Sale << false;
        QTest::newRow("receipt") << type(u"InvoicePos") << none << B::InvoiceV1 << D::Sale << false;
        QTest::newRow("lower-case invoice")
            << type(u"invoice") << std::optional<qint64>(2) << B::InvoiceV1 << D::Sale << false;
        QTest::newRow("lower-case kot") << type(u"kot") << none << B::InvoiceV1 << D::Sale << false;
        QTest::newRow("no type") << std::optional<QString>() << std::optional<qint64>(2)
                                 << B::InvoiceV1 << D::Sale << false;
    }
    void routes()
    {
        QFETCH(std::optional<QString>, type);
        QFETCH(std::optional<qint64>, version);
        QFETCH(TemplateBuilder, builder);
        QFETCH(DocumentKind, document);
        QFETCH(bool, takesPrintType);
        QCOMPARE(TemplateHelper::templateRoute(templateOf(type, version)),
                 (TemplateRoute{builder, document, takesPrintType}));
    }

    // A record of another kind than the route prints stops the print with an error that names
    // the template; the kind it needs passes.
    void documentKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<DocumentKind>("given");
        QTest::addColumn<bool>("accepted");
        using D = DocumentKind;
        QTest::newRow("kot to invoice") << u"Invoice"_s << D::Kot << false;
        QTest::newRow("sale to invoice") << u"Invoice"_s << D::Sale << true;
        QTest::newRow("sale to job sheet label") << u"JobSheetLabel"_s << D::Sale << true;
        QTest::newRow("job sheet label to job sheet label")
            << u"JobSheetLabel"_s << D::JobSheetLabel << false;
        QTest::newRow("kot to untyped") << QString() << D::Kot << false;
        QTest::newRow("kot to kot") << u"KOT"_s << D::Kot << true;
        QTest::newRow("sale to kot") << u"KOT"_s << D::Sale << false;
        QTest::newRow("voucher to purchase") << u"PurchaseVoucher"_s << D::Voucher << false;
        QTest::newRow("purchase to purchase") << u"PurchaseVoucher"_s << D::Purchase << true;
        QTest::newRow("voucher to voucher") << u"Voucher"_s << D::Voucher << true;
        QTest::newRow("label item to labels") << u"Barcode"_s << D::LabelItem << true;
        QTest::newRow("job sheet label to labels") << u"Barcode"_s << D::JobSheetLabel << false;
        QTest::newRow("job sheet to job sheet") << u"JobSheet"_s << D::JobSheet << true;
        QTest::newRow("sale to job sheet") << u"JobSheet"_s << D::Sale << false;
    }
    void documentKind()
    {
        QFETCH(QString, type);
        QFETCH(DocumentKind, given);
        QFETCH(bool, accepted);
        const TemplateHelper::PrintDocument document = documentOf(given);
        QCOMPARE(TemplateHelper::documentKindOf(document), given);
        const TemplateModel t =
            templateOf(type.isEmpty() ? std::nullopt : std::optional(type), std::nullopt);
        const QString error =
            TemplateHelper::wrongDocumentError(TemplateHelper::templateRoute(t), type, document);
        QCOMPARE(error.isEmpty(), accepted);
        QVERIFY2(accepted || type.isEmpty() || error.contains(u'"' + type + u'"'),
                 qPrintable(error));
        if (accepted)
            return;
        // The print entry gives the same error, and no bytes, without starting a builder.
        const TemplateHelper::InvoiceDesign printed =
            QCoro::waitFor(TemplateHelper::getTemplate(t, document, u"customer"_s));
        QCOMPARE(printed.error, error);
        QVERIFY(printed.bytes.isEmpty());
    }

    // Version-2 tickets, vouchers and purchases print from their version-2 tree, not blank.
    void versionTwoDocumentsPrintTheirTree_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<DocumentKind>("document");
        QTest::newRow("kot") << u"KOT"_s << DocumentKind::Kot;
        QTest::newRow("voucher") << u"Voucher"_s << DocumentKind::Voucher;
        QTest::newRow("purchase") << u"PurchaseVoucher"_s << DocumentKind::Purchase;
    }
    void versionTwoDocumentsPrintTheirTree()
    {
        QFETCH(QString, type);
        QFETCH(DocumentKind, document);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        QStandardPaths::setTestModeEnabled(true);
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        TemplateModel t = templateOf(type, 2);
        t.pageFormat = u"A4"_s;
        t.widgetLinesV2 = templateWidgetModelsV2FromJson(
            R"([{"id":"h","type":"text","title":"Drawn from the tree"}])");
        const TemplateHelper::InvoiceDesign printed =
            QCoro::waitFor(TemplateHelper::getTemplate(t, documentOf(document)));
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        QVERIFY(pdfText(printed.bytes).contains(u"Drawn from the tree"_s));
    }

    // A version-2 invoice is printed by its builder with the caller's print type.
    void printTypeReachesTheInvoice()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        QStandardPaths::setTestModeEnabled(true);
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        TemplateModel t = templateOf(u"Invoice"_s, 2);
        t.pageFormat = u"A4"_s;
        t.widgetLinesV2 = templateWidgetModelsV2FromJson(
            R"([{"id":"p","type":"text","title":"Copy:","value":"$printType"}])");
        SaleModel sale;
        sale.itemLines = QList<sale_model::ItemLine>(1);
        const TemplateHelper::InvoiceDesign printed =
            QCoro::waitFor(TemplateHelper::getTemplate(t, sale, u"transporter"_s));
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        const QString text = pdfText(printed.bytes);
        QVERIFY2(text.contains(u"transporter"_s), qPrintable(text));
    }

    // Each route prints through the builder of its version, which draws the tree of that
    // version; only the "Invoice" routes show the caller's print type.
    void eachRoutePrintsItsTree_data()
    {
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<std::optional<qint64>>("version");
        QTest::addColumn<DocumentKind>("document");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("showsPrintType");
        const std::optional<qint64> none;
        const std::optional<qint64> one = 1;
        const std::optional<qint64> two = 2;
        const auto type = [](QStringView t) { return std::optional<QString>(t.toString()); };
        using D = DocumentKind;
        const QString v1 = u"TREE ONE"_s;
        const QString v2 = u"TREE TWO"_s;
        QTest::newRow("invoice without version")
            << type(u"Invoice") << none << D::Sale << v1 << true;
        QTest::newRow("invoice 1") << type(u"Invoice") << one << D::Sale << v1 << true;
        QTest::newRow("invoice 2") << type(u"Invoice") << two << D::Sale << v2 << true;
        QTest::newRow("invoice 3")
            << type(u"Invoice") << std::optional<qint64>(3) << D::Sale << v2 << true;
        QTest::newRow("job sheet 1") << type(u"JobSheet") << one << D::JobSheet << v1 << false;
        QTest::newRow("job sheet 2") << type(u"JobSheet") << two << D::JobSheet << v2 << false;
        QTest::newRow("kot 1") << type(u"KOT") << one << D::Kot << v1 << false;
        QTest::newRow("kot 2") << type(u"KOT") << two << D::Kot << v2 << false;
        QTest::newRow("voucher 1") << type(u"Voucher") << none << D::Voucher << v1 << false;
        QTest::newRow("voucher 2") << type(u"Voucher") << two << D::Voucher << v2 << false;
        QTest::newRow("purchase 1")
            << type(u"PurchaseVoucher") << one << D::Purchase << v1 << false;
        QTest::newRow("purchase 2")
            << type(u"PurchaseVoucher") << two << D::Purchase << v2 << false;
        QTest::newRow("labels 1") << type(u"Barcode") << none << D::LabelItem << v1 << false;
        QTest::newRow("labels 2") << type(u"Barcode") << two << D::LabelItem << v2 << false;
        QTest::newRow("job sheet label with a sale")
            << type(u"JobSheetLabel") << two << D::Sale << v1 << false;
        QTest::newRow("no type with a sale")
            << std::optional<QString>() << none << D::Sale << v1 << false;
    }
    void eachRoutePrintsItsTree()
    {
        QFETCH(std::optional<QString>, type);
        QFETCH(std::optional<qint64>, version);
        QFETCH(DocumentKind, document);
        QFETCH(QString, tree);
        QFETCH(bool, showsPrintType);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        QStandardPaths::setTestModeEnabled(true);
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        TemplateModel t = templateOf(type, version);
        t.pageFormat = u"A4"_s;
        // A label sheet of paper must say how many labels a page holds.
        t.noOfItemPerPage = 4;
        t.widgetLines = templateWidgetModelsFromJson(
            R"([{"id":"a","type":"text","title":" TREE ONE","value":"$printType"}])");
        t.widgetLinesV2 = templateWidgetModelsV2FromJson(
            R"([{"id":"b","type":"text","title":"TREE TWO","value":"$printType"}])");
        const TemplateHelper::InvoiceDesign printed =
            QCoro::waitFor(TemplateHelper::getTemplate(t, documentOf(document), u"transporter"_s));
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        const QString text = pdfText(printed.bytes);
        QVERIFY2(text.contains(tree), qPrintable(text));
        QVERIFY2(!text.contains(tree == u"TREE ONE"_s ? u"TREE TWO"_s : u"TREE ONE"_s),
                 qPrintable(text));
        QCOMPARE(text.contains(u"transporter"_s), showsPrintType);
    }

    // The defaults as the store sets them at loading, looked up by kind.
    void defaultTemplate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expectedId"); // empty: the empty template record
        QTest::newRow("kot, second marked") << u"KOT"_s << u"k2"_s;
        QTest::newRow("job sheet, none marked") << u"JobSheet"_s << u"j1"_s;
        QTest::newRow("receipt") << u"InvoicePOS"_s << u"p2"_s;
        QTest::newRow("receipt kot") << u"KotPOS"_s << u"kp1"_s;
        QTest::newRow("receipt in the template type's spelling") << u"InvoicePos"_s << QString();
        QTest::newRow("invoice") << u"Invoice"_s << QString();
        QTest::newRow("empty kind") << QString() << QString();
    }
    void defaultTemplate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expectedId);
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->kotTemplateList.assign(
            {savedTemplate(u"k1"_s), savedTemplate(u"k2"_s, true), savedTemplate(u"k3"_s)});
        store->jobsheetTemplateList.assign({savedTemplate(u"j1"_s), savedTemplate(u"j2"_s)});
        store->invoicePOSTemplateList.assign(
            {savedTemplate(u"p1"_s), savedTemplate(u"p2"_s, true)});
        store->kotPOSTemplateList.assign({savedTemplate(u"kp1"_s)});
        store->invoiceTemplateList.assign({savedTemplate(u"i1"_s, true)});
        store->getDefaultTemplate();

        const TemplateModel found = getDefaultTemplateHelper(kind);
        if (expectedId.isEmpty()) {
            QVERIFY(!found.id && !found.type && !found.title);
            return;
        }
        QCOMPARE(found.id, std::optional(expectedId));
        QCOMPARE(found.title, std::optional(u"T "_s + expectedId));
    }

    // The ids are read at each call: a default removed from the list, or a list emptied, gives
    // the empty record; a new default takes effect at once.
    void defaultFollowsTheStore()
    {
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->kotTemplateList.assign(
            {savedTemplate(u"k1"_s), savedTemplate(u"k2"_s, true), savedTemplate(u"k3"_s)});
        store->getDefaultTemplate();
        QCOMPARE(getDefaultTemplateHelper(u"KOT"_s).id, std::optional(u"k2"_s));

        store->kotTemplateList.removeAt(1);
        QVERIFY(!getDefaultTemplateHelper(u"KOT"_s).id);

        store->defaultKotTemplateId = u"k3"_s;
        QCOMPARE(getDefaultTemplateHelper(u"KOT"_s).id, std::optional(u"k3"_s));

        store->kotTemplateList.clear();
        QVERIFY(!getDefaultTemplateHelper(u"KOT"_s).id);
    }
};

ORVANE_TEST_MAIN(TestTemplateDispatch)
#include "tst_template_dispatch.moc"
