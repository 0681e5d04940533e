#include "app/modules/dashboard/widgets/dashboard_widgets.h"

#include "app/core/container.h"

#include "app/helpers/settings_getters.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/widgets/dashboard_text.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/painted_text.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/skelton.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QTimer>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

QString symbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString twoOrNa(const std::optional<double> &value)
{
    return value ? formatting::twoDecimals(*value) : u"N/A"_s;
}

// A figure on a tint of its colour: the text, painted by the row and named for the screens'
// tests, in a row of its own whose margins are the tint's padding, the tint painted by the top
// row around that row (see BadgeTints) rather than a widget holding a text widget, each
// polished against the style sheet.
QHBoxLayout *badge(PaintedTexts *texts, PaintedText *&text, const QColor &accent,
                   const QString &name)
{
    text = paintedText(texts, {}, 12, 500, accent);
    text->setName(name);
    QHBoxLayout *padded = ui::row({});
    padded->addItem(text);
    padded->setContentsMargins(8, 3, 8, 3);
    return padded;
}

// A text of a top row, painted by the row, named as the text element it stands for was.
PaintedText *rowText(PaintedTexts *texts, int size, int weight, const QColor &color,
                     const QString &name)
{
    PaintedText *text = paintedText(texts, {}, size, weight, color);
    text->setName(name);
    return text;
}

QWidget *icon(const QString &name, int size, std::function<QColor()> tint)
{
    auto *picture = new SvgPicture(u":/assets/icons/"_s + name + u".svg"_s, QSize(size, size));
    picture->setTint(std::move(tint));
    return picture;
}

// A rounded fill over `box` with an icon of the assets painted on it at `at`, tinted: the same
// rendering a picture widget draws, so the pixels are those of a fill holding the picture.
void paintIconOnFill(QWidget *on, const QRectF &box, const QColor &fill, qreal radius,
                     const QString &path, QSize size, QPointF at, const QColor &tint)
{
    QPainter painter(on);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(at, SvgPicture::renderAsset(path, size, on->devicePixelRatioF(), tint));
}

} // namespace

// The tints a top row paints under its figures, each filling the place of the figure's row.
class BadgeTints
{
public:
    QHBoxLayout *add(PaintedTexts *texts, PaintedText *&text, const QColor &accent,
                     const QString &name)
    {
        QHBoxLayout *padded = badge(texts, text, accent, name);
        QColor tint = accent;
        tint.setAlphaF(0.1f);
        m_badges.append({padded, tint});
        return padded;
    }
    void paint(QPainter &painter) const
    {
        for (const auto &[place, tint] : m_badges)
            ui::paintRoundedFill(painter, QRectF(place->geometry()), tint, 6);
    }

private:
    QList<std::pair<QHBoxLayout *, QColor>> m_badges;
};

namespace {

constexpr int arrowSize = 14;

// The trend line under a figure: the arrow, " X " in green and the period, painted by the card
// of `texts` (the arrow at `arrow`'s place, see paintArrow). A row of the card's layout rather
// than widgets: each widget is polished against the style sheet.
QHBoxLayout *trendLine(PaintedTexts *texts, const QString &period, QSpacerItem **arrow)
{
    QHBoxLayout *line = ui::row({}, 0);
    *arrow = new QSpacerItem(arrowSize, arrowSize, QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addItem(*arrow);
    line->addItem(paintedText(texts, u" X "_s, 12, 500, ThemeHelper::roles().success));
    line->addItem(paintedText(texts, period, 12, 400, ThemeHelper::roles().muted));
    line->addStretch(1);
    return line;
}

// The trend arrow, centred in its place as a fixed-size picture widget stands in its row.
void paintArrow(QWidget *on, QPainter &painter, const QSpacerItem *arrow)
{
    const QRect place = arrow->geometry();
    const QPoint at(place.x() + (place.width() - arrowSize) / 2,
                    place.y() + (place.height() - arrowSize) / 2);
    painter.drawImage(
        at, SvgPicture::renderAsset(u":/assets/icons/stock.svg"_s, QSize(arrowSize, arrowSize),
                                    on->devicePixelRatioF(), ThemeHelper::roles().success));
}

// A card that paints its short texts itself.
class TextCard : public QFrame
{
public:
    TextCard()
        : texts(new PaintedTexts(this))
    {
        setThemeRole(this, u"card"_s);
    }

    PaintedTexts *texts;
    QSpacerItem *arrow = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        texts->paint(painter, event->rect());
        if (arrow)
            paintArrow(this, painter, arrow);
    }
};

QWidget *viewOrMissing(QWidget *chart)
{
    if (chart)
        return chart;
    auto *missing = shownText(charts::missingMessage(), 13, 400, ThemeHelper::roles().muted);
    return missing;
}

QWidget *centredText(const QString &text, int height)
{
    auto *box = new QWidget;
    auto *t = new CustomText(text, CustomText::style(14, 500, Qt::AlignCenter, 1));
    ui::setLayout(box, ui::column({ui::stretch(), t, ui::stretch()}));
    if (height > 0)
        box->setMinimumHeight(height);
    return box;
}

int windowHeight(const QWidget *context)
{
    const QWidget *window = context ? context->window() : nullptr;
    return window && window->height() > 0 ? window->height() : 768;
}

} // namespace

