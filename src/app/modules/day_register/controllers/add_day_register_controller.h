#pragma once

#include "app/core/rx.h"
#include "app/data/models/day_register_model.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariantList>

#include <QCoroTask>

#include <optional>

// The four texts of the day register form, as typed.
struct DayRegisterFormTexts
{
    QString openingDate; // "dd-MM-yyyy"
    QString openingBalance;
    QString closingDate;
    QString closingBalance;

    bool operator==(const DayRegisterFormTexts &) const = default;
};

// The message under each field; empty where the field passes.
struct DayRegisterFormErrors
{
    QString openingDate;
    QString openingBalance;
    QString closingDate;
    QString closingBalance;

    bool ok() const;
    bool operator==(const DayRegisterFormErrors &) const = default;
};

// "/add-day-register": edits the dates and balances of one register from the list. The
// session's open register is not touched. Holds no widgets: the views bind their four inputs to
// the texts and run saveHandler.
class AddDayRegisterController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"AddDayRegisterController";

    // Reads the route's arguments from the page stack.
    explicit AddDayRegisterController(QObject *parent = nullptr);
    AddDayRegisterController(const QVariantList &arguments, QObject *parent);

    // The arguments that open the form on `record`: the route's name, true, the register.
    static QVariantList routeArguments(const DayRegisterModel &record);

    Rx<bool> isEdit{false};
    // Never set by the form itself.
    Rx<bool> isLoading{false};
    Rx<DayRegisterModel> dayRegister;
    Rx<QString> openingDateController;
    Rx<QString> openingBalanceController;
    Rx<QString> closingDateController;
    Rx<QString> closingBalanceController;
    // What the last save found wrong, field by field.
    Rx<DayRegisterFormErrors> errors;

    void onInit(const QVariantList &arguments);
    // "Edit Day Register", or "Add New Register" when no register was passed.
    QString title() const;

    // What typing leaves in a balance field: the start of `typed` that is a number of at most
    // two decimals ("12.345" leaves "12.34"); `previous` when nothing of it is ("a").
    static QString balanceInput(const QString &typed, const QString &previous);
    // A balance as the form shows it: its shortest decimal text, whole numbers with ".0".
    static QString balanceText(const std::optional<double> &value);

    static DayRegisterFormErrors validate(const DayRegisterFormTexts &texts);
    // The record the texts describe, on the register being edited; none while they fail.
    std::optional<DayRegisterModel> recordFrom(const DayRegisterFormTexts &texts) const;

    // Checks the four texts and sends the record; on success goes back and says so, on a
    // failure stays with what was typed. True when the server took it.
    QCoro::Task<bool> save(DayRegisterFormTexts texts);
    // save() with the form's own texts.
    QCoro::Task<bool> saveHandler();
    DayRegisterFormTexts texts() const;
};
