#pragma once

// The business page, its controller and the switch dialogs and device confirmations it shows.
void registerSubscriptionScreens();
