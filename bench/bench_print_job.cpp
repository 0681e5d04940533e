// A 100-line sale printed on a network receipt printer through the print controller: the
// receipt template filled and encoded, the job queued, the printer's open connection reused and
// the bytes handed to it. The printer is a loopback listener that counts the reads it takes per
// receipt: one read means the receipt left in one write, not a line at a time.
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "app/session/session_state.h"
#include "platform/memory_secure_store.h"
#include "receipt_template.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

TemplateModel receiptTemplate()
{
    TemplateModel t = bench_receipt::receiptTemplate();
    t.id = u"receipt"_s;
    t.isDefault = true;
    return t;
}

SaleModel hundredLines()
{
    SaleModel sale;
    sale.id = u"s1"_s;
    sale.invoiceNo = u"INV/24/0001"_s;
    sale.saleType = u"Sales"_s;
    sale.status = u"final"_s;
    QList<sale_model::ItemLine> lines;
    for (int i = 1; i <= 100; ++i) {
        sale_model::ItemLine line;
        ProductModel product;
        product.name = u"Masala chai %1"_s.arg(i);
        line.product = product;
        line.quantity = i % 7 + 1;
        line.unitPrice = 15 * i;
        lines.append(line);
        sale.finalTotal += line.quantity * line.unitPrice;
    }
    sale.itemLines = lines;
    return sale;
}

// The receipt printer: what arrives and in how many reads.
struct Listener
{
    QTcpServer server;
    qint64 bytes = 0;
    int reads = 0;

    Listener()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    bytes += socket->readAll().size();
                    ++reads;
                });
            }
        });
    }
    bool waitFor(qint64 total)
    {
        QElapsedTimer timer;
        timer.start();
        while (bytes < total && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return bytes >= total;
    }
};

struct Setup
{
    Listener printer;
    std::unique_ptr<PrinterConnectionManager> manager;
    std::unique_ptr<PrintInvoiceControllerV2> controller;
    SaleModel sale = hundredLines();
    qint64 receiptSize = 0;
};

Setup *setup = nullptr;

void HundredLineReceiptToPrinter(benchmark::State &state)
{
    int mostReads = 0;
    for (auto _ : state) {
        const qint64 before = setup->printer.bytes;
        const int readsBefore = setup->printer.reads;
        const bool ok = QCoro::waitFor(setup->controller->printInvoice(setup->sale));
        state.PauseTiming();
        if (!ok || !setup->printer.waitFor(before + setup->receiptSize)) {
            state.SkipWithError("the printer did not get the receipt");
            break;
        }
        mostReads = std::max(mostReads, setup->printer.reads - readsBefore);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(setup->receiptSize);
    state.counters["reads per receipt (most)"] = mostReads;
}

} // namespace

BENCHMARK(HundredLineReceiptToPrinter)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qSetMessagePattern(u"%{if-warning}%{message}%{endif}"_s);

    SessionState *session = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    SettingsModel settings;
    SettingsModel::Printer switches;
    switches.isPosPrinterActive = true;
    switches.isPdfPrinterActive = false;
    settings.printer = switches;
    session->settings = settings;
    BusinessModel business;
    business.name = u"Orvane Traders"_s;
    session->business = business;
    PrintTemplateStore::instance()->invoicePOSTemplateList.assign({receiptTemplate()});
    PrintTemplateStore::instance()->getDefaultTemplate();

    Setup s;
    setup = &s;
    if (!s.printer.server.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    PrinterConnectionManager::Options options;
    options.networkPort = s.printer.server.serverPort();
    s.manager = std::make_unique<PrinterConnectionManager>(options);
    s.controller = std::make_unique<PrintInvoiceControllerV2>();
    s.controller->onInit(s.manager.get());
    PrinterModel counter;
    counter.name = u"Counter"_s;
    counter.type = u"PrinterType.network"_s;
    counter.address = u"127.0.0.1"_s;
    counter.isForInvoice = true;
    PrinterStore::instance()->printers.assign({counter});

    // The first job connects; the figure is the counter's usual case, an open connection.
    s.receiptSize =
        InvoicePosHelper::getInvoicePosTemplate(receiptTemplate(), std::cref(s.sale)).size();
    if (!QCoro::waitFor(s.controller->printInvoice(s.sale)) || !s.printer.waitFor(s.receiptSize)) {
        std::fprintf(stderr, "the first receipt did not print\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
