#pragma once

#include "app/data/api/single_record.h"
#include "app/data/models/trial_balance_model.h"
#include "app/helpers/statement_filter.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class CustomDialogue;
class QWidget;

// A statement of the account groups' balances from the start of the financial year up to a
// chosen day, at the chosen locations (the trial balance, the balance sheet): only the to-date
// is chosen, the from-date stays the year's start. `groups` come from the statement's service;
// only the latest load applies, and a failed or unreadable reply keeps what is shown and is told
// followed by the statement's own text.
class GroupStatement : public StatementFilter
{
    Q_OBJECT
public:
    using Service = QCoro::Task<api::Result<QList<TrialBalanceModel>>> (*)(api::Query);

    GroupStatement(std::optional<DatePeriod::Range> financialYear, Service service,
                   const QString &failed, QObject *parent);

    Rx<bool> isExpanded{false};
    api::SingleRecord<QList<TrialBalanceModel>> groups;

    void loadOnce();
    // Refuses a date that names no day, with a message naming it; otherwise loads.
    void getData();
    // Empties both dates; the locations stay and nothing is loaded.
    void resetHandler();
    // "location", "from", "to", always all three and in this order, empty values sent as such.
    api::Query getPayLoad() const;

    // The filter sheet over `context`: the to-date with the note that the from-date is the
    // year's start, and the locations; Filter loads, Reset empties the dates.
    CustomDialogue *openFilterSheet(QWidget *context);

private:
    bool m_loaded = false;
};
