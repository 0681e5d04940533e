#pragma once

// What a screen that moves stock without the inventory's own forms announces on the event hub
// (app/core/event_hub.h), so that the inventory list reloads its figures without being named.

// Stock was sent to or taken from the server's batches (a purchase return saved, or refused
// after it may have reached them): the products' stock figures are to be read again.
struct StockChangedEvent
{};
