#pragma once

#include <QPointer>
#include <QWidget>

class PosV2Controller;
class QAbstractButton;
class UserDropDownSearch;

// The texts of the four order buttons in the order of their actions (save, KOT, save and bill,
// KOT and bill): the panels' short ones or the save-order dialog's ("… & Print Bill"); "Update"
// in place of "Save" while an order is edited.
QStringList orderButtonTexts(bool isEditOrder, bool isDialog);

// The payment panel's "Order Mode" tab, and the order panel of the large screens' bill column:
// the order types, the order options and the four order buttons, in one row or, in a narrow
// column, two.
class OrderMode : public QWidget
{
    Q_OBJECT
public:
    explicit OrderMode(PosV2Controller &controller, QWidget *parent = nullptr)
        : OrderMode(controller, false, parent)
    {}
    OrderMode(PosV2Controller &controller, bool actionsInTwoRows, QWidget *parent = nullptr);

    QList<QAbstractButton *> orderTypeButtons() const { return m_types; }
    QList<QAbstractButton *> actionButtons() const { return m_actions; }

private:
    QPointer<PosV2Controller> m_controller;
    QList<QAbstractButton *> m_types;
    QList<QAbstractButton *> m_actions;
};

// The save-order dialog's content: service staff, order type and the four order buttons, in a
// column 500 pixels wide.
class SaveOrderDialogueView : public QWidget
{
    Q_OBJECT
public:
    explicit SaveOrderDialogueView(PosV2Controller &controller, QWidget *parent = nullptr);

    UserDropDownSearch *staffPicker() const { return m_staff; }
    QList<QAbstractButton *> orderTypeButtons() const { return m_types; }
    QList<QAbstractButton *> actionButtons() const { return m_actions; }

private:
    QPointer<PosV2Controller> m_controller;
    UserDropDownSearch *m_staff = nullptr;
    QList<QAbstractButton *> m_types;
    QList<QAbstractButton *> m_actions;
};

class CustomDialogue;
// Opens the save-order dialog over `context`'s window: flush content, rounded, a tap beside it
// closes it.
CustomDialogue *showSaveOrderDialog(PosV2Controller &controller, QWidget *context = nullptr);
