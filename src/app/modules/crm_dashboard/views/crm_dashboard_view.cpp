#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"

#include "app/core/container.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_dashboard/views/pie_chart_crm.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int contactsTab = 2;

CustomText *cellText(const QString &text, int weight = 400)
{
    auto *shown =
        new CustomText(text, CustomText::style(13, weight, Qt::AlignLeft | Qt::AlignVCenter, 1));
    return shown;
}

QWidget *emptyState(const QString &text, bool picture)
{
    CustomText::Style look = CustomText::style(13, 400, Qt::AlignCenter);
    look.color = ThemeHelper::roles().muted;
    auto *caption = new CustomText(text, look);
    caption->setObjectName(u"crmDashboardEmpty"_s);
    if (!picture)
        return ui::widget(ui::column({ui::stretch(), caption, ui::stretch()}, 6));
    auto *image = new SvgPicture(u":/assets/svg/no_activity.svg"_s, QSize(120, 90));
    return ui::widget(ui::column(
        {ui::stretch(), ui::aligned(image, Qt::AlignCenter), caption, ui::stretch()}, 6));
}

QWidget *panelButton(const QString &title, std::function<void()> onTap)
{
    auto *button = new IconButtonV2({.title = title, .onTap = std::move(onTap)});
    button->setObjectName(u"crmDashboard:"_s + title);
    return button;
}

// The CRM landing's Contacts tab, or the contacts' own page outside the landing.
void viewAllContacts()
{
    if (Container::isRegistered<CrmLandingController>()) {
        if (auto *board =
                qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>())) {
            board->selectedTabIndex.set(contactsTab);
            return;
        }
    }
    PageStack::push(routes::crmContacts);
}

} // namespace

QWidget *crmDashboardPage(CrmDashboardController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new CrmDashboardView(guarded, false, parent); },
        [guarded](QWidget *parent) { return new CrmDashboardView(guarded, true, parent); });
}

