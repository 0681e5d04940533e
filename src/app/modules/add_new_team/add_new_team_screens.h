#pragma once

// "/add-new-team", opened by its route name alone.
void registerAddNewTeamScreens();
