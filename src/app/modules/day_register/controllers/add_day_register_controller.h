#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/day_register_model.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/routes/route_arguments.h"

#include <QObject>
#include <QStringView>

#include <QCoroTask>

// "/add-day-register": edits the dates and balances of one register from the list. The
// session's open register is not touched. Holds no widgets: the form is built from its fields.
class AddDayRegisterController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit AddDayRegisterController(QObject *parent = nullptr);
    AddDayRegisterController(const std::optional<route_args::AddDayRegister> &arguments,
                             QObject *parent);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    Rx<DayRegisterModel> dayRegister;

    // Balances read plain ("500.0"), as the server sent them.
    DateField openingDate{
        QStringLiteral("Opening Date"), rule::required, rule::hint(QStringLiteral("Opening Day")),
        rule::days(day_register::firstPickableDay, day_register::lastPickableDay)};
    QuantityField openingBalance{QStringLiteral("Opening Balance"), rule::required,
                                 rule::hint(QStringLiteral("Enter Opening Balance")),
                                 rule::twoDecimals()};
    DateField closingDate{
        QStringLiteral("Closing Date"), rule::required, rule::hint(QStringLiteral("Closing Day")),
        rule::days(day_register::firstPickableDay, day_register::lastPickableDay)};
    QuantityField closingBalance{QStringLiteral("Closing Balance"), rule::required,
                                 rule::hint(QStringLiteral("Enter Closing Balance")),
                                 rule::twoDecimals()};
    RecordForm<DayRegisterModel> form{{openingDate, &DayRegisterModel::startDate},
                                      {openingBalance, &DayRegisterModel::openingBalance},
                                      {closingDate, &DayRegisterModel::endDate},
                                      {closingBalance, &DayRegisterModel::closingBalance}};

    void onInit(const std::optional<route_args::AddDayRegister> &arguments);
    // "Edit Day Register", or "Add New Register" when no register was passed.
    QString title() const;

    // Checks the fields and sends the register with their dates (local midnight) and balances;
    // on success goes back and says so, on a failure stays with what was typed. True when the
    // server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
};
