#include "../widgets/look_test_support.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/voucher_receipt.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/navigation_back.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QPdfView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

AccountModel receiptAccount(const QString &name)
{
    AccountModel a;
    a.name = name;
    return a;
}

TransactionModel receiptLine(double amount, const QString &from, const QString &to,
                             std::optional<QString> method = {})
{
    TransactionModel t;
    t.amount = amount;
    t.from = receiptAccount(from);
    t.to = receiptAccount(to);
    t.name = std::move(method);
    return t;
}

VoucherModel twoLineVoucher(const QString &type)
{
    VoucherModel v;
    v.id = u"v1"_s;
    v.voucherNo = u"RV-12"_s;
    v.type = type;
    v.date = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    v.finalTotal = 1234.5;
    v.transactionLines =
        QList<TransactionModel>{receiptLine(1500, u"Anu Stores"_s, u"Cash"_s, u"Cash"_s),
                                receiptLine(-265.5, u"Binu Traders"_s, u"Bank"_s)};
    return v;
}

struct ReceiptPdfReading
{
    QString info;
    QString text;
};

ReceiptPdfReading readReceipt(const QByteArray &pdf)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.write(pdf);
    file.flush();
    ReceiptPdfReading reading;
    reading.info = QString::fromUtf8(
        outside_readers::run(QStandardPaths::findExecutable(u"pdfinfo"_s), {file.fileName()}).out);
    reading.text =
        QString::fromUtf8(outside_readers::run(QStandardPaths::findExecutable(u"pdftotext"_s),
                                               {u"-layout"_s, file.fileName(), u"-"_s})
                              .out);
    return reading;
}

} // namespace

