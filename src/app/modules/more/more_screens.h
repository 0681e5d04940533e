#pragma once

// Gives the route table the More page ("/more") and its controller.
void registerMoreScreens();
