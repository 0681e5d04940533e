#pragma once

// Gives the route table "/home" and its controller.
void registerHomeScreens();
