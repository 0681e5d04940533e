#pragma once

// Gives the route table "/coming-soon" and its controller.
void registerComingSoonScreens();
