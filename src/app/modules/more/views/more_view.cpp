#include "app/modules/more/views/more_view.h"

#include "app/core/container.h"
#include "app/modules/more/controllers/more_controller.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

MoreController *controller()
{
    // The route's binding registered it; shown from the menu (or in a bare test) the page makes
    // its own.
    MoreController *found = Container::find<MoreController>();
    return found ? found : Container::put(new MoreController);
}

QPixmap iconPixmap(const QString &path, const QColor &tint, int size, const QWidget *context)
{
    return QPixmap::fromImage(
        SvgPicture::renderAsset(path, QSizeF(size, size), context->devicePixelRatioF(), tint));
}

void moreFollowTheme(QWidget *widget)
{
    if (auto *theme = Container::find<ThemeConfigController>())
        QObject::connect(theme, &ThemeConfigController::themeChanged, widget,
                         [widget] { widget->update(); });
}

QFont pixelFont(const QWidget *widget, int size, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

QScrollArea *scrollingBody(QWidget *page, QWidget *content)
{
    auto *scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    // setWidget() turns the content's background filling on; the page's colour must show.
    content->setAutoFillBackground(false);
    return scroll;
}

// Places tiles at most 180 wide with a width-to-height ratio of 0.9, 10 apart in a row and 20
// between rows, as many per row as fit.
class TileGrid : public QWidget
{
public:
    using QWidget::QWidget;

    void addTile(QWidget *tile) { m_tiles.append(tile); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }

protected:
    void resizeEvent(QResizeEvent *) override { place(width(), true); }

private:
    int place(int width, bool apply) const
    {
        if (m_tiles.isEmpty() || width <= 0)
            return 0;
        const int columns = qMax(1, (width + 10 + 179) / (180 + 10));
        const qreal tileWidth = (width - 10.0 * (columns - 1)) / columns;
        const int tileHeight = qRound(tileWidth / 0.9);
        const int rows = int((m_tiles.size() + columns - 1) / columns);
        if (apply) {
            for (qsizetype i = 0; i < m_tiles.size(); ++i) {
                const int column = int(i % columns);
                const int row = int(i / columns);
                m_tiles.at(i)->setGeometry(qRound(column * (tileWidth + 10)),
                                           row * (tileHeight + 20), qRound(tileWidth), tileHeight);
            }
        }
        return rows * tileHeight + (rows - 1) * 20;
    }

    QList<QWidget *> m_tiles;
};

// A section card of the small view: white in light mode, the dark palette's colour 2 in dark
// mode, corners of radius 6.
class SectionCard : public QWidget
{
public:
    explicit SectionCard(QWidget *parent)
        : QWidget(parent)
    {
        moreFollowTheme(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::roles().surface);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

} // namespace

MoreView::MoreView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"moreView"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screenLayouts(
        [](QWidget *parent) { return new MoreLargeScreenView(controller(), parent); },
        [](QWidget *parent) { return new MoreSmallScreenView(controller(), parent); }));
}

QWidget *MoreView::current() const
{
    auto *responsive = findChild<ResponsiveWidget *>();
    return responsive ? responsive->currentWidget() : nullptr;
}

