#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"

#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/crm_tones.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/settings_button.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> openPipelines(std::function<void()> back)
{
    co_await PageStack::pushForResult<bool>(routes::crmPipelinesSettings.name);
    if (back)
        back();
}

} // namespace

CrmSettingsView::CrmSettingsView(std::function<void()> pipelinesBack, QWidget *parent)
    : QWidget(parent)
    , m_pipelinesBack(std::move(pipelinesBack))
{
    setObjectName(u"crmSettingsView"_s);
    const std::function<void()> back = m_pipelinesBack;
    // Shown in a sheet (the CRM page's stand-in offers it so), a tile closes the sheet first, so
    // that the page it opens is not left under it.
    const auto leave = [this] { CustomDialogue::closeWith(this, true); };
    m_tiles = {
        new SettingsButtonV2({.title = u"Pipelines"_s,
                              .icon = u":/assets/svg/crm_pipeline.svg"_s,
                              .color = QColor::fromRgba(CrmTone::pipelines),
                              .onTap =
                                  [back, leave] {
                                      leave();
                                      startTask(openPipelines(back));
                                  }}),
        new SettingsButtonV2({.title = u"Custom Fields"_s,
                              .icon = u":/assets/icons/settings.svg"_s,
                              .color = QColor::fromRgba(CrmTone::customFields),
                              .onTap =
                                  [leave] {
                                      leave();
                                      PageStack::push(routes::customFieldSettings);
                                  }}),
        new SettingsButtonV2({.title = u"Lead Source"_s,
                              .icon = u":/assets/icons/link.svg"_s,
                              .color = QColor::fromRgba(CrmTone::leadSources),
                              .onTap =
                                  [leave] {
                                      leave();
                                      PageStack::push(routes::leadSource);
                                  }}),
    };
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(new CustomText(u"Settings"_s, CustomText::style(16, 600), content));
    m_tileArea = new QWidget(content);
    column->addWidget(m_tileArea);
    column->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    m_small = width() < 768;
    place();
}

QWidget *CrmSettingsView::page(std::function<void()> pipelinesBack)
{
    return screenPage({.permissions = {u"Manage CRM Module Settings"_s},
                       .large = [pipelinesBack](QWidget *parent) {
                           return new CrmSettingsView(pipelinesBack, parent);
                       }});
}

void CrmSettingsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool small = event->size().width() < 768;
    if (small != m_small) {
        m_small = small;
        place();
    }
}

void CrmSettingsView::place()
{
    delete m_tileArea->layout();
    // Two columns 10 apart on a small window; a row 20 apart otherwise.
    auto *grid = new QGridLayout(m_tileArea);
    grid->setContentsMargins(0, 12, 0, 0);
    grid->setSpacing(m_small ? 10 : 20);
    const int perRow = m_small ? 2 : int(m_tiles.size());
    for (int i = 0; i < m_tiles.size(); ++i)
        grid->addWidget(m_tiles.at(i), i / perRow, i % perRow, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(perRow, 1);
}