DashBoardCardV2::DashBoardCardV2(const QColor &badgeColour, const QString &title,
                                 const QString &value, const QString &iconName, QWidget *parent)
    : QFrame(parent)
    , m_texts(new PaintedTexts(this))
    , m_square(new QSpacerItem(squareSide, squareSide, QSizePolicy::Fixed, QSizePolicy::Fixed))
    , m_badge(badgeColour)
    , m_icon(u":/assets/icons/"_s + iconName + u".svg"_s)
{
    setThemeRole(this, u"card"_s);
    setObjectName(u"figureCard"_s);
    auto *figure = shownText(symbol() + u' ' + value, 22, 600, {}, u"figure:"_s + title);
    m_figure = figure;
    QVBoxLayout *figureAndTitle = ui::column({figure}, ui::space::tight);
    figureAndTitle->addItem(paintedText(m_texts, title, 13, 400, ThemeHelper::roles().muted));
    // The icon's square is painted by the card at the top of a place its row keeps for it,
    // where a widget of that size stood aligned to the top.
    QHBoxLayout *top = ui::row({figureAndTitle, ui::stretch()});
    // A spacer takes no spacing: the gap the square stood at is kept by hand.
    top->addSpacing(top->spacing());
    top->addSpacerItem(m_square);
    ui::setLayout(this, ui::column({top, trendLine(m_texts, u"For The Current Day"_s, &m_arrow)}),
                  QMargins(16, 14, 16, 14));
}

void DashBoardCardV2::setValue(const QString &value)
{
    m_figure->setText(symbol() + u' ' + value);
}

void DashBoardCardV2::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const QRect place = m_square->geometry();
    const QRectF square(place.x() + (place.width() - squareSide) / 2, place.y(), squareSide,
                        squareSide);
    paintIconOnFill(this, square, m_badge, 8, m_icon, QSize(22, 22),
                    square.topLeft() + QPointF(9, 9), ThemeHelper::roles().onPrimary);
    QPainter painter(this);
    m_texts->paint(painter, event->rect());
    paintArrow(this, painter, m_arrow);
}

namespace {

// "View all": a tinted pill with its caption, painted by the tap area itself rather than by a
// fill widget holding a text widget (two widgets fewer to polish on every page).
class ViewAllButton : public TapArea
{
public:
    ViewAllButton()
        : m_texts(new PaintedTexts(this))
    {
        auto *caption = ui::row({});
        caption->addItem(
            paintedText(m_texts, u"View all"_s, 12, 500, ThemeHelper::roles().primary));
        ui::setLayout(this, caption, QMargins(12, 4, 12, 4));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        TapArea::paintEvent(event);
        QPainter painter(this);
        ui::paintRoundedFill(painter, QRectF(rect()),
                             ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                   : ThemeHelper::roles().primaryTint10,
                             12);
        m_texts->paint(painter, event->rect());
    }

private:
    PaintedTexts *m_texts;
};

} // namespace

QWidget *makeViewAllButton(std::function<void()> action)
{
    auto *tap = new ViewAllButton;
    tap->setObjectName(u"viewAll"_s);
    tap->setCursor(Qt::PointingHandCursor);
    QObject::connect(tap, &TapArea::tapped, tap, std::move(action));
    return tap;
}

