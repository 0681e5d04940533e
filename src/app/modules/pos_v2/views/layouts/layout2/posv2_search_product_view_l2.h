#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CategoryWidegtMobile;
class CustomText;
class PosProductRows;
class PosSearchBar;
class PosSummaryBar;
class PosV2Controller;
class QLineEdit;

// Layout 2's product panel over its small screen: the search (not focused when the panel
// opens), the category strip, "Items (" and the chosen category's name, the product rows with
// "Add" or the line's stepper, and while the bill has lines the summary bar back to it. Every way
// of leaving clears the search text; the list stays as it was for the bill page and the next
// visit.
class Posv2SearchProductViewL2 : public ScreenBase
{
    Q_OBJECT
public:
    explicit Posv2SearchProductViewL2(PosV2Controller &controller, QWidget *parent = nullptr);
    ~Posv2SearchProductViewL2() override;

    PosSearchBar *searchBar() const { return m_searchBar; }
    QLineEdit *searchEdit() const;
    CategoryWidegtMobile *categoryStrip() const { return m_strip; }
    CustomText *itemsHeader() const { return m_itemsHeader; }
    PosProductRows *products() const { return m_rows; }
    PosSummaryBar *summaryBar() const { return m_summary; }

private:
    void showHeader();

    QPointer<PosV2Controller> m_controller;
    PosSearchBar *m_searchBar;
    CategoryWidegtMobile *m_strip;
    CustomText *m_itemsHeader;
    PosProductRows *m_rows;
    PosSummaryBar *m_summary;
};
