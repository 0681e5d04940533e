#pragma once

#include "app/widgets/screen_base.h"

class QLineEdit;
class CustomDropDownList;

// "/search": the logo, the category drop-down with the search field and its arrow, and the cards
// of the first six categories (three a row from 768, two below). Enter or the arrow searches.
class SearchView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SearchView(QWidget *parent = nullptr);

    QLineEdit *searchField() const;
    CustomDropDownList *categoryList() const;
};
