#pragma once

void registerCrmPipelinesSettingsScreens();