RecentSaleTile::RecentSaleTile(QWidget *parent)
    : QFrame(parent)
{
    setThemeRole(this, u"card"_s);
    setObjectName(u"recentSale"_s);
    m_avatar = AvatharHelper::getAvathar({});
    m_name = shownText({}, 14, 500, {}, u"recentName"_s);
    m_date = shownText({}, 12, 400, ThemeHelper::roles().muted, u"recentDate"_s);
    m_amount = shownText({}, 14, 700, {}, u"recentAmount"_s);
    ui::setLayout(
        this,
        ui::row({m_avatar, ui::column({m_name, m_date}, 2), ui::stretch(),
                 icon(u"send"_s, 18, [] { return ThemeHelper::roles().success; }), m_amount}),
        QMargins(12, 8, 12, 8));
}

void RecentSaleTile::set(const QString &name, const QString &date, const QString &amount)
{
    // The avatar's colour is drawn again only for another name, so a reload does not recolour it.
    if (m_name->text() != name || m_avatar->avathar().initials.isEmpty())
        m_avatar->setAvathar(AvatharHelper::tinted(name, 40, 14, 600));
    m_name->setText(name);
    m_date->setText(date);
    m_amount->setText(amount);
}

namespace {

constexpr int avatarSide = 40;

// The place a row keeps for its avatar, as a fixed-size avatar widget stood in it.
QSpacerItem *avatarPlace()
{
    return new QSpacerItem(avatarSide, avatarSide, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The avatar centred in its place, as the layout centred the fixed-size widget.
void paintAvatar(QPainter &painter, const QSpacerItem *place, const Avathar &avatar)
{
    const QRect room = place->geometry();
    const QPointF at(room.x() + (room.width() - avatarSide) / 2,
                     room.y() + (room.height() - avatarSide) / 2);
    avatar.paint(painter, QRectF(at, QSizeF(avatarSide, avatarSide)));
}

} // namespace

TopCustomerRow::TopCustomerRow(const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_tints(std::make_unique<BadgeTints>())
    , m_texts(new PaintedTexts(this))
    , m_avatarPlace(avatarPlace())
{
    setObjectName(u"topCustomer"_s);
    // The avatar, the texts and the tint are painted by the row: a widget each was polished
    // against the style sheet, reading the style sheet of every ancestor.
    m_name = rowText(m_texts, 14, 500, {}, u"customerName"_s);
    m_phone = rowText(m_texts, 12, 400, ThemeHelper::roles().muted, u"customerPhone"_s);
    QHBoxLayout *amount = m_tints->add(m_texts, m_amount, accent, u"customerAmount"_s);
    QHBoxLayout *under = ui::row({});
    under->addItem(m_phone);
    ui::addItems(under, {ui::stretch(), amount});
    QVBoxLayout *column = ui::column({}, 2);
    column->addItem(m_name);
    column->addLayout(under);
    QHBoxLayout *line = ui::row({});
    line->addSpacerItem(m_avatarPlace);
    // A spacer takes no spacing: the avatar's gap to the texts is kept by hand.
    line->addSpacing(line->spacing());
    line->addLayout(column, 1);
    ui::setLayout(this, line, QMargins(4, 6, 4, 6));
}

TopCustomerRow::~TopCustomerRow() = default;

QString TopCustomerRow::initials() const
{
    return m_avatar.initials;
}

void TopCustomerRow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_tints->paint(painter);
    if (m_avatarPlace->geometry().intersects(event->rect()))
        paintAvatar(painter, m_avatarPlace, m_avatar);
    m_texts->paint(painter, event->rect());
}

void TopCustomerRow::set(const TopCustomer &customer)
{
    const QString name = customer.name.value_or(QString());
    if (m_name->text() != name || m_avatar.initials.isEmpty()) {
        m_avatar = AvatharHelper::tinted(name, avatarSide, 14, 600);
        update(m_avatarPlace->geometry());
    }
    m_name->setText(name);
    m_phone->setText(customer.phone ? QString::number(*customer.phone) : QString());
    m_amount->setText(twoOrNa(customer.totalAmount));
    nameForReaders(this, m_texts);
}

TopProductRow::TopProductRow(const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_tints(std::make_unique<BadgeTints>())
    , m_texts(new PaintedTexts(this))
{
    setObjectName(u"topProduct"_s);
    // The texts and the tints are painted by the row, as the top customer's.
    auto *line = ui::row({});
    m_line = line;
    m_name = rowText(m_texts, 14, 500, {}, u"productName"_s);
    m_sku = rowText(m_texts, 12, 400, ThemeHelper::roles().muted, u"productSku"_s);
    QHBoxLayout *quantity = m_tints->add(m_texts, m_quantity, accent, u"productQuantity"_s);
    QHBoxLayout *amount = m_tints->add(m_texts, m_amount, accent, u"productAmount"_s);
    QHBoxLayout *under = ui::row({});
    under->addItem(m_sku);
    ui::addItems(under, {ui::stretch(), quantity, amount});
    QVBoxLayout *column = ui::column({}, 2);
    column->addItem(m_name);
    column->addLayout(under);
    line->addLayout(column, 1);
    ui::setLayout(this, line, QMargins(4, 6, 4, 6));
}

TopProductRow::~TopProductRow() = default;

void TopProductRow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_tints->paint(painter);
    m_texts->paint(painter, event->rect());
}

void TopProductRow::set(const TopProduct &product)
{
    m_name->setText(product.productName.value_or(QString()));
    m_sku->setText(u"SKU: "_s + product.sku.value_or(QString()));
    m_quantity->setText(twoOrNa(product.quantity));
    m_amount->setText(twoOrNa(product.totalAmount));
    nameForReaders(this, m_texts);

    const bool shown = isProductImageEnabled();
    if (shown && !m_pictureSlot) {
        m_pictureSlot = new QWidget;
        m_pictureSlot->setFixedSize(36, 36);
        ui::setLayout(m_pictureSlot, ui::column({}, 0));
        m_line->insertWidget(0, m_pictureSlot);
    }
    if (m_pictureSlot)
        m_pictureSlot->setVisible(shown);
    const QString picture = product.image.isEmpty() ? QString() : product.image.first();
    if (!shown || (m_pictureShown && picture == m_picture))
        return;
    m_picture = picture;
    m_pictureShown = true;
    QLayout *slot = m_pictureSlot->layout();
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget *view = nullptr;
    if (!picture.isEmpty()) {
        view = new NetworkImage(picture, u":/assets/icons/broken_image.svg"_s);
    } else {
        view = new SvgPicture(ThemeHelper::isDark() ? u":/assets/svg/no_image_dark.svg"_s
                                                    : u":/assets/svg/no Image.svg"_s,
                              QSize(36, 36));
    }
    view->setFixedSize(36, 36);
    slot->addWidget(view);
}

namespace {

struct Shortcut
{
    QString label;
    QString icon;
    QStringView route;
};

const QList<Shortcut> &shortcuts()
{
    static const QList<Shortcut> all{
        {u"Sale"_s, u"cart"_s, routes::posV2.name},
        {u"Purchase"_s, u"purchases"_s, routes::addPurchase.name},
        {u"Payment"_s, u"payments"_s, routes::addPaymentVoucher.name},
        {u"Receipt"_s, u"receipts"_s, routes::addReceiptVoucher.name},
        {u"Scan"_s, u"qr"_s, routes::scanProduct.name},
        {u"Tables"_s, u"table_bar"_s, routes::tables.name},
        {u"Projects"_s, u"projects"_s, routes::projectLanding.name},
        {u"Repair"_s, u"repairs"_s, routes::repairs.name},
        {u"HRM"_s, u"staff"_s, routes::hrmLanding.name},
        {u"CRM"_s, u"crm"_s, routes::crmLanding.name},
    };
    return all;
}

// A shortcut: the tap area paints the circle with the icon itself, in the place its column keeps
// for it above the caption (one widget where the circle was another, each polished against the
// style sheet).
class QuickAccessTap : public TapArea
{
public:
    QuickAccessTap(const Shortcut &shortcut, bool large)
        : m_texts(new PaintedTexts(this))
        , m_path(u":/assets/icons/"_s + shortcut.icon + u".svg"_s)
        , m_diameter(large ? 42 : 38)
        , m_circle(new QSpacerItem(m_diameter, m_diameter, QSizePolicy::Fixed, QSizePolicy::Fixed))
    {
        setObjectName(u"quick:"_s + shortcut.label);
        setCursor(Qt::PointingHandCursor);
        QVBoxLayout *column = ui::column({}, 0);
        column->addSpacerItem(m_circle);
        // A spacer takes no spacing: the circle's gap to the caption is kept by hand.
        column->addSpacing(4);
        // The caption is painted by the tap area too.
        column->addItem(
            m_texts->add(shortcut.label, CustomText::style(12, 500, Qt::AlignCenter, 1)));
        ui::setLayout(this, column);
        const QStringView route = shortcut.route;
        QObject::connect(this, &TapArea::tapped, this, [route] { PageStack::push(route); });
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        TapArea::paintEvent(event);
        // Centred across the column, as a circle widget aligned to the centre stood.
        const QRect place = m_circle->geometry();
        const QRectF box(place.x() + (place.width() - m_diameter) / 2, place.y(), m_diameter,
                         m_diameter);
        const int glyph = m_diameter / 2;
        const int pad = (m_diameter - glyph) / 2;
        paintIconOnFill(this, box,
                        ThemeHelper::isDark() ? ThemeHelper::roles().primaryTint10
                                              : ThemeHelper::roles().primary,
                        m_diameter / 2.0, m_path, QSize(glyph, glyph),
                        box.topLeft() + QPointF(pad, pad), ThemeHelper::roles().onPrimary);
        QPainter painter(this);
        m_texts->paint(painter, event->rect());
    }

private:
    PaintedTexts *m_texts;
    QString m_path;
    int m_diameter;
    QSpacerItem *m_circle;
};

} // namespace

DashboardQuickAccessOptionsWidget::DashboardQuickAccessOptionsWidget(bool large, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"quickAccess"_s);
    auto *grid = new QGridLayout;
    grid->setSpacing(ui::space::normal);
    const QList<Shortcut> &all = shortcuts();
    for (qsizetype i = 0; i < all.size(); ++i)
        grid->addWidget(new QuickAccessTap(all.at(i), large), int(i / 5), int(i % 5));
    // The rounded fill is the frame's own paint rather than a widget inside it: one level fewer
    // above each shortcut.
    ui::setLayout(this, grid, QMargins(12, 12, 12, 12));
}

void DashboardQuickAccessOptionsWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                           : ThemeHelper::roles().primaryTint10);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

