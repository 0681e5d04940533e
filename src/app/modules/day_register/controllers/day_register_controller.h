#pragma once

#include "app/core/rx.h"
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <QCoroTask>

// The day register list ("/day-register") and the open and close dialogs of the POS screens.
// Holds no widgets: the list shows `registers` and the filter panel writes the date range here;
// the dialogs bind to the two balance texts and run openRegister and closeRegister after closing
// themselves.
class DayRegisterController : public QObject
{
    Q_OBJECT
public:
    explicit DayRegisterController(QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    // Refreshed whenever the date range changes; the filter panel's "Date:" line follows it.
    Rx<QString> dateLabel;
    // The filter's range as "dd-MM-yyyy", both empty for no range.
    Rx<QString> fromDateController;
    Rx<QString> toDateController;
    // The texts of the open and the close dialog; each starts as "0" with the controller.
    Rx<QString> openingBalanceController{QStringLiteral("0")};
    Rx<QString> closingBalanceController{QStringLiteral("0")};
    // What the list shows: the server's registers in its order, narrowed to the date range.
    RxList<DayRegisterModel> registers;

    // Whether the signed-in user may see the list ("View All Reports" or "View DSR/DSEP").
    static bool canViewRegisters();
    // The list's columns; "sn" counts the row's place in `registers` from 1.
    static grid::RecordColumns<DayRegisterModel> getTableHead();

    // The list screen calls it once it is shown: the first load.
    void onInit();
    // Loads every register and shows those that start within the date range. A failure keeps
    // what was shown. Nothing is asked of the server for a user who may not see the list.
    QCoro::Task<> getRegisters();

    // The filter panel: the chosen period, "Filter" and "Reset".
    void setDateRange(const QString &from, const QString &to);
    // "(01-06-2024 to 30-06-2024)" while both dates are set, else empty.
    QString dateRangeText() const;
    QCoro::Task<> filterHandler() { return getRegisters(); }
    QCoro::Task<> resetHandler();

    // A row's edit button: the form on that register.
    static void editHandler(const DayRegisterModel &record);

    // The dialogs' Save, after the dialog has closed.
    QCoro::Task<> openRegister();
    QCoro::Task<> closeRegister();

    // What opening and closing send, and their effect on the session's register. They touch
    // no controller, so the session learns of an opened or closed till even when the
    // controller went away while the request was under way.
    static QCoro::Task<bool> openWith(DayRegisterModel body);
    static QCoro::Task<bool> closeWith(DayRegisterModel body);
};
