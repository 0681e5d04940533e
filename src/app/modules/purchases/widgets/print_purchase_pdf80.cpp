#include "app/modules/purchases/widgets/print_purchase_pdf80.h"

#include "app/helpers/pdf_preview_common.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"

#include <QFile>
#include <QMutex>
#include <QVBoxLayout>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

struct Faces
{
    QString family;

    pdf::TextStyle q(double size, bool bold = false) const
    {
        pdf::TextStyle style;
        style.family = family;
        style.size = size;
        style.bold = bold;
        return style;
    }
    static pdf::TextStyle d(std::optional<double> size = std::nullopt)
    {
        pdf::TextStyle style;
        if (size)
            style.size = *size;
        return style;
    }
};

pdf::ElementPtr centred(const QString &content, pdf::TextStyle style)
{
    return pdf::text(content, std::move(style), pdf::TextAlign::center);
}

using roll_print::against;
using roll_print::separator;

pdf::ElementPtr inline2(const QString &label, pdf::TextStyle labelStyle, const QString &value,
                        pdf::TextStyle valueStyle)
{
    return pdf::row({pdf::text(label, std::move(labelStyle)),
                     pdf::flexible(pdf::text(value, std::move(valueStyle)))},
                    pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start);
}

// The five columns of the lines, 4 : 2 : 3 : 3 : 3, the first to the left.
pdf::ElementPtr lineRow(const QStringList &cells, const pdf::TextStyle &style)
{
    static constexpr int flex[] = {4, 2, 3, 3, 3};
    std::vector<pdf::ElementPtr> children;
    for (int i = 0; i < 5; ++i)
        children.push_back(pdf::expanded(
            pdf::text(cells.value(i), style, i == 0 ? pdf::TextAlign::left : pdf::TextAlign::right),
            flex[i]));
    return pdf::row(children, pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start);
}

double lineAmount(const purchase_model::ItemLine &line)
{
    return line.unitPriceIncTax.value_or(0) * line.qty.value_or(0);
}

} // namespace

PrintPurchasePdf80::PrintPurchasePdf80(PurchaseModel purchase, QWidget *parent)
    : ScreenBase(documentName(purchase), parent)
    , m_purchase(std::move(purchase))
{
    setObjectName(page.toString());
    m_host = new QWidget(this);
    m_host->setObjectName(u"purchasePdf80Host"_s);
    auto *layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    setBody(m_host);
    refresh();
}

QString PrintPurchasePdf80::documentName(const PurchaseModel &purchase)
{
    return u"Voucher #"_s + purchase.voucherNo.value_or(QString());
}

QString PrintPurchasePdf80::questrialFamily()
{
    static QMutex lock;
    static QString family;
    const QMutexLocker locked(&lock);
    if (family.isEmpty()) {
        QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
        if (font.open(QIODevice::ReadOnly))
            family = pdf::Fonts::add(font.readAll());
    }
    return family;
}