QStringList DashboardQuickAccessOptionsWidget::labels()
{
    QStringList out;
    for (const Shortcut &s : shortcuts())
        out.append(s.label);
    return out;
}

SalesLineGraph::SalesLineGraph(DashboardController *controller, bool large, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_pages(new QStackedLayout)
    , m_empty(centredText(u"No sales data available"_s, 0))
{
    setObjectName(u"salesLineGraph"_s);
    // The chart is made as the graph's child: a widget moved under another parent has all of it
    // restyled.
    if (const charts::Library *library = charts::library())
        m_chart = library->makeLineChart(this);
    m_pages->addWidget(m_empty);
    m_pages->addWidget(viewOrMissing(m_chart ? m_chart->widget() : nullptr));
    ui::setLayout(this, m_pages);
    setMinimumHeight(windowHeight(parent) / (large ? 2 : 3));
    // The days and the scale change together: the chart is refilled once for both.
    rx::observe(this, {&controller->sevenDaysReport, &controller->maxYAxisValue}, [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshQueued = false;
            refresh();
        });
    });
    // The axes, the grid and the tooltip take the theme's colours when they are filled.
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { refresh(); });
    refresh();
}

void SalesLineGraph::refresh()
{
    const QList<SalesDay> &days = m_controller->sevenDaysReport();
    m_pages->setCurrentIndex(days.isEmpty() ? 0 : 1);
    if (!m_chart || days.isEmpty())
        return;
    charts::LineData data;
    data.points = m_controller->getSpots();
    data.yMax = m_controller->maxYAxisValue();
    data.yPrefix = symbol();
    for (const QPointF &point : std::as_const(data.points))
        data.tips.append(data.yPrefix + formatting::twoDecimals(point.y()));
    for (const SalesDay &day : days) {
        const QDate date = QDate::fromString(day.date, u"yyyy-MM-dd"_s);
        data.xLabels.append(date.isValid() ? formatting::date(date, u"dd-MM") : day.date);
    }
    const ThemeRoles roles = ThemeHelper::roles();
    data.lineFrom = roles.primary;
    data.lineTo = roles.success;
    data.grid = roles.primaryTint10;
    data.border = roles.muted;
    data.text = roles.text;
    data.tipFrame = roles.primary;
    data.tipFill = roles.surface;
    m_chart->setData(data);
}

