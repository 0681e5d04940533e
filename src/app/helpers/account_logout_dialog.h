#pragma once

#include <QWidget>

class CustomDialogue;
class QAbstractButton;

// The account menu's question before logging out: "Cancel" keeps the session, "No" logs out
// clearing the saved login's key, "Yes" logs out keeping it. After an answer the question stays
// up, its buttons inert, until the sign-in page replaces every route, so the window never shows
// the signed-out business underneath. A press beside it does nothing.
class AccountLogoutView : public QWidget
{
    Q_OBJECT
public:
    // `compact`: the small screens' look (90 % of the window, centred text, plain boxes).
    explicit AccountLogoutView(bool compact, QWidget *parent = nullptr);

    QAbstractButton *cancelButton() const { return m_cancel; }
    QAbstractButton *noButton() const { return m_no; }
    QAbstractButton *yesButton() const { return m_yes; }

    static CustomDialogue *ask(QWidget *context, bool compact);

private:
    void answer(bool keepAccountKey);

    QAbstractButton *m_cancel;
    QAbstractButton *m_no;
    QAbstractButton *m_yes;
};