MoreRow::MoreRow(MoreListModel entry, bool lastInSection, QWidget *parent)
    : QAbstractButton(parent)
    , m_entry(std::move(entry))
    , m_last(lastInSection)
{
    setText(m_entry.title);
    setAccessibleName(m_entry.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(48);
    moreFollowTheme(this);
    connect(this, &QAbstractButton::clicked, this, [this] { MoreController::open(m_entry); });
}

void MoreRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    // The mark keeps its own colours in light mode and is drawn white in dark mode.
    p.drawPixmap(QPointF(0, (height() - 32) / 2.0),
                 iconPixmap(u":/assets/svg/more_icon.svg"_s,
                            dark ? ThemeHelper::roles().text : QColor(), 32, this));
    p.setFont(pixelFont(this, 13, QFont::Normal));
    p.setPen(ThemeHelper::textColor());
    p.drawText(rect().adjusted(46, 0, -30, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    p.drawPixmap(
        QPointF(width() - 22, (height() - 18) / 2.0),
        iconPixmap(u":/assets/icons/chevron_right.svg"_s, ThemeHelper::textColor(), 18, this));
    if (m_last)
        return;
    p.setPen(QPen(ThemeHelper::roles().hairline, 0.5));
    p.drawLine(QPointF(0, height() - 0.25), QPointF(width(), height() - 0.25));
}

MoreTile::MoreTile(MoreListModel entry, QWidget *parent)
    : QAbstractButton(parent)
    , m_entry(std::move(entry))
{
    setText(m_entry.title);
    setAccessibleName(m_entry.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    moreFollowTheme(this);
    connect(this, &QAbstractButton::clicked, this, [this] { MoreController::open(m_entry); });
}

void MoreTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    const QColor primary = ThemeHelper::primaryColor();
    p.setPen(QPen(underMouse() ? primary : ThemeHelper::borderColor(), 1));
    p.setBrush(ThemeHelper::roles().surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    const int disc = qMin(64, width() / 2);
    const QRectF circle((width() - disc) / 2.0, 15 + (height() - 30) * 0.18, disc, disc);
    QColor wash = primary;
    wash.setAlphaF(dark ? 0.3 : 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawEllipse(circle);
    const int glyph = disc / 2;
    const QString icon = m_entry.icon.value_or(u"plus"_s);
    p.drawPixmap(QPointF(circle.center().x() - glyph / 2.0, circle.center().y() - glyph / 2.0),
                 iconPixmap(u":/assets/icons/"_s + icon + u".svg"_s,
                            dark ? ThemeHelper::roles().text : primary, glyph, this));
    p.setFont(pixelFont(this, 20, QFont::Normal));
    p.setPen(ThemeHelper::textColor());
    const QRectF textBox(8, circle.bottom() + 8, width() - 16, height() - circle.bottom() - 23);
    p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

MoreSmallScreenView::MoreSmallScreenView(MoreController *controller, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"moreSmallScreenView"_s);
    setPageSurface(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(10);
    for (const MoreListModel &section : std::as_const(controller->sections)) {
        auto *card = new SectionCard(content);
        auto *cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(10, 10, 10, 10);
        cardColumn->setSpacing(0);
        auto *title = new QLabel(section.title, card);
        title->setFont(pixelFont(this, 15, QFont::Normal));
        cardColumn->addWidget(title);
        const QList<MoreListModel> items = section.items.value_or(QList<MoreListModel>());
        for (qsizetype i = 0; i < items.size(); ++i)
            cardColumn->addWidget(new MoreRow(items.at(i), i == items.size() - 1, card));
        column->addWidget(card);
    }
    column->addStretch(1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scrollingBody(this, content));
}

MoreLargeScreenView::MoreLargeScreenView(MoreController *controller, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"moreLargeScreenView"_s);
    setPageSurface(this);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new CustomAppBar(false, QString(), this));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(0);
    for (const MoreListModel &section : std::as_const(controller->sections)) {
        auto *title = new QLabel(section.title, content);
        title->setFont(pixelFont(this, 16, QFont::Medium));
        column->addWidget(title);
        column->addSpacing(10);
        auto *grid = new TileGrid(content);
        for (const MoreListModel &entry : section.items.value_or(QList<MoreListModel>()))
            grid->addTile(new MoreTile(entry, grid));
        column->addWidget(grid);
        column->addSpacing(10);
        auto *divider = new QFrame(content);
        setThemeRole(divider, u"divider"_s);
        column->addWidget(divider);
        column->addSpacing(15);
    }
    column->addStretch(1);
    page->addWidget(scrollingBody(this, content), 1);
}
