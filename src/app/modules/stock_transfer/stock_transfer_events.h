#pragma once

// A stock transfer the server has taken (added or changed), announced on the event hub so that
// the list it was entered from loads again.
struct StockTransferSavedEvent
{
    bool edited = false;
};
