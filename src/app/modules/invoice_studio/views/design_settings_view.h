#pragma once

#include "app/modules/design_studio/views/save_dialogue_view.h"

class LegacyDesignController;

namespace invoice_studio {

// "Design Settings" of a version-1 template: the designers' one settings form on this
// designer's template, each change written into it at once; "Cancel" keeps what was changed.
class DesignSettingsView : public design_studio::SaveDialogueView
{
    Q_OBJECT
public:
    explicit DesignSettingsView(LegacyDesignController *designer, QWidget *parent = nullptr);
};

design_studio::SettingsHost settingsHostOf(LegacyDesignController *designer);

} // namespace invoice_studio

// Opens the settings beside the studio; its "Save" saves the template and closes them at once.
void showDesignSettings(LegacyDesignController *designer, QWidget *context);
