#include "app/modules/subscription/views/subscription_view.h"

#include "app/helpers/account_button.h"
#include "app/main_window.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/subscription_screens.h"
#include "app/modules/subscription/views/business_info.h"
#include "app/modules/subscription/views/login_information.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_data.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/screen_layouts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString viewPermission = u"View My Business"_s;

// The page stack this widget is shown in.
AppNavigator *navigatorOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *navigator = qobject_cast<AppNavigator *>(w))
            return navigator;
    }
    return nullptr;
}

void openRegistration(QWidget *from)
{
    if (AppNavigator *navigator = navigatorOf(from))
        navigator->push(u"/business-registration"_s);
}

QScrollArea *scrolling(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget *framedBusinessInfo(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    setSurface(frame, 2, 10);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BusinessInfo(frame));
    return frame;
}

} // namespace

SubscriptionView::SubscriptionView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"subscriptionView"_s);
    SubscriptionController *controller = subscriptionController();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!controller)
        return;
    QPointer<SubscriptionController> guard(controller);
    const auto large = [guard](QWidget *parent) -> QWidget * {
        return guard ? new SubscriptionDetailsLargeView(*guard, parent) : new QWidget(parent);
    };
    const auto small = [guard](QWidget *parent) -> QWidget * {
        return guard ? new SubscriptionDetailsSmallView(*guard, parent) : new QWidget(parent);
    };
    layout->addWidget(screenLayouts(large, small));
}

SubscriptionDetailsLargeView::SubscriptionDetailsLargeView(SubscriptionController &controller,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    auto *loading = new QFrame(m_pages);
    setPageSurface(loading);
    loading->setObjectName(u"subscriptionLoading"_s);
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->setContentsMargins(0, 0, 0, 0);
    loadingColumn->addWidget(new CustomAppBar(false, {}, loading));
    loadingColumn->addStretch();
    loadingColumn->addWidget(new CustomLoading(loading), 0, Qt::AlignCenter);
    loadingColumn->addStretch();

    auto *page = new QFrame(m_pages);
    setPageSurface(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new CustomAppBar(true, u"My Business"_s, page);
    auto *barRow = static_cast<QHBoxLayout *>(bar->layout());
    auto *registerButton = new AppBarButton(
        u"Register New Business"_s, u"plus"_s, [this] { openRegistration(this); }, {}, bar);
    registerButton->setObjectName(u"registerBusiness"_s);
    auto *switchButton = new AppBarButton(
        u"Switch Business"_s, u"switch"_s,
        [this] {
            if (m_controller)
                m_controller->switchToBusinessDialog();
        },
        {}, bar);
    switchButton->setObjectName(u"switchBusiness"_s);
    barRow->addWidget(registerButton);
    barRow->addWidget(switchButton);
    auto *account = new AccountButtonLarge({}, 32, bar);
    account->setObjectName(u"accountButton"_s);
    barRow->addWidget(account);
    centreAppBarTitle(bar);
    column->addWidget(bar);

    QPointer<SubscriptionController> guard(&controller);
    auto *body = new PermissionCheckerView(
        {viewPermission},
        [guard](QWidget *) -> QWidget * {
            auto *content = new QWidget;
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(15, 15, 15, 15);
            inner->setSpacing(15);
            inner->addWidget(framedBusinessInfo(content));
            if (guard)
                inner->addWidget(new LoginInformation(*guard, false, content));
            inner->addStretch();
            return scrolling(content, nullptr);
        },
        false, {}, page);
    column->addWidget(body, 1);

    m_pages->addWidget(loading);
    m_pages->addWidget(page);
    const auto follow = [this, loading, page] {
        if (m_controller)
            m_pages->setCurrentWidget(m_controller->isLoading() ? loading : page);
    };
    follow();
    connect(&controller.isLoading, &RxBase::changed, this, follow);
}

SubscriptionDetailsSmallView::SubscriptionDetailsSmallView(SubscriptionController &controller,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new CustomAppBar(true, {}, this);
    auto *barRow = static_cast<QHBoxLayout *>(bar->layout());
    m_title = new CustomText({}, CustomText::style(16, 500), bar);
    barRow->insertWidget(barRow->count() - 1, m_title, 1, Qt::AlignVCenter);
    auto *switchButton = new AppBarButtonMobile(
        u"switch"_s,
        [this] {
            if (m_controller)
                m_controller->switchToBusinessDialog();
        },
        bar);
    switchButton->setObjectName(u"switchBusiness"_s);
    switchButton->setToolTip(u"Switch Business"_s);
    auto *registerButton = new AppBarButtonMobile(
        u"plus"_s, [this] { openRegistration(this); }, bar);
    registerButton->setObjectName(u"registerBusiness"_s);
    registerButton->setToolTip(u"Register New Business"_s);
    barRow->addWidget(switchButton);
    barRow->addWidget(registerButton);
    auto *account = new AccountButtonMobile({}, 32, bar);
    account->setObjectName(u"accountButton"_s);
    barRow->addWidget(account);
    m_switchButton = switchButton;
    m_registerButton = registerButton;
    centreAppBarTitle(bar);
    column->addWidget(bar);

    QPointer<SubscriptionController> guard(&controller);
    QStackedWidget **bodySlot = &m_body;
    m_body = nullptr;
    auto *checked = new PermissionCheckerView(
        {viewPermission},
        [guard, bodySlot](QWidget *) -> QWidget * {
            auto *stack = new QStackedWidget;
            *bodySlot = stack;
            auto *business = new QWidget;
            auto *inner = new QVBoxLayout(business);
            inner->setContentsMargins(10, 10, 10, 10);
            inner->addWidget(framedBusinessInfo(business));
            inner->addStretch();
            stack->addWidget(scrolling(business, nullptr));
            auto *devices = new QWidget;
            auto *devicesColumn = new QVBoxLayout(devices);
            devicesColumn->setContentsMargins(10, 10, 10, 10);
            if (guard)
                devicesColumn->addWidget(new LoginInformation(*guard, true, devices));
            devicesColumn->addStretch();
            stack->addWidget(scrolling(devices, nullptr));
            return stack;
        },
        false, {}, this);
    column->addWidget(checked, 1);

    auto *tabs = new QFrame(this);
    setSurface(tabs, 2);
    auto *tabRow = new QHBoxLayout(tabs);
    auto *group = new QButtonGroup(tabs);
    const QStringList names{u"Business"_s, u"Devices"_s};
    for (int i = 0; i < names.size(); ++i) {
        auto *tab = new QToolButton(tabs);
        tab->setObjectName(i == 0 ? u"businessTab"_s : u"devicesTab"_s);
        tab->setText(names[i]);
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(tab, i);
        tabRow->addWidget(tab);
    }
    column->addWidget(tabs);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        if (m_controller)
            m_controller->selectedTab = id;
    });
    const auto sync = [this, group] {
        if (QAbstractButton *b = group->button(m_controller ? m_controller->selectedTab() : 0))
            b->setChecked(true);
        showTab();
    };
    sync();
    connect(&controller.selectedTab, &RxBase::changed, this, sync);
}

void SubscriptionDetailsSmallView::showTab()
{
    const bool business = !m_controller || m_controller->selectedTab() == 0;
    m_title->setText(business ? u"My Business"_s : u"User Devices"_s);
    m_switchButton->setVisible(business);
    m_registerButton->setVisible(business);
    if (m_body)
        m_body->setCurrentIndex(business ? 0 : 1);
}
