#pragma once

// The table form for the route table.
void registerAddTableScreens();
