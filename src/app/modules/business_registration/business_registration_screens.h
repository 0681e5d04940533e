#pragma once

// The business registration page and its controller.
void registerBusinessRegistrationScreens();
