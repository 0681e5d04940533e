#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

class PlaygroundController;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class SaveButton;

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
    QAbstractButton *confirmButton() const;
    QWidget *signUpOffer() const { return m_offer; }
    QPushButton *createLink() const { return m_create; }

private:
    QPointer<PlaygroundController> m_controller;
    QLineEdit *m_name;
    SaveButton *m_confirm;
    QPushButton *m_create;
    QWidget *m_offer;
};
