#pragma once

// The "not built yet" module: stand-ins for the controllers that the session, the live updates
// and the nested menu already reach by name, until their features land. Registered before every
// screen library, so a feature that provides a controller of the same name replaces the stand-in;
// the live-update and location-switch subscriptions go with the stand-in's file when it does.
// Calling it again replaces the earlier subscriptions (tests do).
void registerPendingScreens();
