// "Print/Share" of a purchase or a return: which voucher templates the dialog offers and ticks,
// what each of its buttons hands on (print jobs, the shared file, the preview page), and the
// voucher rendered from a real template as a reader of the PDF sees it.
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/purchase_helper.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/print_template_store.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/test_main.h"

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

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TemplateModel voucherTemplate(const QString &title, std::optional<QString> subType = {},
                              bool isDefault = false)
{
    TemplateModel t;
    t.id = title.toLower().remove(u' ');
    t.title = title;
    t.type = u"PurchaseVoucher"_s;
    t.subType = std::move(subType);
    t.isDefault = isDefault;
    return t;
}

PurchaseModel purchaseOf(bool isReturn, const QString &number = u"PUR-0007"_s)
{
    PurchaseModel p;
    p.id = u"p7"_s;
    if (!number.isEmpty())
        p.voucherNo = number;
    p.type = isReturn ? u"Return"_s : u"Purchase"_s;
    p.isPurchaseReturn = isReturn;
    p.location = u"L1"_s;
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Western Ghats Spice"_s;
    p.supplier = supplier;
    p.finalTotal = 236;
    purchase_model::ItemLine line;
    ProductModel cardamom;
    cardamom.name = u"Cardamom 100 g"_s;
    line.product = cardamom;
    line.qty = 2;
    line.unitPriceIncTax = 118;
    p.itemLines = QList<purchase_model::ItemLine>{line};
    return p;
}

QCheckBox *tick(QWidget *dialog, const QString &title)
{
    for (auto *box : dialog->findChildren<QCheckBox *>())
        if (box->text() == title)
            return box;
    return nullptr;
}

QAbstractButton *tile(QWidget *dialog, const QString &label)
{
    for (auto *candidate : dialog->findChildren<ButtonWidget *>())
        if (candidate->text() == label)
            return candidate;
    return nullptr;
}

// A one-page PDF that names the template it was rendered from.
QCoro::Task<purchase_print::InvoiceDesign> fakeRender(TemplateModel design, PurchaseModel)
{
    co_return purchase_print::InvoiceDesign{"%PDF-1.4 " + design.id.value_or(QString()).toUtf8(),
                                            {}};
}

// Takes the files the program hands to the system's viewer, so no outside program starts.
class FileSink : public QObject
{
    Q_OBJECT
public:
    FileSink() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~FileSink() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TstPurchasePrint : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_savedTmp;
    QList<QByteArray> m_printed;
    std::unique_ptr<FileSink> m_files;

    QList<TemplateModel> saved() const
    {
        return {voucherTemplate(u"Debit Note A4"_s, u"Debit Note"_s, true),
                voucherTemplate(u"Plain"_s), voucherTemplate(u"Final A4"_s, u"Final"_s, true),
                voucherTemplate(u"Empty Sub-type"_s, QString())};
    }
    CustomDialogue *openDialog(const PurchaseModel &purchase)
    {
        purchase_actions::printShare(purchase);
        CustomDialogue *dialog = CustomDialogue::topmost();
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
        QVERIFY(m_session.start());
        m_window.show({1366, 768});
        PrintTemplateStore::instance()->purchaseTemplateList.assign(saved());
        m_printed.clear();
        m_files = std::make_unique<FileSink>();
        purchase_print::setOutput({.render = &fakeRender,
                                   .print = [this](const QByteArray &pdf) { m_printed << pdf; },
                                   .share = {},
                                   .preview = {}});
    }
    void cleanup()
    {
        purchase_print::setOutput({});
        m_files.reset();
        m_window.close();
        PrintTemplateStore::instance()->purchaseTemplateList.clear();
        m_session.stop();
        qputenv("TMPDIR", m_savedTmp);
        m_temp.reset();
    }

