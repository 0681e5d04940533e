#include "app/modules/layout/widgets/whatsapp_status_button.h"

#include "app/core/provided.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

WhatsappStatusButton::WhatsappStatusButton(bool largeBar, QWidget *parent)
    : AppbarIconButton(
          u"whatsapp_icon"_s,
          [] {
              if (auto *bot = provided::find<WhatsappBot>())
                  bot->getWhatsappBotStatusDialog();
          },
          parent)
    , m_large(largeBar)
{
    setObjectName(u"whatsappStatus"_s);
    setAccessibleName(u"WhatsApp"_s);
    if (auto *bot = provided::find<WhatsappBot>())
        rx::observe(this, {&bot->isConnected, &bot->failedMessageCount, &bot->messageQueue},
                    &WhatsappStatusButton::refresh);
    refresh();
}

QColor WhatsappStatusButton::borderColorFor(bool largeBar, bool connected, int failedMessages)
{
    const ThemeRoles roles = ThemeHelper::roles();
    if (!connected)
        return roles.danger;
    if (largeBar && failedMessages > 0)
        return roles.warning;
    return roles.success;
}

void WhatsappStatusButton::refresh()
{
    const auto *bot = provided::find<WhatsappBot>();
    const bool connected = bot && bot->isConnected();
    setBorderColor(borderColorFor(m_large, connected, bot ? bot->failedMessageCount() : 0));
    setCount(m_large && bot ? int(bot->messageQueue.size()) : 0);
}
