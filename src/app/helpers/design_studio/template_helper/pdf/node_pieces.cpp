#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"

#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"

#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_image.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace design_studio {

const SaleModel &sampleSale()
{
    static const SaleModel sale = [] {
        SaleModel s;
        s.isSaleReturn = false;
        s.status = u"final"_s;
        s.isQuotation = false;
        s.paymentStatus = u"paid"_s;
        s.isPaid = true;
        s.taxableValue = 6800;
        s.finalTotal = 6800;
        s.saleType = u"Sales"_s;
        s.saleDate = DateTimeValue::parse(u"2023-07-10T00:02:00.000").value_or(DateTimeValue());
        return s;
    }();
    return sale;
}

const PurchaseModel &samplePurchase()
{
    static const PurchaseModel purchase = [] {
        PurchaseModel p;
        p.purchaseDate = DateTimeValue::parse(u"2023-07-10T00:02:00.000");
        p.isPurchaseReturn = false;
        p.status = u"final"_s;
        p.paymentStatus = u"paid"_s;
        p.isPaid = true;
        p.taxableValue = 6800.0;
        p.taxValue = 0.0;
        p.discount = 0.0;
        p.finalTotal = 6800.0;
        p.dueAmount = 0.0;
        p.roundOffAmount = 0.0;
        return p;
    }();
    return purchase;
}

pdf::ElementPtr emptyElement()
{
    return pdf::sizedBox(0, 0);
}

pdf::CrossAxisAlignment crossAlignment(const std::optional<QString> &text)
{
    const QString t = text.value_or(QString());
    if (t == u"Start")
        return pdf::CrossAxisAlignment::start;
    if (t == u"End")
        return pdf::CrossAxisAlignment::end;
    if (t == u"Stretch")
        return pdf::CrossAxisAlignment::stretch;
    return pdf::CrossAxisAlignment::center;
}

pdf::TextAlign textAlign(const std::optional<QString> &text)
{
    const QString t = text.value_or(QString());
    if (t == u"Left")
        return pdf::TextAlign::left;
    if (t == u"Center")
        return pdf::TextAlign::center;
    if (t == u"Right")
        return pdf::TextAlign::right;
    if (t == u"Justify")
        return pdf::TextAlign::justify;
    return pdf::TextAlign::none;
}

Qt::LayoutDirection textDirection(const std::optional<QString> &text)
{
    return !text || *text == u"LTR" ? Qt::LeftToRight : Qt::RightToLeft;
}

pdf::ElementPtr dashedLine(const QString &pageFormat, double dash, double thickness, QColor color)
{
    const double span = pageFormat == u"Roll80" ? 250 : pageFormat == u"Roll57" ? 180 : 400;
    const int count = int(std::floor(span / (2 * dash)));
    std::vector<pdf::ElementPtr> dashes;
    dashes.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        auto box = pdf::sizedBox(dash, thickness);
        box->decoration.fill = color;
        dashes.push_back(box);
    }
    return pdf::row(std::move(dashes), pdf::MainAxisAlignment::spaceBetween);
}

std::optional<pdf::BorderSide> borderSide(bool drawn, double width, QColor color)
{
    if (!drawn || width <= 0)
        return std::nullopt;
    return pdf::BorderSide{width, color};
}

std::optional<pdf::BorderSide> screenBorderSide(bool drawn, std::optional<double> width,
                                                double unsetWidth, QColor color)
{
    if (!drawn)
        return std::nullopt;
    if (width)
        return pdf::BorderSide{*width, color};
    return pdf::BorderSide{unsetWidth, color, unsetWidth == 0};
}

pdf::ElementPtr qrCode(const QString &data, double width, double height)
{
    auto code = pdf::barcode(pdf::BarcodeKind::qrCode, data, width, height);
    code->errorCorrection = pdf::QrErrorCorrection::low;
    code->color = Qt::black;
    return code;
}

pdf::ElementPtr iconImage(const QHash<QString, QByteArray> &icons, const QString &name,
                          std::optional<double> width, std::optional<double> height)
{
    const auto found = icons.constFind(name);
    if (found == icons.constEnd())
        return pdf::sizedBox(width.value_or(0), height.value_or(0));
    return pdf::image(*found, width, height, pdf::ImageFit::contain);
}

pdf::ElementPtr gstBreakup(const std::optional<sale_model::TaxData> &taxData,
                           const QString &titleSuffix, const QString &valueSuffix,
                           const StyledText &caption, const StyledText &amount,
                           const BreakupPlacement &placement)
{
    std::vector<pdf::ElementPtr> rows;
    for (const GstBreakupLine &line : gstBreakupLines(taxData, titleSuffix, valueSuffix)) {
        rows.push_back(pdf::row({caption(line.caption), amount(line.amount)}, placement.rowMain,
                                placement.rowCross));
    }
    return pdf::column(std::move(rows), placement.columnMain, placement.columnCross);
}

} // namespace design_studio
