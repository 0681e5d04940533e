#pragma once

// Gives the route table "/splash-screen" and its controller.
void registerSplashScreenScreens();
