#include "app/helpers/product_dropdown_search.h"

#include "app/data/api/services/product_services.h"
#include "app/helpers/alert_helper.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int productSimpleHeight = 66;
constexpr int productModernHeight = 100;
constexpr int productPadding = 12;
constexpr int productQuantityWidth = 80;
constexpr int productIcon = 12;
constexpr int productMarker = 13;

enum class ProductGlyph { price, barcode, category, brand, variations, inStock, outOfStock };

QFont productFont(int pixelSize, int weight = QFont::Normal)
{
    QFont font = appFont();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Up to `maxLines` lines of `text` broken at `width`; what does not fit is left out, without an
// ellipsis, as the product names are.
QStringList productLines(const QString &text, const QFont &font, int width, int maxLines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

void paintGlyph(QPainter &p, const QRectF &box, ProductGlyph glyph, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal x = box.left();
    const qreal y = box.top();
    const qreal s = box.width();
    switch (glyph) {
    case ProductGlyph::price: { // a tag with its hole
        QPainterPath tag;
        tag.moveTo(x + s * 0.45, y + s * 0.05);
        tag.lineTo(x + s * 0.95, y + s * 0.05);
        tag.lineTo(x + s * 0.95, y + s * 0.55);
        tag.lineTo(x + s * 0.5, y + s);
        tag.lineTo(x, y + s * 0.5);
        tag.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(x + s * 0.72, y + s * 0.28), s * 0.1, s * 0.1);
        p.drawPath(tag.subtracted(hole));
        break;
    }
    case ProductGlyph::barcode: { // bars of two widths
        const qreal bars[] = {0.0, 0.16, 0.28, 0.5, 0.62, 0.84};
        const qreal widths[] = {0.1, 0.06, 0.16, 0.06, 0.16, 0.1};
        for (int i = 0; i < 6; ++i)
            p.drawRect(QRectF(x + s * bars[i], y + s * 0.1, s * widths[i], s * 0.8));
        break;
    }
    case ProductGlyph::category: // four tiles
        for (int i = 0; i < 4; ++i) {
            const int column = i % 2;
            const int row = i / 2;
            p.drawRoundedRect(QRectF(x + column * s * 0.55, y + row * s * 0.55, s * 0.45, s * 0.45),
                              1, 1);
        }
        break;
    case ProductGlyph::brand: { // a star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2 ? 0.22 : 0.5) * s;
            const qreal a = M_PI / 5 * i - M_PI / 2;
            star << QPointF(x + s / 2 + r * std::cos(a), y + s * 0.52 + r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    case ProductGlyph::variations: // two layers
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, std::max<qreal>(1.2, s / 9)));
        p.drawRoundedRect(QRectF(x + s * 0.3, y + s * 0.08, s * 0.62, s * 0.62), 2, 2);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(x + s * 0.08, y + s * 0.3, s * 0.62, s * 0.62), 2, 2);
        break;
    case ProductGlyph::inStock:
    case ProductGlyph::outOfStock: {
        p.drawEllipse(box);
        QPen mark(QColor(Qt::white), std::max<qreal>(1.4, s / 7));
        mark.setCapStyle(Qt::RoundCap);
        p.setPen(mark);
        if (glyph == ProductGlyph::inStock)
            p.drawPolyline(QPolygonF{QPointF(x + s * 0.28, y + s * 0.52),
                                     QPointF(x + s * 0.44, y + s * 0.68),
                                     QPointF(x + s * 0.72, y + s * 0.36)});
        else
            p.drawLine(QPointF(x + s * 0.3, y + s / 2), QPointF(x + s * 0.7, y + s / 2));
        break;
    }
    }
    p.restore();
}

