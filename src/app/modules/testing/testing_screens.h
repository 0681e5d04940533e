#pragma once

// Gives the route table "/testing" and its controller.
void registerTestingScreens();
