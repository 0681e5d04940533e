#include "app/modules/subscription/views/device_unauthorised_view.h"

#include "app/core/container.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/subscription_screens.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A monitor with a red prohibition mark: the refused device.
class RefusedDevicePicture : public QWidget
{
public:
    explicit RefusedDevicePicture(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(160, 130);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        QColor tint = primary;
        tint.setAlphaF(0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(QRectF(20, 0, 120, 120));
        p.setPen(QPen(primary, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ThemeHelper::roles().surface);
        p.drawRoundedRect(QRectF(38, 28, 84, 56), 6, 6);
        p.drawLine(QPointF(80, 84), QPointF(80, 98));
        p.drawLine(QPointF(64, 100), QPointF(96, 100));
        const QColor red = ThemeHelper::roles().danger;
        p.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(ThemeHelper::roles().onPrimary);
        const QRectF mark(100, 66, 36, 36);
        p.drawEllipse(mark);
        p.drawLine(mark.topLeft() + QPointF(9, 9), mark.bottomRight() - QPointF(9, 9));
    }
};

// A question that opens to its answer.
QWidget *helpItem(const QString &question, const QString &answer, QWidget *parent)
{
    auto *item = new QWidget(parent);
    auto *column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    auto *toggle = new QToolButton(item);
    toggle->setObjectName(u"helpQuestion"_s);
    toggle->setText(question);
    toggle->setCheckable(true);
    toggle->setAutoRaise(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *text = new CustomText(answer, CustomText::style(13, 400), item);
    text->setObjectName(u"helpAnswer"_s);
    text->setContentsMargins(26, 0, 10, 8);
    text->setVisible(false);
    QObject::connect(toggle, &QToolButton::toggled, text, [toggle, text](bool open) {
        text->setVisible(open);
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    column->addWidget(toggle);
    column->addWidget(text);
    return item;
}

QFrame *deviceDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

} // namespace

QString DeviceUnauthorisedView::headline(const UserDeviceModel &device)
{
    return device.isBlacklisted == true ? u"Device Blocked"_s : u"Device Unauthorised"_s;
}

QString DeviceUnauthorisedView::explanation(const UserDeviceModel &device)
{
    if (device.isBlacklisted == true)
        return u"Your Device Is Blocked. Please Contact Admin"_s;
    if (device_state::isAwaitingApproval(device))
        return u"Your Device Is Awaiting Approval. Please Contact Admin"_s;
    return {};
}

DeviceUnauthorisedView::DeviceUnauthorisedView(UserDeviceModel device, QWidget *parent)
    : QWidget(parent)
    , m_device(std::move(device))
{
    initAppAssets();
    setObjectName(u"deviceUnauthorisedView"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new CustomAppBar(false, u"Device Unauthorised"_s, this);
    m_account = new QToolButton(bar);
    m_account->setObjectName(u"accountButton"_s);
    m_account->setText(u"\u263A"_s);
    m_account->setToolTip(u"Account"_s);
    m_account->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_account);
    m_account->setMenu(m_menu);
    static_cast<QHBoxLayout *>(bar->layout())->addWidget(m_account);
    connect(m_menu, &QMenu::aboutToShow, this, &DeviceUnauthorisedView::refreshMenu);
    refreshMenu();
    centreAppBarTitle(bar);
    outer->addWidget(bar);

    auto *page = new QFrame;
    setPageSurface(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 0, 20, 30);
    column->setSpacing(12);
    column->addSpacing(60);
    column->addWidget(new RefusedDevicePicture(page), 0, Qt::AlignHCenter);
    auto *title =
        new CustomText(headline(m_device), CustomText::style(20, 500, Qt::AlignHCenter), page);
    title->setObjectName(u"deviceHeadline"_s);
    column->addWidget(title);
    const QString line = explanation(m_device);
    if (!line.isEmpty()) {
        auto *text = new CustomText(line, CustomText::style(13, 400, Qt::AlignHCenter, 2), page);
        text->setObjectName(u"deviceExplanation"_s);
        column->addWidget(text);
    }
    auto *help = new QFrame(page);
    setSurface(help, 2, 10);
    help->setMaximumWidth(1000);
    auto *helpColumn = new QVBoxLayout(help);
    helpColumn->setContentsMargins(12, 8, 12, 8);
    helpColumn->addWidget(helpItem(
        u"Why am i seeing this message?"_s,
        u"This is because your login device hasn\u2019t been approved by the admin yet. Orvane "
        u"requires admin approval for every new login device."_s,
        help));
    helpColumn->addWidget(deviceDivider(help));
    helpColumn->addWidget(helpItem(
        u"How can this be resolved?"_s,
        u"The admin needs to approve your login device. To resolve this:\n1. The admin should "
        u"click the top-right menu (Show Menu).\n2. Navigate to My Business > Login Information. "
        u"\n3. Find your device and select Action > Allow."_s,
        help));
    helpColumn->addWidget(deviceDivider(help));
    helpColumn->addWidget(helpItem(
        u"What if my device still isn\u2019t authorised?"_s,
        u"Contact your admin to ensure the device approval process is completed successfull"_s,
        help));
    column->addSpacing(10);
    column->addWidget(help, 0, Qt::AlignHCenter);
    help->setMinimumWidth(qMin(1000, 640));

    auto *footer = new QHBoxLayout;
    const auto rule = [page] {
        auto *lineFrame = new QFrame(page);
        lineFrame->setFixedHeight(1);
        lineFrame->setAutoFillBackground(true);
        QPalette palette = lineFrame->palette();
        palette.setColor(QPalette::Window, ThemeHelper::primaryColor());
        lineFrame->setPalette(palette);
        return lineFrame;
    };
    footer->addWidget(rule(), 1);
    footer->addWidget(new SvgPicture(u":/assets/logos/logo_icon.svg"_s, QSize(28, 28), page));
    footer->addWidget(rule(), 1);
    column->addSpacing(16);
    column->addLayout(footer);
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);
}

// The theme entry names the other mode, so the menu is built when it opens.
void DeviceUnauthorisedView::refreshMenu()
{
    m_menu->clear();
    SessionState *session = SessionState::instance();
    const bool dark = session ? session->isDarkThemeInForce() : ThemeHelper::isDark();
    QAction *theme = m_menu->addAction(dark ? u"Light Theme"_s : u"Dark Theme"_s);
    connect(theme, &QAction::triggered, this, [] {
        if (SessionState *s = SessionState::instance())
            startTask(s->toggleDarkMode());
    });
    QAction *switchBusiness = m_menu->addAction(u"Switch Business"_s);
    connect(switchBusiness, &QAction::triggered, this,
            [] { subscriptionController(false)->switchToBusinessDialog(); });
}