    // A purchase prints with its "Final" templates and those without a sub-type, a return with
    // its "Debit Note" ones and those without; the default one is ticked, else the first.
    void offeredTemplates_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("withDefaults");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("ticked");
        const QStringList forPurchase{u"Plain"_s, u"Final A4"_s, u"Empty Sub-type"_s};
        const QStringList forReturn{u"Debit Note A4"_s, u"Plain"_s, u"Empty Sub-type"_s};
        QTest::newRow("purchase") << false << true << forPurchase << u"Final A4"_s;
        QTest::newRow("return") << true << true << forReturn << u"Debit Note A4"_s;
        QTest::newRow("purchase without a default") << false << false << forPurchase << u"Plain"_s;
        QTest::newRow("return without a default")
            << true << false << forReturn << u"Debit Note A4"_s;
    }
    void offeredTemplates()
    {
        QFETCH(bool, isReturn);
        QFETCH(bool, withDefaults);
        QFETCH(QStringList, offered);
        QFETCH(QString, ticked);
        if (!withDefaults) {
            QList<TemplateModel> plain = saved();
            for (TemplateModel &t : plain)
                t.isDefault = false;
            PrintTemplateStore::instance()->purchaseTemplateList.assign(plain);
        }
        CustomDialogue *dialog = openDialog(purchaseOf(isReturn));
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<CustomText *>(u"pdfPrintDialogTitle"_s)->text(),
                 u"Print Purchase Voucher?"_s);
        QStringList shown;
        QStringList checked;
        for (auto *box : dialog->findChildren<QCheckBox *>()) {
            shown << box->text();
            if (box->isChecked())
                checked << box->text();
        }
        QCOMPARE(shown, offered);
        QCOMPARE(checked, QStringList{ticked});
    }

    // Two ticked and "Yes": one job each at the invoice printers, in the order ticked.
    void yesPrintsEveryTickedTemplate()
    {
        QPointer<CustomDialogue> dialog = openDialog(purchaseOf(false));
        QVERIFY(dialog);
        QTest::mouseClick(tick(dialog, u"Plain"_s), Qt::LeftButton, {},
                          QPoint(8, tick(dialog, u"Plain"_s)->height() / 2));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return m_printed.size() == 2; }));
        QCOMPARE(m_printed, (QList<QByteArray>{"%PDF-1.4 finala4", "%PDF-1.4 plain"}));
        QVERIFY(QTest::qWaitFor([&] { return !dialog; }));
    }

    // "Share" and "Open" write "<business>-Purchase-<number>.pdf" ("NA" without a number) from
    // the first ticked template; "Preview" shows it on a page of its own, titled "#Purchase".
    void shareOpenAndPreview_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::newRow("share without a number")
            << u"Share"_s << QString() << u"Shop b1-Purchase-NA.pdf"_s;
        QTest::newRow("open") << u"Open"_s << u"PUR/0007"_s << u"Shop b1-Purchase-PUR_0007.pdf"_s;
        QTest::newRow("preview") << u"Preview"_s << u"PUR-0007"_s << QString();
    }
    void shareOpenAndPreview()
    {
        QFETCH(QString, button);
        QFETCH(QString, number);
        QFETCH(QString, file);
        QPointer<CustomDialogue> dialog = openDialog(purchaseOf(false, number));
        QVERIFY(dialog);
        QTest::mouseClick(tile(dialog, button), Qt::LeftButton);
        if (file.isEmpty()) {
            QVERIFY(QTest::qWaitFor(
                [&] { return m_window.navigator->findChild<PdfPreviewCommon *>(); }));
            auto *preview = m_window.navigator->findChild<PdfPreviewCommon *>();
            QCOMPARE(preview->barTitle(), u"#Purchase"_s);
            QCOMPARE(preview->pdfData(), QByteArray("%PDF-1.4 finala4"));
            return;
        }
        const QString path = QDir(m_temp->path()).filePath(file);
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(path); }), qPrintable(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("%PDF-1.4 finala4"));
        QVERIFY(QTest::qWaitFor([&] { return !m_files->opened.isEmpty(); }));
    }

    // With every template unticked the buttons that show one document say why nothing comes.
    void nothingTicked()
    {
        QPointer<CustomDialogue> dialog = openDialog(purchaseOf(false));
        QVERIFY(dialog);
        QCheckBox *finalA4 = tick(dialog, u"Final A4"_s);
        QTest::mouseClick(finalA4, Qt::LeftButton, {}, QPoint(8, finalA4->height() / 2));
        QVERIFY(!finalA4->isChecked());
        QTest::mouseClick(tile(dialog, u"Share"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !m_session.toasts().texts().isEmpty(); }));
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"Please select a template to continue"_s});
        QCOMPARE(QDir(m_temp->path()).entryList({u"*.pdf"_s}), QStringList());
    }

    // A renderer's refusal is shown and nothing is printed.
    void renderFailureIsShown()
    {
        purchase_print::setOutput(
            {.render = [](TemplateModel,
                          PurchaseModel) -> QCoro::Task<purchase_print::InvoiceDesign> {
                 co_return purchase_print::InvoiceDesign{{}, u"The template has no pages"_s};
             },
             .print = [this](const QByteArray &pdf) { m_printed << pdf; },
             .share = {},
             .preview = {}});
        QPointer<CustomDialogue> dialog = openDialog(purchaseOf(false));
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !m_session.toasts().texts().isEmpty(); }));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"The template has no pages"_s});
        QVERIFY(m_printed.isEmpty());
    }

    // The voucher of a real version-2 template: its number, supplier, line and total are on the
    // page a PDF reader extracts.
    void realTemplateRenders()
    {
        purchase_print::setOutput({});
        TemplateModel design = voucherTemplate(u"Final A4"_s, u"Final"_s, true);
        design.version = 2;
        design.pageFormat = u"A4"_s;
        design.margin = 20;
        const auto text = [](const QString &id, const QString &title, const QString &value) {
            return QJsonObject{{u"id"_s, id},
                               {u"type"_s, u"text"_s},
                               {u"title"_s, title},
                               {u"value"_s, value},
                               {u"fontSize"_s, 10.0}};
        };
        const QJsonArray nodes{
            text(u"n1"_s, u"No"_s, u"$invoiceNumber"_s),
            text(u"n2"_s, u"Supplier"_s, u"$supplierName"_s),
            text(u"n3"_s, u"Total"_s, u"$amountInWords"_s),
        };
        design.widgetLinesV2 =
            templateWidgetModelsV2FromJson(QJsonDocument(nodes).toJson().toStdString());
        const purchase_print::InvoiceDesign pdf =
            QCoro::waitFor(TemplateHelper::getTemplate(design, purchaseOf(false)));
        QVERIFY2(pdf.ok(), qPrintable(pdf.error));
        const QString path = QDir(m_temp->path()).filePath(u"voucher.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf.bytes);
        file.close();
        const QString shown =
            QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {path, u"-"_s}).out)
                .simplified();
        for (const QString &expected : {u"PUR-0007"_s, u"Western Ghats Spice"_s, u"Two Hundred"_s})
            QVERIFY2(shown.contains(expected, Qt::CaseInsensitive),
                     qPrintable(expected + u" in "_s + shown));
    }
};

ORVANE_TEST_MAIN(TstPurchasePrint)
#include "tst_purchase_print.moc"