// The expense pie's legend: a line per account, a small square of its slice's colour and the
// text. The legend paints both in the places its rows keep for them (two widgets a line fewer,
// each polished against the style sheet), and keeps its lines from one reload to the next:
// made again, each would be laid out anew at every reload.
class ExpenseLegend : public QWidget
{
public:
    ExpenseLegend()
        : m_texts(new PaintedTexts(this))
    {
        ui::setLayout(this, ui::column({}, ui::space::tight));
    }

    void setLines(const QList<std::pair<QColor, QString>> &lines)
    {
        auto *column = static_cast<QBoxLayout *>(layout());
        while (m_lines.size() > lines.size()) {
            const Line last = m_lines.takeLast();
            m_texts->forget(last.text);
            // The row deletes its square's place and its text.
            delete last.row;
            update();
        }
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const auto &[colour, text] = lines.at(k);
            if (k < m_lines.size()) {
                Line &kept = m_lines[k];
                if (kept.colour != colour) {
                    kept.colour = colour;
                    update(kept.square->geometry());
                }
                kept.text->setText(text);
                continue;
            }
            auto *square = new QSpacerItem(side, side, QSizePolicy::Fixed, QSizePolicy::Fixed);
            QHBoxLayout *row = ui::row({}, ui::space::tight);
            row->addSpacerItem(square);
            // A spacer takes no spacing: the square's gap to the text is kept by hand.
            row->addSpacing(ui::space::tight);
            PaintedText *painted = paintedText(m_texts, text, 12, 400);
            row->addItem(painted);
            column->addLayout(row);
            m_lines.append({row, square, colour, painted});
        }
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Line &line : m_lines)
            out.append(line.text->text());
        return out;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const Line &line : std::as_const(m_lines)) {
            // Centred in its place, as a square widget of that size stood in its row.
            const QRect place = line.square->geometry();
            const QRectF box(place.x() + (place.width() - side) / 2,
                             place.y() + (place.height() - side) / 2, side, side);
            ui::paintRoundedFill(painter, box, line.colour, 2);
        }
        m_texts->paint(painter, event->rect());
    }

