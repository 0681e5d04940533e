#pragma once

// The roles page of "/user-roles" and the role editor of "/add-new-role", for administrators.
void registerUserRolesScreens();
