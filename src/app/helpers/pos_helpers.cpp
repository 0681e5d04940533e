#include "app/helpers/pos_helpers.h"

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/whatsapp_bot_queue.h"
#include "app/routes/page_stack.h"
#include "app/session/print_template_store.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/export_table.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/scanner/scan_qr_code_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One code of the list: an empty circle and the code.
class ScanChoiceTile : public QAbstractButton
{
public:
    ScanChoiceTile(const QString &code, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(code);
        setObjectName(QLatin1String(pos_helpers::scanChoiceTileName));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(48);
        setAccessibleName(code);
    }

    QSize sizeHint() const override { return {240, 48}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ThemeRoles &roles = ThemeHelper::roles();
        if (hasFocus() || underMouse())
            painter.fillRect(rect(), roles.primaryTint10);
        painter.setPen(QPen(roles.muted, 1.5));
        painter.drawEllipse(QRectF(16, height() / 2.0 - 9, 18, 18));
        painter.setPen(roles.text);
        painter.drawText(rect().adjusted(50, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - 66));
    }
};

} // namespace

QCoro::Task<QString> pos_helpers::chooseScannedCode(QWidget *context, QStringList codes)
{
    if (codes.isEmpty()) {
        // Nothing read is a note, not a success.
        snackbarV2(AlertType::warning, u"No Results Found, Please Try Again"_s);
        co_return QString();
    }
    if (codes.size() == 1)
        co_return codes.first();

    auto chosen = std::make_shared<QString>();
    auto *body = new QWidget;
    auto *title = new CustomText(u"Select One Value To Continue"_s,
                                 CustomText::style(15, 600, Qt::AlignHCenter, 1), body);
    RoundedIconButton::Options closeLook;
    closeLook.icon = u":/assets/icons/close.svg"_s;
    closeLook.iconColor = ThemeHelper::roles().text;
    closeLook.bgColor = Qt::transparent;
    closeLook.splashColor = ThemeHelper::roles().primaryTint20;
    closeLook.iconSize = 20;
    auto *close = new RoundedIconButton(closeLook, body);
    close->setObjectName(QLatin1String(scanChoiceCloseName));
    close->setAccessibleName(u"Close"_s);
    auto *header =
        ui::widget(ui::row({ui::gap(36), ui::Item(title, Qt::AlignVCenter).grow(1), close}));
    header->setFixedHeight(50);
    auto *list = ui::column({header}, 0);
    QList<ScanChoiceTile *> tiles;
    for (const QString &code : std::as_const(codes)) {
        auto *tile = new ScanChoiceTile(code, body);
        tiles.append(tile);
        ui::addItems(list, {tile});
    }
    ui::addItems(list, {ui::stretch()});
    ui::setLayout(body, list);

    const QWidget *window = context ? context->window() : nullptr;
    if (window)
        body->setFixedHeight(int(window->height() * 0.65));
    QPointer<BottomSheetMobile> sheet = DialogFrame::sheet({body}, context, true, 10);
    sheet->setObjectName(QLatin1String(scanChoiceSheetName));
    QObject::connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    for (ScanChoiceTile *tile : std::as_const(tiles)) {
        QObject::connect(tile, &QAbstractButton::clicked, sheet, [sheet, tile, chosen] {
            *chosen = tile->text();
            sheet->accept();
        });
    }
    if (!tiles.isEmpty())
        tiles.first()->setFocus();
    co_await awaitDialog(QPointer<QDialog>(sheet.data()));
    co_return *chosen;
}

// The scanner is a page without a route: it closes itself (a plain back) once it has reported a
// frame with codes, so what it read is handed over here rather than as the page's result.
QCoro::Task<QString> scanBarcodeHelper(QWidget *context)
{
    QPointer<QWidget> page = context;
    auto read = std::make_shared<QStringList>();
    PageStack::provide(pos_helpers::scanPageName, [read] {
        return new ScanQrCodeView([read](const QStringList &codes) { *read = codes; });
    });
    co_await PageStack::pushForResult<bool>(pos_helpers::scanPageName);
    if (!page)
        co_return read->size() == 1 ? read->first() : QString();
    co_return co_await pos_helpers::chooseScannedCode(page, *read);
}

// ---------------------------------------------------------------------------------------------
// Sale output

namespace {

PosHelpers::InvoiceOutput &installedOutput()
{
    static PosHelpers::InvoiceOutput output;
    return output;
}

} // namespace

