#include "app/modules/settings/views/settings_section_page.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/window_width_watch.h"

#include <QScrollArea>

#include <map>

using namespace Qt::StringLiterals;

SettingsSectionPage::SettingsSectionPage(const QString &title, Content content, QWidget *parent)
    : ScreenBase(title, parent)
    , m_make(std::move(content))
{
    setObjectName(u"settingsSectionPage"_s);
    // Made when first shown: before that the page does not know the window it will stand in.
    WindowWidthWatch::follow(this, [this] { fitWindow(); });
    // Colours given to its pieces when they were made (a tile's) follow a new theme.
    if (auto *theme = ThemeHelper::controller()) {
        connect(theme, &ThemeConfigController::themeChanged, this, [this] {
            if (!m_small)
                return;
            m_small.reset();
            fitWindow();
        });
    }
}

void SettingsSectionPage::fitWindow()
{
    const bool small = screenSizeClassForWidth(windowWidthOf(this)) == ScreenSizeClass::small;
    if (m_small == small)
        return;
    m_small = small;
    setTitleBarVisible(small);
    // A section reads the controller of the settings page it stands in (or above).
    auto *controller = Container::find<SettingsController>();
    m_content = m_make && controller ? m_make(controller, small) : nullptr;
    if (!m_content)
        m_content = new QWidget;
    QScrollArea *scroll =
        ui::scrolling(ui::widget(ui::column({m_content, ui::stretch()}), ui::pagePadding(this)));
    setBody(scroll);
}

namespace {

std::map<SettingsSection, settings_pages::Factory> &factories()
{
    static std::map<SettingsSection, settings_pages::Factory> provided;
    return provided;
}

QWidget *placeholder(const QString &title)
{
    return new SettingsSectionPage(title, [](SettingsController *, bool) -> QWidget * {
        auto *text = new CustomText(u"This section is not built yet."_s,
                                    CustomText::style(18, 500, Qt::AlignCenter));
        text->setObjectName(u"settingsPlaceholder"_s);
        return ui::widget(ui::column({ui::gap(ui::space::large * 4), text}));
    });
}

} // namespace

namespace settings_pages {

void provide(SettingsSection section, Factory factory)
{
    factories()[section] = std::move(factory);
}

bool isProvided(SettingsSection section)
{
    const auto found = factories().find(section);
    return found != factories().end() && found->second;
}

QWidget *make(const SettingsDrawerModel &item)
{
    const auto found = factories().find(item.section);
    const Factory factory = found != factories().end() && found->second ? found->second : Factory();
    const QString title = item.title;
    const auto build = [factory, title] { return factory ? factory() : placeholder(title); };
    if (item.permissions.isEmpty())
        return build();
    return new PermissionCheckerView(item.permissions, [build](QWidget *) { return build(); });
}

} // namespace settings_pages
