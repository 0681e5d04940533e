#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>

class QWidget;

// Moving into a playground: the user types the playground's name, the server looks it up, and
// the session switches to it; an unknown name leads to registering a new playground under the
// current business. The dialog itself is shown by the function the module installs (setUi).
class PlaygroundController : public QObject
{
    Q_OBJECT
public:
    struct Ui
    {
        std::function<void(PlaygroundController &, QWidget *context)> showDialog;
        // Closes the dialog and opens the registration with these route arguments.
        std::function<void(const QVariantMap &arguments)> openRegistration;
    };
    static void setUi(Ui ui);
    static const Ui &ui();

    explicit PlaygroundController(QObject *parent = nullptr);

    TextField nameController{FieldBase::Kind::text, QString()};
    FormGroup form{{&nameController}};
    Rx<bool> isLoading{false};
    Rx<bool> isSignUpRequired{false};

    // Resets the dialog's state and opens it.
    Q_INVOKABLE void initHandler(QWidget *context = nullptr);
    void showDialog(QWidget *context);
    // Looks the entered name up and switches; `closeDialog` closes the dialog when the lookup
    // only warns (the current business).
    QCoro::Task<void> switchHandler(std::function<void()> closeDialog = {});
    // The "create a new one?" link: the registration in playground mode with the typed name.
    QVariantMap registrationArguments() const;

Q_SIGNALS:
    void lookupFinished();
};
