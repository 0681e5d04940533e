#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"

#include "app/helpers/layout_support.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

const QStringList punchActions{u"Punch In"_s, u"Break"_s, u"Punch Out"_s};
const QStringList punchIcons{u"done"_s, u"pause"_s, u"logout"_s};

QString timeText(const std::optional<DateTimeValue> &value, const QString &pattern)
{
    if (!value || !value->isValid())
        return u"N/A"_s;
    return QLocale::c().toString(value->toLocal().dateTime(), pattern);
}

// The punch card's fill: the primary colour at 20 % on the light theme, the dark surface on
// the dark one; the panel inside it white or raised.
class PunchCard : public QFrame
{
public:
    explicit PunchCard(bool panel, QWidget *parent = nullptr)
        : QFrame(parent)
        , m_panel(panel)
    {
        layout_support::followTheme(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const bool dark = ThemeHelper::isDark();
        const ThemeRoles &roles = ThemeHelper::roles();
        p.setBrush(m_panel ? (dark ? roles.raised : roles.surface)
                           : (dark ? roles.surface : roles.primaryTint20));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }

private:
    bool m_panel;
};

// "DATE" over its value, one column of the panel.
QWidget *figureColumn(const QString &caption, CustomText *value)
{
    auto *title = new CustomText(caption, CustomText::style(12, 500, Qt::AlignCenter));
    return ui::widget(ui::column({title, value}, 4));
}

} // namespace

PunchButton::PunchButton(const QString &action, const QString &icon, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setText(action);
    setObjectName(u"punch:"_s + action);
    setAccessibleName(action);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout_support::followTheme(this, [this] { update(); });
}

void PunchButton::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    setAccessibleDescription(dimmed ? u"Not available now"_s : QString());
    update();
}

void PunchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles &roles = ThemeHelper::roles();
    QColor fill = roles.primary;
    if (m_dimmed)
        fill.setAlphaF(0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    if (hasFocus()) {
        p.setPen(QPen(roles.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 9, 9);
    }
    p.setOpacity(m_dimmed ? 0.5 : 1.0);
    const QPixmap glyph = layout_support::icon(m_icon, roles.onPrimary, 18, this);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text());
    const int total = 18 + 6 + textWidth;
    const int left = std::max(4, (width() - total) / 2);
    p.drawPixmap(left, (height() - 18) / 2, glyph);
    p.setPen(roles.onPrimary);
    p.drawText(QRect(left + 24, 0, width() - left - 24, height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

HrmMyportalDashboardSmallscreenView::HrmMyportalDashboardSmallscreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_c(controller<HrmMyportalDashboardController>())
    , m_name(new CustomText(QString(), CustomText::style(16, 600)))
    , m_department(new CustomText(QString(), CustomText::style(12, 400)))
    , m_badge(new CustomText(u"A"_s, CustomText::style(14, 700, Qt::AlignCenter)))
    , m_date(new CustomText(u"N/A"_s, CustomText::style(14, 600, Qt::AlignCenter)))
    , m_in(new CustomText(u"N/A"_s, CustomText::style(14, 600, Qt::AlignCenter)))
    , m_out(new CustomText(u"N/A"_s, CustomText::style(14, 600, Qt::AlignCenter)))
{
    setObjectName(u"hrmMyportalDashboardSmall"_s);
    setTitleBarVisible(false);
    m_badge->setObjectName(u"punchBadge"_s);
    m_date->setObjectName(u"punchDate"_s);
    m_in->setObjectName(u"punchInTime"_s);
    m_out->setObjectName(u"punchOutTime"_s);

    const ThemeRoles &roles = ThemeHelper::roles();
    // Fixed texts: the portal's figures are not shown on these cards.
    auto *attendances = new DashboardCardHrmMobile(u"Attendances"_s, u"N/A"_s, roles.success,
                                                   u":/assets/icons/verified.svg"_s);
    auto *absents = new DashboardCardHrmMobile(u"Absents"_s, u"N/A"_s, roles.danger,
                                               u":/assets/icons/flash_on.svg"_s);

    const QString image = m_c ? m_c->portalUser().image.value_or(QString()) : QString();
    auto *photo = new NetworkImage(image, u":/assets/icons/person.svg"_s);
    photo->setObjectName(u"portalPhoto"_s);
    photo->setFixedSize(50, 50);
    photo->setRound({});
    auto *badgeBox = new PunchCard(true);
    badgeBox->setFixedSize(36, 36);
    ui::setLayout(badgeBox, ui::column({m_badge}, 0));
    QWidget *header = ui::widget(ui::row(
        {photo, ui::Item(ui::widget(ui::column({m_name, m_department}, 2))).grow(1), badgeBox},
        12));

    auto *panel = new PunchCard(true);
    auto *gauge = new CircularProgress(64, 6);
    gauge->setValue(0.7);
    auto *work =
        ui::widget(ui::column({new CustomText(u"00h 00m 00s"_s, CustomText::style(16, 600)),
                               new CustomText(u"Work Time"_s, CustomText::style(12, 400))},
                              2));
    ui::setLayout(panel,
                  ui::column({ui::row({ui::Item(figureColumn(u"DATE"_s, m_date)).grow(1),
                                       ui::Item(figureColumn(u"IN TIME"_s, m_in)).grow(1),
                                       ui::Item(figureColumn(u"OUT TIME"_s, m_out)).grow(1)},
                                      8),
                              ui::row({gauge, work, ui::stretch()}, 16)},
                             14),
                  QMargins(12, 12, 12, 12));

    const QPointer<HrmMyportalDashboardController> c(m_c);
    for (int i = 0; i < punchActions.size(); ++i) {
        auto *button = new PunchButton(punchActions.at(i), punchIcons.at(i));
        connect(button, &QAbstractButton::clicked, this, [c, action = punchActions.at(i)] {
            if (c)
                startTask(c->punchHandler(action));
        });
        m_buttons.append(button);
    }
    auto *card = new PunchCard(false);
    card->setObjectName(u"punchCard"_s);
    ui::setLayout(
        card,
        ui::column({header, panel,
                    ui::row({ui::Item(m_buttons.at(0)).grow(28), ui::Item(m_buttons.at(1)).grow(26),
                             ui::Item(m_buttons.at(2)).grow(30)},
                            8)},
                   14),
        QMargins(14, 14, 14, 14));

    auto *content = ui::widget(
        ui::column({ui::row({ui::Item(attendances).grow(1), ui::Item(absents).grow(1)}, 12), card,
                    ui::stretch()},
                   16));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    content->setContentsMargins(14, 14, 14, 14);
    scroll->setWidget(content);
    setBody(scroll);
    bindBusy(m_busy);
    if (!m_c)
        return;
    const auto follow = [this] { m_busy = m_c->isLoading() || m_c->dashboardData.isLoading(); };
    connect(&m_c->isLoading, &RxBase::changed, this, follow);
    connect(&m_c->dashboardData.isLoading, &RxBase::changed, this, follow);
    connect(&m_c->dashboardData, &RxBase::changed, this, [this] { showFigures(); });
    connect(&m_c->portalUser, &RxBase::changed, this, [this] { showFigures(); });
    follow();
    showFigures();
}

PunchButton *HrmMyportalDashboardSmallscreenView::punchButton(const QString &action) const
{
    const qsizetype at = punchActions.indexOf(action);
    return at < 0 ? nullptr : m_buttons.at(at);
}

QString HrmMyportalDashboardSmallscreenView::badge() const
{
    return m_badge->text();
}

void HrmMyportalDashboardSmallscreenView::showFigures()
{
    const HrmUserModel &user = m_c->portalUser();
    m_name->setText(
        QString(user.firstName.value_or(QString()) + u' ' + user.lastName.value_or(QString()))
            .trimmed());
    m_department->setText(user.department ? user.department->name.value_or(QString()) : QString());
    const MyPortalDashboardDataModel &day = m_c->dashboardData();
    m_badge->setText(day.punchInTime && day.punchInTime->isValid() ? u"P"_s : u"A"_s);
    m_date->setText(timeText(day.date, u"dd-MM-yyyy"_s));
    m_in->setText(timeText(day.punchInTime, u"hh:mm AP"_s));
    m_out->setText(timeText(day.punchOutTime, u"hh:mm AP"_s));
    for (PunchButton *button : m_buttons)
        button->setDimmed(HrmMyportalDashboardController::isDisabled(day, button->text()));
}

QWidget *hrmMyportalDashboardLargescreenView(QWidget *parent)
{
    return new SwitchToDesktopModView(false, parent);
}
