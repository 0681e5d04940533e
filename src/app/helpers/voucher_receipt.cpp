#include "app/helpers/voucher_receipt.h"

#include "app/core/toast_center.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

// The strip under the preview, whatever the theme: the receipt is shown as on a dark bench.
const QColor stripColour = QColor::fromRgba(0xFF071524);

class ReceiptStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), stripColour);
    }
};

pdf::TextStyle sized(double size, bool bold = false)
{
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

pdf::TextStyle defaultStyle()
{
    return {};
}

pdf::ElementPtr centred(const QString &content, pdf::TextStyle style)
{
    return pdf::text(content, std::move(style), pdf::TextAlign::center);
}

pdf::ElementPtr againstRight(pdf::ElementPtr child)
{
    return roll_print::against(std::move(child), 1);
}

using roll_print::separator;

// Three columns sharing the width 1 : 6 : 3.
pdf::ElementPtr threeColumns(const QString &first, pdf::TextAlign firstAlign, const QString &second,
                             const QString &third)
{
    return pdf::row({pdf::expanded(pdf::text(first, sized(10), firstAlign), 1),
                     pdf::expanded(pdf::text(second, sized(10), pdf::TextAlign::center), 6),
                     pdf::expanded(pdf::text(third, sized(10), pdf::TextAlign::right), 3)},
                    pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start);
}

QString accountOf(const TransactionModel &line, bool isPayment)
{
    const std::optional<AccountModel> &account = isPayment ? line.to : line.from;
    return account ? account->name.value_or(QString()) : QString();
}

IconButtonV2 *stripButton(const QString &title, const QString &icon, QWidget *parent)
{
    IconButtonV2::Options look;
    look.title = title;
    look.icon = icon;
    look.iconsize = 18;
    look.titleColor = Qt::white;
    look.iconColor = Qt::white;
    look.bgColor = stripColour;
    look.showBorder = false;
    look.horizontalPadding = 12;
    look.verticalPadding = 8;
    auto *button = new IconButtonV2(std::move(look), parent);
    button->setAccessibleName(title);
    return button;
}

} // namespace

pdf::ElementPtr roll_print::against(pdf::ElementPtr child, double side)
{
    auto box = std::make_shared<pdf::Box>();
    box->width = pdf::infinity;
    box->alignment = pdf::Alignment{side, 0};
    box->child = std::move(child);
    return box;
}

pdf::ElementPtr roll_print::separator()
{
    auto rule = pdf::text(QString(112, u'-') + u' ', pdf::TextStyle{});
    rule->softWrap = false;
    return against(rule, 1);
}

pdf::Document roll_print::document(const QString &title, std::vector<pdf::ElementPtr> content)
{
    constexpr double pageWidth = 80 * pdf::mm; // 226.77 points
    constexpr double rightMargin = 25;
    pdf::Document document;
    document.title = title;
    const pdf::PageFormat roll{pageWidth, pdf::infinity, QMarginsF(0, 0, rightMargin, 0)};
    document.addPage(roll, [content = std::move(content)](int, int) -> pdf::ElementPtr {
        auto column =
            pdf::column(content, pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::center);
        column->mainAxisSize = pdf::MainAxisSize::min;
        return column;
    });
    return document;
}

VoucherReceiptHeader VoucherReceiptHeader::fromSession()
{
    VoucherReceiptHeader header;
    const SessionState *session = SessionState::instance();
    if (!session)
        return header;
    header.businessName = session->business().name.value_or(QString());
    header.address = session->selectedLocation().address;
    header.contactNo = session->selectedLocation().contactNo;
    header.currencyShortName = session->currency().shortName.value_or(QString());
    return header;
}

