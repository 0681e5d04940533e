#include "platform/printing/system_printer_service.h"
#include "support/test_main.h"

#include "private_cups.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray labelsPdf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(u"Labels"_s);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(400, 400), u"Label sheet %1"_s.arg(page));
        painter.fillRect(QRectF(400, 800, 2000, 600), Qt::black);
    }
    painter.end();
    return buffer.data();
}

int pdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {path});
    if (!pdfinfo.waitForFinished(30000))
        return -1;
    const auto match =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Printing through a CUPS scheduler of the test's own, whose queue writes the job to a file.
class TestSystemPrinterService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = PrivateCups::missingTool();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing + u" is not installed"_s));
        m_cups = std::make_unique<PrivateCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->errorString()));
        m_capture = m_cups->outputDir() + u"/labels.pdf"_s;
        QVERIFY2(m_cups->addFileQueue(u"Labels"_s, m_capture), qPrintable(m_cups->errorString()));
    }

    void cleanupTestCase() { m_cups.reset(); }

    void printsEveryPageUnderTheJobTitle()
    {
        QVERIFY(SystemPrinterService::printerNames().contains(u"Labels"_s));
        const QByteArray pdf = labelsPdf(3);
        const PrintResult result =
            QCoro::waitFor(SystemPrinterService().printPdf(pdf, u"Labels"_s, u"Orvane Labels"_s));
        QVERIFY2(result.ok, qPrintable(result.error));

        QTRY_VERIFY_WITH_TIMEOUT(m_cups->completedJobs(u"Labels"_s).startsWith(u"Labels-"_s),
                                 30000);
        // The scheduler can list a job as completed a moment before its attributes answer a
        // query on a busy machine, so the title is asked again until it comes.
        QTRY_COMPARE_WITH_TIMEOUT(m_cups->completedJobTitles(u"Labels"_s),
                                  QStringList{u"Orvane Labels"_s}, 10000);
        QVERIFY(QFile::exists(m_capture));
        QCOMPARE(pdfPages(m_capture), 3);
    }

    // Twenty pages drawn at 300 dpi take the print a second or more: the caller's thread (the
    // window's) handles its events meanwhile, and jobs sent together come out in order.
    void theCallerGoesOnWhileAReportPrints()
    {
        const QByteArray report = labelsPdf(20);
        QList<int> finished;
        bool eventHandledBeforeTheFirstJob = false;
        auto print = [&finished](QByteArray pdf, int job) -> QCoro::Task<> {
            const PrintResult result = co_await SystemPrinterService().printPdf(
                std::move(pdf), u"Labels"_s, u"Report %1"_s.arg(job));
            if (result)
                finished.append(job);
        };
        QCoro::Task<> first = print(report, 1);
        QCoro::Task<> second = print(labelsPdf(1), 2);
        QTimer::singleShot(0, [&] { eventHandledBeforeTheFirstJob = finished.isEmpty(); });
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 60000);
        QVERIFY(eventHandledBeforeTheFirstJob);
        QCOMPARE(finished, (QList<int>{1, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(m_cups->completedJobTitles(u"Labels"_s).contains(u"Report 2"_s),
                                 30000);
        QCOMPARE(pdfPages(m_capture), 1);
    }

    void refusesWhatCannotBePrinted_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown printer")
            << labelsPdf(1) << u"Kitchen"_s << u"No printer named \"Kitchen\" is installed"_s;
        QTest::newRow("no printer name")
            << labelsPdf(1) << QString() << u"No printer named \"\" is installed"_s;
        QTest::newRow("not a PDF") << QByteArray("\x1b@receipt") << u"Labels"_s
                                   << u"The document to print is not a readable PDF"_s;
        QTest::newRow("empty") << QByteArray() << u"Labels"_s
                               << u"The document to print is not a readable PDF"_s;
    }

    void refusesWhatCannotBePrinted()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QString, printer);
        QFETCH(QString, error);
        QCOMPARE(
            QCoro::waitFor(SystemPrinterService().printPdf(pdf, printer, u"Orvane Labels"_s)).error,
            error);
    }

    void stoppedPrinterFails()
    {
        QVERIFY2(m_cups->stopQueue(u"Labels"_s), qPrintable(m_cups->errorString()));
        const PrintResult result = QCoro::waitFor(
            SystemPrinterService().printPdf(labelsPdf(1), u"Labels"_s, u"Orvane Labels"_s));
        QVERIFY2(m_cups->resumeQueue(u"Labels"_s), qPrintable(m_cups->errorString()));
        QCOMPARE(result.error, u"The printer \"Labels\" is stopped"_s);
    }

private:
    std::unique_ptr<PrivateCups> m_cups;
    QString m_capture;
};

ORVANE_TEST_MAIN(TestSystemPrinterService)
#include "tst_system_printer_service.moc"
