#include "app/widgets/totals_bar.h"

#include "app/theme/theme_helper.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int checkTileWidth = 150;

// The save tile of the bars: the primary colour from the bar's top to its foot, a white check.
class CheckTile : public QAbstractButton
{
public:
    CheckTile()
    {
        setFixedWidth(checkTileWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(u"Save"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ThemeRoles &roles = ThemeHelper::roles();
        painter.fillRect(rect(), hasFocus() ? roles.success : roles.primary);
        const QSizeF size(28, 28);
        const QImage check = SvgPicture::renderAsset(u":/assets/icons/done.svg"_s, size,
                                                     devicePixelRatioF(), roles.onPrimary);
        painter.drawImage(
            QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
            check);
    }
};

CustomText *pairText(int weight, bool dimmed)
{
    CustomText::Style style = CustomText::style(16, weight);
    if (dimmed)
        style.color = ThemeHelper::roles().muted;
    return new CustomText(QString(), style);
}

} // namespace

TotalsBar::TotalsBar(QList<const RxBase *> sources, Parts parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(std::move(parts))
{
    setObjectName(u"totalsBar"_s);
    auto *row = ui::row({}, ui::space::large);
    // Figures stand two to a column, top to bottom.
    for (qsizetype first = 0; first < m_parts.figures.size(); first += 2) {
        auto *column = ui::column({}, 4);
        for (qsizetype i = first; i < std::min(first + 2, m_parts.figures.size()); ++i) {
            CustomText *caption = pairText(400, true);
            caption->setText(m_parts.figures[i].caption);
            CustomText *value = pairText(600, false);
            m_captions.append(caption);
            m_values.append(value);
            ui::addItems(column, {ui::row({caption, value, ui::stretch()}, 0)});
        }
        ui::addItems(row, {ui::aligned(ui::widget(column), Qt::AlignVCenter)});
    }
    ui::addItems(row, {ui::stretch()});
    if (m_parts.total) {
        CustomText::Style style = CustomText::style(20, 500, Qt::AlignRight | Qt::AlignVCenter);
        style.color = ThemeHelper::roles().success;
        m_total = new CustomText(QString(), style);
        m_total->setObjectName(u"totalsBarTotal"_s);
        ui::addItems(row, {ui::aligned(m_total, Qt::AlignVCenter)});
    }
    if (m_parts.onCancel) {
        m_cancel = new CancelButton({.onTap = [this] { m_parts.onCancel(); }});
        m_cancel->setObjectName(u"totalsBarCancel"_s);
        ui::addItems(row, {ui::aligned(m_cancel, Qt::AlignVCenter)});
    }
    switch (m_parts.button) {
    case Button::none: break;
    case Button::checkTile: m_button = new CheckTile; break;
    case Button::saveButton: m_button = new SaveButton({}); break;
    }
    if (m_button) {
        m_button->setObjectName(u"totalsBarSave"_s);
        // Each press starts the save again; the screen's handler refuses a second one itself.
        connect(m_button, &QAbstractButton::clicked, this, [this] {
            if (m_parts.onSave)
                m_parts.onSave();
        });
        ui::addItems(row, {m_parts.button == Button::checkTile
                               ? ui::Item(m_button)
                               : ui::aligned(m_button, Qt::AlignVCenter)});
    }
    const QMargins margins(16, 0, m_parts.button == Button::checkTile ? 0 : 16, 0);
    ui::setLayout(this, ui::column({ui::Item(ui::widget(row, margins)).grow(1)}, 0));
    for (const RxBase *source : sources)
        connect(source, &RxBase::changed, this, &TotalsBar::scheduleRefresh);
    refresh();
}

void TotalsBar::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_refreshPending)
                refresh();
        },
        Qt::QueuedConnection);
}

TotalsBar::TotalsBar(const RxBase &source, QList<Figure> figures, QWidget *parent)
    : TotalsBar({&source}, {.figures = std::move(figures)}, parent)
{}

QString TotalsBar::captionText(int figure) const
{
    return figure >= 0 && figure < int(m_captions.size()) ? m_captions[figure]->text() : QString();
}

QString TotalsBar::valueText(int figure) const
{
    if (m_refreshPending)
        const_cast<TotalsBar *>(this)->refresh();
    return figure >= 0 && figure < int(m_values.size()) ? m_values[figure]->text() : QString();
}

QString TotalsBar::totalText() const
{
    if (m_refreshPending)
        const_cast<TotalsBar *>(this)->refresh();
    return m_total ? m_total->text() : QString();
}

void TotalsBar::refresh()
{
    m_refreshPending = false;
    if (m_parts.prepare)
        m_parts.prepare();
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        const Figure &figure = m_parts.figures[i];
        m_values[i]->setText(figure.value ? figure.value() : QString());
    }
    if (m_total)
        m_total->setText(m_parts.total());
}

