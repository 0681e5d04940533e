#pragma once

#include <QFrame>
#include <QPointer>

class AuthController;
class CodeBoxes;
class CustomText;
class IconButtonV2;
class QAbstractButton;
class QPushButton;

// The code page's content: the number the code went to, the six boxes, the countdown with
// "Resend OTP" and "Continue". Shared by the large and the small layout.
class VerifyOtpForm : public QFrame
{
    Q_OBJECT
public:
    VerifyOtpForm(AuthController *controller, bool large, QWidget *parent = nullptr);

    CodeBoxes *boxes() const { return m_boxes; }
    CustomText *countdownText() const { return m_countdown; }
    QPushButton *resendButton() const { return m_resend; }
    QAbstractButton *continueButton() const;
    QPushButton *editButton() const { return m_edit; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void follow();

    QPointer<AuthController> m_controller;
    CodeBoxes *m_boxes;
    CustomText *m_countdown;
    QPushButton *m_resend;
    IconButtonV2 *m_continue;
    QPushButton *m_edit;
};

class VerifyOtpLargeView : public QFrame
{
    Q_OBJECT
public:
    explicit VerifyOtpLargeView(AuthController *controller, QWidget *parent = nullptr);
};

class VerifyOtpSmallScreenView : public QFrame
{
    Q_OBJECT
public:
    explicit VerifyOtpSmallScreenView(AuthController *controller, QWidget *parent = nullptr);
};

// The code page, pushed over the login form; showing it starts the countdown.
class VerifyOtpView : public QFrame
{
    Q_OBJECT
public:
    explicit VerifyOtpView(QWidget *parent = nullptr);
    VerifyOtpForm *form() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<AuthController> m_controller;
};