// An icon and its text from `left`, the text cut to `width` with an ellipsis; gives the width
// used.
int paintIconText(QPainter &p, int left, int top, int height, int width, ProductGlyph glyph,
                  const QString &text, const QFont &font, const QColor &colour,
                  bool rightAligned = false)
{
    const QFontMetrics metrics(font);
    const int room = std::max(0, width - productIcon - 4);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    const int used = productIcon + (shown.isEmpty() ? 0 : 4 + metrics.horizontalAdvance(shown));
    const int x = rightAligned ? left + width - used : left;
    paintGlyph(p, QRectF(x, top + (height - productIcon) / 2.0, productIcon, productIcon), glyph,
               colour);
    if (!shown.isEmpty()) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QRect(x + productIcon + 4, top, used - productIcon - 4, height),
                   Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    return used;
}

QColor productInk(bool highlighted)
{
    if (highlighted)
        return QColor(Qt::white);
    return ThemeHelper::isDark() ? QColor(Qt::white) : QColor::fromRgba(ThemeTone::ink);
}

void paintTitle(QPainter &p, const QRect &area, const QString &name, const QFont &font,
                const QColor &ink)
{
    const int line = QFontMetrics(font).lineSpacing();
    const QStringList lines = productLines(name, font, area.width(), 2);
    p.setFont(font);
    p.setPen(ink);
    int y = area.top();
    for (const QString &text : lines) {
        p.drawText(QRect(area.left(), y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
        y += line;
    }
}

void paintSimpleTile(QPainter &p, const QRect &r, const ProductModel &product, bool highlighted)
{
    const QColor ink = productInk(highlighted);
    const PickerTile tile = ProductDropDownSearch::productTile(
        product, ProductDropDownSearch::Design::simple, getCurrencySymbol());
    int right = r.right() - productPadding;
    if (!tile.trailing.isEmpty()) {
        const QFont font = productFont(15);
        const int width = std::min(QFontMetrics(font).horizontalAdvance(tile.trailing), 120);
        const QStringList lines = productLines(tile.trailing, font, width, 2);
        const int line = QFontMetrics(font).lineSpacing();
        int y = r.center().y() - int(lines.size()) * line / 2;
        p.setFont(font);
        p.setPen(ink);
        for (const QString &text : lines) {
            p.drawText(QRect(right - width, y, width, line), Qt::AlignCenter, text);
            y += line;
        }
        right -= width + 10;
    }
    const int left = r.left() + productPadding;
    const int width = std::max(10, right - left);
    const QFont titleFont = productFont(13);
    const QFont subtitleFont = productFont(12);
    const int titleLine = QFontMetrics(titleFont).lineSpacing();
    const int lines = int(productLines(tile.title, titleFont, width, 2).size());
    const int subtitleLine = QFontMetrics(subtitleFont).lineSpacing();
    const int top = r.center().y() - (lines * titleLine + subtitleLine) / 2;
    paintTitle(p, QRect(left, top, width, 2 * titleLine), tile.title, titleFont, ink);
    p.setFont(subtitleFont);
    p.setPen(ink);
    p.drawText(QRect(left, top + lines * titleLine, width, subtitleLine),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(subtitleFont).elidedText(tile.subtitle, Qt::ElideRight, width));
}

void paintModernTile(QPainter &p, const QRect &r, const ProductModel &product, bool highlighted)
{
    using D = ProductDropDownSearch;
    const QColor ink = productInk(highlighted);
    const QColor primary = highlighted ? ink : ThemeHelper::primaryColor();

    // The column at the end: markers over the quantity.
    const QRect column(r.right() - productPadding - productQuantityWidth, r.top(),
                       productQuantityWidth, r.height());
    const QList<D::Marker> markers = D::markers(product);
    const QFont quantityFont = productFont(14, QFont::Medium);
    const QFont unitFont = productFont(14);
    const int quantityLine = QFontMetrics(quantityFont).height();
    const int markersWidth = int(markers.size()) * productMarker + (int(markers.size()) - 1) * 3;
    QString quantity = u"Vast"_s;
    QString unit;
    if (product.isStockManaged) {
        quantity = formatting::twoDecimals(product.inStock.value_or(0));
        unit = product.unit ? product.unit->shortName.value_or(QString()).trimmed() : QString();
    }
    const QFontMetrics qm(quantityFont);
    const QFontMetrics um(unitFont);
    const QString unitPart = unit.isEmpty() ? QString() : u' ' + unit;
    const bool oneLine =
        qm.horizontalAdvance(quantity) + um.horizontalAdvance(unitPart) <= productQuantityWidth;
    const int quantityLines = oneLine || unit.isEmpty() ? 1 : 2;
    int y = column.center().y() - (productMarker + 4 + quantityLines * quantityLine) / 2;
    int x = column.center().x() - markersWidth / 2;
    for (const D::Marker marker : markers) {
        QColor colour = primary;
        ProductGlyph glyph = ProductGlyph::variations;
        if (marker == D::Marker::inStock) {
            colour = QColor::fromRgba(ThemeTone::success);
            glyph = ProductGlyph::inStock;
        } else if (marker == D::Marker::outOfStock) {
            colour = QColor::fromRgba(ThemeTone::error);
            glyph = ProductGlyph::outOfStock;
        }
        paintGlyph(p, QRectF(x, y, productMarker, productMarker), glyph,
                   highlighted ? ink : colour);
        x += productMarker + 3;
    }
    y += productMarker + 4;
    p.setPen(ink);
    if (oneLine) {
        const int total = qm.horizontalAdvance(quantity) + um.horizontalAdvance(unitPart);
        const int left = column.center().x() - total / 2;
        p.setFont(quantityFont);
        p.drawText(QRect(left, y, qm.horizontalAdvance(quantity), quantityLine),
                   Qt::AlignLeft | Qt::AlignVCenter, quantity);
        p.setFont(unitFont);
        p.drawText(QRect(left + qm.horizontalAdvance(quantity), y, um.horizontalAdvance(unitPart),
                         quantityLine),
                   Qt::AlignLeft | Qt::AlignVCenter, unitPart);
    } else {
        p.setFont(quantityFont);
        p.drawText(QRect(column.left(), y, column.width(), quantityLine), Qt::AlignCenter,
                   qm.elidedText(quantity, Qt::ElideRight, column.width()));
        p.setFont(unitFont);
        p.drawText(QRect(column.left(), y + quantityLine, column.width(), quantityLine),
                   Qt::AlignCenter, um.elidedText(unit, Qt::ElideRight, column.width()));
    }

    // The name over the tinted box of price, code, category and brand.
    const int left = r.left() + productPadding;
    const int width = std::max(40, column.left() - 10 - left);
    const QFont titleFont = productFont(13, QFont::Medium);
    const int titleLine = QFontMetrics(titleFont).lineSpacing();
    const int lines =
        int(productLines(product.name.value_or(QString()), titleFont, width, 2).size());
    constexpr int rowHeight = 16;
    constexpr int boxPadding = 5;
    const int boxHeight = 2 * boxPadding + 2 * rowHeight + 2;
    const int top = r.center().y() - (lines * titleLine + 4 + boxHeight) / 2;
    paintTitle(p, QRect(left, top, width, 2 * titleLine), product.name.value_or(QString()),
               titleFont, ink);
    const QRect box(left, top + lines * titleLine + 4, width, boxHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(box), 5, 5);
    p.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
    p.restore();
    const int inner = box.width() - 2 * boxPadding;
    const int half = (inner - 8) / 2;
    const int rowLeft = box.left() + boxPadding;
    const int row1 = box.top() + boxPadding;
    const int row2 = row1 + rowHeight + 2;
    const QFont small = productFont(12);
    const QString price = D::priceText(product, getCurrencySymbol()).trimmed();
    paintIconText(p, rowLeft, row1, rowHeight, half, ProductGlyph::price, price, productFont(13),
                  ink);
    paintIconText(p, rowLeft + inner - half, row1, rowHeight, half, ProductGlyph::barcode,
                  product.sku.value_or(QString()), small, ink, true);
    const QString category =
        product.category ? product.category->name.value_or(QString()) : QString();
    paintIconText(p, rowLeft, row2, rowHeight, half, ProductGlyph::category, category, small, ink);
    if (product.brand)
        paintIconText(p, rowLeft + inner - half, row2, rowHeight, half, ProductGlyph::brand,
                      product.brand->name.value_or(QString()), small, ink, true);
}

QCoro::Task<api::Result<api::Page<ProductModel>>> productSearchPage(QString trimmed)
{
    api::Result<QList<ProductModel>> found = co_await ProductServices::searchProducts(trimmed);
    if (!found)
        co_return found.error();
    api::Page<ProductModel> page;
    page.records = std::move(*found);
    page.totalDocs = page.records.size();
    co_return page;
}

PickerMember<ProductModel> productMember(ProductDropDownSearch::Design design)
{
    using D = ProductDropDownSearch;
    const bool simple = design == D::Design::simple;
    return {.look = {.hint = u"Select Product"_s,
                     .titleLines = 2,
                     .outline = true,
                     .darkSurfaceTiles = true,
                     .elevation = 1,
                     .keepResultsWhileSearching = true,
                     .tileHeight = simple ? productSimpleHeight : productModernHeight},
            .display = [](const ProductModel &p) { return p.name.value_or(QString()); },
            .tile =
                [design](const ProductModel &p) {
                    return D::productTile(p, design, getCurrencySymbol());
                },
            .matches = {},
            .search = &productSearchPage,
            .same = {},
            .paint = simple ? &paintSimpleTile : &paintModernTile,
            .tellsFailure = true};
}

} // namespace

ProductDropDownSearch::Design ProductDropDownSearch::storedDesign()
{
    const SessionState *session = SessionState::instance();
    if (!session)
        return Design::modern;
    const std::optional<SettingsModel::PosSettings> &pos = session->settings.get().posSettings;
    return pos && pos->productDropdownSearchDesign == u"simple"_s ? Design::simple : Design::modern;
}

ProductDropDownSearch::ProductDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, productMember(storedDesign()), std::move(options), parent)
    , m_design(storedDesign())
{}

