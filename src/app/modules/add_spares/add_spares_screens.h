#pragma once

// The spare request opens over a job sheet (its card or its page), never by the route's name.
void registerAddSparesScreens();