private:
    static constexpr int side = 12;
    struct Line
    {
        QHBoxLayout *row;
        QSpacerItem *square;
        QColor colour;
        PaintedText *text;
    };
    PaintedTexts *m_texts;
    QList<Line> m_lines;
};

PieChartDashboard::PieChartDashboard(DashboardController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_pages(new QStackedLayout)
    , m_legend(new ExpenseLegend)
{
    setObjectName(u"expensePie"_s);
    // The panel stands inside a card and paints the card's colour under the pie and the legend
    // itself: opaque, a frame that changes only the pie (its slices growing in, a slice under
    // the pointer) paints the panel alone, not the card and every holder above it as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The chart is made inside the page that shows it: a widget moved under another parent has
    // all of it restyled.
    auto *shown = new QWidget(this);
    if (const charts::Library *library = charts::library()) {
        m_chart = library->makePieChart(shown);
        // The pie takes the room the legend leaves, however small the panel.
        m_chart->widget()->setMinimumSize(120, 120);
        m_chart->widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    ui::setLayout(shown,
                  ui::row({ui::Item(viewOrMissing(m_chart ? m_chart->widget() : nullptr)).grow(1),
                           ui::column({ui::stretch(), m_legend})}));
    m_pages->addWidget(centredText(u"No Expense Data Found"_s, 0));
    m_pages->addWidget(shown);
    ui::setLayout(this, m_pages);
    rx::observe(this, {&controller->expenseLines}, [this] { refresh(); });
    // The gaps between the slices are the panel's colour, which follows the theme.
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { refresh(); });
    refresh();
}

void PieChartDashboard::refresh()
{
    const QList<DashboardExpense> &lines = m_controller->expenseLines();
    m_pages->setCurrentIndex(lines.isEmpty() ? 0 : 1);
    QList<charts::PieSlice> slices;
    QList<std::pair<QColor, QString>> legend;
    for (const DashboardExpense &e : lines) {
        const double share = e.line.percentage.value_or(0);
        slices.append({share, e.color, formatting::twoDecimals(share) + u'%'});
        const QString amount =
            e.line.totalPayments ? formatting::twoDecimals(*e.line.totalPayments) : QString();
        legend.append(
            {e.color, e.line.toAccountName.value_or(QString()) + u" ("_s + amount + u')'});
    }
    m_legend->setLines(legend);
    if (m_chart)
        m_chart->setSlices(slices, ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                         : ThemeHelper::roles().surface);
}

void PieChartDashboard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ThemeHelper::roles().surface);
}

