#include "app/helpers/template_values/document_values.h"
#include "app/helpers/template_values/get_value.h"
#include "app/helpers/template_values/invoice_values.h"
#include "app/helpers/template_values/job_sheet_values.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/session/session_state.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "template_value_fixture.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <ZXing/ReadBarcode.h>
#include <ZXing/TextUtfEncoding.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace template_value_fixture;

namespace {

// One document of every kind, alive for the whole test.
struct Documents
{
    SaleModel sale = template_value_fixture::sale();
    JobSheetModel sheet = jobSheet();
    BarcodeItemModel label;
    PurchaseModel purchase;
    VoucherModel voucher;
    KotModel kot;
    BarcodeJobSheetModel sheetLabel{1, jobSheet()};

    Documents()
    {
        label.itemName = u"Rice"_s;
        label.mrpPrice = 99.5;
        purchase.voucherNo = u"PUR-1"_s;
        voucher.type = u"payment"_s;
        kot.kotNo = u"KOT-3"_s;
        stage_item_model::DataLine warranty;
        warranty.customFieldId = u"f1"_s;
        warranty.value = u"6 months"_s;
        stage_item_model::DataLine blank;
        blank.customFieldId = u"f2"_s;
        sheet.dataLines = {blank, warranty};
        sheetLabel.labelJobSheet.dataLines = {warranty};
    }

    TemplateDocument of(const QString &kind) const
    {
        if (kind == u"sale")
            return sale;
        if (kind == u"sheet")
            return sheet;
        if (kind == u"label")
            return label;
        if (kind == u"purchase")
            return purchase;
        if (kind == u"voucher")
            return voucher;
        if (kind == u"kot")
            return kot;
        return sheetLabel;
    }
};

const Documents &documents()
{
    static const Documents d;
    return d;
}

} // namespace

class TstTemplateValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void byTemplateType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Invoice") << u"Invoice"_s << u"sale"_s << u"No $invoiceNumber"_s
                                 << u"No INV/24/7"_s;
        QTest::newRow("InvoicePos") << u"InvoicePos"_s << u"sale"_s << u"$totalQty"_s << u"3.50"_s;
        QTest::newRow("JobSheet") << u"JobSheet"_s << u"sheet"_s << u"$jobSheetNo"_s << u"JS-42"_s;
        QTest::newRow("JobSheetLabel")
            << u"JobSheetLabel"_s << u"sheetLabel"_s << u"$jobSheetNo $partsUsed"_s
            << u"JS-42 Battery x1, Screen x2"_s;
        QTest::newRow("Barcode") << u"Barcode"_s << u"label"_s << u"$itemName $mrpPrice"_s
                                 << u"Rice 99.50"_s;
        QTest::newRow("PurchaseVoucher") << u"PurchaseVoucher"_s << u"purchase"_s
                                         << u"$getTitle $invoiceNumber"_s << u"TAX INVOICE PUR-1"_s;
        QTest::newRow("Voucher") << u"Voucher"_s << u"voucher"_s << u"$title"_s
                                 << u"Payment Voucher"_s;
        QTest::newRow("KOT") << u"KOT"_s << u"kot"_s << u"$kotNumber"_s << u"KOT-3"_s;
        QTest::newRow("KotPos") << u"KotPos"_s << u"kot"_s << u"$kotNumber"_s << u"KOT-3"_s;
        QTest::newRow("empty type") << QString() << u"sale"_s << u"$invoiceNumber"_s << QString();
        QTest::newRow("unknown type") << u"Quotation"_s << u"sale"_s << u"Hello"_s << QString();
        QTest::newRow("types compare exactly")
            << u"invoice"_s << u"sale"_s << u"$invoiceNumber"_s << QString();
    }
    void byTemplateType()
    {
        QFETCH(QString, type);
        QFETCH(QString, document);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(getValue(context(), text, type, documents().of(document)), expected);
    }

    void wrongDocumentIsRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("valueType");
        QTest::newRow("invoice of a ticket") << u"Invoice"_s << u"kot"_s << u"General"_s;
        QTest::newRow("ticket of a sale") << u"KotPos"_s << u"sale"_s << u"General"_s;
        QTest::newRow("job-sheet label of a job sheet")
            << u"JobSheetLabel"_s << u"sheet"_s << u"General"_s;
        QTest::newRow("job sheet of its label") << u"JobSheet"_s << u"sheetLabel"_s << u"General"_s;
        QTest::newRow("label of a purchase") << u"Barcode"_s << u"purchase"_s << u"General"_s;
        QTest::newRow("purchase of a voucher")
            << u"PurchaseVoucher"_s << u"voucher"_s << u"General"_s;
        QTest::newRow("voucher of a purchase") << u"Voucher"_s << u"purchase"_s << u"General"_s;
        QTest::newRow("custom field of an invoice of a job sheet")
            << u"Invoice"_s << u"sheet"_s << u"Custom Field"_s;
    }
    void wrongDocumentIsRefused()
    {
        QFETCH(QString, type);
        QFETCH(QString, document);
        QFETCH(QString, valueType);
        QVERIFY_THROWS_EXCEPTION(WrongDocumentError, getValue(context(), u"$x"_s, type,
                                                              documents().of(document), valueType));
    }

    void customFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");

        QTest::newRow("job sheet's field")
            << u"JobSheet"_s << u"sheet"_s << QString() << u"f1"_s << u"6 months"_s;
        QTest::newRow("job sheet's field without value")
            << u"JobSheet"_s << u"sheet"_s << QString() << u"f2"_s << QString();
        QTest::newRow("field the job sheet lacks")
            << u"JobSheet"_s << u"sheet"_s << QString() << u"f9"_s << QString();
        QTest::newRow("job sheet field of another document")
            << u"JobSheet"_s << u"sale"_s << QString() << u"f1"_s << QString();
        QTest::newRow("invoice without a job sheet")
            << u"Invoice"_s << u"sale"_s << u"jobSheet"_s << u"f1"_s << QString();
        QTest::newRow("invoice quotation field")
            << u"Invoice"_s << u"sale"_s << u"saleQuotation"_s << u"f1"_s << QString();
        QTest::newRow("invoice without reference")
            << u"Invoice"_s << u"sale"_s << QString() << u"f1"_s << QString();
        QTest::newRow("label through its job sheet")
            << u"JobSheetLabel"_s << u"sheetLabel"_s << u"jobSheet"_s << u"f1"_s << u"6 months"_s;
        QTest::newRow("label without reference")
            << u"JobSheetLabel"_s << u"sheetLabel"_s << QString() << u"f1"_s << QString();
        QTest::newRow("receipt") << u"InvoicePos"_s << u"sale"_s << u"jobSheet"_s << u"f1"_s
                                 << QString();
        QTest::newRow("ticket") << u"KOT"_s << u"kot"_s << u"jobSheet"_s << u"f1"_s << QString();
    }
    void customFields()
    {
        QFETCH(QString, type);
        QFETCH(QString, document);
        QFETCH(QString, reference);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        TemplateValueOptions options;
        if (!reference.isEmpty())
            options.customFieldValueRef = reference;
        QCOMPARE(
            getValue(context(), id, type, documents().of(document), u"Custom Field"_s, options),
            expected);
    }

    void invoiceCustomFieldThroughItsJobSheet()
    {
        SaleModel repaired = sale();
        JobSheetModel sheet = jobSheet();
        stage_item_model::DataLine line;
        line.customFieldId = u"f1"_s;
        line.value = u"IMEI 35"_s;
        sheet.dataLines = {line};
        repaired.jobSheetData = sheet;
        TemplateValueOptions options{.customFieldValueRef = u"jobSheet"_s};
        QCOMPARE(getValue(context(), u"f1"_s, u"Invoice"_s, repaired, u"Custom Field"_s, options),
                 u"IMEI 35"_s);
        options.customFieldValueRef = u"saleQuotation"_s;
        QCOMPARE(getValue(context(), u"f1"_s, u"Invoice"_s, repaired, u"Custom Field"_s, options),
                 QString());
    }

    void printTypeReachesTheInvoice()
    {
        TemplateValueOptions options{.printType = u"customer"_s};
        QCOMPARE(getValue(context(), u"[$printType]"_s, u"Invoice"_s, documents().sale,
                          u"General"_s, options),
                 u"[customer]"_s);
        QCOMPARE(getValue(context(), u"[$printType]"_s, u"Invoice"_s, documents().sale), u"[]"_s);
    }

    // The designers' lists: their sizes, and every key a list offers is one its document's
    // resolver replaces.
    void catalogues_data()
    {
        using Resolve = std::function<QString(const QString &)>;
        QTest::addColumn<QList<TemplateValueModel>>("list");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<Resolve>("resolve");
        const Documents &d = documents();
        QTest::newRow("invoice") << invoiceValueList() << qsizetype(92)
                                 << Resolve([&d](const QString &t) {
                                        return getInvoiceValue(context(), t, d.sale);
                                    });
        QTest::newRow("job sheet")
            << jobsheetValueList() << qsizetype(47)
            << Resolve([&d](const QString &t) { return getJobSheetValue(context(), t, d.sheet); });
        QTest::newRow("purchase") << purchaseValueList() << qsizetype(38)
                                  << Resolve([&d](const QString &t) {
                                         return getPurchaseValue(context(), t, d.purchase);
                                     });
        QTest::newRow("voucher") << voucherValueList() << qsizetype(22)
                                 << Resolve([&d](const QString &t) {
                                        return getVoucherValue(context(), t, d.voucher);
                                    });
        QTest::newRow("KOT") << kotValueList() << qsizetype(27) << Resolve([&d](const QString &t) {
            return getKOTValue(context(), t, d.kot);
        });
        QTest::newRow("label") << barcodeValueList() << qsizetype(25)
                               << Resolve([&d](const QString &t) {
                                      return getBarcodeValue(context(), t, d.label);
                                  });
    }
    void catalogues()
    {
        using Resolve = std::function<QString(const QString &)>;
        QFETCH(QList<TemplateValueModel>, list);
        QFETCH(qsizetype, size);
        QFETCH(Resolve, resolve);
        QCOMPARE(list.size(), size);
        QSet<QString> keys;
        for (const TemplateValueModel &entry : list) {
            QVERIFY2(!keys.contains(entry.key), qPrintable(entry.key));
            keys.insert(entry.key);
            QVERIFY2(!entry.label.isEmpty(), qPrintable(entry.key));
            // Framed, so a value that merely begins like the key still shows.
            const QString resolved = resolve(u"<"_s + entry.key + u">"_s);
            QVERIFY2(!resolved.contains(entry.key.mid(1)),
                     qPrintable(entry.key + u" → "_s + resolved));
        }
    }

    void catalogueEntriesAsWritten()
    {
        QCOMPARE(invoiceValueList().first(),
                 (TemplateValueModel{u"$invoiceNumber"_s, u"Invoice Number"_s,
                                     u"Generate Invoice Number"_s}));
        QCOMPARE(invoiceValueList().at(39),
                 (TemplateValueModel{u"$orderTable"_s, u"Order Table  Name"_s, u"Table name"_s}));
        QCOMPARE(purchaseValueList().last(),
                 (TemplateValueModel{u"$totalTaxAmount"_s, u"Total  Tax Amount "_s, u"....."_s}));
        QCOMPARE(barcodeValueList().at(20),
                 (TemplateValueModel{u"$phoneNumber"_s, u"Phone Number"_s,
                                     u"Business Phone Number "_s}));
        QCOMPARE(kotValueList().at(12),
                 (TemplateValueModel{u"$orderStatus"_s, u"Order Status"_s, u"...."_s}));
        QCOMPARE(&templateValueListFor(u"JobSheetLabel"_s), &jobsheetValueList());
        QCOMPARE(&templateValueListFor(u"KotPos"_s), &kotValueList());
        QCOMPARE(&templateValueListFor(u"Quotation"_s), &invoiceValueList());
    }

    // Without a context the values read the signed-in session: its business, selected location,
    // UPI id and currency (the rupee when the location has none).
    void sessionSnapshot()
    {
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        SessionState &session = fixture.session();
        const TemplateValueContext c = context();
        session.selectedLocation = c.location;
        session.locations.assign(c.locations);
        session.businessSettings.update(
            [](BusinessSettings &s) { s.generalSettings.upiId = u"shop@upi"_s; });
        SaleModel kochiSale = sale();
        kochiSale.location = u"l2"_s;
        QCOMPARE(getValue(u"$businessName|$locationName|$currencyShortName|$buildingNo"_s,
                          u"Invoice"_s, kochiSale),
                 u"Shop b1|Shop b1|INR|7B"_s);
        QVERIFY(getValue(u"$paymentLinkV2"_s, u"Invoice"_s, kochiSale)
                    .startsWith(u"upi://pay?pa=shop@upi&pn=Shop%20b1&am=6800.0&"_s));

        // A branch the user does not work at is found among the business's locations.
        session.locations.assign({c.location});
        BusinessModel business = session.business();
        business.locations = c.locations;
        session.business = business;
        QCOMPARE(getValue(u"$buildingNo"_s, u"Invoice"_s, kochiSale), u"7B"_s);
    }

    // What a payer's app reads from the link: Node's URL parser decodes every value back.
    void paymentLinkReadsBack()
    {
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty())
            QSKIP("node is not installed");
        TemplateValueContext c = context();
        c.business.name = u"Sri & Co #1 + 50%"_s;
        const QString link = getInvoiceValue(c, u"$paymentLinkV2"_s, sale());
        QProcess process;
        process.start(node, {u"-e"_s,
                             u"const u = new URL(process.argv[1]);"
                             u"const p = new URLSearchParams(u.search);"
                             u"console.log(JSON.stringify([u.protocol, ...p.entries()]));"_s,
                             link});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            uR"(["upi:",["pa","srico@okaxis"],["pn","Sri & Co #1 + 50%"],["am","6800.0"],)"
            uR"(["tr","INV_24_7"],["tn","Payment against Invoice No INV_24_7"],["cu","INR"]])"_s);
    }

    // The link as the QR code of a template prints it (level L), drawn by the PDF layout layer
    // and read by a phone's decoder.
    void paymentLinkAsQrCode()
    {
        TemplateValueContext c = context();
        c.business.name = u"Sri & Co"_s;
        const QString link = getInvoiceValue(c, u"$paymentLinkV2"_s, sale());
        auto code = pdf::barcode(pdf::BarcodeKind::qrCode, link, 150, 150);
        QCOMPARE(code->layout(pdf::Constraints::loose({400, 400})), QSizeF(150, 150));
        QVERIFY2(code->error().isEmpty(), qPrintable(code->error()));
        // Four times the point size, with a quiet zone around the symbol.
        QImage image(760, 760, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(4, 4);
            code->paint(painter, QPointF(20, 20));
        }
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                    ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        QVERIFY(result.isValid());
        QCOMPARE(QString::fromStdString(ZXing::TextUtfEncoding::ToUtf8(result.text())), link);
        QCOMPARE(result.ecLevel(), std::wstring(L"L"));
    }
};

ORVANE_TEST_MAIN(TstTemplateValues)
#include "tst_template_values.moc"
