#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

// "Do you want to save this account?" before logging out: "Yes" keeps the saved login's key,
// "No" clears it. "Cancel", or closing the question any other way (Esc, the window's close
// button), logs nothing out.
class LogoutQuestionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LogoutQuestionDialog(QWidget *parent = nullptr);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Opens the question over `parent` and, on an answer, runs the session controller's
    // logoutV2 with it. `onAnswer` (may be empty) runs first, with the answer.
    static LogoutQuestionDialog *askAndLogout(QWidget *parent,
                                              std::function<void(bool keepAccount)> onAnswer = {});

Q_SIGNALS:
    void answered(bool keepAccount);

private:
    QPushButton *m_cancel;
    QPushButton *m_yes;
    QPushButton *m_no;
};
