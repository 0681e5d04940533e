#pragma once

// Gives the route table the layout page ("/layout") and its controllers.
void registerLayoutScreens();
