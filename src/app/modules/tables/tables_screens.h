#pragma once

// The tables board for the route table, and its part of the live order events.
void registerTablesScreens();
