#include "app/widgets/permission_checker_view.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/svg_picture.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

PermissionCheckerView::Checker &defaultChecker()
{
    static PermissionCheckerView::Checker checker;
    return checker;
}

std::function<QString()> &contactNumberSource()
{
    static std::function<QString()> source;
    return source;
}

QColor faded(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

// One question of the help card: a header that opens and closes the answer below it. The
// title takes the primary colour while open.
class HelpTile : public QWidget
{
public:
    HelpTile(const QString &title, const QString &body, QWidget *parent)
        : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_header = new Header(title, this);
        column->addWidget(m_header);
        m_body = new QWidget(this);
        auto *bodyLayout = new QVBoxLayout(m_body);
        bodyLayout->setContentsMargins(15, 10, 15, 10);
        CustomText::Style style;
        style.size = 12;
        style.weight = 300;
        bodyLayout->addWidget(new CustomText(body, style, m_body));
        m_body->setVisible(false);
        column->addWidget(m_body);
    }

    bool isOpen() const { return m_body->isVisibleTo(this); }
    void toggle()
    {
        m_body->setVisible(!isOpen());
        m_header->update();
    }

private:
    class Header : public QWidget
    {
    public:
        Header(const QString &title, HelpTile *tile)
            : QWidget(tile)
            , m_tile(tile)
        {
            setCursor(Qt::PointingHandCursor);
            setMinimumHeight(48);
            setAccessibleName(title);
            auto *row = new QHBoxLayout(this);
            row->setContentsMargins(16, 0, 40, 0);
            m_title = new CustomText(
                title, CustomText::style(13, 400, Qt::AlignLeft | Qt::AlignVCenter), this);
            row->addWidget(m_title, 1);
        }

    protected:
        void mouseReleaseEvent(QMouseEvent *event) override
        {
            if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
                m_tile->toggle();
        }
        void paintEvent(QPaintEvent *) override
        {
            // A chevron at the right, pointing down when closed and up when open.
            const bool open = m_tile->isOpen();
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor colour = open ? ThemeHelper::primaryColor() : ThemeHelper::textColor();
            painter.setPen(QPen(faded(colour, open ? 1 : 0.6), 1.6, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            const QPointF c(width() - 24, height() / 2.0);
            const qreal dy = open ? -2.5 : 2.5;
            const QPointF points[] = {c + QPointF(-5, -dy), c + QPointF(0, dy),
                                      c + QPointF(5, -dy)};
            painter.drawPolyline(points, 3);
        }

    private:
        HelpTile *m_tile;
        CustomText *m_title;
    };

    Header *m_header;
    QWidget *m_body;
};

// A line 2 high in the primary colour at 20 %, drawn over the panel's lower edge.
class EdgeLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), faded(ThemeHelper::primaryColor(), 0.2));
    }
};

// The round badge with the logo mark, centred on the panel's lower edge.
class LogoBadge : public QWidget
{
public:
    explicit LogoBadge(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(50, 50);
        auto *logo = new SvgPicture(u":/assets/logos/logo_icon.svg"_s, {}, this);
        logo->setHeight(20);
        logo->move((width() - logo->width()) / 2, (height() - logo->height()) / 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3)
                                               : QColor(Qt::white));
        painter.setPen(QPen(faded(ThemeHelper::primaryColor(), 0.5), 2));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// The help card: three questions in a raised panel, with the line and the badge along its
// lower edge and 25 of space below for the badge's lower half.
class HelpCard : public QWidget
{
public:
    explicit HelpCard(QWidget *parent)
        : QWidget(parent)
    {
        setMaximumWidth(1000);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 25);
        m_panel = new QFrame(this);
        setSurface(m_panel, 2, 5);
        m_shadow = new QGraphicsDropShadowEffect(m_panel);
        m_shadow->setBlurRadius(10);
        m_shadow->setOffset(0, -3);
        m_panel->setGraphicsEffect(m_shadow);
        outer->addWidget(m_panel);

        auto *column = new QVBoxLayout(m_panel);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(0);
        const QString contactNo = contactNumberSource() ? contactNumberSource()() : QString();
        const QPair<QString, QString> tiles[] = {
            {u"Why am i seeing this message?"_s, AccessDeniedPage::whyText()},
            {u"How can this issue be resolved?"_s, AccessDeniedPage::howText()},
            {u"What should i do if the issue persists?"_s,
             AccessDeniedPage::persistsText(contactNo)},
        };
        bool first = true;
        for (const auto &[title, body] : tiles) {
            if (!std::exchange(first, false)) {
                auto *divider = new QFrame(m_panel);
                setThemeRole(divider, u"divider"_s);
                column->addSpacing(7);
                column->addWidget(divider);
                column->addSpacing(7);
            }
            column->addWidget(new HelpTile(title, body, m_panel));
        }

        m_line = new EdgeLine(this);
        m_badge = new LogoBadge(this);
        updateShadow();
    }

