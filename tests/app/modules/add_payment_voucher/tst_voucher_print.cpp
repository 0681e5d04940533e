// Every accounting voucher printed through the payment-voucher templates: which templates the
// dialog ticks, what each button hands on (print jobs in order, the shared file, the preview
// page), what happens without a template, the voucher's mode, and a voucher rendered from a
// real template as a reader of the PDF sees it.
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/helpers/voucher_helper.h"
#include "app/session/print_template_store.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include "voucher_entry_test_support.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;

namespace {

TemplateModel design(const QString &title, bool isDefault = false)
{
    TemplateModel t;
    t.id = title.toLower().remove(u' ');
    t.title = title;
    t.type = u"Voucher"_s;
    t.isDefault = isDefault;
    return t;
}

VoucherModel paymentOf(const QString &number = u"PAY-0003"_s, const QString &type = u"payment"_s)
{
    VoucherModel v;
    v.id = u"v3"_s;
    if (!number.isEmpty())
        v.voucherNo = number;
    if (!type.isEmpty())
        v.type = type;
    v.location = u"L1"_s;
    v.date = DateTimeValue::local(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
    v.finalTotal = 1250.5;
    TransactionModel line;
    line.from = cash();
    line.to = supplier();
    line.amount = 1250.5;
    line.narration = u"Rice for March"_s;
    v.transactionLines = QList<TransactionModel>{line};
    return v;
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

// A one-page PDF that names the template it was rendered from.
QCoro::Task<voucher_print::InvoiceDesign> namedRender(TemplateModel t, VoucherModel)
{
    co_return voucher_print::InvoiceDesign{"%PDF-1.4 " + t.id.value_or(QString()).toUtf8(), {}};
}

// Takes the files the program hands to the system's viewer, so no outside program starts.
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

} // namespace

class TstVoucherPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    page_reply::ListWindow m_window;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_savedTmp;
    QList<QByteArray> m_printed;
    std::unique_ptr<OpenedFiles> m_files;

    CustomDialogue *openDialog(const VoucherModel &voucher)
    {
        CustomDialogue *dialog = printPaymentVoucherHandler(voucher);
        if (dialog)
            (void)QTest::qWaitForWindowExposed(dialog);
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_window.show({1366, 768});
        PrintTemplateStore::instance()->paymentVoucherTemplateList.assign(
            {design(u"Plain A5"_s), design(u"Compact"_s, true)});
        m_printed.clear();
        m_files = std::make_unique<OpenedFiles>();
        voucher_print::setOutput({.render = &namedRender,
                                  .print = [this](const QByteArray &pdf) { m_printed << pdf; },
                                  .share = {},
                                  .preview = {}});
    }
    void cleanup()
    {
        voucher_print::setOutput({});
        m_files.reset();
        m_window.close();
        PrintTemplateStore::instance()->paymentVoucherTemplateList.clear();
        m_fixture.reset();
        qputenv("TMPDIR", m_savedTmp);
        m_temp.reset();
    }

    void voucherMode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("firstLine"); // the from and the to account's types
        QTest::addColumn<QString>("expected");
        QTest::newRow("payment from a bank")
            << u"payment"_s << QStringList{u"Bank Accounts"_s, u"Cash-in-hand"_s} << u"Bank"_s;
        QTest::newRow("Payment from cash")
            << u"Payment"_s << QStringList{u"Cash-in-hand"_s, u"sundry-creditors"_s} << u"Cash"_s;
        QTest::newRow("receipt into cash")
            << u"receipt"_s << QStringList{u"Bank Accounts"_s, u"Cash-in-hand"_s} << u"Cash"_s;
        QTest::newRow("receipt into a party")
            << u"receipt"_s << QStringList{u"Cash-in-hand"_s, u"sundry-debtors"_s} << u"N/A"_s;
        QTest::newRow("journal") << u"journal"_s
                                 << QStringList{u"Cash-in-hand"_s, u"Bank Accounts"_s} << u"N/A"_s;
        QTest::newRow("no lines") << u"payment"_s << QStringList{} << u"N/A"_s;
    }
    void voucherMode()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, firstLine);
        QFETCH(QString, expected);
        VoucherModel v;
        v.type = type;
        QList<TransactionModel> lines;
        if (!firstLine.isEmpty()) {
            TransactionModel first;
            first.from = account(u"A"_s, u"A"_s, firstLine.at(0));
            first.to = account(u"B"_s, u"B"_s, firstLine.at(1));
            // A later line of another kind changes nothing.
            TransactionModel later;
            later.from = cash();
            later.to = cash();
            lines = {first, later};
        }
        v.transactionLines = lines;
        QCOMPARE(getVoucherMode(v), expected);
    }

    // The default template is ticked alone; "Yes" with both ticked prints two jobs, the
    // default's first; with none ticked, nothing.
    void printsTheTickedTemplates()
    {
        QPointer<CustomDialogue> dialog = openDialog(paymentOf());
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<CustomText *>(u"pdfPrintDialogTitle"_s)->text(),
                 u"Print Voucher?"_s);
        QVERIFY(!tick(dialog, u"Plain A5"_s)->isChecked());
        QVERIFY(tick(dialog, u"Compact"_s)->isChecked());
        toggle(tick(dialog, u"Plain A5"_s));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_printed.size() == 2; }));
        QCOMPARE(m_printed, (QList<QByteArray>{"%PDF-1.4 compact", "%PDF-1.4 plaina5"}));

        m_printed.clear();
        dialog = openDialog(paymentOf());
        toggle(tick(dialog, u"Compact"_s));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
        QTest::qWait(50);
        QVERIFY(m_printed.isEmpty());
    }

    void withoutDefaultTheFirst()
    {
        PrintTemplateStore::instance()->paymentVoucherTemplateList.assign(
            {design(u"Plain A5"_s), design(u"Compact"_s)});
        CustomDialogue *dialog = openDialog(paymentOf());
        QVERIFY(dialog);
        QVERIFY(tick(dialog, u"Plain A5"_s)->isChecked());
        QVERIFY(!tick(dialog, u"Compact"_s)->isChecked());
    }

    void withoutTemplatesNoDialog()
    {
        PrintTemplateStore::instance()->paymentVoucherTemplateList.clear();
        QVERIFY(!openDialog(paymentOf()));
        QVERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->toasts().texts().size(), 1);
    }

    // "Share" and "Open" write "<business>-<type>-<number>.pdf", "NA" for what is missing;
    // "Preview" shows the PDF titled by the voucher's type, "Voucher" without one.
    void shareOpenAndPreview_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected"); // the file, or the preview's title
        QTest::newRow("share without number and type")
            << u"Share"_s << QString() << QString() << u"Shop b1-NA-NA.pdf"_s;
        QTest::newRow("open") << u"Open"_s << u"PAY-0003"_s << u"payment"_s
                              << u"Shop b1-payment-PAY-0003.pdf"_s;
        QTest::newRow("preview without a type")
            << u"Preview"_s << u"PAY-0003"_s << QString() << u"#Voucher"_s;
        QTest::newRow("preview") << u"Preview"_s << u"PAY-0003"_s << u"receipt"_s << u"#receipt"_s;
    }
    void shareOpenAndPreview()
    {
        QFETCH(QString, button);
        QFETCH(QString, number);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QPointer<CustomDialogue> dialog = openDialog(paymentOf(number, type));
        QVERIFY(dialog);
        QTest::mouseClick(tile(dialog, button), Qt::LeftButton);
        if (button == u"Preview") {
            QVERIFY(QTest::qWaitFor(
                [&] { return m_window.navigator->findChild<PdfPreviewCommon *>(); }));
            auto *preview = m_window.navigator->findChild<PdfPreviewCommon *>();
            QCOMPARE(preview->barTitle(), expected);
            QCOMPARE(preview->pdfData(), QByteArray("%PDF-1.4 compact"));
            return;
        }
        const QString path = QDir(m_temp->path()).filePath(expected);
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(path); }), qPrintable(path));
        QVERIFY(QTest::qWaitFor([&] { return !m_files->opened.isEmpty(); }));
    }

    // A payment from a real version-2 template: its number, payee, total and the total in
    // words are on the page a PDF reader extracts.
    void realTemplateRenders()
    {
        voucher_print::setOutput({});
        TemplateModel t = design(u"Compact"_s, true);
        t.version = 2;
        t.pageFormat = u"A5"_s;
        t.margin = 15;
        const auto text = [](const QString &id, const QString &title, const QString &value) {
            return QJsonObject{{u"id"_s, id},
                               {u"type"_s, u"text"_s},
                               {u"title"_s, title},
                               {u"value"_s, value},
                               {u"fontSize"_s, 10.0}};
        };
        const QJsonObject head = [](const QString &id, const QString &title, const QString &value) {
            return QJsonObject{{u"id"_s, id},
                               {u"type"_s, u"tbHead"_s},
                               {u"title"_s, title},
                               {u"value"_s, value},
                               {u"width"_s, 2.0}};
        }(u"c1"_s, u"Account"_s, u"$payee"_s);
        const QJsonObject amount{{u"id"_s, u"c2"_s},
                                 {u"type"_s, u"tbHead"_s},
                                 {u"title"_s, u"Debit"_s},
                                 {u"value"_s, u"$debitAmount"_s},
                                 {u"width"_s, 2.0}};
        const QJsonArray nodes{
            text(u"n1"_s, u"Voucher No"_s, u"$voucherNumber"_s),
            QJsonObject{{u"id"_s, u"t1"_s},
                        {u"type"_s, u"table"_s},
                        {u"children"_s, QJsonArray{head, amount}}},
            text(u"n2"_s, u"In words"_s, u"$amountInWords"_s),
            text(u"n3"_s, u"Total"_s, u"$total"_s),
        };
        t.widgetLinesV2 =
            templateWidgetModelsV2FromJson(QJsonDocument(nodes).toJson().toStdString());
        const voucher_print::InvoiceDesign pdf =
            QCoro::waitFor(TemplateHelper::getTemplate(t, paymentOf()));
        QVERIFY2(pdf.ok(), qPrintable(pdf.error));
        const QString path = QDir(m_temp->path()).filePath(u"voucher.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf.bytes);
        file.close();
        const QString shown =
            QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {path, u"-"_s}).out)
                .simplified();
        for (const QString &expected :
             {u"PAY-0003"_s, u"Rice Mills"_s, u"1250.50"_s, u"ONE THOUSAND TWO HUNDRED FIFTY"_s})
            QVERIFY2(shown.contains(expected, Qt::CaseInsensitive),
                     qPrintable(expected + u" in "_s + shown));
    }
};

ORVANE_TEST_MAIN(TstVoucherPrint)
#include "tst_voucher_print.moc"
