#include "platform/printing/system_printer_service.h"

#include "platform/printing/pdf_print_library.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace {

// One thread: two jobs for one printer come out in the order they were sent, and a long job
// never takes more than one core from the window.
// Owned by the application, whose end waits for a job sent just before quitting.
QThreadPool *printThread()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

PrintResult printNow(const QByteArray &pdf, const QString &printerName, const QString &jobName,
                     const QPageSize &paper)
{
    const pdfprint::Library *library = pdfprint::library();
    if (!library)
        return PrintResult::failure(pdfprint::missingMessage());
    if (std::optional<QString> error = library->printPdf(pdf, printerName, jobName, paper))
        return PrintResult::failure(std::move(*error));
    return PrintResult::success();
}

} // namespace

QStringList SystemPrinterService::printerNames()
{
    const pdfprint::Library *library = pdfprint::library();
    return library ? library->printerNames() : QStringList();
}

QCoro::Task<PrintResult> SystemPrinterService::printPdf(QByteArray pdf, QString printerName,
                                                        QString jobName, QPageSize paper) const
{
    QFuture<PrintResult> job =
        QtConcurrent::run(printThread(), &printNow, std::move(pdf), std::move(printerName),
                          std::move(jobName), std::move(paper));
    co_return co_await job;
}
