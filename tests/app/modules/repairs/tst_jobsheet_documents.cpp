// What a job sheet becomes outside the list: the "Print Job Card" dialog and what each of its
// buttons hands on, the sale and the estimate made from its spares with their refusals, and the
// bundle's A4 document as PDF readers, a checker and a barcode scanner see it.
#include "app/data/api/services/design_studio_service.h"
#include "app/data/json/codec.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/voucher_receipt.h"
#include "app/session/print_template_store.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

TemplateModel design(const QString &title, bool isDefault = false)
{
    TemplateModel t;
    t.id = title.toLower().remove(u' ');
    t.title = title;
    t.type = u"JobSheet"_s;
    t.isDefault = isDefault;
    return t;
}

QCheckBox *tick(QWidget *dialog, const QString &title)
{
    for (auto *box : dialog->findChildren<QCheckBox *>())
        if (box->text() == title)
            return box;
    return nullptr;
}

void toggle(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

QAbstractButton *tile(QWidget *dialog, const QString &label)
{
    for (auto *candidate : dialog->findChildren<ButtonWidget *>())
        if (candidate->text() == label)
            return candidate;
    return nullptr;
}

QCoro::Task<jobsheet_print::InvoiceDesign> namedRender(TemplateModel t, JobSheetModel)
{
    co_return jobsheet_print::InvoiceDesign{"%PDF-1.4 " + t.id.value_or(QString()).toUtf8(), {}};
}

class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

SparesUsedModel spare(const QString &name, const std::optional<QString> &status,
                      std::optional<double> price, qint64 qty = 1)
{
    SparesUsedModel s;
    ProductModel item;
    item.id = name.toLower();
    item.name = name;
    s.item = item;
    s.qty = qty;
    s.cost = 40;
    s.salePrice = price;
    s.currentStatus = status;
    s.lineNote = u"note "_s + name;
    return s;
}

JobSheetModel sheet()
{
    JobSheetModel j;
    j.id = u"j7"_s;
    j.jobSheetNo = u"JS-7"_s;
    AccountModel customer;
    customer.id = u"c1"_s;
    customer.name = u"Asha"_s;
    j.customer = customer;
    UserModel servicer;
    servicer.id = u"u2"_s;
    servicer.name = u"Ravi"_s;
    j.servicer = servicer;
    j.sparesUsed = QList<SparesUsedModel>{
        spare(u"Screen"_s, u"Used"_s, 1500), spare(u"Battery"_s, std::nullopt, std::nullopt, 2),
        spare(u"Glue"_s, u""_s, 20),         spare(u"Cable"_s, u"Requested"_s, 90),
        spare(u"Port"_s, u"Approved"_s, 90), spare(u"Board"_s, u"Allotted"_s, 900),
        spare(u"Mic"_s, u"Rejected"_s, 50)};
    return j;
}

JobSheetBundleModel bundleOf(int count, const QString &number)
{
    JobSheetBundleModel b;
    b.bundleNo = number;
    b.serviceType = u"Pick up"_s; // printed as "Carry in" whatever it holds
    b.createdAt = DateTimeValue::local(QDateTime(QDate(2025, 3, 1), QTime(10, 5)));
    AccountModel customer;
    customer.name = u"Asha Traders"_s;
    customer.phone = 9876543210;
    b.customer = customer;
    for (int i = 1; i <= count; ++i) {
        JobSheetModel j;
        j.jobSheetNo = u"JS-%1"_s.arg(i);
        RepairDeviceModel device;
        device.name = u"Phone"_s;
        j.device = device;
        j.serialNumber = u"SN%1"_s.arg(i, 4, 10, QChar(u'0'));
        j.problemReportedByTheCustomer = u"No charge"_s;
        if (i == 2)
            j.sparesUsed = QList<SparesUsedModel>{spare(u"Screen"_s, u"Used"_s, 10, 3)};
        b.itemLines.append(j);
    }
    return b;
}

using Ranges = QList<std::pair<qsizetype, qsizetype>>;

} // namespace

class TstJobSheetDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_savedTmp;
    QList<QByteArray> m_printed;
    QStringList m_previews;
    QList<QByteArray> m_labels;
    std::unique_ptr<OpenedFiles> m_files;
    QWidget m_window;

    CustomDialogue *openDialog(const JobSheetModel &jobSheet)
    {
        CustomDialogue *dialog = printJobCardPdfHandler(jobSheet, &m_window);
        if (dialog)
            (void)QTest::qWaitForWindowExposed(dialog);
        return dialog;
    }
    QByteArray bundlePdf(const JobSheetBundleModel &bundle)
    {
        VoucherReceiptHeader header;
        header.businessName = u"Shop b1"_s;
        location_model::Address address;
        address.buildingNo = u"12"_s;
        address.address1 = u"MG Road"_s;
        address.state = u"Kerala"_s;
        address.pincode = 682001;
        header.address = address;
        header.contactNo = 9000000001;
        pdf::Document document =
            CreateJobSheetPdf::document(bundle, header, CreateJobSheetPdf::questrialFamily(),
                                        QDateTime(QDate(2025, 3, 2), QTime(16, 45)));
        return document.write();
    }
    QString written(const QByteArray &pdf, const QString &name)
    {
        QString path = m_temp->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(pdf);
        return path;
    }

