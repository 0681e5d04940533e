#pragma once

class SubscriptionController;

// The business page, its controller and the switch dialogs and device confirmations it shows.
void registerSubscriptionScreens();

// The business page's controller with its views connected: the page's own, or else one made now,
// which the signed-in session keeps for the switch dialogs (`session`), or the page on top
// (before sign-in, when there is no session to keep it).
SubscriptionController *subscriptionController(bool session = true);