namespace entry_totals {

namespace {

QString symbolOf(const Source &source)
{
    return source.currencySymbol ? source.currencySymbol() : QString();
}

TotalsBar::Figure items(const Source &source)
{
    return {u"Items: "_s, [items = source.items] { return QString::number(items ? items() : 0); }};
}

// The sums a bar shows, taken once each time it reads its figures.
struct Sums
{
    double tax = 0;
    double grandTotal = 0;
    double discount = 0;
};
using SharedSums = std::shared_ptr<Sums>;

std::function<void()> prepare(const Source &source, const SharedSums &sums)
{
    return [source, sums] {
        sums->tax = source.tax ? source.tax() : 0;
        sums->grandTotal = source.grandTotal ? source.grandTotal() : 0;
        sums->discount = source.discount ? source.discount() : 0;
    };
}

// Tax, and the total less it, at `decimals`: a tax above the total gives a negative taxable
// value, shown with its sign.
QList<TotalsBar::Figure> taxFigures(const SharedSums &sums, int decimals)
{
    return {{u"Tax: "_s, [sums, decimals] { return formatting::amount(sums->tax, decimals); }},
            {u"Taxable Value: "_s, [sums, decimals] {
                 return formatting::amount(sums->grandTotal - sums->tax, decimals);
             }}};
}

std::function<QString()> total(const Source &source, const SharedSums &sums)
{
    return [source, sums] {
        return totalText(symbolOf(source), sums->grandTotal, source.decimalPoints);
    };
}

// Items over the discount, then tax over taxable value, the total and the tile.
TotalsBar *discountBar(Source source, std::function<void()> save, QWidget *parent)
{
    const auto sums = std::make_shared<Sums>();
    const int decimals = source.decimalPoints;
    QList<TotalsBar::Figure> figures{items(source), {u"Discount: "_s, [sums, decimals] {
                                                         return formatting::amount(sums->discount,
                                                                                   decimals);
                                                     }}};
    figures += taxFigures(sums, decimals);
    return new TotalsBar(source.follows,
                         {figures, total(source, sums), TotalsBar::Button::checkTile,
                          std::move(save), prepare(source, sums)},
                         parent);
}

// Items over an empty line, then the tax over the taxable value with `taxDecimals`.
TotalsBar *returnBar(Source source, int taxDecimals, std::function<void()> save, QWidget *parent)
{
    const auto sums = std::make_shared<Sums>();
    QList<TotalsBar::Figure> figures{items(source), {QString(), {}}};
    figures += taxFigures(sums, taxDecimals);
    return new TotalsBar(source.follows,
                         {figures, total(source, sums), TotalsBar::Button::saveButton,
                          std::move(save), prepare(source, sums)},
                         parent);
}

} // namespace

TotalsBar *salesReturn(Source source, std::function<void()> save, QWidget *parent)
{
    return discountBar(std::move(source), std::move(save), parent);
}

TotalsBar *classicPos(Source source, std::function<void()> save, QWidget *parent)
{
    return discountBar(std::move(source), std::move(save), parent);
}

TotalsBar *purchaseReturn(Source source, std::function<void()> save, QWidget *parent)
{
    // The purchase side writes its tax with two decimals whatever the business's setting.
    return returnBar(std::move(source), 2, std::move(save), parent);
}

TotalsBar *expensePurchaseReturn(Source source, std::function<void()> save, QWidget *parent)
{
    const int decimals = source.decimalPoints;
    return returnBar(std::move(source), decimals, std::move(save), parent);
}

TotalsBar *purchase(Source source, std::function<void()> save, QWidget *parent)
{
    const auto sums = std::make_shared<Sums>();
    QList<TotalsBar::Figure> figures{items(source), {u"Quantity: "_s, [quantity = source.quantity] {
                                                         return formatting::numberPattern(
                                                             quantity ? quantity() : 0, {});
                                                     }}};
    figures += taxFigures(sums, source.decimalPoints);
    return new TotalsBar(source.follows,
                         {figures, total(source, sums), TotalsBar::Button::saveButton,
                          std::move(save), prepare(source, sums)},
                         parent);
}

TotalsBar *expensePurchase(Source source, std::function<void()> save, QWidget *parent)
{
    const auto sums = std::make_shared<Sums>();
    QList<TotalsBar::Figure> figures{items(source)};
    figures += taxFigures(sums, source.decimalPoints);
    return new TotalsBar(source.follows,
                         {figures, total(source, sums), TotalsBar::Button::saveButton,
                          std::move(save), prepare(source, sums)},
                         parent);
}

TotalsBar *stockAdjustment(Source source, std::function<void()> save, QWidget *parent)
{
    return new TotalsBar(source.follows,
                         {{items(source)}, {}, TotalsBar::Button::checkTile, std::move(save)},
                         parent);
}

TotalsBar *stockTransfer(Source source, std::function<void()> save, QWidget *parent)
{
    const auto count = source.items;
    const auto grandTotal = source.grandTotal;
    const auto symbol = [source]() -> QString { return symbolOf(source); };
    return new TotalsBar(
        source.follows,
        {{{u"Total Items : "_s, [count] { return QString::number(count ? count() : 0); }}},
         [grandTotal, symbol]() -> QString {
             return u"Final: "_s + symbol() + formatting::amount(grandTotal ? grandTotal() : 0, 2);
         },
         TotalsBar::Button::saveButton,
         std::move(save)},
        parent);
}

TotalsBar *stockTransferOrder(Source source, std::function<void()> save,
                              std::function<void()> cancel, QWidget *parent)
{
    const auto count = source.items;
    const auto quantity = source.quantity;
    const int decimals = source.decimalPoints;
    return new TotalsBar(
        source.follows,
        {.figures = {{u"Total Items: "_s, [count] { return QString::number(count ? count() : 0); }},
                     {u"Total Quantity: "_s,
                      [quantity, decimals] {
                          return formatting::amount(quantity ? quantity() : 0, decimals);
                      }}},
         .button = TotalsBar::Button::saveButton,
         .onSave = std::move(save),
         .onCancel = std::move(cancel)},
        parent);
}

QString totalText(const QString &symbol, double amount, int decimals)
{
    return symbol + u' ' + formatting::amount(amount, decimals) + u"/-"_s;
}

double textSum(const QStringList &texts)
{
    std::vector<double> terms;
    terms.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        terms.push_back(getDoubleFromInputController(text).valueOr(0));
    return decimal_sum::sum(terms);
}

} // namespace entry_totals
