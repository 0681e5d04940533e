#pragma once

// Gives the route table the screens and controllers of every screen library. Start-up calls it
// once, before the first route opens.
void installScreens();
