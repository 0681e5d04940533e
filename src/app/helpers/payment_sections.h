#pragma once

#include "app/data/models/account_model.h"
#include "app/helpers/payment_lines_source.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CustomText;
class IconButtonV2;
class QVBoxLayout;

// The ways to take a payment: "Advance Balance" and each cash or bank account of the location,
// redrawn when the accounts change. A tap takes a payment line of the amount being entered.
class PaymentAccountsSections : public QWidget
{
    Q_OBJECT
public:
    // The source must be a QObject: the options stop calling it once it is gone.
    explicit PaymentAccountsSections(PaymentLinesSource &source, QWidget *parent = nullptr);

    enum class Icon { advance, bank, cash };
    // A bank icon when the name holds "bank" (any case), a cash icon otherwise.
    static Icon accountIcon(const AccountModel &account);

    // "Advance Balance" first, then one per account, in list order.
    const QList<IconButtonV2 *> &options() const { return m_options; }
    QList<Icon> optionIcons() const { return m_icons; }

private:
    void showAccounts();

    PaymentLinesSource *m_source;
    QPointer<QObject> m_alive;
    QVBoxLayout *m_list = nullptr;
    QList<IconButtonV2 *> m_options;
    QList<Icon> m_icons;
};

// "Payment Lines": the document's payments, each with its amount and a remove button.
class PaymentLines : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        // Smaller row texts, for the narrow pages.
        bool compact = false;
        // A clear-all button under the list.
        bool clearAll = false;
    };
    PaymentLines(PaymentLinesSource &source, Look look, QWidget *parent = nullptr);

    // One entry per shown line: its name, its amount and its remove button.
    struct Row
    {
        CustomText *name = nullptr;
        CustomText *amount = nullptr;
        IconButtonV2 *remove = nullptr;
    };
    const QList<Row> &rows() const { return m_rows; }
    // Null unless the look asks for it.
    IconButtonV2 *clearAllButton() const { return m_clearAll; }

private:
    void showLines();

    PaymentLinesSource *m_source;
    QPointer<QObject> m_alive;
    Look m_look;
    QVBoxLayout *m_list = nullptr;
    QList<Row> m_rows;
    IconButtonV2 *m_clearAll = nullptr;
};
