#pragma once

#include "app/widgets/screen_base.h"

// The small window's "Faq" page: a search field that finds nothing, the category chips and five
// questions that open one by one to show their answer.
class FaqSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int questions = 5;
    explicit FaqSmallScreenView(QWidget *parent = nullptr);

    // Closes every question: an opened answer lasts as long as the page is on screen.
    void collapseAll();
};
