#pragma once

#include "app/widgets/screen_base.h"

class CardListBinding;

// "/draft-sales": the page of drafts as cards (two a row from 768, one small card a row below),
// the pager under them, "Refresh" and "Filter" (the search) in the title bar.
class DraftSalesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DraftSalesView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards;
};
