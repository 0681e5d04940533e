#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QStringList>

// The job card's steps and the one under way, counted from 0: the second at the start.
class JobcardWizardController : public QObject
{
    Q_OBJECT
public:
    const QStringList steps{QStringLiteral("Step1"), QStringLiteral("Step2"),
                            QStringLiteral("Step3"), QStringLiteral("Step4"),
                            QStringLiteral("Step5")};
    Rx<int> currentStep{1};
};