QString ProductDropDownSearch::priceText(const ProductModel &product, const QString &symbol)
{
    if (!product.variationLines || product.variationLines->isEmpty())
        return {};
    const std::optional<double> price = product.variationLines->last().salePriceInc;
    return symbol + (price ? formatting::amount(*price) : QString()) + u' ';
}

QString ProductDropDownSearch::stockText(const ProductModel &product, Design design)
{
    if (!product.isStockManaged)
        return design == Design::simple ? QString() : u"Vast"_s;
    const QString unit = product.unit ? product.unit->shortName.value_or(QString()) : QString();
    return formatting::twoDecimals(product.inStock.value_or(0)) + u' ' +
           (design == Design::simple ? unit : unit.trimmed());
}

QList<ProductDropDownSearch::Marker> ProductDropDownSearch::markers(const ProductModel &product)
{
    QList<Marker> out;
    if (product.variationLines && product.variationLines->size() >= 2)
        out.append(Marker::variations);
    if (!product.isStockManaged || product.inStock.value_or(0) > 0)
        out.append(Marker::inStock);
    else
        out.append(Marker::outOfStock);
    return out;
}

PickerTile ProductDropDownSearch::productTile(const ProductModel &product, Design design,
                                              const QString &symbol)
{
    const QString sku = product.sku.value_or(QString());
    const QString price = priceText(product, symbol);
    const QString subtitle =
        design == Design::simple ? price + u'(' + sku + u')' : QString(price + sku).trimmed();
    return {product.name.value_or(QString()), subtitle, stockText(product, design)};
}
