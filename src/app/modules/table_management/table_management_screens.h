#pragma once

// The table management screen for the route table.
void registerTableManagementScreens();