VoucherReceipt::VoucherReceipt(VoucherModel voucher, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_voucher(std::move(voucher))
{
    setObjectName(page.toString());
    setTitleBarVisible(false);

    auto *body = new QWidget(this);
    m_previewHost = new QWidget(body);
    m_previewHost->setObjectName(u"receiptPreviewHost"_s);
    auto *host = new QVBoxLayout(m_previewHost);
    host->setContentsMargins(0, 0, 0, 0);

    auto *strip = new ReceiptStrip(body);
    strip->setObjectName(u"receiptStrip"_s);
    m_share = stripButton(u"Share"_s, u":/assets/icons/send.svg"_s, strip);
    m_share->setObjectName(u"receiptShare"_s);
    m_print = stripButton(u"Print"_s, u":/assets/icons/print.svg"_s, strip);
    m_print->setObjectName(u"receiptPrint"_s);
    m_printToPrinters =
        stripButton(u"Print to printers"_s, u":/assets/icons/receipt_long.svg"_s, strip);
    m_printToPrinters->setObjectName(u"receiptPrintToPrinters"_s);
    m_close = stripButton(u"Close"_s, u":/assets/icons/close.svg"_s, strip);
    m_close->setObjectName(u"receiptClose"_s);
    ui::setLayout(strip,
                  ui::row({ui::stretch(), m_share, ui::stretch(), m_print, ui::stretch(),
                           m_printToPrinters, ui::stretch(), m_close, ui::stretch()}),
                  {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal});
    ui::setLayout(body, ui::column({ui::Item(m_previewHost).grow(1), strip}, 0));
    setBody(body);

    ActionBinding::bind(m_share, this, &VoucherReceipt::shareHandler);
    ActionBinding::bind(m_print, this, &VoucherReceipt::printHandler);
    ActionBinding::bind(m_printToPrinters, this, &VoucherReceipt::printToPrintersHandler);
    connect(m_close, &IconButtonV2::tapped, this, [this] { goBack(); });

    refresh();
}

QString VoucherReceipt::unprintableReason(const VoucherModel &voucher)
{
    if (!voucher.date || !voucher.date->isValid())
        return u"This voucher has no date"_s;
    if (!voucher.finalTotal)
        return u"This voucher has no total"_s;
    if (!voucher.transactionLines || voucher.transactionLines->isEmpty())
        return u"This voucher has no lines"_s;
    for (const TransactionModel &line : *voucher.transactionLines)
        if (!line.amount)
            return u"A line of this voucher has no amount"_s;
    return {};
}

pdf::Document VoucherReceipt::receiptDocument(const VoucherModel &voucher,
                                              const VoucherReceiptHeader &header)
{
    using pdf::TextAlign;
    const location_model::Address address = header.address.value_or(location_model::Address{});
    const QString addressLine =
        QStringList{address.buildingNo.value_or(QString()), address.address1.value_or(QString()),
                    address.address2.value_or(QString()), address.landmark.value_or(QString())}
            .join(u' ');
    const QString contact = header.contactNo ? QString::number(*header.contactNo) : QString();
    // Callers check unprintableReason() first; the fallbacks below only keep a voucher that
    // skipped that check from reading an absent value.
    const QList<TransactionModel> lines =
        voucher.transactionLines.value_or(QList<TransactionModel>{});
    // The type's letter case is the writer's ("Payment" from some screens): a payment names the
    // accounts paid whatever the case, as the voucher templates do.
    const bool isPayment =
        voucher.type && voucher.type->compare(u"payment"_s, Qt::CaseInsensitive) == 0;

    std::vector<pdf::ElementPtr> content{
        centred(header.businessName, sized(12, true)),
        centred(addressLine, sized(10)),
        centred(u"Ph:+"_s + contact, sized(10)),
        centred(u"GST/UIN:"_s, sized(10)),
        separator(),
        centred(u"VOUCHER RECEIPT"_s, defaultStyle()),
        separator(),
        pdf::row(
            {pdf::flexible(pdf::text(
                 u"Date:  "_s +
                     voucher.date.value_or(DateTimeValue{}).dateTime().toString(u"dd-MM-yyyy"_s),
                 sized(10))),
             pdf::sizedBox(5, std::nullopt),
             pdf::flexible(pdf::text(u"Voucher No:  "_s + voucher.voucherNo.value_or(QString()),
                                     sized(10), TextAlign::right))},
            pdf::MainAxisAlignment::spaceBetween),
        separator(),
        threeColumns(u"S/n"_s, TextAlign::left, u"Account"_s, u"Amount"_s),
        separator(),
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        content.push_back(threeColumns(QString::number(i + 1), TextAlign::center,
                                       accountOf(lines.at(i), isPayment),
                                       formatting::twoDecimals(lines.at(i).amount.value_or(0))));
    }
    content.push_back(separator());
    content.push_back(againstRight(
        pdf::text(u"Method: "_s + lines.value(0).name.value_or(QString()), sized(11, true))));
    content.push_back(
        againstRight(pdf::text(u"Total: "_s + header.currencyShortName + u' ' +
                                   formatting::twoDecimals(voucher.finalTotal.value_or(0)),
                               sized(11, true))));
    content.push_back(separator());

    return roll_print::document(u"Voucher Receipt"_s, std::move(content));
}

QCoro::Task<std::optional<QByteArray>> VoucherReceipt::generatePdf(VoucherModel voucher)
{
    if (const QString reason = unprintableReason(voucher); !reason.isEmpty()) {
        snackbarV2(AlertType::error, reason);
        co_return std::nullopt;
    }
    QByteArray bytes = co_await pdf::Document::writeInBackground(
        receiptDocument(voucher, VoucherReceiptHeader::fromSession()));
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

void VoucherReceipt::refresh()
{
    startTask(build());
}

QCoro::Task<> VoucherReceipt::build()
{
    QPointer self(this);
    showLoading();
    const std::optional<QByteArray> pdf = co_await generatePdf(m_voucher);
    if (!self)
        co_return;
    if (!pdf) {
        const QString reason = unprintableReason(m_voucher);
        showError(reason.isEmpty() ? u"The receipt could not be made"_s : reason);
        Q_EMIT pdfReady(false);
        co_return;
    }
    m_pdf = *pdf;
    delete m_preview;
    // The page's own strip does the printing and sharing; the frame only shows the pages.
    m_preview = new PdfPreviewCommon(m_pdf, u"Voucher Receipt"_s, false, m_previewHost);
    m_preview->actionBar()->hide();
    // A roll is narrow and short: the whole receipt fits, rather than one line filling a wide
    // window.
    m_preview->fitPagesInView();
    m_previewHost->layout()->addWidget(m_preview);
    showContent();
    Q_EMIT pdfReady(true);
}

QCoro::Task<> VoucherReceipt::shareHandler()
{
    if (m_pdf.isEmpty())
        co_return;
    if (sharePdfHandler(m_pdf, m_voucher.voucherNo.value_or(u"NA"_s),
                        m_voucher.type.value_or(u"Voucher"_s)))
        goBack();
}

QCoro::Task<> VoucherReceipt::printHandler()
{
    if (m_pdf.isEmpty())
        co_return;
    // The print dialog stands on the window, so it outlives the page, which closes whether
    // printing goes well or not.
    PdfPreviewCommon::printPdf(m_pdf, u"Document"_s, window());
    goBack();
}

QCoro::Task<> VoucherReceipt::printToPrintersHandler()
{
    QPointer self(this);
    const std::optional<QByteArray> pdf = co_await generatePdf(m_voucher);
    if (!self || !pdf)
        co_return;
    if (reportPrinter) {
        reportPrinter(*pdf);
        co_return;
    }
    // Failures are the controller's to tell (a printer is named in its toast); the page stays.
    co_await printInvoiceController()->printReports({}, *pdf);
}

bool pushVoucherReceipt(const VoucherModel &voucher)
{
    PageStack::provide(VoucherReceipt::page, [](const VoucherModel *given) -> QWidget * {
        return new VoucherReceipt(given ? *given : VoucherModel{});
    });
    return PageStack::push(VoucherReceipt::page, voucher);
}

PdfPreviewCommon *VoucherReceipt::preview() const
{
    return m_preview;
}
