#pragma once

// The day register's controllers for the route table.
void registerDayRegisterScreens();
