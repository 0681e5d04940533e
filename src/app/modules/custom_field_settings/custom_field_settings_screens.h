#pragma once

// "/custom-field-settings" and the custom field dialogs the other screens use.
void registerCustomFieldSettingsScreens();
