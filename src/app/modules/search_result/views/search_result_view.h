#pragma once

#include "app/widgets/screen_base.h"

// "/search-result": "Search Results" over one card per entry found.
class SearchResultView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SearchResultView(QWidget *parent = nullptr);
};
