#include "app/modules/myportal_settings/views/myportal_settings_view.h"

#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"
#include "app/modules/myportal_settings/widgets/staff_id_card.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/utils/start_task.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QList<DropDownItem> themeItems()
{
    QList<DropDownItem> items;
    for (const ThemeModel &theme : themeList())
        items.append({theme.id.value_or(QString()), theme.name.value_or(QString())});
    return items;
}

QString storedThemeId()
{
    const SessionState *session = SessionState::instance();
    if (!session || !session->settings().theme)
        return {};
    return session->settings().theme->id.value_or(QString());
}

} // namespace

MyportalSettingsSmallscreenView::MyportalSettingsSmallscreenView(QWidget *parent)
    : ScreenBase(u"Settings"_s, parent)
    , m_c(controller<MyportalSettingsController>())
    , m_cardHost(new QVBoxLayout)
{
    setObjectName(u"myportalSettingsSmall"_s);
    setBackVisible(false);
    const QPointer<MyportalSettingsController> c(m_c);
    m_theme = new CustomDropDownList(u"Theme"_s, themeItems(), [c](const QString &id, QWidget *) {
        if (c)
            startTask(c->setTheme(id));
    });
    m_theme->setObjectName(u"portalTheme"_s);
    m_theme->setValue(storedThemeId());
    auto *row = ui::widget(ui::row(
        {new CustomText(u"Theme:"_s, CustomText::style(14, 500)), ui::Item(m_theme).grow(1)}, 12));
    auto *general = new ContainerWrapper(row, {.title = u"General Settings"_s});
    m_cardHost->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(16);
    column->addLayout(m_cardHost);
    column->addWidget(general);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setBody(scroll);
    if (!m_c)
        return;
    connect(&m_c->employee, &RxBase::changed, this, [this] { showCard(); });
    showCard();
}

void MyportalSettingsSmallscreenView::showCard()
{
    delete m_card;
    m_card = new StaffIdCard(m_c->employee());
    m_cardHost->addWidget(m_card);
}
