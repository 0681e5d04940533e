#pragma once

#include <QFrame>
#include <QPointer>

class CustomText;
class MpinController;
class PinField;
class QPushButton;
class QToolButton;

// The MPIN pad: greeting, the four cells and the number pad of the registered MpinController.
// Shown full page in the sign-in gate (MpinViewWrapper) and inside a dialog by the passcode
// guard and the settings switch.
class MpinView : public QFrame
{
    Q_OBJECT
public:
    explicit MpinView(QWidget *parent = nullptr);

    // One key of the pad: a digit, the clear key or the submit key.
    QPushButton *buildNumber(const QString &number, bool isClearButton = false,
                             bool isSubmitButton = false);

    MpinController *controller() const;
    PinField *pinField() const { return m_pin; }
    QToolButton *closeButton() const { return m_close; }
    // The key showing `label` ("0".."9", "clear", "submit").
    QPushButton *key(const QString &label) const;

private:
    void goBack();

    QPointer<MpinController> m_controller;
    PinField *m_pin = nullptr;
    QToolButton *m_close = nullptr;
    CustomText *m_title = nullptr;
    QList<QPushButton *> m_keys;
};