QStringList PieChartDashboard::legend() const
{
    return m_legend->texts();
}

namespace {

QHBoxLayout *titled(QHBoxLayout *row, PaintedTexts *texts, const QString &title)
{
    row->addItem(paintedText(texts, title, 13, 500));
    return row;
}

QWidget *bannerTile(const QString &title, double value, const QColor &accent)
{
    auto *tile = new TextCard;
    tile->setObjectName(u"bannerTile"_s);
    auto *mark = ui::roundedFill([accent] { return accent; }, 6);
    mark->setFixedSize(30, 30);
    ui::setLayout(mark,
                  ui::row({new CustomText(symbol(), CustomText::style(14, 600, Qt::AlignCenter))}),
                  QMargins(0, 0, 0, 0));
    ui::setLayout(
        tile,
        ui::column({titled(ui::row({mark}), tile->texts, title),
                    shownText(formatting::twoDecimals(value), 20, 600, {}, u"banner:"_s + title),
                    trendLine(tile->texts, u" Current Day"_s, &tile->arrow)},
                   ui::space::tight),
        QMargins(12, 10, 12, 10));
    return tile;
}

} // namespace

namespace {

// Over the carousel during a slide: the old page's picture moving out and the new one's in, at
// the animation's progress.
class SlideView : public QWidget
{
public:
    SlideView(QWidget *parent, QVariantAnimation *progress)
        : QWidget(parent)
        , m_progress(progress)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setPictures(QPixmap from, QPixmap to, bool forward)
    {
        m_from = std::move(from);
        m_to = std::move(to);
        m_forward = forward;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int w = width();
        const int shift = int(w * m_progress->currentValue().toReal());
        QPainter p(this);
        p.drawPixmap(m_forward ? -shift : shift, 0, m_from);
        p.drawPixmap(m_forward ? w - shift : shift - w, 0, m_to);
    }

private:
    QVariantAnimation *m_progress;
    QPixmap m_from;
    QPixmap m_to;
    bool m_forward = true;
};

} // namespace

