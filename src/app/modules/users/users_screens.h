#pragma once

// The users master the session keeps, the staff pickers' source, and the users screen.
void registerUsersScreens();
