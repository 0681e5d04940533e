#pragma once

// A stock journal the server has taken, announced on the event hub so that the list of
// journals loads again.
struct StockJournalSavedEvent
{
    bool edited = false;
};