CrmDashboardView::CrmDashboardView(CrmDashboardController *c, bool small, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
    , m_small(small)
    , m_strength(new QStackedWidget)
    , m_pie(new PieChartCrm)
    , m_recentPages(new QStackedWidget)
    , m_recent(ui::column({}, small ? 10 : 0))
{
    setObjectName(small ? u"crmDashboardSmall"_s : u"crmDashboardLarge"_s);
    if (!c)
        return;
    for (const CrmDashboardController::Counter &counter : c->counters()) {
        if (small)
            m_cards.append(new DashboardCardHrmMobile(counter.title, u"0"_s,
                                                      QColor::fromRgba(counter.small), counter.icon,
                                                      u"For All Time"_s));
        else
            m_cards.append(new DashboardCardHrm(counter.title, QColor::fromRgba(counter.large),
                                                counter.icon, u"0"_s, u"For All Time"_s));
    }
    m_strength->addWidget(emptyState(u"No data found"_s, false));
    m_strength->addWidget(m_pie);
    auto *recentBody = new QWidget;
    auto *recentColumn = ui::column({}, 0);
    if (!small) {
        auto *head = ui::row({ui::Item(cellText(u"Name"_s, 600)).grow(4),
                              ui::Item(cellText(u"Email"_s, 600)).grow(2),
                              ui::Item(cellText(u"Phone No"_s, 600)).grow(2)},
                             8);
        recentColumn->addLayout(head);
        recentColumn->addWidget(ui::divider());
    }
    recentColumn->addLayout(m_recent);
    recentColumn->addStretch(1);
    ui::setLayout(recentBody, recentColumn, QMargins(10, 8, 10, 8));
    m_recentPages->addWidget(emptyState(u"No CRM Contacts Found"_s, true));
    m_recentPages->addWidget(recentBody);

    const QPointer self(this);
    const auto newContact = [self] {
        if (!self)
            return;
        const FormFieldLines lines = crm_contacts::contactFormLines();
        showContactDialog(
            false, std::nullopt, lines.general, lines.additional,
            [self](const CrmContactModel &) {
                if (Container::isRegistered<CrmContactsController>())
                    Container::find<CrmContactsController>()->getAllContact();
                if (self && self->m_c)
                    self->m_c->getData();
            },
            self);
    };

    auto *content = new QWidget;
    QVBoxLayout *column = ui::column({}, small ? 10 : 20);
    if (small) {
        auto *grid = new QGridLayout;
        grid->setSpacing(10);
        for (qsizetype i = 0; i < m_cards.size(); ++i)
            grid->addWidget(m_cards[i], int(i / 2), int(i % 2));
        column->addLayout(grid);
        auto *recent = new DashboardWidgetWrapper(
            u"Recent Contacts"_s, panelButton(u"View All"_s, &viewAllContacts), m_recentPages, 0);
        recent->setObjectName(u"crmRecentContacts"_s);
        m_recentPanel = recent;
        column->addWidget(recent);
        auto *strength = new DashboardWidgetWrapper(
            u"Strength"_s, DashboardWidgetWrapper::emptyTrailing(30), m_strength, 280);
        column->addWidget(strength);
    } else {
        for (int row = 0; row < 2; ++row) {
            QHBoxLayout *cards = ui::row({}, 20);
            for (int i = 0; i < 3; ++i) {
                m_cards[row * 3 + i]->setFixedHeight(150);
                cards->addWidget(m_cards[row * 3 + i], 1);
            }
            column->addLayout(cards);
        }
        auto *buttons = ui::widget(ui::row({panelButton(u"New Contact"_s, newContact),
                                            panelButton(u"View All"_s, &viewAllContacts)},
                                           8));
        auto *recent =
            new DashboardWidgetWrapper(u"Recent Contacts"_s, buttons, m_recentPages, 380);
        recent->setObjectName(u"crmRecentContacts"_s);
        auto *strength = new DashboardWidgetWrapper(
            u"Strength"_s, DashboardWidgetWrapper::emptyTrailing(buttons->sizeHint().height()),
            m_strength, 380);
        column->addLayout(ui::row({ui::Item(recent).grow(3), ui::Item(strength).grow(1)}, 20));
    }
    column->addStretch(1);
    ui::setLayout(content, column, small ? QMargins(10, 10, 10, 10) : QMargins(20, 20, 20, 20));
    ui::setLayout(this, ui::column({ui::scrolling(content)}, 0));
    BusyOverlay::follow(this, c->dashboardData.isLoading);
    connect(&c->dashboardData, &api::SingleRecordBase::changed, this, [this] { refresh(); });
    refresh();
}

bool CrmDashboardView::showsPie() const
{
    return m_strength->currentWidget() == m_pie;
}

QStringList CrmDashboardView::recentNames() const
{
    QStringList names;
    if (m_recentPages->currentIndex() == 0)
        return names;
    for (const CustomText *text : findChildren<CustomText *>(u"crmRecentName"_s))
        names.append(text->text());
    return names;
}

void CrmDashboardView::refresh()
{
    if (!m_c)
        return;
    const QList<CrmDashboardController::Counter> counters = m_c->counters();
    for (qsizetype i = 0; i < counters.size() && i < m_cards.size(); ++i)
        m_cards[i]->setValue(QString::number(counters[i].value));
    const StageItemStats stats = m_c->stageItemStats();
    m_pie->setStats(stats);
    m_strength->setCurrentIndex(stats.totalCount == 0 ? 0 : 1);
    showRecent();
}

void CrmDashboardView::showRecent()
{
    while (QLayoutItem *item = m_recent->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<CrmContactModel> &contacts = m_c->recentContacts();
    m_recentPages->setCurrentIndex(contacts.isEmpty() ? 0 : 1);
    // The small window's panel is as tall as its cards, the empty state's picture when none.
    if (m_recentPanel)
        m_recentPanel->setFixedHeight(contacts.isEmpty() ? 220 : 70 + int(contacts.size()) * 110);
    for (const CrmContactModel &contact : contacts) {
        const QString name = CrmContactsController::fullName(contact);
        const QString email = contact.email.value_or(QString());
        const QString phone = contact.phone ? QString::number(*contact.phone) : QString();
        auto *nameText = cellText(name, 500);
        nameText->setObjectName(u"crmRecentName"_s);
        QWidget *identity = ui::widget(
            ui::row({AvatharHelper::getAvathar(name.trimmed()), ui::Item(nameText).grow(1)}, 8));
        if (m_small) {
            auto *card = new QFrame;
            setThemeRole(card, u"card"_s);
            ui::setLayout(
                card,
                ui::column(
                    {identity, ui::row({cellText(u"Email"_s, 500), ui::stretch(), cellText(email)}),
                     ui::row({cellText(u"Phone No"_s, 500), ui::stretch(), cellText(phone)})},
                    4),
                QMargins(10, 8, 10, 8));
            m_recent->addWidget(card);
        } else {
            m_recent->addWidget(
                ui::widget(ui::row({ui::Item(identity).grow(4), ui::Item(cellText(email)).grow(2),
                                    ui::Item(cellText(phone)).grow(2)},
                                   8),
                           QMargins(0, 6, 0, 6)));
        }
    }
}
