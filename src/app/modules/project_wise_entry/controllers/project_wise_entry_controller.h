#pragma once

#include "app/core/rx.h"
#include "app/data/models/project_model.h"
#include "app/data/models/transaction_model.h"

#include <QObject>
#include <QString>

// The split of one amount over projects while its dialog is open: the rows are the opener's own
// list, edited in place, and an entry row composes the next one. Lives as long as the dialog.
class ProjectWiseEntryController : public QObject
{
    Q_OBJECT
public:
    using ProjectLine = transaction_model::ProjectLine;

    explicit ProjectWiseEntryController(QObject *parent = nullptr);

    // The rows shown become the opener's `lines` themselves (not a copy); the layouts are built
    // on them afterwards.
    void setDataOnInit(RxList<ProjectLine> &lines);
    // The opener's rows; an empty list until the start.
    const RxList<ProjectLine> &projectLineList() const;

    // The entry row: its project, and its amount as typed.
    Rx<ProjectLine> newProjectLine;
    Rx<QString> projectText;
    Rx<QString> amountText;

    void chooseProject(const ProjectModel &project);
    // "" and "0" are refused with "Enter amount first" and leave the amount as it was; a lone
    // point (no number yet) leaves it too.
    void setAmountText(const QString &text);
    // The entry row into the rows; false (with "Project and amount is't defined") without a
    // project or an amount.
    bool addProjectWiseLineHandler();
    void removeProjectLineHandler(qsizetype index);

    // What is left of `amount` once the rows are taken: "Remaining 40.00 of 100.00".
    QString remainingText(double amount) const;
    // True when the rows add up to `amount` (both to four decimals); otherwise "Amount paying is
    // not fully used / Over used" is told.
    bool projectWiseSaveButtonHandler(double amount) const;

private:
    double allotted() const;

    RxList<ProjectLine> m_empty;
    RxList<ProjectLine> *m_lines = &m_empty;
};
