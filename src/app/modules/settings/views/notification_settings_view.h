#pragma once

#include "app/modules/settings/views/settings_section_page.h"

class CustomDialogue;

// "Notification": how a sale's invoice reaches the customer over WhatsApp. Four switch cards
// (the local bot's is this device's own), the message template with its placeholder dialog and,
// on a large window only, the attachment's form; "Save" sends the section.
class NotificationSettingsView : public SettingsSectionPage
{
    Q_OBJECT
public:
    explicit NotificationSettingsView(QWidget *parent = nullptr);
};

namespace notification_settings {

// The placeholder list over `context`: a row's "+" puts its placeholder at the end of the
// template input and closes the list.
CustomDialogue *showWhatsappTemplateDialog(SettingsController *controller, QWidget *context);

} // namespace notification_settings
