#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CustomText;
class IconButtonV2;
class PosV2Controller;
class QVBoxLayout;

// "Payment Lines": the bill's payments, each with its amount in two decimals and a remove button.
class PaymentLines : public QWidget
{
    Q_OBJECT
public:
    PaymentLines(PosV2Controller &controller, bool isMobile, QWidget *parent = nullptr);

    // One entry per shown line: its name, its amount and its remove button.
    struct Row
    {
        CustomText *name = nullptr;
        CustomText *amount = nullptr;
        IconButtonV2 *remove = nullptr;
    };
    const QList<Row> &rows() const { return m_rows; }
    // Null on a small screen.
    IconButtonV2 *clearAllButton() const { return m_clearAll; }

private:
    void showLines();

    QPointer<PosV2Controller> m_controller;
    bool m_isMobile;
    QVBoxLayout *m_list = nullptr;
    QList<Row> m_rows;
    IconButtonV2 *m_clearAll = nullptr;
};