    // A centred item gets no more than its hint from the layout: asking for the maximum width
    // makes the card as wide as the page allows up to 1000, centred beyond that.
    QSize sizeHint() const override { return {maximumWidth(), QWidget::sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        placeEdge();
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            placeEdge();
        return QWidget::event(event);
    }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
            updateShadow();
        QWidget::changeEvent(event);
    }

private:
    void placeEdge()
    {
        const int edge = m_panel->geometry().bottom() + 1;
        m_line->setGeometry(0, edge - 1, width(), 2);
        m_badge->move((width() - m_badge->width()) / 2, edge - m_badge->height() / 2);
        m_line->raise();
        m_badge->raise();
    }
    void updateShadow()
    {
        m_shadow->setColor(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(1)
                                                 : faded(QColor(Qt::gray), 0.1));
    }

    QFrame *m_panel;
    QGraphicsDropShadowEffect *m_shadow;
    EdgeLine *m_line;
    LogoBadge *m_badge;
};

} // namespace

PermissionCheckerView::PermissionCheckerView(QStringList permissions, ChildFactory child,
                                             bool showBackButton, Checker checker, QWidget *parent)
    : QWidget(parent)
    , m_permissions(std::move(permissions))
    , m_child(std::move(child))
    , m_showBackButton(showBackButton)
    , m_checker(std::move(checker))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_granted = check();
    m_shown = makeShown();
    if (m_shown)
        layout->addWidget(m_shown);
}

QWidget *PermissionCheckerView::makeShown()
{
    if (m_granted)
        return m_child ? m_child(this) : nullptr;
    auto *denied = new AccessDeniedPage(m_showBackButton, this);
    denied->appBar()->setBackHandler(m_onBack);
    return denied;
}

void PermissionCheckerView::setBackHandler(std::function<void()> handler)
{
    m_onBack = std::move(handler);
    if (auto *denied = qobject_cast<AccessDeniedPage *>(deniedPage()))
        denied->appBar()->setBackHandler(m_onBack);
}

void PermissionCheckerView::setDefaultChecker(Checker checker)
{
    defaultChecker() = std::move(checker);
}

void PermissionCheckerView::setContactNumberSource(std::function<QString()> source)
{
    contactNumberSource() = std::move(source);
}

bool PermissionCheckerView::check() const
{
    if (m_checker)
        return m_checker(m_permissions);
    if (const Checker &fallback = defaultChecker())
        return fallback(m_permissions);
    return false;
}

void PermissionCheckerView::recheck()
{
    const bool granted = check();
    if (granted == m_granted && m_shown)
        return;
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    m_granted = granted;
    m_shown = makeShown();
    if (m_shown) {
        layout()->addWidget(m_shown);
        m_shown->show();
    }
}

void PermissionCheckerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        recheck();
}

AccessDeniedPage::AccessDeniedPage(bool showBackButton, QWidget *parent)
    : QFrame(parent)
{
    setSurface(this, 2);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_appBar = new CustomAppBar(showBackButton, {}, this);
    page->addWidget(m_appBar);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    page->addWidget(scroll, 1);

    auto *body = new QWidget(scroll);
    scroll->setWidget(body);
    // The page's own surface shows through the scrolled content.
    body->setAutoFillBackground(false);
    auto *column = m_column = new QVBoxLayout(body);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    m_topSpace = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addSpacerItem(m_topSpace);
    column->addWidget(new EmptyDataWidget(u":/assets/svg/access_denid.svg"_s, body), 0,
                      Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(
        new CustomText(u"Access Denied"_s, CustomText::style(20, 500, Qt::AlignHCenter, 1), body));
    column->addSpacing(10);
    column->addWidget(new CustomText(u"Access denied is a concise heading that succinctly."_s,
                                     CustomText::style(13, 300, Qt::AlignHCenter, 2), body));
    column->addSpacing(30);
    column->addWidget(new HelpCard(body), 0, Qt::AlignHCenter);
    column->addSpacing(100);
    column->addStretch();
}

void AccessDeniedPage::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A tenth of the window's height above the picture.
    const double windowHeight = windowSizeOf(this).height();
    const int top = std::isnan(windowHeight) ? 0 : int(std::lround(windowHeight * 0.1));
    if (m_topSpace->sizeHint().height() != top) {
        m_topSpace->changeSize(0, top, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_column->invalidate();
    }
}

QString AccessDeniedPage::whyText()
{
    return u"This happens because you don’t have permission to access this page. The admin has "
           u"restricted access to this section."_s;
}

QString AccessDeniedPage::howText()
{
    return u"The admin needs to update your role permissions. To fix this:\n"
           u"1. Go to Dashboard > Users > Roles> Edit\n"
           u"2. Toggle the permission for (e.g., enable \"View All Sales\" for accessing the sales "
           u"view window).\n"
           u"3. Save the changes."_s;
}

QString AccessDeniedPage::persistsText(const QString &contactNo)
{
    return u"Reach out to your admin @"_s + contactNo +
           u" for assistance and request the necessary permissions for the section."_s;
}
