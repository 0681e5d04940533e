#pragma once

// The "not built yet" module: stand-ins for the controllers whose lists other areas already read
// (the users, the payment accounts, the WhatsApp bot), until their
// features land. Each is provided by type: the session makes it at sign-in
// (SessionControllers) and readers reach it through the interface it implements
// (provided::find), never by including it, so a feature that lands replaces the stand-in by
// providing its own controller. Calling it again replaces the earlier subscriptions (tests do).
void registerPendingScreens();
