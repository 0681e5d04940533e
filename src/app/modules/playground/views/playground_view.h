#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

class PlaygroundController;
class QLineEdit;
class QPushButton;

// "/playground": a placeholder page that nothing opens.
class PlaygroundView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaygroundView(QWidget *parent = nullptr);
};

// "Switch to Playground": the name field, the offer to create a playground when the name is
// unknown, "Cancel" and "Confirm". A click beside it does not close it.
class PlaygroundDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PlaygroundDialog(PlaygroundController &controller, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPushButton *confirmButton() const { return m_confirm; }
    QWidget *signUpOffer() const { return m_offer; }
    QPushButton *createLink() const { return m_create; }

private:
    void confirm();

    QPointer<PlaygroundController> m_controller;
    QLineEdit *m_name;
    QPushButton *m_confirm;
    QPushButton *m_create;
    QWidget *m_offer;
};
