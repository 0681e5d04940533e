#pragma once

// Gives the route table "/masters" and its controller.
void registerMastersScreens();
