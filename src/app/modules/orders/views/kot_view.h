#pragma once

#include "app/widgets/screen_base.h"

class CardListBinding;

// The board's tickets page: "Ongoing" and "Past", on a large window the search by number, the
// tickets as cards (four a row, two on a medium window, one on a small one) over the pager.
// Enter in the search field does not search; "Search" does, on the tab shown.
class KotView : public ScreenBase
{
    Q_OBJECT
public:
    explicit KotView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards = nullptr;
};
