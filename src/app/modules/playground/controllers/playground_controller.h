#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/helpers/feature_acts.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

class QWidget;

// Moving into a playground: the user types the playground's name, the server looks it up, and
// the session switches to it; an unknown name leads to registering a new playground under the
// current business. The controller holds no widgets: it asks for its dialog and for the
// registration with signals, which the module connects to its views (playground_screens.cpp).
class PlaygroundController
    : public QObject
    , public PlaygroundEntry
{
    Q_OBJECT
public:
    explicit PlaygroundController(QObject *parent = nullptr);

    TextField nameController{QString()};
    FormGroup form{nameController};
    Rx<bool> isLoading{false};
    Rx<bool> isSignUpRequired{false};

    // Resets the dialog's state and opens it.
    void initHandler(QWidget *context = nullptr) override;
    void showDialog(QWidget *context);
    // Looks the entered name up and switches; `closeDialog` closes the dialog when the lookup
    // only warns (the current business).
    QCoro::Task<void> switchHandler(std::function<void()> closeDialog = {});
    // The "create a new one?" link: the registration in playground mode with the typed name.
    void openRegistration();

Q_SIGNALS:
    void lookupFinished();
    // The playground dialog is to be shown over `context`'s window (the active one when null).
    void dialogRequested(QWidget *context);
    // The dialog has closed; the registration is to be opened for a playground of this name.
    void registrationRequested(const QString &playgroundName);
};
