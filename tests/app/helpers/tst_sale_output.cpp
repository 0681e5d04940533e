#include "../widgets/look_test_support.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/whatsapp_bot_queue.h"
#include "app/session/print_template_store.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <QCoroTask>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A PDF of `pages` pages of 300 by 400 points, each saying its number.
QByteArray pagesPdf(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(300, 400), QPageSize::Point));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(40, 40), u"Page %1"_s.arg(page));
    }
    painter.end();
    return bytes;
}

TemplateModel invoiceTemplate(const QString &id, const QString &title,
                              std::optional<QString> subType = {}, bool isDefault = false)
{
    TemplateModel t;
    t.id = id;
    t.title = title;
    t.type = u"Invoice"_s;
    t.subType = std::move(subType);
    t.isDefault = isDefault;
    return t;
}

SaleModel finalSale(const QString &invoiceNo = u"INV-7"_s)
{
    SaleModel sale;
    sale.id = u"s1"_s;
    sale.invoiceNo = invoiceNo;
    sale.saleType = u"Sales"_s;
    sale.status = u"final"_s;
    sale.finalTotal = 1250.5;
    return sale;
}

// Records every address handed to the system's default handler, by scheme.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    explicit UrlSink(const QStringList &schemes)
        : m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlSink() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};

QAbstractButton *outputTile(QWidget *dialog, const QString &label)
{
    for (auto *candidate : dialog->findChildren<ButtonWidget *>())
        if (candidate->text() == label)
            return candidate;
    return nullptr;
}

QCheckBox *templateTick(QWidget *dialog, const QString &label)
{
    for (auto *candidate : dialog->findChildren<QCheckBox *>())
        if (candidate->text() == label)
            return candidate;
    return nullptr;
}

// On its box: a tick row is wider than its box and caption.
void clickTick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

bool waitClosed(QPointer<CustomDialogue> dialog)
{
    return QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); });
}

} // namespace

