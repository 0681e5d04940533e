#pragma once

// The session steps that the MPIN lock and the account menus of the pages in front of the
// application start: logging out and switching the business.
namespace SessionActions {

// The session controller's logoutV2: ends the login and returns to "/auth"; with keepSession
// false the saved login loses its key, so the next sign-in needs a new one-time password.
void logout(bool keepSession);

// Opens the business switch of the subscription controller (registering one when none is).
void switchBusiness();

} // namespace SessionActions