// The voucher receipt as the printer would get it (read back by poppler), and its page driven by
// clicks.
class TstVoucherReceipt : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed({.businessName = u"Anu Mart"_s});
        LocationModel location;
        location.id = u"l1"_s;
        location.contactNo = 9876543210;
        location_model::Address address;
        address.buildingNo = u"12"_s;
        address.address1 = u"MG Road"_s;
        address.landmark = u"Near Park"_s;
        location.address = address;
        m_fixture->session().selectedLocation = location;
    }
    void cleanup()
    {
        VoucherReceipt::reportPrinter = nullptr;
        PdfPreviewCommon::setPrintHandler({});
        m_fixture.reset();
    }

    // One page 80 mm wide; the letterhead from the session; rows of the `from` accounts of a
    // receipt and the `to` accounts of a payment; amounts with two decimals.
    void receiptDocument_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("accounts");
        QTest::newRow("receipt") << u"receipt"_s << QStringList{u"Anu Stores"_s, u"Binu Traders"_s};
        QTest::newRow("payment") << u"payment"_s << QStringList{u"Cash"_s, u"Bank"_s};
        QTest::newRow("payment spelt with a capital")
            << u"Payment"_s << QStringList{u"Cash"_s, u"Bank"_s};
    }
    void receiptDocument()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, accounts);
        const std::optional<QByteArray> pdf =
            QCoro::waitFor(VoucherReceipt::generatePdf(twoLineVoucher(type)));
        QVERIFY(pdf);
        const ReceiptPdfReading reading = readReceipt(*pdf);
        QVERIFY2(reading.info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)),
                 qPrintable(reading.info));
        QVERIFY2(reading.info.contains(QRegularExpression(u"Page size:\\s+226\\.77\\d* x"_s)),
                 qPrintable(reading.info));
        const QString &text = reading.text;
        // pdftotext reads blanks from the gaps between words, so a double blank reads as one.
        for (const QString &expected :
             {u"Anu Mart"_s, u"12 MG Road\\s+Near Park"_s, u"Ph:\\+9876543210"_s, u"GST/UIN:"_s,
              u"VOUCHER RECEIPT"_s, u"Date:\\s+05-03-2024"_s, u"Voucher No:\\s+RV-12"_s,
              u"S/n\\s+Account\\s+Amount"_s, u"Method: Cash"_s, u"Total: INR 1234\\.50"_s}) {
            QVERIFY2(text.contains(QRegularExpression(expected)),
                     qPrintable(expected + u"\n"_s + text));
        }
        const QStringList rows = text.split(u'\n');
        const QStringList amounts{u"1500.00"_s, u"-265.50"_s};
        for (qsizetype i = 0; i < accounts.size(); ++i) {
            const QRegularExpression row(u"^\\s*%1\\s+%2\\s+%3$"_s.arg(i + 1).arg(
                QRegularExpression::escape(accounts.at(i)),
                QRegularExpression::escape(amounts.at(i))));
            QVERIFY2(rows.indexOf(row) >= 0, qPrintable(accounts.at(i) + u"\n"_s + text));
        }
    }

    // What cannot be laid out is told, not drawn half.
    void unprintableVoucher_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("date") << u"date"_s << u"This voucher has no date"_s;
        QTest::newRow("total") << u"total"_s << u"This voucher has no total"_s;
        QTest::newRow("lines") << u"lines"_s << u"This voucher has no lines"_s;
        QTest::newRow("amount") << u"amount"_s << u"A line of this voucher has no amount"_s;
    }
    void unprintableVoucher()
    {
        QFETCH(QString, missing);
        QFETCH(QString, reason);
        VoucherModel voucher = twoLineVoucher(u"receipt"_s);
        if (missing == u"date"_s)
            voucher.date.reset();
        else if (missing == u"total"_s)
            voucher.finalTotal.reset();
        else if (missing == u"lines"_s)
            voucher.transactionLines = QList<TransactionModel>{};
        else
            (*voucher.transactionLines)[1].amount.reset();
        QVERIFY(!QCoro::waitFor(VoucherReceipt::generatePdf(voucher)));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{reason});
        VoucherReceipt page(voucher);
        QVERIFY(QTest::qWaitFor([&] { return page.state() == ScreenBase::State::error; }));
    }

    // The page as the user drives it: the preview once built, Print with the job name
    // "Document" and the page closed, Print to printers with the page left open, Close.
    void pageByClicks()
    {
        AppNavigator window;
        AppPages::install(window);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.push(u"/layout"_s);
        setTopLevelBackHandler([] { PageStack::back(); });
        QList<QPair<QByteArray, QString>> printed;
        PdfPreviewCommon::setPrintHandler([&](const QByteArray &pdf, const QString &job,
                                              QWidget *) { printed << qMakePair(pdf, job); });
        static QList<QByteArray> reported;
        reported.clear();
        VoucherReceipt::reportPrinter = [](const QByteArray &pdf) { reported << pdf; };

        for (const QString &button :
             {u"receiptPrint"_s, u"receiptPrintToPrinters"_s, u"receiptClose"_s}) {
            QVERIFY(pushVoucherReceipt(twoLineVoucher(u"receipt"_s)));
            VoucherReceipt *page = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                page = window.findChild<VoucherReceipt *>();
                return page && page->preview();
            }));
            QCOMPARE(page->state(), ScreenBase::State::content);
            QVERIFY(!page->preview()->actionBar()->isVisible());
            // A narrow roll is shown whole, not one line across a wide window.
            auto *pages = qobject_cast<QPdfView *>(page->preview()->view());
            QVERIFY(pages);
            QCOMPARE(pages->zoomMode(), QPdfView::ZoomMode::FitInView);
            QPointer<VoucherReceipt> alive(page);
            QTest::mouseClick(page->findChild<IconButtonV2 *>(button), Qt::LeftButton);
            if (button == u"receiptPrintToPrinters"_s) {
                QVERIFY(QTest::qWaitFor([&] { return reported.size() == 1; }));
                QVERIFY(reported.first().startsWith("%PDF"));
                QVERIFY(alive);
                page->goBack();
            }
            QVERIFY(QTest::qWaitFor([&] { return !alive; }));
        }
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().second, u"Document"_s);
        QVERIFY(printed.first().first.startsWith("%PDF"));
    }

    void pageLook_data() { look_test::addLookRows(); }
    void pageLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        VoucherReceipt page(twoLineVoucher(u"receipt"_s));
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(QTest::qWaitFor([&] { return page.preview() != nullptr; }));
        QTest::qWait(300);
        look_test::saveScreenshot(&page,
                                  u"voucher_receipt_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstVoucherReceipt)
#include "tst_voucher_receipt.moc"
