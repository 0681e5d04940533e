#pragma once

// The CRM board's screens; the "/crm-landing" page stays the settings module's until the board's
// own screen is built on the lead search here.
void registerCrmLandingScreens();
