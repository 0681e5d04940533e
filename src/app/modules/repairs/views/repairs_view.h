#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CardListBinding;
class CustomDialogue;
class CustomInputFormField;
class CustomText;
class CustomToggleButtons;
class QAbstractButton;
class QScrollArea;
class RepairsController;

// "/repairs": the repairs bar (the search of job sheets with its filter, "Add New", "Add
// Bundle" where the business enters bundles, the repair settings) over the job sheets: the
// quick-access tabs, the Filter button with its badge, and the cards over the pager.
class RepairsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairsView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }
    CustomInputFormField *search() const { return m_search; }
    CustomToggleButtons *tabs() const { return m_tabs; }
    QAbstractButton *filterButton() const { return m_filter; }
    // The badge's text; empty while no filter counts.
    QString badgeText() const;

    // The filter panel: the fields in their order, then the custom fields the business filters
    // by. Filter applies them under the "All" tab; Reset empties them and reloads the tab.
    CustomDialogue *openFilterMenuHandler();
    // "Job Sheets List Tabs": the tab settings on a copy of the running tabs.
    CustomDialogue *openTabSettings();

private:
    void showTabs();
    void showBadge();
    void openSettingsMenu();

    QPointer<RepairsController> m_controller;
    CardListBinding *m_cards = nullptr;
    CustomInputFormField *m_search = nullptr;
    CustomToggleButtons *m_tabs = nullptr;
    QScrollArea *m_tabsScroll = nullptr;
    QAbstractButton *m_filter = nullptr;
    CustomText *m_badge = nullptr;
};
