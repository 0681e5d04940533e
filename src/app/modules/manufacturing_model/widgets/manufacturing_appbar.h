#pragma once

class ScreenBase;

// The manufacturing landing's top bar on `screen`. A large or medium window: the business logo
// (on a window below the large class its tap opens the main side menu), the search box that
// cannot search yet, "Sale", "POS" and the account menu. A small window: "Production", the cart
// and the small account menu.
void manufacturingTopNav(ScreenBase *screen, bool small);
