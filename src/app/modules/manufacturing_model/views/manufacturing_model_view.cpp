#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"

#include "app/modules/bom/views/bom_view.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing_model/widgets/manufacturing_appbar.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/screen_layouts.h"

#include <QHBoxLayout>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

struct LandingTab
{
    QString title;
    QString icon;
};

const QList<LandingTab> &landingTabs()
{
    static const QList<LandingTab> tabs{
        {u"Vouchers"_s, u":/assets/icons/receipt_long.svg"_s},
        {u"B.O.M"_s, u":/assets/icons/production.svg"_s},
    };
    return tabs;
}

} // namespace

QWidget *manufacturingModelPage(ManufacturingModelController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new ManufacturingLanding(guarded, parent); },
        [guarded](QWidget *parent) {
            return new ManufacturingDashboardSmallscreen(guarded, parent);
        });
}

ManufacturingLandingBase::ManufacturingLandingBase(ManufacturingModelController *c, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(c)
    , m_tabs(new QStackedWidget)
{
    m_tabs->setObjectName(u"manufacturingTabs"_s);
    m_tabs->addWidget(productionVouchersPage(ManufacturingModelController::vouchers(), false));
    m_tabs->addWidget(bomPage(ManufacturingModelController::boms(), false));
    if (c) {
        rx::observe(this, {&c->selectedIndex}, [this] {
            if (m_controller)
                m_tabs->setCurrentIndex(m_controller->selectedIndex());
        });
        m_tabs->setCurrentIndex(c->selectedIndex());
    }
}

ManufacturingLanding::ManufacturingLanding(ManufacturingModelController *c, QWidget *parent)
    : ManufacturingLandingBase(c, parent)
    , m_sideHost(new QWidget)
{
    setObjectName(u"manufacturingLanding"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    manufacturingTopNav(this, false);
    auto *side = new QHBoxLayout(m_sideHost);
    side->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget;
    ui::setLayout(body, ui::row({m_sideHost, ui::Item(m_tabs).grow(1)}, 0));
    setBody(body);
    rebuildSideBar();
    if (c)
        rx::observe(this, {&c->selectedIndex}, [this] { rebuildSideBar(); });
}

void ManufacturingLanding::rebuildSideBar()
{
    const int selected = m_controller ? m_controller->selectedIndex() : 0;
    QList<CustomSideMenuItem *> items;
    for (int i = 0; i < int(landingTabs().size()); ++i) {
        const LandingTab &tab = landingTabs().at(i);
        const QPointer guarded(m_controller);
        auto *item = new CustomSideMenuItem(
            tab.title, tab.icon,
            [guarded, i] {
                if (guarded)
                    guarded->selectedIndex = i;
            },
            i == selected, true);
        item->setObjectName(u"sideMenu:"_s + tab.title);
        items.append(item);
    }
    auto *bar = new CustomSideNavigationBar(items, true);
    if (m_side)
        m_side->deleteLater();
    m_side = bar;
    m_sideHost->layout()->addWidget(bar);
}

ManufacturingDashboardSmallscreen::ManufacturingDashboardSmallscreen(
    ManufacturingModelController *c, QWidget *parent)
    : ManufacturingLandingBase(c, parent)
{
    setObjectName(u"manufacturingLandingSmall"_s);
    manufacturingTopNav(this, true);
    const QPointer guarded(c);
    QList<ModuleBottomBar::Destination> destinations;
    for (const LandingTab &tab : landingTabs())
        destinations.append({tab.title, tab.icon});
    m_bar = new ModuleBottomBar(destinations, [guarded](int tab) {
        if (guarded)
            guarded->selectedIndex = tab;
    });
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({ui::Item(m_tabs).grow(1), m_bar}, 0));
    setBody(body);
    // Above the bottom bar and the list's pager, whose buttons it would hide.
    constexpr int pagerHeight = 64;
    m_add = new FloatingAddButton(body, m_bar->sizeHint().height() + pagerHeight);
    connect(m_add, &QAbstractButton::clicked, this, [guarded] {
        if (guarded)
            guarded->addNew();
    });
    if (c) {
        m_bar->setSelected(c->selectedIndex());
        rx::observe(this, {&c->selectedIndex}, [this] {
            if (m_controller)
                m_bar->setSelected(m_controller->selectedIndex());
        });
    }
}
