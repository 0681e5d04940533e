#pragma once

#include "app/modules/settings/controllers/settings_controller.h"
#include "app/routes/route.h"
#include "app/widgets/screen_base.h"

#include <functional>
#include <optional>

// The frame of a section's page. In a window narrower than 768 it has a title bar of its own
// (the section is a page above the list: back returns to it); in a wider one it has none and
// stands beside the list. Its content is made for the window's form when the page is first shown,
// and made again only when the window crosses 768 or the theme changes, so a switch flip or a
// keystroke rebuilds nothing.
class SettingsSectionPage : public ScreenBase
{
    Q_OBJECT
public:
    // The content for the small (true) or the large form; the controller holds its state.
    using Content = std::function<QWidget *(SettingsController *controller, bool small)>;

    SettingsSectionPage(const QString &title, Content content, QWidget *parent = nullptr);

    bool isSmallForm() const { return m_small.value_or(false); }
    QWidget *content() const { return m_content; }

private:
    void fitWindow();

    Content m_make;
    std::optional<bool> m_small;
    QWidget *m_content = nullptr;
};

// The section pages, each provided by its own files for its identifier: a section that lands
// later plugs in without the screen knowing it, and until it does the section shows a page that
// says so.
namespace settings_pages {

using Factory = std::function<QWidget *()>;

void provide(SettingsSection section, Factory factory);
bool isProvided(SettingsSection section);
// The page of the drawer entry: its section's own (behind the access check when the entry asks
// for a permission), or the placeholder.
QWidget *make(const SettingsDrawerModel &item);

// The page a small window pushes for a section.
inline constexpr Route<SettingsSection> sectionPage{u"SettingsSectionPage"};

} // namespace settings_pages
