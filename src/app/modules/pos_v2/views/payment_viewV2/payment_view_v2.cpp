#include "app/modules/pos_v2/views/payment_viewV2/payment_view_v2.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view/extra/extra_payment_view.h"
#include "app/modules/pos_v2/views/payment_view/multi_pay/multi_pay_view.h"
#include "app/modules/pos_v2/views/payment_view/quick_pay/quick_pay_view.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/responsive_widget.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::function<QWidget *(PosV2Controller &)> &orderModeFactory()
{
    static std::function<QWidget *(PosV2Controller &)> factory;
    return factory;
}

constexpr int quickPayTab = 0;
constexpr int multiPayTab = 1;
constexpr int extraTab = 2;
constexpr int orderModeTab = 3;
constexpr int tabCount = 4;

// The small panel's bar: "Payment" centred in the primary's ink on the primary colour, the back
// arrow at the start and a space of its width at the end, so the title sits in the middle.
class PaymentTitleBar : public QWidget
{
public:
    explicit PaymentTitleBar(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(u"paymentTitleBar"_s);
        setFixedHeight(55);
        const ThemeRoles roles = ThemeHelper::roles();
        RoundedIconButton::Options back;
        back.icon = u":/assets/icons/arrow_back.svg"_s;
        back.iconColor = roles.onPrimary;
        back.bgColor = roles.primary;
        back.focusColor = ThemeHelper::withOpacity(roles.onPrimary, 0.25);
        back.iconSize = 22;
        back.onTap = [this] { navigateBack(this); };
        auto *backButton = new RoundedIconButton(back);
        backButton->setAccessibleName(u"Back"_s);
        CustomText::Style style = CustomText::style(18, 600);
        style.color = roles.onPrimary;
        style.align = Qt::AlignCenter;
        auto *title = new CustomText(u"Payment"_s, style);
        auto *balance = new QWidget;
        balance->setFixedSize(backButton->sizeHint());
        ui::setLayout(this, ui::row({backButton, ui::Item(title).grow(1), balance}, 8),
                      {8, 0, 8, 0});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().primary);
    }
};

} // namespace

void PaymentViewV2::setOrderModeView(std::function<QWidget *(PosV2Controller &)> factory)
{
    orderModeFactory() = std::move(factory);
}

PaymentViewV2::PaymentViewV2(PosV2Controller &controller, bool isSmall, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_isSmall(isSmall)
{
    setObjectName(u"paymentViewV2"_s);
    m_views.fill(nullptr, tabCount);
    m_tabBar = ui::row({}, 0);
    m_body = ui::column({}, 0);
    auto *column = ui::column({}, 0);
    if (isSmall) {
        m_titleBar = new PaymentTitleBar;
        ui::addItems(column, {m_titleBar});
    }
    ui::addItems(column, {m_tabBar, ui::Item(m_body).grow(1)});
    ui::setLayout(this, column);
    rx::observe(this, {&controller.paymentTabIndex, &controller.isOrderMode},
                &PaymentViewV2::showTab);
    showTab();
}

QWidget *PaymentViewV2::currentView() const
{
    if (!m_controller)
        return nullptr;
    const int index = m_controller->paymentTabIndex();
    return index >= 0 && index < m_views.size() ? m_views[index] : nullptr;
}

void PaymentViewV2::showTab()
{
    if (!m_controller)
        return;
    PosV2Controller &c = *m_controller;
    const int open = c.paymentTabIndex();

    // The tab bar is drawn anew: the open tab's fill and caption follow the index.
    while (QLayoutItem *item = m_tabBar->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_tabs.clear();
    QList<std::pair<QString, int>> shown;
    if (m_isSmall) {
        if (c.isOrderMode())
            shown.append({u"Order Mode"_s, orderModeTab});
        shown.append({u"Quick Pay"_s, quickPayTab});
        shown.append({u"Multi Pay"_s, multiPayTab});
        shown.append({u"Extra"_s, extraTab});
    } else {
        shown.append({u"Quick Pay"_s, quickPayTab});
        shown.append({u"Extra"_s, extraTab});
    }
    const ThemeRoles roles = ThemeHelper::roles();
    QPointer<PosV2Controller> owner = m_controller;
    for (const auto &[caption, index] : shown) {
        const bool isOpen = index == open;
        IconButtonV2::Options o;
        o.title = caption;
        o.radius = 0;
        o.showBorder = false;
        o.size = m_isSmall ? 14 : 20;
        o.titleWeight = m_isSmall ? 500 : 600;
        QColor fill;
        QColor ink;
        if (m_isSmall) {
            fill = isOpen ? roles.surface : ThemeHelper::getTableHeaderColor();
            ink = isOpen && index == multiPayTab ? roles.primary : roles.text;
        } else {
            fill = isOpen ? roles.primary : ThemeHelper::getTableHeaderColor();
            ink = isOpen ? roles.onPrimary : roles.text;
        }
        auto *tab = new IconButtonTo(fill, ink, ink, {}, o);
        tab->setFixedHeight(m_isSmall ? 50 : 66);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setObjectName(u"paymentTab"_s + QString::number(index));
        connect(tab, &IconButtonV2::tapped, this, [owner, index = index] {
            if (owner)
                owner->paymentTabIndex.set(index);
        });
        m_tabBar->addWidget(tab, 1);
        m_tabs.append({tab, index});
    }

    if (open < 0 || open >= tabCount)
        return;
    if (!m_views[open]) {
        QWidget *view = nullptr;
        switch (open) {
        case quickPayTab: view = new QuickPayView(c, m_isSmall); break;
        case multiPayTab: view = new MultiPayView(c); break;
        case extraTab: view = new ExtraPaymentView(c, m_isSmall); break;
        default: view = orderModeFactory() ? orderModeFactory()(c) : new QWidget; break;
        }
        m_views[open] = view;
        m_body->addWidget(view, 1);
    }
    for (QWidget *view : std::as_const(m_views)) {
        if (view)
            view->setVisible(view == m_views[open]);
    }
}

CustomDialogue *showPaymentViewV2(PosV2Controller &controller, QWidget *context)
{
    QWidget *host = CustomDialogue::hostWindow(context);
    const bool small = ResponsiveWidget::isSmallScreen(host);
    auto *view = new PaymentViewV2(controller, small);
    const int margin = ResponsiveWidget::isMediumScreen(host) ? 0 : 50;
    const auto box = [margin](QSize window) {
        return QSize(std::max(0, window.width() - 2 * margin),
                     std::max(0, window.height() - 2 * margin));
    };
    CustomDialogue *surface = DialogFrame::present(
        view, {.box = box, .sheetWhenSmall = true, .dismissible = false}, host);
    // Esc leaves the panel as Cancel and the back arrow do, wherever its focus is; a tap beside
    // it still does not.
    const QPointer<QWidget> shown(view);
    dialog_keys::onEscape(surface, [shown] {
        if (shown)
            navigateBack(shown);
    });
    return surface;
}