pdf::Document PrintPurchasePdf80::document(const PurchaseModel &purchase,
                                           const VoucherReceiptHeader &header,
                                           const QString &family)
{
    const Faces f{family};
    const location_model::Address address = header.address.value_or(location_model::Address{});
    const QString addressLine =
        QStringList{address.buildingNo.value_or(QString()), address.address1.value_or(QString()),
                    address.address2.value_or(QString()), address.landmark.value_or(QString())}
            .join(u' ');
    const QString contact = header.contactNo ? QString::number(*header.contactNo) : QString();
    const AccountModel supplier = purchase.supplier.value_or(AccountModel{});
    const account_model::Address place = supplier.address.value_or(account_model::Address{});
    // The moment the voucher was made, as the clock read where the user is.
    const QString made =
        purchase.createdAt && purchase.createdAt->isValid()
            ? formatting::date(purchase.createdAt->dateTime().toLocalTime(), u"dd-MM-yyyy  hh:mm a")
            : QString();
    const QList<purchase_model::ItemLine> lines =
        purchase.itemLines.value_or(QList<purchase_model::ItemLine>{});

    auto title = pdf::text(u"PURCHASE "_s + (purchase.isPurchaseReturn ? u"RETURN "_s : QString()) +
                               u"VOUCHER"_s,
                           f.q(12), pdf::TextAlign::center);
    title->style.underline = true;

    std::vector<pdf::ElementPtr> content{
        centred(header.businessName, f.q(13, true)),
        centred(addressLine, f.q(9)),
        centred(u"PH: +"_s + contact, f.q(9)),
        separator(),
        title,
        against(inline2(u"BillTo:  "_s, f.q(9), supplier.name.value_or(QString()), Faces::d(9)),
                -1),
        against(pdf::text(u"Phone:  "_s +
                              (supplier.phone ? QString::number(*supplier.phone) : QString()) +
                              u' ' + place.state.value_or(QString()) + u" - "_s +
                              place.stateCode.value_or(QString()) + u' ' +
                              place.country.value_or(QString()),
                          Faces::d(9)),
                -1),
        separator(),
        pdf::row({inline2(u"Date:  "_s, f.q(9), made, f.q(9)),
                  inline2(u"Bill No:  "_s, f.q(9), purchase.voucherNo.value_or(QString()), f.q(9))},
                 pdf::MainAxisAlignment::spaceBetween),
        separator(),
        lineRow({u"Item"_s, u"Qty"_s, u"MRP"_s, u"Price"_s, u"Amount"_s}, f.q(9)),
        separator(),
    };
    double quantity = 0;
    double subTotal = 0;
    for (const purchase_model::ItemLine &line : lines) {
        quantity += line.qty.value_or(0);
        subTotal += lineAmount(line);
        content.push_back(lineRow(
            {line.product ? line.product->name.value_or(QString()) : QString(),
             formatting::plainNumber(line.qty), formatting::twoDecimals(line.unitMrp.value_or(0)),
             formatting::twoDecimals(line.unitPriceIncTax.value_or(0)),
             formatting::twoDecimals(lineAmount(line))},
            f.q(8)));
    }
    content.push_back(separator());
    content.push_back(pdf::row(
        {pdf::expanded(pdf::text(u"Total Qty: "_s +
                                     (lines.isEmpty() ? u"0"_s : formatting::plainNumber(quantity)),
                                 f.q(8), pdf::TextAlign::left),
                       5),
         pdf::expanded(pdf::text(u"SubTotal:"_s, f.q(8), pdf::TextAlign::right), 2),
         pdf::expanded(pdf::text(formatting::twoDecimals(subTotal), f.q(8), pdf::TextAlign::right),
                       2)},
        pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start));
    content.push_back(separator());
    const auto footLine = [&](const QString &label, double value) {
        return against(pdf::text(label + formatting::twoDecimals(value), f.q(8)), 1);
    };
    content.push_back(footLine(u"Discount:  "_s, purchase.discount.value_or(0)));
    content.push_back(footLine(u"Freight:  "_s, purchase.freightCharges.value_or(0)));
    content.push_back(footLine(u"Round off:  "_s, purchase.roundOffAmount.value_or(0)));
    content.push_back(
        against(pdf::text(u"Grand Total "_s + header.currencyShortName + u':' +
                              formatting::twoDecimals(purchase.finalTotal.value_or(0)),
                          f.q(10, true)),
                1));
    content.push_back(separator());

    return roll_print::document(documentName(purchase), std::move(content));
}

QCoro::Task<std::optional<QByteArray>> PrintPurchasePdf80::generatePdf(PurchaseModel purchase)
{
    const QString family = questrialFamily();
    if (family.isEmpty())
        co_return std::nullopt;
    QByteArray bytes = co_await pdf::Document::writeInBackground(
        document(purchase, VoucherReceiptHeader::fromSession(), family));
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

void PrintPurchasePdf80::refresh()
{
    startTask(build());
}

QCoro::Task<> PrintPurchasePdf80::build()
{
    QPointer self(this);
    showLoading();
    const std::optional<QByteArray> pdf = co_await generatePdf(m_purchase);
    if (!self)
        co_return;
    if (!pdf) {
        showError(u"The voucher could not be made"_s);
        Q_EMIT pdfReady(false);
        co_return;
    }
    m_pdf = *pdf;
    delete m_preview;
    m_preview = new PdfPreviewCommon(m_pdf, documentName(m_purchase).mid(9), false, m_host);
    m_preview->fitPagesInView();
    m_host->layout()->addWidget(m_preview);
    showContent();
    Q_EMIT pdfReady(true);
}

bool pushPrintPurchasePdf80(const PurchaseModel &purchase)
{
    PageStack::provide(PrintPurchasePdf80::page, [](const PurchaseModel *given) -> QWidget * {
        return new PrintPurchasePdf80(given ? *given : PurchaseModel{});
    });
    return PageStack::push(PrintPurchasePdf80::page, purchase);
}
