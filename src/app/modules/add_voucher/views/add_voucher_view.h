#pragma once

#include <QPointer>
#include <QWidget>

class AddVoucherController;
class CancelButton;
class CustomExpansionTile;
class CustomText;
class CustomToggleButton;
class EntryTableBase;
class FormView;
class MainTabButton;
class QStackedWidget;
class SaveButton;
class TileGrid;

// The quick receipt or payment in its side dialog: the kind's tabs, the voucher's fields, its
// split over projects and over the party's open bills, and Cancel and Save. One view serves
// every width; below 768 the bills are cards and no project line is typed.
class AddVoucherView : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        int initialKind = 0;
        bool onlyReceipt = false;
        bool onlyPayment = false;
        bool small = false;
    };

    AddVoucherView(AddVoucherController *controller, Options options, QWidget *parent = nullptr);

    AddVoucherController *controller() const { return m_controller; }
    QList<MainTabButton *> tabs() const { return m_tabs; }
    bool showsLoading() const;
    FormView *form() const { return m_form; }
    CustomExpansionTile *projectPanel() const { return m_projectPanel; }
    // Null when the business settles no bills one by one.
    CustomExpansionTile *billPanel() const { return m_billPanel; }
    EntryTableBase *billTable() const { return m_billTable; }
    TileGrid *billCards() const { return m_billCards; }
    EntryTableBase *projectTable() const { return m_projectTable; }
    CustomText *billRemaining() const { return m_billRemaining; }
    CustomText *projectRemaining() const { return m_projectRemaining; }
    CustomToggleButton *ignoreUsageSwitch() const { return m_ignore; }
    SaveButton *saveButton() const { return m_save; }
    CancelButton *cancelButton() const { return m_cancel; }

    void save(bool ignoreUsageAlert = false);
    void cancel();

private:
    QWidget *header(const Options &options);
    QWidget *projectSection(bool small);
    QWidget *billSection(bool small);
    QWidget *buttons();
    void showRemaining();

    QPointer<AddVoucherController> m_controller;
    QList<MainTabButton *> m_tabs;
    QStackedWidget *m_stack = nullptr;
    FormView *m_form = nullptr;
    CustomExpansionTile *m_projectPanel = nullptr;
    CustomExpansionTile *m_billPanel = nullptr;
    EntryTableBase *m_billTable = nullptr;
    TileGrid *m_billCards = nullptr;
    EntryTableBase *m_projectTable = nullptr;
    CustomText *m_billRemaining = nullptr;
    CustomText *m_projectRemaining = nullptr;
    CustomToggleButton *m_ignore = nullptr;
    SaveButton *m_save = nullptr;
    CancelButton *m_cancel = nullptr;
};
