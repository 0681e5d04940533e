#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/modules/print_invoice/print_invoice_screens.h"
#include "app/routes/app_navigator.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "platform/printing/capture_listener.h"
#include "platform/printing/private_cups.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace receipt_test;

namespace {

const QByteArray pulse = QByteArray::fromHex("1b70303330");

struct Flags
{
    bool invoice = false;
    bool kot = false;
    bool labels = false;
    bool reports = false;
};

PrinterModel printer(const QString &name, const QString &type, qint64 method, Flags flags,
                     const QString &address = {})
{
    PrinterModel p;
    p.name = name;
    p.type = u"PrinterType."_s + type;
    p.method = method;
    p.isForInvoice = flags.invoice;
    p.isForKot = flags.kot;
    p.isForBarcode = flags.labels;
    p.isForReports = flags.reports;
    if (!address.isEmpty())
        p.address = address;
    return p;
}

PrinterModel network(const QString &name, Flags flags, const QString &address = u"127.0.0.1"_s)
{
    return printer(name, u"network"_s, 0, flags, address);
}

QByteArray onePagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QPointF(400, 400), u"Document"_s);
    painter.end();
    return buffer.data();
}

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {path, u"-"_s});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TemplateModel v2Template(const QString &id, const QString &type, const QString &subType,
                         bool isDefault, const char *marker)
{
    TemplateModel t;
    t.id = id;
    t.type = type;
    t.version = 2;
    t.pageFormat = u"A4"_s;
    if (!subType.isEmpty())
        t.subType = subType;
    t.isDefault = isDefault;
    const QByteArray json = QByteArray(R"([{"id":"m","type":"text","title":")") + marker + R"("}])";
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(json.toStdString());
    return t;
}

TemplateModel listed(const QString &id, const QString &subType, bool isDefault)
{
    TemplateModel t;
    t.id = id;
    t.type = u"Invoice"_s;
    if (!subType.isEmpty())
        t.subType = subType;
    t.isDefault = isDefault;
    return t;
}

SaleModel saleOf(const QString &saleType, const QString &status, bool isReturn = false,
                 bool isQuotation = false)
{
    SaleModel s;
    s.id = u"s1"_s;
    s.invoiceNo = u"INV-7"_s;
    s.saleType = saleType;
    s.status = status;
    s.isSaleReturn = isReturn;
    s.isQuotation = isQuotation;
    return s;
}

sale_model::ItemLine line(const QString &name, double quantity)
{
    sale_model::ItemLine l;
    ProductModel product;
    product.name = name;
    l.product = product;
    l.quantity = quantity;
    return l;
}

OrderModel order34()
{
    OrderModel o;
    o.id = u"o1"_s;
    o.kotNos = {u"3"_s, u"4"_s};
    o.itemLines = {line(u"Masala Dosa"_s, 2), line(u"Filter Coffee"_s, 1)};
    return o;
}

TemplateWidgetModel column(const QString &title, const QString &value, qint64 flex)
{
    return v1Node(u"tbHead"_s, [&](TemplateWidgetModel &c) {
        c.title = title;
        c.value = value;
        c.flex = flex;
    });
}

// A kitchen ticket: its number, then one row per item.
TemplateModel kotReceipt()
{
    const TemplateWidgetModel number = v1Node(u"text"_s, [](TemplateWidgetModel &n) {
        n.title = QString();
        n.value = u"KOT $kotNumber"_s;
    });
    const TemplateWidgetModel table = v1Node(u"table"_s, [](TemplateWidgetModel &t) {
        t.children = {column(u"Item"_s, u"$itemName"_s, 8), column(u"Qty"_s, u"$qty"_s, 4)};
        t.tableStyles = {v1Node(u"headerStyle"_s), v1Node(u"itemStyle"_s)};
    });
    TemplateModel t = v1Template(u"KotPos"_s, {number, table});
    t.id = u"kp1"_s;
    t.isDefault = true;
    return t;
}

TemplateModel saleReceipt()
{
    const TemplateWidgetModel table = v1Node(u"table"_s, [](TemplateWidgetModel &t) {
        t.children = {column(u"Item"_s, u"$itemName"_s, 8), column(u"Qty"_s, u"$quantity"_s, 4)};
        t.tableStyles = {v1Node(u"headerStyle"_s), v1Node(u"itemStyle"_s)};
    });
    TemplateModel t = v1Template(u"InvoicePos"_s, {table});
    t.id = u"ip1"_s;
    t.isDefault = true;
    return t;
}

QStringList printedLines(const QByteArray &bytes)
{
    const Printed printed(bytes);
    if (!printed.ok)
        return {u"unreadable: "_s + printed.error};
    return printed.lines();
}

// A USB receipt printer as the kernel shows it, whose device file is a plain file the test
// reads back.
class FakeUsbPrinter
{
public:
    explicit FakeUsbPrinter(const QByteArray &product)
    {
        const QString device = dir.path() + u"/sys/devices/usb1/1-1"_s;
        write(device + u"/product"_s, product + '\n');
        QDir().mkpath(device + u"/1-1:1.0"_s);
        const QString entry = dir.path() + u"/sys/class/usbmisc/lp0"_s;
        QDir().mkpath(entry);
        QFile::link(u"../../../devices/usb1/1-1/1-1:1.0"_s, entry + u"/device"_s);
        write(entry + u"/uevent"_s, "DEVNAME=usb/lp0\n");
        write(devicePath(), {});
    }
    QString devicePath() const { return dir.path() + u"/dev/usb/lp0"_s; }
    QByteArray received() const
    {
        QFile file(devicePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    PrinterConnectionManager::Options options(quint16 networkPort) const
    {
        PrinterConnectionManager::Options o;
        o.sysfsRoot = dir.path() + u"/sys"_s;
        o.devRoot = dir.path() + u"/dev"_s;
        o.networkPort = networkPort;
        o.networkTimeout = std::chrono::milliseconds(2000);
        o.bluetoothTimeout = std::chrono::milliseconds(2000);
        return o;
    }

    QTemporaryDir dir;

private:
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
};

} // namespace

Q_DECLARE_METATYPE(PrinterModel)
Q_DECLARE_METATYPE(QList<PrinterModel>)
Q_DECLARE_METATYPE(QList<TemplateModel>)
Q_DECLARE_METATYPE(SaleModel)
Q_DECLARE_METATYPE(PrintRole)
using Job =
    std::function<QCoro::Task<PrintInvoiceControllerV2::JobReport>(PrintInvoiceControllerV2 &)>;
Q_DECLARE_METATYPE(Job)

// The print controller against real connections: network printers are loopback listeners, a
// USB printer is a device file in a prepared /sys and /dev, and page printers are queues of a
// CUPS scheduler of the test's own.
class TestPrintInvoiceControllerV2 : public QObject
{
    Q_OBJECT

private:
    void setSwitches(bool pos, bool pdf)
    {
        SettingsModel settings = m_fixture->session().settings();
        SettingsModel::Printer printer;
        printer.isPosPrinterActive = pos;
        printer.isPdfPrinterActive = pdf;
        settings.printer = printer;
        m_fixture->session().settings = settings;
    }

    // The title of the queue's job, once the scheduler lists it as completed: the title the
    // document was handed over with, which the queue's file keeps. (Asking the scheduler for
    // the job's name now and then answers nothing on a busy machine.)
    QString printedTitle(const QString &queue, const QString &output)
    {
        const QDeadlineTimer deadline(60000);
        while (!m_cups->completedJobs(queue).startsWith(queue + u'-') || !QFile::exists(output)) {
            if (deadline.hasExpired())
                return u"no completed job on "_s + queue;
            QTest::qWait(200);
        }
        QProcess pdfinfo;
        pdfinfo.start(u"pdfinfo"_s, {output});
        pdfinfo.waitForFinished(30000);
        const auto match =
            QRegularExpression(u"^Title:\\s+(.*)$"_s, QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).trimmed() : u"no title"_s;
    }

    void useCups()
    {
        if (!m_cupsError.isEmpty())
            QSKIP(qPrintable(m_cupsError));
    }

    QByteArray captured() const
    {
        QByteArray all;
        for (const QByteArray &bytes : m_listener->received)
            all += bytes;
        return all;
    }

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<CaptureListener> m_listener;
    std::unique_ptr<FakeUsbPrinter> m_usb;
    std::unique_ptr<PrinterConnectionManager> m_manager;
    std::unique_ptr<PrintInvoiceControllerV2> m_controller;
    std::unique_ptr<PrivateCups> m_cups;
    QString m_cupsError;

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = PrivateCups::missingTool();
        if (!missing.isEmpty()) {
            m_cupsError = missing + u" is not installed"_s;
            return;
        }
        m_cups = std::make_unique<PrivateCups>();
        if (!m_cups->start())
            m_cupsError = m_cups->errorString();
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_listener = std::make_unique<CaptureListener>();
        QVERIFY(m_listener->listen());
        m_usb = std::make_unique<FakeUsbPrinter>("Counter Printer");
        m_manager = std::make_unique<PrinterConnectionManager>(m_usb->options(m_listener->port()));
        m_controller = std::make_unique<PrintInvoiceControllerV2>();
        m_controller->onInit(m_manager.get());
        PrinterStore::instance()->printers.clear();
        m_fixture->toasts().clear();
    }

    void cleanup()
    {
        m_controller.reset();
        m_manager.reset();
        m_usb.reset();
        m_listener.reset();
        m_fixture.reset();
    }

    void cleanupTestCase() { m_cups.reset(); }

    // The pulse is the five bytes alone, to every invoice printer that takes raw bytes; a USB
    // printer whose documents are PDF jobs still takes it as bytes.
    void cashDrawer_data()
    {
        QTest::addColumn<QList<PrinterModel>>("printers");
        QTest::addColumn<bool>("pos");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QByteArray>("network");
        QTest::addColumn<QByteArray>("usb");
        const Flags invoice{.invoice = true};
        const PrinterModel usb0 = printer(u"Counter Printer"_s, u"usb"_s, 0, invoice);
        const PrinterModel usb1 = printer(u"Counter Printer"_s, u"usb"_s, 1, invoice);
        const PrinterModel usb2 = printer(u"Counter Printer"_s, u"usb"_s, 2, invoice);

        QTest::newRow("network invoice printer")
            << QList{network(u"Counter"_s, invoice)} << true << false << pulse << QByteArray();
        QTest::newRow("both switches off") << QList{network(u"Counter"_s, invoice), usb1} << false
                                           << false << QByteArray() << QByteArray();
        QTest::newRow("page output only: the network printer gets nothing")
            << QList{network(u"Counter"_s, invoice)} << false << true << QByteArray()
            << QByteArray();
        QTest::newRow("USB method 0") << QList{usb0} << true << false << QByteArray() << pulse;
        QTest::newRow("USB method 1 takes the pulse as bytes")
            << QList{usb1} << false << true << QByteArray() << pulse;
        QTest::newRow("USB method 2 never prints")
            << QList{usb2} << true << true << QByteArray() << QByteArray();
        QTest::newRow("a KOT printer has no drawer")
            << QList{network(u"Kitchen"_s, {.kot = true})} << true << true << QByteArray()
            << QByteArray();
        PrinterModel otherPort = network(u"Counter"_s, invoice);
        otherPort.port = u"Counter queue"_s;
        QTest::newRow("a port that is no number takes the raw port")
            << QList{otherPort} << true << false << pulse << QByteArray();
    }
    void cashDrawer()
    {
        QFETCH(QList<PrinterModel>, printers);
        QFETCH(bool, pos);
        QFETCH(bool, pdf);
        QFETCH(QByteArray, network);
        QFETCH(QByteArray, usb);
        setSwitches(pos, pdf);
        PrinterStore::instance()->printers.assign(printers);

        const auto report = QCoro::waitFor(m_controller->openCashDrawer());
        QVERIFY2(report.ok(), qPrintable(report.failed.join(u"; "_s)));
        QCOMPARE(report.printed.isEmpty(), network.isEmpty() && usb.isEmpty());
        QTRY_COMPARE(captured(), network);
        QCOMPARE(m_usb->received(), usb);
        QCOMPARE(m_fixture->toasts().texts(), QStringList());
    }

    // A printer set up on a port of its own is reached there, not on the raw port.
    void aPrinterOnAPortOfItsOwn()
    {
        CaptureListener own;
        QVERIFY(own.listen());
        PrinterModel counter = network(u"Counter"_s, {.invoice = true});
        counter.port = QString::number(own.port());
        setSwitches(true, false);
        PrinterStore::instance()->printers.assign({counter});
        const auto report = QCoro::waitFor(m_controller->openCashDrawer());
        QVERIFY2(report.ok(), qPrintable(report.failed.join(u"; "_s)));
        QTRY_VERIFY(own.received.join().endsWith(pulse));
        QVERIFY(m_listener->received.isEmpty());
    }

    // A dead printer is named and the job goes on; every live printer of the role gets the
    // job, though the manager holds one network connection at a time.
    void everyPrinterOfTheRolePrints()
    {
        CaptureListener second;
        if (!second.server.listen(QHostAddress(u"127.0.0.3"_s), m_listener->port()))
            QSKIP("127.0.0.3 is not reachable here");
        setSwitches(true, false);
        const Flags invoice{.invoice = true};
        PrinterStore::instance()->printers.assign({network(u"Dead"_s, invoice, u"127.0.0.2"_s),
                                                   network(u"First"_s, invoice),
                                                   network(u"Second"_s, invoice, u"127.0.0.3"_s)});

        const auto report = QCoro::waitFor(m_controller->openCashDrawer());
        QCOMPARE(report.printed, (QStringList{u"First"_s, u"Second"_s}));
        QCOMPARE(report.failed.size(), 1);
        QVERIFY(report.failed.first().startsWith(u"Dead: "_s));
        QTRY_COMPARE(captured(), pulse);
        QTRY_COMPARE(second.received.value(0), pulse);
        QCOMPARE(m_fixture->toasts().size(), 1);
        QCOMPARE(m_fixture->toasts().first().first, AlertType::error);
        QVERIFY(m_fixture->toasts().first().second.contains(u"Dead"_s));

        // The next job reconnects each printer again, in turn.
        QCoro::waitFor(m_controller->openCashDrawer());
        QTRY_COMPARE(captured(), pulse + pulse);
        QTRY_COMPARE(second.received.join(), pulse + pulse);
    }

    // A printer that was switched off and on between jobs dropped the connection: the next job
    // connects again instead of writing into the dead one.
    void droppedConnectionIsRenewed()
    {
        setSwitches(true, false);
        PrinterStore::instance()->printers.assign({network(u"Counter"_s, {.invoice = true})});
        QVERIFY(QCoro::waitFor(m_controller->openCashDrawer()).ok());
        QTRY_COMPARE(m_listener->received.value(0), pulse);
        for (QTcpSocket *peer : std::as_const(m_listener->peers))
            peer->abort();
        QTest::qWait(100);

        const auto report = QCoro::waitFor(m_controller->openCashDrawer());
        QVERIFY2(report.ok(), qPrintable(report.failed.join(u"; "_s)));
        QTRY_COMPARE(m_listener->received.value(1), pulse);
        QCOMPARE(m_fixture->toasts().texts(), QStringList());
    }

    // Two jobs started together reach their own printers only: the second waits for the first
    // instead of sending over the connection the first has just made.
    void jobsDoNotInterleave()
    {
        CaptureListener kitchen;
        if (!kitchen.server.listen(QHostAddress(u"127.0.0.3"_s), m_listener->port()))
            QSKIP("127.0.0.3 is not reachable here");
        setSwitches(true, false);
        PrinterStore::instance()->printers.assign(
            {network(u"Kitchen"_s, {.kot = true}, u"127.0.0.3"_s),
             network(u"Counter"_s, {.invoice = true})});
        PrintTemplateStore::instance()->kotPOSTemplateList.assign({kotReceipt()});
        PrintTemplateStore::instance()->getDefaultTemplate();

        auto kot = m_controller->printKotFromOrder(order34());
        auto drawer = m_controller->openCashDrawer();
        QVERIFY(QCoro::waitFor(std::move(kot)).ok());
        QVERIFY(QCoro::waitFor(std::move(drawer)).ok());
        QTRY_COMPARE(captured(), pulse);
        QTRY_VERIFY(!kitchen.received.join().isEmpty());
        QVERIFY(!kitchen.received.join().contains(pulse));
    }

    // Page printers: the job's title by role, whatever the caller named a label job.
    void systemPrintJobTitles_data()
    {
        QTest::addColumn<PrintRole>("role");
        QTest::addColumn<QString>("jobName");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("title");
        QTest::newRow("labels") << PrintRole::Barcode << u"Sheet 7"_s << u"Shop b1"_s
                                << u"Orvane Labels"_s;
        QTest::newRow("invoice") << PrintRole::Invoice << u"INV-7"_s << u"Shop b1"_s
                                 << u"Shop b1 INV-7"_s;
        QTest::newRow("reports") << PrintRole::Reports << u"Reports"_s << u"Shop b1"_s
                                 << u"Shop b1 Reports"_s;
        QTest::newRow("business without a name")
            << PrintRole::Kot << u"KOT 5"_s << QString() << u"Orvane KOT 5"_s;
    }
    void systemPrintJobTitles()
    {
        useCups();
        QFETCH(PrintRole, role);
        QFETCH(QString, jobName);
        QFETCH(QString, business);
        QFETCH(QString, title);
        const QString queue =
            u"Page%1"_s.arg(QString::fromLatin1(QTest::currentDataTag())).remove(u' ');
        const QString output = m_cups->outputDir() + u'/' + queue + u".pdf"_s;
        QVERIFY2(m_cups->addFileQueue(queue, output), qPrintable(m_cups->errorString()));
        BusinessModel named = m_fixture->session().business();
        named.name = business.isEmpty() ? std::nullopt : std::optional(business);
        m_fixture->session().business = named;
        setSwitches(true, true);
        const Flags all{.invoice = true, .kot = true, .labels = true, .reports = true};
        PrinterStore::instance()->printers.assign({printer(queue, u"usb"_s, 1, all)});

        const auto report =
            QCoro::waitFor(m_controller->sendBytesToPrint(pulse, onePagePdf(), jobName, role));
        QVERIFY2(report.ok(), qPrintable(report.failed.join(u"; "_s)));
        QCOMPARE(printedTitle(queue, output), title);
        QCOMPARE(m_usb->received(), QByteArray());
    }

    // The template a sale prints with when none was chosen.
    void invoiceTemplateChoice_data()
    {
        QTest::addColumn<QList<TemplateModel>>("templates");
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("expected"); // "-": none accepted
        const QList<TemplateModel> ab{listed(u"A"_s, {}, false),
                                      listed(u"B"_s, u"Credit Note"_s, true)};
        QTest::newRow("return: the default credit note")
            << ab << saleOf(u"Return"_s, u"final"_s, true) << u"B"_s;
        QTest::newRow("final sale: no sub-type") << ab << saleOf(u"Sales"_s, u"final"_s) << u"A"_s;
        const QList<TemplateModel> fnd{listed(u"F"_s, u"Final"_s, true), listed(u"N"_s, {}, false),
                                       listed(u"D"_s, u"Draft"_s, false)};
        QTest::newRow("draft: never Final, first of the rest")
            << fnd << saleOf(u"Sales"_s, u"draft"_s) << u"N"_s;
        QTest::newRow("draft: a Draft template")
            << QList{fnd[0], fnd[2]} << saleOf(u"Sales"_s, u"draft"_s) << u"D"_s;
        QTest::newRow("draft with only Final templates")
            << QList{fnd[0]} << saleOf(u"Sales"_s, u"draft"_s) << u"-"_s;
        QTest::newRow("quotation by its sale type")
            << QList{listed(u"F"_s, u"Final"_s, true), listed(u"Q"_s, u"Quotation"_s, false)}
            << saleOf(u"Quotation"_s, u"final"_s) << u"Q"_s;
        QTest::newRow("template without an id")
            << QList{listed({}, {}, false)} << saleOf(u"Sales"_s, u"final"_s) << QString();
    }
    void invoiceTemplateChoice()
    {
        QFETCH(QList<TemplateModel>, templates);
        QFETCH(SaleModel, sale);
        QFETCH(QString, expected);
        for (TemplateModel &t : templates)
            if (t.id && t.id->isEmpty())
                t.id.reset();
        bool found = false;
        const QString id =
            PrintInvoiceControllerV2::acceptedInvoiceTemplateId(templates, sale, &found);
        QCOMPARE(found, expected != u"-"_s);
        if (found)
            QCOMPARE(id, expected);
    }

    // The chosen template is the one printed: its PDF reaches the page printer as the job
    // named by the invoice number.
    void invoicePdfUsesTheChosenTemplate_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("marker");
        QTest::newRow("return") << saleOf(u"Return"_s, u"final"_s, true) << u"Credit note B"_s;
        QTest::newRow("final") << saleOf(u"Sales"_s, u"final"_s) << u"Plain A"_s;
    }
    void invoicePdfUsesTheChosenTemplate()
    {
        useCups();
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        QFETCH(SaleModel, sale);
        QFETCH(QString, marker);
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        const QString queue = u"Invoice"_s + QString::fromLatin1(QTest::currentDataTag());
        const QString output = m_cups->outputDir() + u'/' + queue + u".pdf"_s;
        QVERIFY2(m_cups->addFileQueue(queue, output), qPrintable(m_cups->errorString()));
        sale.itemLines = QList<sale_model::ItemLine>{line(u"Tea"_s, 1)};
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {v2Template(u"A"_s, u"Invoice"_s, {}, false, "Plain A"),
             v2Template(u"B"_s, u"Invoice"_s, u"Credit Note"_s, true, "Credit note B")});
        setSwitches(false, true);
        PrinterStore::instance()->printers.assign({printer(queue, u"usb"_s, 1, {.invoice = true})});

        // The page printer gets the pages as images; the document itself shows which template.
        const QByteArray pdf = QCoro::waitFor(m_controller->getInvoiceTemplate({}, true, sale));
        QTemporaryDir dir;
        QFile file(dir.filePath(u"invoice.pdf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        QVERIFY2(pdfText(file.fileName()).contains(marker), qPrintable(pdfText(file.fileName())));

        bool called = false;
        QVERIFY(QCoro::waitFor(m_controller->printInvoice(sale, [&] { called = true; })));
        QVERIFY(called);
        QCOMPARE(printedTitle(queue, output), u"Shop b1 INV-7"_s);
    }

    // A template the user chose prints on the paper it was designed for.
    void chosenDesignPrintsOnItsPaper()
    {
        useCups();
        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        const QString queue = u"InvoiceA5"_s;
        const QString output = m_cups->outputDir() + u"/a5.pdf"_s;
        QVERIFY2(m_cups->addFileQueue(queue, output), qPrintable(m_cups->errorString()));
        TemplateModel a5 = v2Template(u"A5"_s, u"Invoice"_s, u"Final"_s, false, "Half sheet");
        a5.pageFormat = u"A5"_s;
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {v2Template(u"A"_s, u"Invoice"_s, {}, true, "Plain A"), a5});
        setSwitches(false, true);
        PrinterStore::instance()->printers.assign({printer(queue, u"usb"_s, 1, {.invoice = true})});
        SaleModel sale = saleOf(u"Sales"_s, u"final"_s);
        sale.itemLines = QList<sale_model::ItemLine>{line(u"Tea"_s, 1)};

        QVERIFY(QCoro::waitFor(m_controller->printInvoice(sale, {}, u"A5"_s)));
        QCOMPARE(printedTitle(queue, output), u"Shop b1 INV-7"_s);
        QProcess pdfinfo;
        pdfinfo.start(u"pdfinfo"_s, {output});
        QVERIFY(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        QVERIFY2(info.contains(u"(A5)"_s), qPrintable(info));
    }

    // What the user is told when an invoice cannot be printed; nothing reaches a printer and
    // the caller's follow-up does not run.
    void invoiceFailures_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("pos");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("toast");
        SaleModel unsaved = saleOf(u"Sales"_s, u"final"_s);
        unsaved.id.reset();
        QTest::newRow("sale never saved")
            << unsaved << QString() << true << QString() << u"Something is wrong ERR:NINVFND"_s;
        QTest::newRow("unknown design") << saleOf(u"Sales"_s, u"final"_s) << u"nope"_s << false
                                        << u"^Print Invoice Error: No invoice template nope$"_s
                                        << u"Error Printing, Contact Support"_s;
        QTest::newRow("no sub-type fits")
            << saleOf(u"Sales"_s, u"draft"_s) << QString() << false << u"^Print Invoice Error: "_s
            << u"Error Printing, Contact Support"_s;
        QTest::newRow("no receipt template")
            << saleOf(u"Sales"_s, u"final"_s) << QString() << true
            << u"^Print Invoice Error: .*receipt"_s << u"Error Printing, Contact Support"_s;
    }
    void invoiceFailures()
    {
        QFETCH(SaleModel, sale);
        QFETCH(QString, design);
        QFETCH(bool, pos);
        QFETCH(QString, log);
        QFETCH(QString, toast);
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {listed(u"F"_s, u"Final"_s, true)});
        PrintTemplateStore::instance()->invoicePOSTemplateList.clear();
        setSwitches(pos, !pos);
        PrinterStore::instance()->printers.assign(
            {network(u"Counter"_s, {.invoice = true}),
             printer(u"Nowhere"_s, u"usb"_s, 1, {.invoice = true})});
        if (!log.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));

        bool called = false;
        QVERIFY(!QCoro::waitFor(m_controller->printInvoice(
            sale, [&] { called = true; }, design)));
        QVERIFY(!called);
        QCOMPARE(m_fixture->toasts().toasts(), QList{qMakePair(AlertType::error, toast)});
        QCOMPARE(m_controller->currentSale().id, sale.id);
        QTest::qWait(50);
        QCOMPARE(captured(), QByteArray());
    }

    // Receipts on but no receipt template: the page printer still gets the invoice, and the
    // receipt printer is named as the one that could not print.
    void missingReceiptTemplateSparesThePagePrinter()
    {
        useCups();
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        const QString queue = u"InvoiceNoReceipt"_s;
        const QString output = m_cups->outputDir() + u"/no-receipt.pdf"_s;
        QVERIFY2(m_cups->addFileQueue(queue, output), qPrintable(m_cups->errorString()));
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {v2Template(u"A"_s, u"Invoice"_s, {}, true, "Plain A")});
        PrintTemplateStore::instance()->invoicePOSTemplateList.clear();
        setSwitches(true, true);
        PrinterStore::instance()->printers.assign({network(u"Counter"_s, {.invoice = true}),
                                                   printer(queue, u"usb"_s, 1, {.invoice = true})});
        SaleModel sale = saleOf(u"Sales"_s, u"final"_s);
        sale.itemLines = QList<sale_model::ItemLine>{line(u"Tea"_s, 1)};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Print Invoice Error: "_s));

        bool called = false;
        QVERIFY(!QCoro::waitFor(m_controller->printInvoice(sale, [&] { called = true; })));
        QVERIFY(called);
        QCOMPARE(printedTitle(queue, output), u"Shop b1 INV-7"_s);
        const QStringList toasts = m_fixture->toasts().texts();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.at(0).startsWith(u"Could not print on Counter"_s),
                 qPrintable(toasts.at(0)));
        QTest::qWait(50);
        QCOMPARE(captured(), QByteArray());
    }

    // The receipt of a saved sale reaches the invoice printer and reads back as its lines.
    void printsTheReceipt()
    {
        setSwitches(true, false);
        PrintTemplateStore::instance()->invoicePOSTemplateList.assign({saleReceipt()});
        PrintTemplateStore::instance()->getDefaultTemplate();
        PrinterStore::instance()->printers.assign({network(u"Counter"_s, {.invoice = true})});
        SaleModel sale = saleOf(u"Sales"_s, u"final"_s);
        sale.itemLines = QList{line(u"Masala Dosa"_s, 2), line(u"Filter Coffee"_s, 1)};

        bool called = false;
        QVERIFY(QCoro::waitFor(m_controller->printInvoice(sale, [&] { called = true; })));
        QVERIFY(called);
        QTRY_VERIFY(captured().endsWith(hex("1D 56 30")));
        const QStringList lines = printedLines(captured());
        QVERIFY2(lines.filter(u"Masala Dosa"_s).size() == 1, qPrintable(lines.join(u'|')));
        QVERIFY2(lines.filter(u"Filter Coffee"_s).size() == 1, qPrintable(lines.join(u'|')));
        QCOMPARE(m_fixture->toasts().texts(), QStringList());
    }

    void kotFromOrder_data()
    {
        QTest::addColumn<QStringList>("kotNos");
        QTest::addColumn<std::optional<QString>>("kotNo");
        QTest::newRow("two numbers") << QStringList{u"3"_s, u"4"_s} << std::optional(u"3, 4"_s);
        QTest::newRow("one") << QStringList{u"9"_s} << std::optional(u"9"_s);
        QTest::newRow("none") << QStringList() << std::optional<QString>();
    }
    void kotFromOrder()
    {
        QFETCH(QStringList, kotNos);
        QFETCH(std::optional<QString>, kotNo);
        OrderModel order = order34();
        order.kotNos = kotNos;
        order.itemLines.append(sale_model::ItemLine{});
        const KotModel kot = PrintInvoiceControllerV2::kotFromOrder(order);
        QCOMPARE(kot.kotNo, kotNo);
        QCOMPARE(kot.order->id, order.id);
        QCOMPARE(kot.orderItems.size(), 3);
        QCOMPARE(kot.orderItems[0].name, std::optional(u"Masala Dosa"_s));
        QCOMPARE(kot.orderItems[0].quantity, std::optional(2.0));
        QCOMPARE(kot.orderItems[2].name, std::optional(QString()));
        for (const kot_model::OrderItem &item : kot.orderItems) {
            QCOMPARE(item.isCompleted, std::optional(false));
            QCOMPARE(item.isCancelled, std::optional(false));
        }
    }

    // The ticket of an order with two KOT numbers: its bytes at the kitchen's receipt printer
    // read back as the order's items, and its PDF is the page printer's job "<business> KOT 3, 4".
    void printsTheKot()
    {
        useCups();
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        const QString queue = u"KitchenPage"_s;
        QVERIFY2(m_cups->addFileQueue(queue, m_cups->outputDir() + u"/kitchen.pdf"_s),
                 qPrintable(m_cups->errorString()));
        setSwitches(true, true);
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->kotPOSTemplateList.assign({kotReceipt()});
        store->kotTemplateList.assign({v2Template(u"k1"_s, u"KOT"_s, {}, true, "Kitchen")});
        store->getDefaultTemplate();
        PrinterStore::instance()->printers.assign(
            {network(u"Kitchen"_s, {.kot = true}), printer(queue, u"usb"_s, 1, {.kot = true}),
             network(u"Counter"_s, {.invoice = true}, u"127.0.0.2"_s)});

        const auto report = QCoro::waitFor(m_controller->printKotFromOrder(order34()));
        QVERIFY2(report.ok(), qPrintable(report.failed.join(u"; "_s)));
        QCOMPARE(report.printed, (QStringList{u"Kitchen"_s, queue}));
        QTRY_VERIFY(captured().endsWith(hex("1D 56 30")));
        const QStringList lines = printedLines(captured());
        QVERIFY2(lines.contains(u"KOT 3, 4"_s), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.filter(u"Masala Dosa"_s).size() == 1, qPrintable(lines.join(u'|')));
        QVERIFY2(lines.filter(u"Filter Coffee"_s).size() == 1, qPrintable(lines.join(u'|')));
        QCOMPARE(printedTitle(queue, m_cups->outputDir() + u"/kitchen.pdf"_s),
                 u"Shop b1 KOT 3, 4"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList());
    }

    // The jobs of documents the caller rendered already, and the designers' test prints.
    void readyDocumentJobs_data()
    {
        QTest::addColumn<PrinterModel>("target");
        QTest::addColumn<bool>("pos");
        QTest::addColumn<Job>("job");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QStringList>("toasts");
        const PrinterModel reports = network(u"Office"_s, {.reports = true});
        const PrinterModel invoice = network(u"Counter"_s, {.invoice = true});
        QTest::newRow("report to the report printer")
            << reports << true << Job([](auto &c) { return c.printReports("report", {}, [] {}); })
            << QByteArray("report") << QStringList();
        QTest::newRow("a report never reaches an invoice printer")
            << invoice << true << Job([](auto &c) { return c.printReports("report", {}, [] {}); })
            << QByteArray() << QStringList();
        QTest::newRow("receipt template test print") << invoice << true << Job([](auto &c) {
            return c.printForPosDesignStudio("sample receipt");
        }) << QByteArray("sample receipt") << QStringList();
        QTest::newRow("receipt test print with raw printing off")
            << invoice << false
            << Job([](auto &c) { return c.printForPosDesignStudio("sample receipt"); })
            << QByteArray() << QStringList();
        QTest::newRow("page template test print without a sample")
            << invoice << true
            << Job([](auto &c) { return c.printForInvoiceDesignStudio({}, onePagePdf()); })
            << QByteArray() << QStringList{u"Something is wrong ERR:NINVFND"_s};
    }
    void readyDocumentJobs()
    {
        QFETCH(PrinterModel, target);
        QFETCH(bool, pos);
        QFETCH(Job, job);
        QFETCH(QByteArray, received);
        QFETCH(QStringList, toasts);
        setSwitches(pos, false);
        PrinterStore::instance()->printers.assign({target});
        QCoro::waitFor(job(*m_controller));
        if (received.isEmpty())
            QTest::qWait(50);
        QTRY_COMPARE(captured(), received);
        QCOMPARE(m_fixture->toasts().texts(), toasts);
    }

    // A sleeping Bluetooth printer (11 idle minutes) is woken alone: the network printer the
    // pass connected before it stays connected.
    void bluetoothWakeUp_data()
    {
        QTest::addColumn<int>("idleSeconds");
        QTest::addColumn<bool>("woken");
        QTest::newRow("10 minutes 59 seconds") << 10 * 60 + 59 << false;
        QTest::newRow("11 minutes") << 11 * 60 << true;
    }
    void bluetoothWakeUp()
    {
        QFETCH(int, idleSeconds);
        QFETCH(bool, woken);
        PrinterStore::instance()->printers.assign(
            {network(u"Counter"_s, {.invoice = true}),
             printer(u"Pocket"_s, u"bluetooth"_s, 0, {.invoice = true}, u"66:22:B3:C1:07:9A"_s)});
        m_controller->lastConnectTime = QDateTime::currentDateTime().addSecs(-idleSeconds);

        const auto report = QCoro::waitFor(m_controller->connectPosPrinter());
        QCOMPARE(report.printed.value(0), u"Counter"_s);
        QVERIFY(m_manager->isConnected(PrinterType::Network));
        const QStringList texts = m_fixture->toasts().texts();
        QCOMPARE(texts.contains(u"Looks like the printer is sleeping. Waking it up…"_s), woken);
        QVERIFY(texts.contains(u"Getting your printer ready…"_s));
        QVERIFY(m_controller->lastConnectTime.secsTo(QDateTime::currentDateTime()) < 60);
    }

    // The preview needs no printer: it opens the invoice in the PDF page, titled by its number.
    void previewInvoice()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        registerPrintInvoiceScreens();
        AppNavigator navigator;
        navigator.registerRoute(u"/home"_s, [](const std::any &) { return new QWidget; });
        navigator.push(u"/home"_s);
        navigator.resize(1366, 768);
        navigator.show();
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {v2Template(u"A"_s, u"Invoice"_s, {}, true, "Plain A")});
        setSwitches(false, false);
        SaleModel sale = saleOf(u"Sales"_s, u"final"_s);
        sale.itemLines = QList<sale_model::ItemLine>{line(u"Tea"_s, 1)};

        bool called = false;
        QCoro::waitFor(m_controller->previewInvoice(sale, [&] { called = true; }));
        QVERIFY(called);
        QCOMPARE(navigator.routes().last(), u"PdfPreviewCommon"_s);
        auto *page = navigator.findChild<PdfPreviewCommon *>();
        QVERIFY(page);
        QCOMPARE(page->title(), u"INV-7"_s);
        QVERIFY(page->pdfData().startsWith("%PDF"));
        QTRY_VERIFY(page->loaded());

        called = false;
        PrintTemplateStore::instance()->invoiceTemplateList.clear();
        QCoro::waitFor(m_controller->previewInvoice(sale, [&] { called = true; }));
        QVERIFY(!called);
        QCOMPARE(m_fixture->toasts().last(),
                 qMakePair(AlertType::error, u"No invoice template fits this sale"_s));
    }

    void kotFailures_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("order never saved") << false << u"Something is wrong ERR:NINVFND"_s;
        QTest::newRow("no KOT receipt template") << true << u"Error Printing, Contact Support"_s;
    }
    void kotFailures()
    {
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        setSwitches(true, false);
        PrintTemplateStore::instance()->kotPOSTemplateList.clear();
        PrinterStore::instance()->printers.assign({network(u"Kitchen"_s, {.kot = true})});
        OrderModel order = order34();
        if (!saved)
            order.id.reset();
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Print KOT Error: "_s));
        const auto report = QCoro::waitFor(m_controller->printKotFromOrder(order));
        QVERIFY(report.printed.isEmpty());
        QCOMPARE(m_fixture->toasts().toasts(), QList{qMakePair(AlertType::error, toast)});
        QTest::qWait(50);
        QCOMPARE(captured(), QByteArray());
    }
};

ORVANE_TEST_MAIN(TestPrintInvoiceControllerV2)
#include "tst_print_invoice_v2_controller.moc"
