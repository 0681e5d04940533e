#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"

#include "app/core/container.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ReportsLandingPageController *reportsController()
{
    // The route's binding registered it; without the route (a bare test) the page makes its own.
    auto *found = Container::find<ReportsLandingPageController>();
    return found ? found : Container::put(new ReportsLandingPageController);
}

QFont reportsFont(const QWidget *widget, int size, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

// A tile is 30 % of the screen wide, never more than the layout allows.
int reportsTileWidth(int most)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1366;
    return qBound(120, screenWidth * 3 / 10, most);
}

// A card of the page: the surface colour, corners of radius 6.
class ReportsCard : public QWidget
{
public:
    using QWidget::QWidget;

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

// A label of the group bar: the chosen group on the primary colour in semi-bold, the others
// plain; the keyboard focus draws the label's outline.
class ReportsGroupLabel : public QAbstractButton
{
public:
    ReportsGroupLabel(const QString &title, bool chosen, QWidget *parent = nullptr)
        : QAbstractButton(parent)
        , m_chosen(chosen)
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFont(reportsFont(this, 15, chosen ? QFont::DemiBold : QFont::Normal));
    }
    bool isChosen() const { return m_chosen; }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 28, metrics.height() + 14};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_chosen) {
            p.setPen(Qt::NoPen);
            p.setBrush(roles.primary);
            p.drawRoundedRect(box, 8, 8);
        }
        if (hasFocus()) {
            p.setPen(QPen(m_chosen ? roles.onPrimary : roles.primary, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7, 7);
        }
        p.setPen(m_chosen ? roles.onPrimary : roles.text);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    void focusInEvent(QFocusEvent *event) override
    {
        update();
        QAbstractButton::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        update();
        QAbstractButton::focusOutEvent(event);
    }

private:
    bool m_chosen;
};

// A group of the small view: its title over a thin rule; a tap opens or closes it.
class ReportsGroupHeader : public QAbstractButton
{
public:
    explicit ReportsGroupHeader(const QString &title, QWidget *parent = nullptr)
        : QAbstractButton(parent)
    {
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFont(reportsFont(this, 14, QFont::Medium));
    }
    QSize sizeHint() const override { return {200, QFontMetrics(font()).height() + 24}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (hasFocus())
            p.fillRect(rect(), ThemeHelper::withOpacity(roles.primary, 0.1));
        p.setPen(roles.text);
        p.drawText(rect().adjusted(12, 0, -40, -1), Qt::AlignVCenter | Qt::AlignLeft, text());
        const int side = 18;
        const QImage chevron =
            SvgPicture::renderAsset(isChecked() ? u":/assets/icons/chevron_down.svg"_s
                                                : u":/assets/icons/chevron_right.svg"_s,
                                    QSizeF(side, side), devicePixelRatioF(), roles.text);
        p.drawImage(QRectF(width() - 12 - side, (height() - side) / 2.0, side, side), chevron);
        p.fillRect(QRect(0, height() - 1, width(), 1), roles.hairline);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        update();
        QAbstractButton::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        update();
        QAbstractButton::focusOutEvent(event);
    }
};

QWidget *reportsTileGrid(const QList<ReportEntry> &reports, int columns, int iconSize, int width)
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    for (qsizetype i = 0; i < reports.size(); ++i) {
        auto *tile = new ReportsButton(reports[i], iconSize, 14, width);
        QObject::connect(tile, &QAbstractButton::clicked, tile,
                         [report = reports[i]] { ReportsLandingPageController::open(report); });
        layout->addWidget(tile, int(i / columns), int(i % columns), Qt::AlignLeft | Qt::AlignTop);
    }
    layout->setColumnStretch(columns, 1);
    return grid;
}

} // namespace

ReportsLandingPageView::ReportsLandingPageView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"reportsLandingPageView"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screenLayouts(
        [](QWidget *parent) { return new ReportsLargeScreenView(reportsController(), parent); },
        [](QWidget *parent) { return new ReportsMobileView(reportsController(), parent); }));
}

QWidget *ReportsLandingPageView::current() const
{
    const auto *switcher = findChild<ResponsiveWidget *>();
    if (!switcher)
        return nullptr;
    if (auto *large = switcher->findChild<ReportsLargeScreenView *>())
        return large;
    return switcher->findChild<ReportsMobileView *>();
}

