#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/day_register_model.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

// "/day-register": every register of the business, narrowed here to those that start within
// the filter's period, with an edit button per row. Opening and closing the till are the
// session's (DayRegisterStore), from dialogs that keep their own balance.
class DayRegisterController : public QObject
{
    Q_OBJECT
public:
    PeriodField period{QStringLiteral("Date"), &periodText,
                       rule::hint(QStringLiteral("Select Date"))};
    api::RecordList<DayRegisterModel> registers{
        [this] { return getRegisters(); },
        api::FailureToast::followedBy(day_register::loadFailed.toString())};
    api::ListFilter filter{registers, {{period}}};

    // "View All Reports" or "View DSR/DSEP"; without either nothing is asked of the server.
    static bool canViewRegisters();
    static grid::RecordColumns<DayRegisterModel> columns();
    // A row's edit button: the form on that register.
    static void editHandler(const DayRegisterModel &record);

private:
    static QString periodText(const DatePeriod::Range &range) { return DatePeriod::text(range); }
    QCoro::Task<api::Result<QList<DayRegisterModel>>> getRegisters();
};
