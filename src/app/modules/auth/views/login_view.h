#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class AuthController;
class CustomText;
class IconButtonV2;
class QAbstractButton;
class QLineEdit;
class QPushButton;

// The left half of the large login pages: the welcome panel in the primary colour.
class LoginWelcomePanel : public QFrame
{
    Q_OBJECT
public:
    explicit LoginWelcomePanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The login form: dial code, mobile number, terms, "Continue" and, for business users, the
// switch between signing in and signing up. The large and the mobile layouts share it.
class LoginForm : public QFrame
{
    Q_OBJECT
public:
    LoginForm(AuthController *controller, bool large, QWidget *parent = nullptr);

    QPushButton *dialCodeButton() const { return m_dialCode; }
    QLineEdit *phoneField() const { return m_phone; }
    QAbstractButton *continueButton() const;
    // Null when the form was opened for a portal employee.
    QPushButton *signUpToggle() const { return m_toggle; }
    CustomText *heading() const { return m_heading; }

private:
    void follow();
    void pickCountry();

    QPointer<AuthController> m_controller;
    bool m_large;
    CustomText *m_heading;
    QPushButton *m_dialCode;
    QLineEdit *m_phone;
    IconButtonV2 *m_continue;
    CustomText *m_toggleQuestion = nullptr;
    QPushButton *m_toggle = nullptr;
};

class LoginLargeScreen : public QFrame
{
    Q_OBJECT
public:
    explicit LoginLargeScreen(AuthController *controller, QWidget *parent = nullptr);
    LoginForm *form() const { return m_form; }

private:
    LoginForm *m_form;
};

class LoginMobileView : public QFrame
{
    Q_OBJECT
public:
    explicit LoginMobileView(AuthController *controller, QWidget *parent = nullptr);
    LoginForm *form() const { return m_form; }

private:
    LoginForm *m_form;
};

// The login form page, pushed over "/auth".
class LoginView : public QFrame
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
    // The form of the layout shown now.
    LoginForm *form() const;
};

// The terms line with its two links, and the back button of the large pages.
QWidget *buildTermsLine(QWidget *parent);
QPushButton *buildBackButton(QWidget *parent);

// The two arrangements the login form and the code page share; `makeForm` builds the page's
// form under the parent it is given, and the form is returned.
// Large: the welcome panel on the left half; on the right the back button above the form,
// centred and at most 420 wide unless `fullWidth` (medium windows give it the whole half).
QWidget *layOutLargeAuthPage(QFrame *page, const std::function<QWidget *(QWidget *)> &makeForm,
                             bool fullWidth = false);
// Small: an app bar with the back arrow above the form, 16 pixels in from the edges.
QWidget *layOutSmallAuthPage(QFrame *page, const std::function<QWidget *(QWidget *)> &makeForm);