private Q_SLOTS:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_window.resize(1366, 768);
        m_window.show();
        PrintTemplateStore::instance()->jobsheetTemplateList.assign(
            {design(u"Full Card"_s), design(u"Compact"_s, true), design(u"Slip"_s)});
        m_printed.clear();
        m_previews.clear();
        m_files = std::make_unique<OpenedFiles>();
        jobsheet_print::setOutput(
            {.render = &namedRender,
             .print = [this](const QByteArray &pdf) { m_printed << pdf; },
             .share = {},
             .preview =
                 [this](const QByteArray &pdf, const QString &title) {
                     m_previews << title + u':' + QString::fromUtf8(pdf);
                 },
             .renderLabel = &namedRender,
             .printLabel = [this](const QByteArray &pdf) { m_labels << pdf; }});
        m_labels.clear();
    }
    void cleanup()
    {
        jobsheet_print::setOutput({});
        m_files.reset();
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        m_window.hide();
        PrintTemplateStore::instance()->jobsheetTemplateList.clear();
        PrintTemplateStore::instance()->jobsheetLabelTemplateList.clear();
        m_fixture.reset();
        qputenv("TMPDIR", m_savedTmp);
        m_temp.reset();
    }

    // Three templates, the second the default: it alone is ticked; ticking the first after it
    // prints the default first; Preview shows the first ticked.
    void printDialog()
    {
        QPointer<CustomDialogue> dialog = openDialog(sheet());
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<CustomText *>(u"pdfPrintDialogTitle"_s)->text(),
                 u"Print Job Card"_s);
        QVERIFY(!tick(dialog, u"Full Card"_s)->isChecked());
        QVERIFY(tick(dialog, u"Compact"_s)->isChecked());
        QVERIFY(!tick(dialog, u"Slip"_s)->isChecked());
        toggle(tick(dialog, u"Full Card"_s));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_printed.size() == 2; }));
        QCOMPARE(m_printed, (QList<QByteArray>{"%PDF-1.4 compact", "%PDF-1.4 fullcard"}));

        dialog = openDialog(sheet());
        tile(dialog, u"Preview"_s)->click();
        QTRY_COMPARE(m_previews, QStringList{u"JobCard:%PDF-1.4 compact"_s});
    }

    // "Print Label?" over the label templates: the default ticked (else the first), "Yes" sends
    // every ticked one to the label printers (not the invoice printers) in the order ticked,
    // Preview shows the first as "JobCard"; none saved is told and opens nothing.
    void labelDialog_data()
    {
        QTest::addColumn<bool>("secondIsDefault");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("the default ticked")
            << true << QByteArray("%PDF-1.4 round") << QByteArray("%PDF-1.4 wide");
        QTest::newRow("no default: the first")
            << false << QByteArray("%PDF-1.4 wide") << QByteArray("%PDF-1.4 round");
    }
    void labelDialog()
    {
        QFETCH(bool, secondIsDefault);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        PrintTemplateStore::instance()->jobsheetLabelTemplateList.assign(
            {design(u"Wide"_s), design(u"Round"_s, secondIsDefault)});
        QPointer<CustomDialogue> dialog = printJobSheetLabelHandler(sheet(), &m_window);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<CustomText *>(u"pdfPrintDialogTitle"_s)->text(),
                 u"Print Label?"_s);
        toggle(tick(dialog, secondIsDefault ? u"Wide"_s : u"Round"_s));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QTRY_COMPARE(m_labels.size(), 2);
        QCOMPARE(m_labels, (QList<QByteArray>{first, second}));
        QVERIFY(m_printed.isEmpty());
        dialog = printJobSheetLabelHandler(sheet(), &m_window);
        tile(dialog, u"Preview"_s)->click();
        QTRY_COMPARE(m_previews, QStringList{u"JobCard:"_s + QString::fromUtf8(first)});

        PrintTemplateStore::instance()->jobsheetLabelTemplateList.clear();
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        QVERIFY(!printJobSheetLabelHandler(sheet(), &m_window));
        QVERIFY(m_fixture->toasts().texts().contains(
            u"No job sheet label template is saved. Add one in the templates to print labels"_s));
    }

    // The demo's label template through the program's own renderer: "Yes" hands the label
    // printers a PDF that reads the sheet's number and its customer.
    void labelRendered()
    {
        QFile served(outside_readers::sourceDir() +
                     u"/tools/demo-server/fixtures/templates.json"_s);
        QVERIFY(served.open(QIODevice::ReadOnly));
        boost::json::object reply;
        reply["data"] = codec::parse(served.readAll().toStdString());
        QList<TemplateModel> labels;
        for (const TemplateModel &t : DesignStudioServices::readTemplateListing(reply))
            if (t.type == u"JobSheetLabel"_s)
                labels.append(t);
        QCOMPARE(labels.size(), 1);
        PrintTemplateStore::instance()->jobsheetLabelTemplateList.assign(labels);
        jobsheet_print::setOutput(
            {.print = [this](const QByteArray &pdf) { m_printed << pdf; },
             .printLabel = [this](const QByteArray &pdf) { m_labels << pdf; }});
        QPointer<CustomDialogue> dialog = printJobSheetLabelHandler(sheet(), &m_window);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_labels.size(), 1, 20000);
        QVERIFY(m_labels.first().startsWith("%PDF"));
        const QString path = written(m_labels.first(), u"label.pdf"_s);
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        QVERIFY2(text.ok, qPrintable(text.error));
        const QString shown = QString::fromUtf8(text.out);
        QVERIFY2(shown.contains(u"JS-7"_s) && shown.contains(u"Asha"_s), qPrintable(shown));
    }

    // Without a saved template the user is told so; no dialog opens.
    void withoutTemplates()
    {
        PrintTemplateStore::instance()->jobsheetTemplateList.clear();
        QVERIFY(!openDialog(sheet()));
        QVERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"No job card template is saved. Add one in the templates to print "
                             "job cards"_s});
    }

    // Open and Share of a sheet without a number write "<business>-JobCard-NA.pdf"; Open hands
    // it to the viewer.
    void fileNames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("open") << u"Open"_s;
        QTest::newRow("share") << u"Share"_s;
    }
    void fileNames()
    {
        QFETCH(QString, button);
        JobSheetModel unnumbered = sheet();
        unnumbered.jobSheetNo.reset();
        CustomDialogue *dialog = openDialog(unnumbered);
        QVERIFY(dialog);
        tile(dialog, button)->click();
        // Open hands the viewer the number's own name; Share writes the business's name first.
        if (button == u"Open") {
            QTRY_COMPARE(m_files->opened.size(), 1);
            QCOMPARE(QFileInfo(m_files->opened.value(0).toLocalFile()).fileName(), u"NA.pdf"_s);
        } else {
            QTRY_VERIFY(QFile::exists(QDir(m_temp->path()).filePath(u"Shop b1-JobCard-NA.pdf"_s)));
        }
    }

    // Only what was used is billed; a missing price bills at 0; the sale carries the sheet.
    void theSale()
    {
        const QDateTime now(QDate(2025, 3, 4), QTime(11, 0));
        const SaleModel sale = jobsheet_invoice::saleOf(sheet(), now);
        QStringList billed;
        for (const sale_model::ItemLine &line : sale.itemLines.value())
            billed << line.product->name.value() + u'@' + QString::number(line.unitPrice) + u'x' +
                          QString::number(line.quantity);
        QCOMPARE(billed, (QStringList{u"Screen@1500x1"_s, u"Battery@0x2"_s, u"Glue@20x1"_s}));
        const sale_model::ItemLine &first = sale.itemLines->first();
        QCOMPARE(first.lineDiscountType, u"fixed"_s);
        QCOMPARE(first.unitPurchasePrice, 40.0);
        QCOMPARE(first.sellLineNote, u"note Screen"_s);
        QCOMPARE(first.unitPriceIncTax, 1500.0);
        QCOMPARE(sale.paymentStatus, u"due"_s);
        QCOMPARE(sale.jobSheetId, u"j7"_s);
        QCOMPARE(sale.jobSheetNo, u"JS-7"_s);
        QCOMPARE(sale.isForRepair, true);
        QCOMPARE(sale.staff->id, u"u2"_s);
        QCOMPARE(sale.customer->id, u"c1"_s);
        QVERIFY(!sale.id);
        QCOMPARE(sale.saleDate.dateTime(), now);

        const QuotationModel estimate = jobsheet_invoice::quotationOf(sheet(), now);
        QCOMPARE(estimate.itemLines->size(), 3);
        QCOMPARE(estimate.itemLines->first().product_Name, u"Screen"_s);
        QCOMPARE(estimate.jobSheetId, u"j7"_s);
        QCOMPARE(estimate.isForRepair, true);
    }

    // The refusals, each told once and opening nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("not ready")
            << u"invoice not ready"_s
            << u"Job Sheet Is Not Ready For Invoicing, Please Check Status"_s;
        QTest::newRow("invoiced twice")
            << u"invoice invoiced"_s << u"Job Sheet Is Already Invoiced"_s;
        QTest::newRow("estimate of invoiced")
            << u"estimate invoiced"_s << u"Job Sheet Is Already Invoiced"_s;
    }
    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        JobSheetModel j = sheet();
        if (what.endsWith(u"not ready"))
            j.isInvoicable = false;
        else
            j.invoice = codec::Link<SaleModel>(u"s9"_s);
        const bool opened = what.startsWith(u"invoice") ? createInvoiceButtonHandler(j, false)
                                                        : createEstimateButtonHandler(j);
        QVERIFY(!opened);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
    }

    // The device tables: 20 rows, then 25 a table, the numbering running on.
    void tableRanges_data()
    {
        QTest::addColumn<int>("sheets");
        QTest::addColumn<Ranges>("ranges");
        using R = Ranges;
        QTest::newRow("3") << 3 << R{{1, 3}};
        QTest::newRow("20") << 20 << R{{1, 20}};
        QTest::newRow("21") << 21 << R{{1, 20}, {21, 21}};
        QTest::newRow("71") << 71 << R{{1, 20}, {21, 45}, {46, 70}, {71, 71}};
    }
    void tableRanges()
    {
        QFETCH(int, sheets);
        QFETCH(Ranges, ranges);
        QCOMPARE(CreateJobSheetPdf::tableRanges(sheets), ranges);
    }

    // The bundle of 71 as a reader sees it: every number, the fixed service type, the customer,
    // a footer on every page, the spares; the file passes the checker.
    void bundleDocument()
    {
        const QByteArray pdf = bundlePdf(bundleOf(71, u"BND-0042"_s));
        QVERIFY(pdf.startsWith("%PDF"));
        const QString path = written(pdf, u"bundle.pdf"_s);
        const outside_readers::Run check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        if (check.missing)
            QSKIP("qpdf is not installed");
        QVERIFY2(check.ok, qPrintable(check.error));
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        QVERIFY2(text.ok, qPrintable(text.error));
        const QString all = QString::fromUtf8(text.out);
        const QStringList pages = all.split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages.at(i).contains(u"Orvane"_s), qPrintable(pages.at(i)));
            QVERIFY(pages.at(i).contains(u"Page No: "_s + QString::number(i + 1)));
            QVERIFY(pages.at(i).contains(u"2 Sunday March 2025 - 04:45 PM"_s));
        }
        for (const QString &expected :
             {u"Service Type:"_s, u"Carry in"_s, u"Bundle No:"_s, u"BND-0042"_s,
              u"Customer Name:"_s, u"Asha Traders"_s, u"9876543210"_s, u"01-03-2025 10:05 AM"_s,
              u"Mobile: 9000000001"_s, u"12, MG Road, , , Kerala, 682001"_s, u"Spares"_s,
              u"Job Sheet No"_s, u"SN0071"_s})
            QVERIFY2(all.contains(expected), qPrintable(expected));
        QVERIFY(!all.contains(u"Pick up"_s));
        QRegularExpression numbered(u"^(\\d+)\\s+No charge"_s, QRegularExpression::MultilineOption);
        QList<int> numbers;
        for (auto it = numbered.globalMatch(all); it.hasNext();)
            numbers << it.next().captured(1).toInt();
        QCOMPARE(numbers.size(), 71);
        QCOMPARE(numbers.first(), 1);
        QCOMPARE(numbers.last(), 71);
    }

    // The bundle's barcode scans back to its number, GS1 data or not: a number without
    // application identifiers goes as Code 128 rather than as an empty box.
    void bundleBarcode_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("scanned");
        QTest::newRow("plain number") << u"BND-0042"_s << u"BND-0042"_s;
        QTest::newRow("gs1 data") << u"[01]09501101530003"_s << u"0109501101530003"_s;
    }
    void bundleBarcode()
    {
        QFETCH(QString, number);
        QFETCH(QString, scanned);
        QCOMPARE(CreateJobSheetPdf::isGs1(number), number.startsWith(u'['));
        const QString path = written(bundlePdf(bundleOf(2, number)), u"code.pdf"_s);
        const QString image = m_temp->filePath(u"code"_s);
        const outside_readers::Run render =
            outside_readers::run(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-f"_s, u"1"_s, u"-l"_s,
                                                 u"1"_s, u"-png"_s, u"-singlefile"_s, path, image});
        if (render.missing)
            QSKIP("pdftoppm is not installed");
        QVERIFY2(render.ok, qPrintable(render.error));
        const outside_readers::Run scan =
            outside_readers::run(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, image + u".png"_s});
        QVERIFY2(scan.ok, qPrintable(scan.error));
        QVERIFY2(QString::fromUtf8(scan.out).contains(scanned), scan.out.constData());
    }

    // The bundle's document is written off the UI thread and comes back whole.
    void generatedOffThread()
    {
        std::optional<QByteArray> pdf =
            QCoro::waitFor(CreateJobSheetPdf::generatePdf(bundleOf(3, u"B1"_s)));
        QVERIFY(pdf);
        QVERIFY(pdf->startsWith("%PDF"));
    }
};

ORVANE_TEST_MAIN(TstJobSheetDocuments)
#include "tst_jobsheet_documents.moc"