// The application's print controller, made and bound to the printers when a sale is output
// before sign-in registered one.
PrintInvoiceControllerV2 *printInvoiceController()
{
    if (auto *found = Container::find<PrintInvoiceControllerV2>())
        return found;
    const Container::ScopeGuard unscoped(0);
    auto *made = new PrintInvoiceControllerV2;
    made->onInit();
    return Container::put(made, {.tag = {}, .permanent = true});
}

namespace {

QCoro::Task<std::optional<QByteArray>> controllerInvoicePdf(SaleModel sale, QString templateId)
{
    QPointer<PrintInvoiceControllerV2> controller = printInvoiceController();
    try {
        QByteArray pdf = co_await controller->getInvoiceTemplate(templateId, true, sale);
        co_return pdf;
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
}

PosHelpers::InvoiceOutput output()
{
    PosHelpers::InvoiceOutput output = installedOutput();
    if (!output.invoicePdf)
        output.invoicePdf = &controllerInvoicePdf;
    if (!output.printInvoice) {
        output.printInvoice = [](const SaleModel &sale, const QString &design,
                                 std::function<void()> onSent) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->printInvoice(sale, std::move(onSent), design));
        };
    }
    if (!output.previewInvoice) {
        output.previewInvoice = [](const SaleModel &sale) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->previewInvoice(sale));
        };
    }
    return output;
}

QString idOf(const TemplateModel &templateModel)
{
    return templateModel.id.value_or(QString());
}

QString invoiceFilePart(const SaleModel &sale)
{
    const QString number = sale.invoiceNo.value_or(QString());
    return grid_export::fileNameComponent(number.isEmpty() ? u"N-A"_s : number);
}

QString invoiceCaption(const SaleModel &sale)
{
    return u"Invoice #"_s + sale.invoiceNo.value_or(QString());
}