ReportsButton::ReportsButton(ReportEntry report, int iconSize, int fontSize, int width,
                             QWidget *parent)
    : QAbstractButton(parent)
    , m_report(std::move(report))
    , m_iconSize(iconSize)
    , m_fontSize(fontSize)
    , m_width(width)
{
    setText(m_report.name);
    setAccessibleName(m_report.name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(reportsFont(this, fontSize, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ReportsButton::sizeHint() const
{
    const int circle = m_iconSize + 24;
    const int caption = QFontMetrics(font()).lineSpacing() * 2;
    return {m_width, 16 + circle + 10 + caption + 16};
}

void ReportsButton::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(hasFocus() ? roles.primary : roles.border, hasFocus() ? 2 : 1));
    p.setBrush(hasFocus() || underMouse() ? ThemeHelper::withOpacity(roles.primary, 0.06)
                                          : roles.surface);
    p.drawRoundedRect(card, 10, 10);

    const int circle = m_iconSize + 24;
    const QRectF disc((width() - circle) / 2.0, 16, circle, circle);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(roles.primary, ThemeHelper::isDark() ? 0.25 : 0.1));
    p.drawEllipse(disc);
    const QImage icon = SvgPicture::renderAsset(m_report.icon, QSizeF(m_iconSize, m_iconSize),
                                                devicePixelRatioF(), roles.primary);
    p.drawImage(QRectF(disc.center() - QPointF(m_iconSize / 2.0, m_iconSize / 2.0),
                       QSizeF(m_iconSize, m_iconSize)),
                icon);

    // The caption, centred, on at most two lines; the second ends in an ellipsis when cut.
    const QFontMetrics metrics(font());
    const QRect captionBox(8, int(disc.bottom()) + 10, width() - 16, metrics.lineSpacing() * 2);
    QStringList lines;
    QTextLayout layout(text(), font());
    layout.beginLayout();
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(captionBox.width());
        lines.append(text().mid(line.textStart(), line.textLength()).trimmed());
        if (lines.size() == 2 && line.textStart() + line.textLength() < text().size())
            lines.last() = metrics.elidedText(text().mid(line.textStart()), Qt::ElideRight,
                                              captionBox.width());
    }
    layout.endLayout();
    p.setPen(roles.text);
    p.setFont(font());
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QRect(captionBox.left(), captionBox.top() + int(i) * metrics.lineSpacing(),
                         captionBox.width(), metrics.lineSpacing()),
                   Qt::AlignCenter, lines[i]);
}

void ReportsButton::focusInEvent(QFocusEvent *event)
{
    update();
    QAbstractButton::focusInEvent(event);
}

void ReportsButton::focusOutEvent(QFocusEvent *event)
{
    update();
    QAbstractButton::focusOutEvent(event);
}

ReportsLargeScreenView::ReportsLargeScreenView(ReportsLandingPageController *controller,
                                               QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"reportsLargeScreenView"_s);
    auto *card = new ReportsCard;
    m_groupBar = ui::row({}, 8);
    auto *tiles = new QWidget;
    m_tiles = new QGridLayout(tiles);
    m_tiles->setContentsMargins(0, 0, 0, 0);
    auto *content = ui::column({new CustomText(u"Reports"_s, CustomText::style(16, 500)),
                                ui::divider(), m_groupBar, tiles, ui::stretch()},
                               16);
    ui::setLayout(card, content, {20, 16, 20, 20});
    ui::setLayout(this, ui::column({ui::Item(card).grow(1)}, 0), {16, 16, 16, 16});
    rx::observe(this, {&controller->selectedIndex, &controller->reportList},
                &ReportsLargeScreenView::rebuild);
    rebuild();
}

void ReportsLargeScreenView::rebuild()
{
    if (!m_controller)
        return;
    for (QLayout *layout : {static_cast<QLayout *>(m_groupBar), static_cast<QLayout *>(m_tiles)}) {
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *widget = item->widget())
                widget->deleteLater();
            delete item;
        }
    }
    m_groups.clear();
    const QList<ReportListModel> &groups = m_controller->reportList();
    const int chosen = m_controller->selectedIndex();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        auto *label = new ReportsGroupLabel(groups[i].title, i == chosen);
        connect(label, &QAbstractButton::clicked, this, [owner = m_controller, i] {
            if (owner)
                owner->selectedIndex.set(int(i));
        });
        m_groupBar->addWidget(label);
        m_groups.append(label);
    }
    m_groupBar->addStretch();
    if (chosen >= 0 && chosen < groups.size())
        m_tiles->addWidget(reportsTileGrid(groups[chosen].reports, 4, 35, reportsTileWidth(300)), 0,
                           0);
}

ReportsMobileView::ReportsMobileView(ReportsLandingPageController *controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"reportsMobileView"_s);
    auto *card = new ReportsCard;
    auto *groups = ui::column({}, 0);
    for (const ReportListModel &group : controller->reportList()) {
        auto *header = new ReportsGroupHeader(group.title);
        QWidget *grid = reportsTileGrid(group.reports, 2, 30, reportsTileWidth(600));
        auto *body = new QWidget;
        ui::setLayout(body, ui::column({grid}, 0), {12, 12, 12, 12});
        body->setVisible(false);
        connect(header, &QAbstractButton::toggled, body, &QWidget::setVisible);
        ui::addItems(groups, {header, body});
        m_headers.append(header);
    }
    groups->addStretch();
    ui::setLayout(card, groups, {0, 4, 0, 4});
    auto *page = new QWidget;
    ui::setLayout(page, ui::column({ui::Item(card).grow(1)}, 0), {12, 12, 12, 12});
    auto *bar = new CustomAppBar(false, u"Reports"_s);
    ui::setLayout(this, ui::column({bar, ui::Item(ui::scrolling(page)).grow(1)}, 0));
}
