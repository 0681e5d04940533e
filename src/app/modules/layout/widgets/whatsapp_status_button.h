#pragma once

#include "app/widgets/buttons/appbar_icon_button.h"

// The local WhatsApp bot's state in the top bar: the border is green while the bot is connected
// with no failed messages, orange (large bar only) when some failed, red while it is not
// connected; the large bar's badge counts the queued messages. Follows the registered
// WhatsappBotController (not connected while none is registered); a tap opens its status dialog.
class WhatsappStatusButton : public AppbarIconButton
{
    Q_OBJECT
public:
    explicit WhatsappStatusButton(bool largeBar, QWidget *parent = nullptr);

    static QColor borderColorFor(bool largeBar, bool connected, int failedMessages);

private:
    void refresh();

    bool m_large;
};