// What leaves the client when a sale is printed, opened, shared or sent: the files and their
// names, the clipboard, the addresses handed to the system, the print jobs asked for.
class TstSaleOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_savedTmp;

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
        PrintTemplateStore::instance()->invoiceTemplateList.clear();
    }
    void cleanup()
    {
        PosHelpers::setInvoiceOutput({});
        while (CustomDialogue *open = CustomDialogue::topmost())
            delete open;
        m_fixture.reset();
        qputenv("TMPDIR", m_savedTmp);
        m_temp.reset();
    }

    // The file is named after the business, the type and the number made safe; the share text
    // keeps the number as it is. Direct mode opens a file named by the number alone.
    void sharePdfNamesTheFile_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no business name")
            << QString() << u"A/12:3"_s << false << u"Orvane-Invoice-A_12_3.pdf"_s << QString();
        QTest::newRow("business name with a slash")
            << u"Sri/Traders"_s << u"7"_s << false << u"Sri_Traders-Invoice-7.pdf"_s << QString();
        QTest::newRow("direct") << QString() << u"A/12:3"_s << true
                                << u"Orvane-Invoice-A_12_3.pdf"_s << u"A_12_3.pdf"_s;
    }
    void sharePdfNamesTheFile()
    {
        QFETCH(QString, business);
        QFETCH(QString, number);
        QFETCH(bool, direct);
        QFETCH(QString, file);
        QFETCH(QString, opened);
        m_fixture->session().business.update([&](BusinessModel &b) {
            b.name = business.isEmpty() ? std::nullopt : std::optional<QString>(business);
        });
        UrlSink sink({u"file"_s});
        const QByteArray pdf = pagesPdf(1);
        const std::optional<QString> written = sharePdfHandler(pdf, number, u"Invoice"_s, direct);
        QVERIFY(written);
        const QString named = QDir(m_temp->path()).filePath(file);
        QVERIFY(QFile::exists(named));
        QFile content(named);
        QVERIFY(content.open(QIODevice::ReadOnly));
        QCOMPARE(content.readAll(), pdf);
        QCOMPARE(sink.opened.size(), 1);
        if (direct) {
            QCOMPARE(sink.opened.first(),
                     QUrl::fromLocalFile(QDir(m_temp->path()).filePath(opened)));
            return;
        }
        // Shared: the folder opens, the file and the text are on the clipboard.
        QCOMPARE(sink.opened.first(), QUrl::fromLocalFile(m_temp->path()));
        const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
        QVERIFY(clip);
        QCOMPARE(clip->urls(), QList<QUrl>{QUrl::fromLocalFile(named)});
        QCOMPARE(clip->text(), u"Invoice #"_s + number);
        QVERIFY(m_fixture->toasts().texts().isEmpty());
    }

    // Each page becomes a JPEG at twice its size, named in page order; a file that is no PDF
    // gives nothing and no message.
    void pagesBecomeImages()
    {
        if (QStandardPaths::findExecutable(u"identify"_s).isEmpty())
            QSKIP("identify (ImageMagick) is not installed");
        const std::optional<QStringList> paths =
            QCoro::waitFor(shareAsImagesHandler(pagesPdf(3), u"Invoice #12"_s, true));
        QVERIFY(paths);
        QCOMPARE(paths->size(), 3);
        for (int page = 1; page <= 3; ++page) {
            const QString path = paths->at(page - 1);
            QVERIFY2(path.endsWith(u"Shop b1-invoice-Invoice #12-page_%1.jpeg"_s.arg(page)),
                     qPrintable(path));
            QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(m_temp->path()).absoluteFilePath());
            const outside_readers::Run identify = outside_readers::run(
                QStandardPaths::findExecutable(u"identify"_s), {u"-format"_s, u"%m %w %h"_s, path});
            QVERIFY2(identify.ok, qPrintable(identify.error));
            QCOMPARE(QString::fromUtf8(identify.out), u"JPEG 600 800"_s);
        }
        QVERIFY(!QCoro::waitFor(shareAsImagesHandler("not a pdf", u"x"_s, true)));
        QVERIFY(m_fixture->toasts().texts().isEmpty());
    }

    // Shared images: the folder opens with every page on the clipboard.
    void imagesAreShared()
    {
        UrlSink sink({u"file"_s});
        const std::optional<QStringList> paths =
            QCoro::waitFor(shareAsImagesHandler(pagesPdf(2), u"Invoice #5"_s));
        QVERIFY(paths);
        QCOMPARE(sink.opened.size(), 1);
        const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(clip->urls().size(), 2);
        QCOMPARE(clip->text(), u"Invoice #5"_s);
    }

    // The dialog as the user drives it: the ticks follow the shared selection, "No" runs nothing,
    // each tile closes the dialog and then runs its own action; Download and Image only when
    // given.
    void outputDialogByClicks()
    {
        QWidget window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<TemplateModel> offered{invoiceTemplate(u"a"_s, u"A4 Invoice"_s),
                                           invoiceTemplate(u"b"_s, u"Thermal"_s)};
        auto selected = std::make_shared<RxList<TemplateModel>>();
        selected->append(offered.at(1));
        QStringList ran;
        PdfPrintDialogActions actions;
        actions.onYes = [&] {
            QStringList titles;
            for (const TemplateModel &t : selected->get())
                titles << *t.title;
            ran << u"yes:"_s + titles.join(u',');
        };
        actions.onOpen = [&] { ran << u"open"_s; };
        actions.onPreview = [&] { ran << u"preview"_s; };
        actions.onShare = [&] { ran << u"share"_s; };

        QPointer<CustomDialogue> dialog =
            showPdfPrintDialog(offered, actions, selected, u"Print Invoice"_s, &window);
        QVERIFY(dialog);
        QVERIFY(!dialog->isDismissible());
        QVERIFY(!outputTile(dialog, u"Download"_s) && !outputTile(dialog, u"Image"_s));
        QVERIFY(!templateTick(dialog, u"A4 Invoice"_s)->isChecked());
        QVERIFY(templateTick(dialog, u"Thermal"_s)->isChecked());
        clickTick(templateTick(dialog, u"A4 Invoice"_s));
        QCOMPARE(selected->size(), 2);
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(waitClosed(dialog));
        QVERIFY(QTest::qWaitFor([&] { return !ran.isEmpty(); }));
        QCOMPARE(ran, QStringList{u"yes:Thermal,A4 Invoice"_s});

        ran.clear();
        dialog = showPdfPrintDialog(offered, actions, selected, u"Print Invoice"_s, &window);
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintNo"_s), Qt::LeftButton);
        QVERIFY(waitClosed(dialog));
        QTest::qWait(20);
        QVERIFY(ran.isEmpty());

        actions.onTapDownloadPdf = [&] { ran << u"download"_s; };
        actions.onTapShareAsImage = [&] { ran << u"image"_s; };
        for (const QString &label :
             {u"Open"_s, u"Preview"_s, u"Share"_s, u"Download"_s, u"Image"_s}) {
            dialog = showPdfPrintDialog(offered, actions, selected, u"Print Invoice"_s, &window);
            QAbstractButton *chosen = outputTile(dialog, label);
            QVERIFY2(chosen, qPrintable(label));
            QTest::mouseClick(chosen, Qt::LeftButton);
            QVERIFY(waitClosed(dialog));
            QVERIFY(QTest::qWaitFor([&] { return ran.size() == 1; }));
            QCOMPARE(ran.first(), label.toLower());
            ran.clear();
        }

        // No template at all: the buttons are still there and "Yes" still answers.
        selected->clear();
        dialog = showPdfPrintDialog({}, actions, selected, u"Print Invoice"_s, &window);
        QVERIFY(dialog->findChildren<QCheckBox *>().isEmpty());
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return ran.size() == 1; }));
        QCOMPARE(ran.first(), u"yes:"_s);
    }

    void outputDialogLook_data() { look_test::addLookRows(); }
    void outputDialogLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget window;
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto selected = std::make_shared<RxList<TemplateModel>>();
        const QList<TemplateModel> offered{invoiceTemplate(u"a"_s, u"A4 Invoice"_s),
                                           invoiceTemplate(u"b"_s, u"Thermal 80 mm"_s),
                                           invoiceTemplate(u"c"_s, u"Credit note"_s)};
        selected->append(offered.first());
        PdfPrintDialogActions actions;
        actions.onTapDownloadPdf = [] {};
        actions.onTapShareAsImage = [] {};
        QPointer<CustomDialogue> dialog =
            showPdfPrintDialog(offered, actions, selected, u"Print Invoice"_s, &window);
        QTest::qWait(50);
        QCOMPARE(dialog->box().width(), 320);
        look_test::saveScreenshot(dialog,
                                  u"pdf_output_dialog_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        delete dialog;
    }

    // The templates offered are those whose sub-type fits the sale; the first default is ticked.
    // "Yes" with a second tick prints twice, in tick order; Share uses the first tick.
    void printDialogueOffersAndPrints()
    {
        PrintTemplateStore::instance()->invoiceTemplateList.assign(
            {invoiceTemplate(u"plain"_s, u"Plain"_s),
             invoiceTemplate(u"credit"_s, u"Credit"_s, u"Credit Note"_s, true),
             invoiceTemplate(u"final"_s, u"Final"_s, u"Final"_s, true),
             invoiceTemplate(u"draft"_s, u"Draft"_s, u"Draft"_s)});
        QStringList printed;
        QStringList pdfs;
        PosHelpers::InvoiceOutput output;
        output.printInvoice = [&](const SaleModel &, const QString &design,
                                  std::function<void()> onSent) {
            printed << design;
            onSent();
        };
        output.invoicePdf = [&](SaleModel, QString id) -> QCoro::Task<std::optional<QByteArray>> {
            pdfs << id;
            co_return pagesPdf(1);
        };
        PosHelpers::setInvoiceOutput(output);
        UrlSink sink({u"file"_s});
        QWidget window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPointer<CustomDialogue> dialog = PosHelpers::showPrintDialogue(finalSale(), &window);
        QCOMPARE(dialog->findChildren<QCheckBox *>().size(), 2);
        QVERIFY(templateTick(dialog, u"Final"_s)->isChecked());
        QVERIFY(!templateTick(dialog, u"Plain"_s)->isChecked());
        clickTick(templateTick(dialog, u"Plain"_s));
        QTest::mouseClick(dialog->findChild<IconButtonV2 *>(u"pdfPrintYes"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return printed.size() == 2; }));
        QCOMPARE(printed, (QStringList{u"final"_s, u"plain"_s}));

        dialog = PosHelpers::showPrintDialogue(finalSale(), &window);
        clickTick(templateTick(dialog, u"Final"_s));
        clickTick(templateTick(dialog, u"Plain"_s));
        clickTick(templateTick(dialog, u"Final"_s));
        QTest::mouseClick(outputTile(dialog, u"Share"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return sink.opened.size() == 1; }));
        QCOMPARE(pdfs, QStringList{u"plain"_s});
        QVERIFY(QFile::exists(QDir(m_temp->path()).filePath(u"Shop b1-invoice-INV-7.pdf"_s)));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), u"Invoice #INV-7"_s);
    }

    void allowedSubTypes_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("isQuotation");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("subTypes");
        QTest::newRow("final sale")
            << false << false << u"Sales"_s << u"final"_s << QStringList{QString(), u"Final"_s};
        QTest::newRow("sale return") << true << false << u"Sales"_s << u"final"_s
                                     << QStringList{QString(), u"Credit Note"_s, u"Final"_s};
        QTest::newRow("draft") << false << false << u"Sales"_s << u"draft"_s
                               << QStringList{QString(), u"Draft"_s};
        QTest::newRow("quotation") << false << true << u"Quotation"_s << QString()
                                   << QStringList{QString(), u"Quotation"_s};
        QTest::newRow("quotation of a sale") << false << true << u"Sales"_s << u"draft"_s
                                             << QStringList{QString(), u"Quotation"_s, u"Draft"_s};
    }
    void allowedSubTypes()
    {
        QFETCH(bool, isReturn);
        QFETCH(bool, isQuotation);
        QFETCH(QString, saleType);
        QFETCH(QString, status);
        SaleModel sale;
        sale.isSaleReturn = isReturn;
        sale.isQuotation = isQuotation;
        sale.saleType = saleType;
        sale.status = status;
        QTEST(PosHelpers::allowedSubTypes(sale), "subTypes");
    }

    // The modes of the sale's PDF: where the file goes and what the user is told.
    void saleShareModes_data()
    {
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tempFile");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no number, open")
            << QString() << u"open"_s << u"Shop b1-invoice-N-A.pdf"_s << QString();
        QTest::newRow("reserved characters, download")
            << u"S/24:7"_s << u"download"_s << u"Shop b1-invoice-S_24_7.pdf"_s
            << u"Successfully Downloaded, Please check your downloads folder"_s;
    }
    void saleShareModes()
    {
        QFETCH(QString, invoiceNo);
        QFETCH(QString, mode);
        QFETCH(QString, tempFile);
        QFETCH(QString, toast);
        PosHelpers::InvoiceOutput output;
        output.invoicePdf = [](SaleModel, QString) -> QCoro::Task<std::optional<QByteArray>> {
            co_return pagesPdf(1);
        };
        PosHelpers::setInvoiceOutput(output);
        UrlSink sink({u"file"_s});
        SaleModel sale = finalSale(invoiceNo);
        if (invoiceNo.isEmpty())
            sale.invoiceNo.reset();
        PosShareModes modes;
        modes.isDirectMode = mode == u"open"_s;
        modes.isDownloadMode = mode == u"download"_s;
        QCoro::waitFor(PosHelpers::sharePdfHandler(sale, QString(), modes));
        QVERIFY(QFile::exists(QDir(m_temp->path()).filePath(tempFile)));
        const QString part = invoiceNo.isEmpty() ? u"N-A"_s : u"S_24_7"_s;
        if (modes.isDirectMode) {
            QCOMPARE(sink.opened, QList<QUrl>{QUrl::fromLocalFile(
                                      QDir(m_temp->path()).filePath(part + u".pdf"_s))});
        } else {
            QVERIFY(QFile::exists(
                QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                    .filePath(part + u".pdf"_s)));
        }
        QCOMPARE(m_fixture->toasts().texts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
    }

    // Return modes hand back the file or each page's JPEG, in page order.
    void saleReturnModes()
    {
        PosHelpers::InvoiceOutput output;
        output.invoicePdf = [](SaleModel, QString) -> QCoro::Task<std::optional<QByteArray>> {
            co_return pagesPdf(3);
        };
        PosHelpers::setInvoiceOutput(output);
        const PosHelpers::ShareResult images = QCoro::waitFor(
            PosHelpers::sharePdfHandler(finalSale(), QString(), {.isReturnImageMode = true}));
        QCOMPARE(images.images.size(), 3);
        for (const QByteArray &jpeg : images.images)
            QVERIFY(jpeg.startsWith("\xFF\xD8"));
        const PosHelpers::ShareResult file = QCoro::waitFor(
            PosHelpers::sharePdfHandler(finalSale(), QString(), {.isReturnPdfMode = true}));
        QVERIFY(file.pdfFile);
        QVERIFY(file.pdfFile->endsWith(u"/Shop b1-invoice-INV-7.pdf"_s));
    }

    // The text is filled in a fixed order and goes to WhatsApp as a percent-encoded address;
    // no phone sends nothing, and without isDirect local WhatsApp must be set up.
    void whatsAppMessage_data()
    {
        QTest::addColumn<std::optional<qint64>>("phone");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("warning");
        const auto phone = std::optional<qint64>(919876543210);
        QTest::newRow("enabled")
            << phone << true << false
            << u"whatsapp://send?phone=919876543210&text=Bill%20INV-7%0ATotal%201250.50"_s
            << QString();
        QTest::newRow("direct, not enabled")
            << phone << false << true
            << u"whatsapp://send?phone=919876543210&text=Bill%20INV-7%0ATotal%201250.50"_s
            << QString();
        QTest::newRow("no phone") << std::optional<qint64>() << false << false << QString()
                                  << QString();
        QTest::newRow("not enabled")
            << phone << false << false << QString() << u"Setup local whatsapp first"_s;
    }
    void whatsAppMessage()
    {
        QFETCH(std::optional<qint64>, phone);
        QFETCH(bool, enabled);
        QFETCH(bool, direct);
        QFETCH(QString, address);
        QFETCH(QString, warning);
        m_fixture->session().businessSettings.update([&](BusinessSettings &s) {
            s.notificationSettings.whatsApp.isLocalAppEnabled = enabled;
            s.notificationSettings.whatsApp.template_ =
                u"Bill $invoiceNumber<br>Total $totalAmount"_s;
        });
        UrlSink sink({u"whatsapp"_s});
        QCoro::waitFor(PosHelpers::sendLocalWhatsAppMessage(phone, u"INV-7"_s, u"Anu"_s,
                                                            std::nullopt, 1250.5, 0, 0, direct));
        QCOMPARE(sink.opened.size(), address.isEmpty() ? 0 : 1);
        if (!address.isEmpty())
            QCOMPARE(sink.opened.first().toString(QUrl::FullyEncoded), address);
        QCOMPARE(m_fixture->toasts().texts(),
                 warning.isEmpty() ? QStringList{} : QStringList{warning});
        if (!warning.isEmpty())
            QCOMPARE(m_fixture->toasts().toasts().first().first, AlertType::warning);
    }

    void fillWhatsAppTemplate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::newRow("every placeholder")
            << u"$customerName $invoiceNumber $phone $totalAmount $discount $subTotal $uId"_s
            << u"Anu INV-7 919876543210 1250.50 10.00 1260.50 AB12CD34"_s;
        QTest::newRow("dollar ampersand") << u"A $& B"_s << u"A & B"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void fillWhatsAppTemplate()
    {
        QFETCH(QString, text);
        QTEST(PosHelpers::fillWhatsAppTemplate(text, 919876543210, u"INV-7"_s, u"Anu"_s,
                                               u"AB12CD34"_s, 1250.5, 10, 1260.5),
              "filled");
    }

    // Without an application for "whatsapp:" the user is told.
    void whatsAppNotInstalled()
    {
        QCoro::waitFor(PosHelpers::sendLocalWhatsAppMessage(919876543210, u"INV-7"_s, u"Anu"_s,
                                                            std::nullopt, 1, 0, 0, true));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{
                     u"Could Not Open WhatsApp, Please check WhatsApp App And Customer Number"_s});
    }

    // With the local bot on, messages go to its queue instead: one per page for image
    // attachments, each with the whole text.
    void botQueue()
    {
        struct Queue : WhatsAppBotQueue
        {
            QList<WhatsAppBotMessage> messages;
            int sends = 0;
            // A member of a local class, not a coroutine's parameter: the check takes every
            // reference parameter in a function holding a coroutine lambda for the coroutine's.
            // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
            void appendMessages(const QList<WhatsAppBotMessage> &m) override { messages << m; }
            void sendMessageFromQue() override { ++sends; }
        } queue;
        WhatsAppBotQueue::install(&queue);
        m_fixture->session().settings.update([](SettingsModel &s) {
            s.notification.emplace().whatsApp.emplace().isBotActive = true;
        });
        m_fixture->session().businessSettings.update([](BusinessSettings &s) {
            s.notificationSettings.whatsApp.template_ = u"Bill $invoiceNumber"_s;
            s.notificationSettings.whatsApp.autoAttachInvoice = true;
            s.notificationSettings.whatsApp.invoiceDocType = u"image"_s;
        });
        PosHelpers::InvoiceOutput output;
        output.invoicePdf = [](SaleModel, QString) -> QCoro::Task<std::optional<QByteArray>> {
            co_return pagesPdf(3);
        };
        PosHelpers::setInvoiceOutput(output);
        QCoro::waitFor(PosHelpers::sendLocalWhatsAppMessage(
            919876543210, u"INV-7"_s, u"Anu"_s, std::nullopt, 1, 0, 0, true, finalSale()));
        WhatsAppBotQueue::install(nullptr);
        QCOMPARE(queue.messages.size(), 3);
        QCOMPARE(queue.sends, 1);
        for (const WhatsAppBotMessage &m : queue.messages) {
            QCOMPARE(m.message, u"Bill INV-7"_s);
            QCOMPARE(m.type, u"file"_s);
            QCOMPARE(m.memeType, u"image"_s);
            QCOMPARE(m.fileName, u"Invoice #INV-7"_s);
            QCOMPARE(m.to, 919876543210);
            QCOMPARE(m.id.size(), 8);
        }
    }

    void copyInvoiceUrl()
    {
        AppConfig config = AppConfig::current();
        config.publicInvoiceBaseUrl = u"https://bills.example.com"_s;
        AppConfig::setCurrent(config);
        PosHelpers::copyInvoiceUrl(u"AB12CD34"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"https://bills.example.com/invoice?id=AB12CD34"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Invoice URL copied to clipboard"_s});
        QCOMPARE(m_fixture->toasts().toasts().first().first, AlertType::success);
    }
};

ORVANE_TEST_MAIN(TstSaleOutput)
#include "tst_sale_output.moc"
