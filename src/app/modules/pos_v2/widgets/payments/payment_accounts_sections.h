#pragma once

#include "app/data/models/account_model.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class IconButtonV2;
class PosV2Controller;
class QVBoxLayout;

// The ways to take a payment: "Advance Balance" and each cash or bank account of the location.
// A tap adds a payment line of the received amount; a long press the same without printing.
class PaymentAccountsSections : public QWidget
{
    Q_OBJECT
public:
    explicit PaymentAccountsSections(PosV2Controller &controller, QWidget *parent = nullptr);

    enum class Icon { advance, bank, cash };
    // A bank icon when the name holds "bank" (any case), a cash icon otherwise.
    static Icon accountIcon(const AccountModel &account);

    // "Advance Balance" first, then one per account, in list order.
    const QList<IconButtonV2 *> &options() const { return m_options; }
    QList<Icon> optionIcons() const { return m_icons; }

private:
    void showAccounts();

    QPointer<PosV2Controller> m_controller;
    QVBoxLayout *m_list = nullptr;
    QList<IconButtonV2 *> m_options;
    QList<Icon> m_icons;
};
