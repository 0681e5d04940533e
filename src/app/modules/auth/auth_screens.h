#pragma once

// Gives the route table the saved-sessions page of "/auth" and AuthController, and provides the
// pages that are pushed over it (login form, code page) and the device page.
void registerAuthScreens();
