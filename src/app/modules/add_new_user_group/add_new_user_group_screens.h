#pragma once

// "/add-new-user-group", opened by its route name alone.
void registerAddNewUserGroupScreens();
