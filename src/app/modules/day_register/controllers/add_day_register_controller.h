#pragma once

#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/day_register_model.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <optional>

#include <QCoroTask>

// "/add-day-register": the dates and balances of one register of the list. The session's open
// register is not touched.
class AddDayRegisterController : public QObject
{
    Q_OBJECT
public:
    // Opened with the register to edit; without one the form adds one.
    explicit AddDayRegisterController(const std::optional<route_args::AddDayRegister> &arguments =
                                          PageStack::arguments(routes::addDayRegister),
                                      QObject *parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    Rx<DayRegisterModel> dayRegister;

    // Balances read plain ("500.0"), as the server sent them.
    DateField openingDate{QStringLiteral("Opening Date"), rule::required,
                          rule::hint(QStringLiteral("Opening Day")), day_register::pickableDays};
    QuantityField openingBalance{QStringLiteral("Opening Balance"), rule::required,
                                 rule::hint(QStringLiteral("Enter Opening Balance")),
                                 rule::twoDecimals()};
    DateField closingDate{QStringLiteral("Closing Date"), rule::required,
                          rule::hint(QStringLiteral("Closing Day")), day_register::pickableDays};
    QuantityField closingBalance{QStringLiteral("Closing Balance"), rule::required,
                                 rule::hint(QStringLiteral("Enter Closing Balance")),
                                 rule::twoDecimals()};
    RecordForm<DayRegisterModel> form{{openingDate, &DayRegisterModel::startDate},
                                      {openingBalance, &DayRegisterModel::openingBalance},
                                      {closingDate, &DayRegisterModel::endDate},
                                      {closingBalance, &DayRegisterModel::closingBalance}};

    // "Edit Day Register", or "Add New Register" when no register was passed.
    QString title() const;
    // Sends the register with the fields' dates (local midnight) and balances; on success goes
    // back and says so, on a failure stays with what was typed. True when the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler() { co_await save(); }
};