BusinessStaticsBanner::BusinessStaticsBanner(DashboardController *controller, QTimer *advance,
                                             QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_timer(advance ? advance : new QTimer(this))
    , m_state(new QStackedLayout)
    , m_pages(new QStackedLayout)
{
    setObjectName(u"banner"_s);
    auto *carousel = new QWidget;
    carousel->setFixedHeight(140);
    ui::setLayout(carousel, m_pages);
    m_carousel = carousel;
    auto *marks = ui::row({ui::stretch()}, ui::space::tight);
    for (int page = 0; page < 2; ++page) {
        auto *mark = new TapArea;
        mark->setFixedHeight(6);
        // The mark of the page shown is white and wide, the other narrow in the primary colour.
        auto *fill = ui::roundedFill(
            [this, page] {
                if (currentPage() == page)
                    return ThemeHelper::roles().onPrimary;
                QColor c = ThemeHelper::roles().primary;
                c.setAlphaF(0.8f);
                return c;
            },
            3);
        ui::setLayout(mark, ui::row({fill}, 0));
        m_marks.append(mark);
        marks->addWidget(mark);
        connect(mark, &TapArea::tapped, this,
                [this, page] { showPage(page, page > currentPage()); });
    }
    marks->addStretch();
    auto *shown = ui::widget(ui::column({carousel, ui::gap(ui::space::large), marks}, 0));
    auto *skeleton = new Skelton(140);
    m_state->addWidget(shown);
    m_state->addWidget(skeleton);
    ui::setLayout(this, m_state);
    m_timer->setInterval(advanceMs);
    connect(m_timer, &QTimer::timeout, this, [this] { showPage((currentPage() + 1) % 2); });
    m_timer->start();
    rx::observe(this,
                {&controller->isLoading, &controller->totalSales, &controller->salesDues,
                 &controller->purchases, &controller->purchaseDues},
                [this] { refresh(); });
    refresh();
}

int BusinessStaticsBanner::currentPage() const
{
    return m_pages->currentIndex();
}

void BusinessStaticsBanner::showPage(int page, bool forward)
{
    const int from = currentPage();
    QPixmap before;
    if (page != from && m_carousel->isVisible())
        before = m_carousel->grab();
    m_pages->setCurrentIndex(page);
    for (qsizetype i = 0; i < m_marks.size(); ++i) {
        m_marks.at(i)->setFixedWidth(i == page ? 20 : 9);
        m_marks.at(i)->update();
    }
    update();
    if (!before.isNull())
        slide(before, forward);
}

bool BusinessStaticsBanner::isSliding() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

// The page shown is already the new one (what reads the page sees it at once); the slide is a
// picture over it that goes when the 800 ms are over.
void BusinessStaticsBanner::slide(const QPixmap &from, bool forward)
{
    const QPixmap to = m_carousel->grab();
    if (!m_slide) {
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(slideMs);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_slide = new SlideView(m_carousel, m_animation);
        connect(m_animation, &QVariantAnimation::valueChanged, m_slide,
                [this] { m_slide->update(); });
        connect(m_animation, &QVariantAnimation::finished, m_slide, [this] { m_slide->hide(); });
    }
    m_animation->stop();
    static_cast<SlideView *>(m_slide)->setPictures(from, to, forward);
    m_slide->setGeometry(m_carousel->rect());
    m_slide->raise();
    m_slide->show();
    m_animation->start();
}

void BusinessStaticsBanner::enterEvent(QEnterEvent *event)
{
    // The pages hold still while the pointer is over them.
    m_timer->stop();
    QWidget::enterEvent(event);
}

void BusinessStaticsBanner::leaveEvent(QEvent *event)
{
    m_timer->start();
    QWidget::leaveEvent(event);
}

void BusinessStaticsBanner::mousePressEvent(QMouseEvent *event)
{
    m_pressedAt = event->position();
    m_timer->stop();
    event->accept();
}

// A drag across a quarter of the band, or 40 pixels if less, turns the page: to the left goes
// on to the next, to the right back to the one before, round the loop both ways.
void BusinessStaticsBanner::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressedAt)
        return QWidget::mouseReleaseEvent(event);
    const qreal dx = event->position().x() - m_pressedAt->x();
    m_pressedAt.reset();
    const qreal enough = std::min<qreal>(40, width() / 4.0);
    const int pages = m_pages->count();
    if (dx <= -enough)
        showPage((currentPage() + 1) % pages, true);
    else if (dx >= enough)
        showPage((currentPage() + pages - 1) % pages, false);
    if (!underMouse())
        m_timer->start();
    event->accept();
}

void BusinessStaticsBanner::refresh()
{
    const int page = currentPage();
    while (m_pages->count() > 0) {
        QWidget *old = m_pages->widget(0);
        m_pages->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    const ThemeRoles roles = ThemeHelper::roles();
    m_pages->addWidget(ui::widget(
        ui::row({bannerTile(u"Sales"_s, m_controller->totalSales(), roles.success),
                 bannerTile(u"Sales Due"_s, m_controller->salesDues(), roles.warning)})));
    m_pages->addWidget(ui::widget(
        ui::row({bannerTile(u"Purchases"_s, m_controller->purchases(), roles.success),
                 bannerTile(u"Purchases Due"_s, m_controller->purchaseDues(), roles.warning)})));
    showPage(std::max(0, page));
    m_state->setCurrentIndex(m_controller->isLoading() ? 1 : 0);
}
