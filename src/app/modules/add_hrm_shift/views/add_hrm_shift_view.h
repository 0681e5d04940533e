#pragma once

#include "app/widgets/form_screen.h"

class ContainerWrapper;
class QGridLayout;

// "Add Shift" / "Edit Shift": the shift's information with its locations button and the two
// switches, then, while their switch is on, the late fee's X and Y and the overtime's cycle,
// switches and rate lines; Cancel and Save. The in and out times open the clock.
class AddHrmShiftView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddHrmShiftView(bool small, QWidget *parent = nullptr);

    ContainerWrapper *lateFeePanel() const { return m_lateFee; }
    ContainerWrapper *overTimePanel() const { return m_overTime; }
    QWidget *locationsButton() const { return m_locations; }
    // The rate table's info texts, as shown.
    QStringList rateInfo() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void rebuildRates();

    bool m_small;
    QWidget *m_inTime = nullptr;
    QWidget *m_outTime = nullptr;
    QWidget *m_locations = nullptr;
    ContainerWrapper *m_lateFee = nullptr;
    ContainerWrapper *m_overTime = nullptr;
    QWidget *m_rates = nullptr;
    QGridLayout *m_rateRows = nullptr;
    QWidget *m_amountRow = nullptr;
};
