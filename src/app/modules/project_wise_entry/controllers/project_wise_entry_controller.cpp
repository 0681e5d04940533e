#include "app/modules/project_wise_entry/controllers/project_wise_entry_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

using namespace Qt::StringLiterals;

ProjectWiseEntryController::ProjectWiseEntryController(QObject *parent)
    : QObject(parent)
{}

void ProjectWiseEntryController::setDataOnInit(RxList<ProjectLine> &lines)
{
    m_lines = &lines;
}

const RxList<transaction_model::ProjectLine> &ProjectWiseEntryController::projectLineList() const
{
    return *m_lines;
}

void ProjectWiseEntryController::chooseProject(const ProjectModel &project)
{
    projectText = project.name.value_or(QString());
    newProjectLine.update([&](ProjectLine &line) { line.project = project; });
}

void ProjectWiseEntryController::setAmountText(const QString &text)
{
    amountText = text;
    if (text.isEmpty() || text == u"0") {
        snackbarV2(AlertType::error, u"Enter amount first"_s);
        return;
    }
    if (const std::optional<double> amount = entry_screen::number(text))
        newProjectLine.update([&](ProjectLine &line) { line.amount = *amount; });
}

bool ProjectWiseEntryController::addProjectWiseLineHandler()
{
    const ProjectLine &line = newProjectLine();
    if (!line.project || !line.project->id || !line.amount) {
        snackbarV2(AlertType::error, u"Project and amount is't defined"_s);
        return false;
    }
    m_lines->append(line);
    // The texts first: the entry row is drawn again from them when its line is emptied.
    projectText = QString();
    amountText = QString();
    newProjectLine = ProjectLine{};
    return true;
}

void ProjectWiseEntryController::removeProjectLineHandler(qsizetype index)
{
    if (index >= 0 && index < m_lines->size())
        m_lines->removeAt(index);
}

// Summed as the amounts are written, so that rows of 33.33, 33.33 and 33.34 make exactly 100.
double ProjectWiseEntryController::allotted() const
{
    std::vector<double> amounts;
    for (const ProjectLine &line : m_lines->get())
        amounts.push_back(line.amount.value_or(0));
    return decimal_sum::sum(amounts);
}

QString ProjectWiseEntryController::remainingText(double amount) const
{
    const double terms[] = {amount, -allotted()};
    return u"Remaining "_s + formatting::amount(decimal_sum::sum(terms), 2) + u" of "_s +
           formatting::amount(amount, 2);
}

// To four decimals, as the other splits of a line compare: 0.1 and 0.2 make 0.3.
bool ProjectWiseEntryController::projectWiseSaveButtonHandler(double amount) const
{
    if (decimal_sum::rounded(allotted(), 4) != decimal_sum::rounded(amount, 4)) {
        snackbarV2(AlertType::error, u"Amount paying is not fully used / Over used"_s);
        return false;
    }
    return true;
}
