#pragma once

#include <QWidget>

#include <functional>

class CustomDialogue;
class QAbstractButton;

// The one question before logging out, wherever logout is offered (the account menus, the MPIN
// gate, the syncing cover): "Cancel" keeps the session, "No" logs out clearing the saved login's
// key, "Yes" logs out keeping it. After an answer the question stays up, its buttons inert,
// until the sign-in page replaces every route, so the window never shows the signed-out
// business underneath. A press beside it does nothing.
class AccountLogoutView : public QWidget
{
    Q_OBJECT
public:
    // `compact`: the small screens' look (90 % of the window, centred text, plain boxes).
    explicit AccountLogoutView(bool compact, QWidget *parent = nullptr);

    // `onAnswer` (may be empty) runs first with the answer (true: keep the account), before the
    // logout.
    std::function<void(bool keepAccountKey)> onAnswer;

    QAbstractButton *cancelButton() const { return m_cancel; }
    QAbstractButton *noButton() const { return m_no; }
    QAbstractButton *yesButton() const { return m_yes; }

    static CustomDialogue *ask(QWidget *context, bool compact,
                               std::function<void(bool keepAccountKey)> onAnswer = {});

private:
    void answer(bool keepAccountKey);

    QAbstractButton *m_cancel;
    QAbstractButton *m_no;
    QAbstractButton *m_yes;
};