// Writes into the folder, with an error toast (and nothing) on failure.
std::optional<QString> writeOutput(const QString &folder, const QString &fileName,
                                   const QByteArray &bytes)
{
    try {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            throw grid_export::ExportError(u"The folder %1 cannot be made"_s.arg(folder));
        return grid_export::writeExportFile(folder, fileName, bytes);
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

QString eightCharacterId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

} // namespace

void PosHelpers::setInvoiceOutput(InvoiceOutput output)
{
    installedOutput() = std::move(output);
}

bool PosHelpers::hasItemSalePrice(const ProductModel &product)
{
    return product.variationLines && !product.variationLines->isEmpty() &&
           product.variationLines->last().salePriceInc.has_value();
}

QString PosHelpers::getItemSalePrice(const ProductModel &product)
{
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    const std::optional<QList<ProductVariationModel>> &lines = product.variationLines;
    const std::optional<double> price =
        lines && !lines->isEmpty() ? lines->last().salePriceInc : std::nullopt;
    if (!price)
        return symbol + u" 0"_s;
    return symbol + u" "_s + formatting::twoDecimals(*price);
}

void PosHelpers::printInvoice(const SaleModel &sale)
{
    output().printInvoice(sale, QString(), [] {});
}

void PosHelpers::previewInvoice(const SaleModel &sale)
{
    output().previewInvoice(sale);
}

QStringList PosHelpers::allowedSubTypes(const SaleModel &sale)
{
    QStringList subTypes{QString()};
    if (sale.isSaleReturn)
        subTypes << u"Credit Note"_s;
    if (sale.isQuotation || sale.saleType == u"Quotation"_s)
        subTypes << u"Quotation"_s;
    if (sale.saleType == u"Sales"_s)
        subTypes << (sale.status == u"draft"_s ? u"Draft"_s : u"Final"_s);
    return subTypes;
}

QList<TemplateModel> PosHelpers::printTemplatesFor(const SaleModel &sale)
{
    const QStringList subTypes = allowedSubTypes(sale);
    QList<TemplateModel> candidates;
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    if (!store)
        return candidates;
    for (const TemplateModel &saved : store->invoiceTemplateList())
        if (subTypes.contains(saved.subType.value_or(QString())))
            candidates << saved;
    return candidates;
}

CustomDialogue *PosHelpers::showPrintDialogue(const SaleModel &sale, QWidget *context)
{
    const QList<TemplateModel> candidates = printTemplatesFor(sale);
    auto selected = std::make_shared<RxList<TemplateModel>>();
    const auto byDefault =
        std::find_if(candidates.cbegin(), candidates.cend(),
                     [](const TemplateModel &t) { return t.isDefault.value_or(false); });
    if (byDefault != candidates.cend())
        selected->append(*byDefault);
    else if (!candidates.isEmpty())
        selected->append(candidates.first());

    // Without a tick the controller chooses, as it does for every caller outside this dialog.
    const auto firstTicked = [selected] {
        return selected->isEmpty() ? QString() : idOf(selected->at(0));
    };
    const auto shareWith = [sale, firstTicked](ShareModes modes) {
        return
            [sale, firstTicked, modes] { startTask(sharePdfHandler(sale, firstTicked(), modes)); };
    };
    PdfPrintDialogActions actions;
    // Each print goes on by itself; none of them moves the navigation, since the dialog has
    // already closed and a back step would pop the screen under it.
    actions.onYes = [sale, selected] {
        const InvoiceOutput out = output();
        for (const TemplateModel &ticked : selected->get())
            out.printInvoice(sale, idOf(ticked), [] {});
    };
    actions.onOpen = shareWith({.isDirectMode = true});
    actions.onPreview = [sale] { output().previewInvoice(sale); };
    actions.onShare = shareWith({});
    actions.onTapDownloadPdf = shareWith({.isDownloadMode = true});
    actions.onTapShareAsImage = shareWith({.isImageShareMode = true});
    return showPdfPrintDialog(candidates, std::move(actions), selected, u"Print Invoice"_s,
                              context);
}

QCoro::Task<PosHelpers::ShareResult> PosHelpers::sharePdfHandler(SaleModel sale, QString templateId,
                                                                 ShareModes modes)
{
    ShareResult result;
    const std::optional<QByteArray> pdf = co_await output().invoicePdf(sale, templateId);
    if (!pdf)
        co_return result;
    const QString part = invoiceFilePart(sale);
    const std::optional<QString> path = writeOutput(
        QDir::tempPath(), outputBusinessName() + u"-invoice-"_s + part + u".pdf"_s, *pdf);
    if (!path)
        co_return result;
    if (!QFileInfo::exists(*path)) {
        snackbarV2(AlertType::error, QUrl::fromLocalFile(*path).toString() + u" does not exist!"_s);
        co_return result;
    }
    const QString caption = invoiceCaption(sale);
    if (modes.isReturnPdfMode) {
        result.pdfFile = *path;
    } else if (modes.isReturnImageMode) {
        const std::optional<QStringList> pages = co_await shareAsImagesHandler(*pdf, caption, true);
        QList<QByteArray> images;
        for (const QString &page : pages.value_or(QStringList())) {
            QFile file(page);
            if (!file.open(QIODevice::ReadOnly))
                co_return result;
            images << file.readAll();
        }
        result.images = images;
    } else if (modes.isDirectMode) {
        if (const std::optional<QString> named =
                writeOutput(QDir::tempPath(), part + u".pdf"_s, *pdf))
            openWithDefaultApp(*named);
    } else if (modes.isDownloadMode) {
        if (writeOutput(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                        part + u".pdf"_s, *pdf)) {
            snackbarV2(AlertType::success,
                       u"Successfully Downloaded, Please check your downloads folder"_s);
        }
    } else if (modes.isImageShareMode) {
        co_await shareAsImagesHandler(*pdf, caption);
    } else {
        shareFiles({{*path}, u"Invoice"_s, caption});
    }
    co_return result;
}

QString PosHelpers::fillWhatsAppTemplate(const QString &text, qint64 phone,
                                         const QString &invoiceNo, const QString &customerName,
                                         const std::optional<QString> &uId, double totalAmount,
                                         double discount, double subTotal)
{
    // In this order, each on the result of the one before: a value that itself holds a
    // placeholder is filled by a later step, as the business's texts were written against.
    QString filled = text;
    filled.replace(u"$&"_s, u"&"_s);
    filled.replace(u"$customerName"_s, customerName);
    filled.replace(u"$invoiceNumber"_s, invoiceNo);
    filled.replace(u"$phone"_s, QString::number(phone));
    filled.replace(u"$totalAmount"_s, formatting::twoDecimals(totalAmount));
    filled.replace(u"$discount"_s, formatting::twoDecimals(discount));
    filled.replace(u"<br>"_s, u"\n"_s);
    filled.replace(u"$subTotal"_s, formatting::twoDecimals(subTotal));
    filled.replace(u"$uId"_s, uId.value_or(QString()));
    return filled;
}

QCoro::Task<> PosHelpers::sendLocalWhatsAppMessage(std::optional<qint64> phone, QString invoiceNo,
                                                   QString customerName, std::optional<QString> uId,
                                                   double totalAmount, double discount,
                                                   double subTotal, bool isDirect,
                                                   std::optional<SaleModel> saleData)
{
    if (!phone)
        co_return;
    if (!isDirect && !isLocalWhatsappEnabled()) {
        snackbarV2(AlertType::warning, u"Setup local whatsapp first"_s);
        co_return;
    }
    const QString text = fillWhatsAppTemplate(localWhatsAppTemplate(), *phone, invoiceNo,
                                              customerName, uId, totalAmount, discount, subTotal);
    WhatsAppBotQueue *queue = WhatsAppBotQueue::instance();
    if (isLocalWhatsappBotEnabled() && queue) {
        const auto message = [&](const QString &type) {
            WhatsAppBotMessage m;
            m.id = eightCharacterId();
            m.message = text;
            m.type = type;
            m.to = *phone;
            m.createdAt = QDateTime::currentDateTime();
            return m;
        };
        QList<WhatsAppBotMessage> messages;
        if (isLocalWhatsappBotInvoiceAutoAttachmentEnabled()) {
            // The attachment is the sale's own invoice: without the sale there is none to make,
            // and the text goes alone.
            if (saleData) {
                const bool asImages = whatsAppBotAttachmentType() == u"image"_s;
                ShareModes modes;
                modes.isReturnImageMode = asImages;
                modes.isReturnPdfMode = !asImages;
                const ShareResult made = co_await sharePdfHandler(*saleData, QString(), modes);
                if (asImages) {
                    for (const QByteArray &page : made.images) {
                        WhatsAppBotMessage m = message(u"file"_s);
                        m.file = page;
                        m.memeType = u"image"_s;
                        m.fileName = u"Invoice #"_s + invoiceNo;
                        messages << m;
                    }
                } else if (made.pdfFile) {
                    QFile file(*made.pdfFile);
                    if (file.open(QIODevice::ReadOnly)) {
                        WhatsAppBotMessage m = message(u"file"_s);
                        m.file = file.readAll();
                        m.memeType = u"pdf"_s;
                        m.fileName = u"Invoice #"_s + invoiceNo;
                        messages << m;
                    }
                }
                // Nothing made, nothing queued: a text without its invoice would tell the
                // customer of an attachment that never comes.
                if (messages.isEmpty())
                    co_return;
            } else {
                messages << message(u"text"_s);
            }
        } else {
            messages << message(u"text"_s);
        }
        queue = WhatsAppBotQueue::instance();
        if (!queue)
            co_return;
        queue->appendMessages(messages);
        queue->sendMessageFromQue();
        co_return;
    }
    const QString address = u"whatsapp://send?phone="_s + QString::number(*phone) + u"&text="_s +
                            QString::fromLatin1(QUrl::toPercentEncoding(text));
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        snackbarV2(AlertType::error,
                   u"Could Not Open WhatsApp, Please check WhatsApp App And Customer Number"_s);
}

void PosHelpers::copyInvoiceUrl(const QString &uId)
{
    QGuiApplication::clipboard()->setText(AppConfig::current().publicInvoiceBaseUrl +
                                          u"/invoice?id="_s + uId);
    snackbarV2(AlertType::success, u"Invoice URL copied to clipboard"_s);
}

QCoro::Task<> pos_helpers::openCashDrawer()
{
    // Silence would look like a stuck key: a till with no printer to take the pulse (none for
    // invoices, or printing switched off) says so.
    const QString noPrinter = QStringLiteral("No printer is set for the cash drawer");
    auto *printer = Container::find<PrintInvoiceControllerV2>();
    if (!printer) {
        snackbarV2(AlertType::error, noPrinter);
        co_return;
    }
    const PrintInvoiceControllerV2::JobReport report = co_await printer->openCashDrawer();
    if (report.printed.isEmpty() && report.failed.isEmpty())
        snackbarV2(AlertType::error, noPrinter);
    else if (report.ok())
        snackbarV2(AlertType::success, QStringLiteral("CashDrawer Open"));
}
