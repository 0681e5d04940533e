#pragma once

#include "app/widgets/screen_base.h"

#include <QWidget>

class CustomText;

// One step of the wizard's list: its marker (a check when done, a lock while current, a plain
// ring ahead), "STEP n" over its title, and below all but the last a connector filled for a
// step done, half for the current one.
class CustomStepperRepairWidget : public QWidget
{
    Q_OBJECT
public:
    enum class State { completed, current, pending };

    CustomStepperRepairWidget(int currentStep, int position, const QString &title, bool isLast,
                              QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool hasConnector() const { return !m_isLast; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    State m_state;
    bool m_isLast;
};

// "Jobcard Wizard": the steps on the left, "Step n View" for the current one on the right.
class JobcardWizardLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit JobcardWizardLargeView(QWidget *parent = nullptr);
    QList<CustomStepperRepairWidget *> stepWidgets() const;

private:
    void showSteps();

    QWidget *m_list;
    CustomText *m_current;
};

// The small window's stand-in.
class JobcardWizardSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit JobcardWizardSmallView(QWidget *parent = nullptr);
};
