#pragma once

#include "app/widgets/screen_base.h"

class CardListBinding;

// "/quotations": the page of quotations as cards (two a row from 768, one small card a row
// below), the pager under them, "Refresh", "Filter" and, on a large window, "New Quotation" in
// the title bar.
class QuotationsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit QuotationsView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards;
};
