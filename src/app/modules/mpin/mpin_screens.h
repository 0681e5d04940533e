#pragma once

// Gives the route table the MPIN pad ("/mpin") and its controller, provides the sign-in gate's
// page and installs the pad as the session controller's MPIN prompt and MPIN creation.
void registerMpinScreens();
