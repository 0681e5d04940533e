#pragma once

#include "app/widgets/navigation_back.h"

#include <QFrame>

class AccountMenuButton;
class MpinView;

// The sign-in gate: the MPIN pad as a page of its own in front of the main layout, with the
// account menu in its app bar. It offers no way back; only a right MPIN, a business switch or a
// logout take it away.
class MpinViewWrapper
    : public QFrame
    , public BackRequestHandler
{
    Q_OBJECT
public:
    // The page name it is pushed under.
    static inline const QString pageName = QStringLiteral("MpinViewWrapper");

    explicit MpinViewWrapper(QWidget *parent = nullptr);

    MpinView *pad() const { return m_pad; }
    AccountMenuButton *accountButton() const { return m_account; }
    // Every back request (Alt+Left, the mouse's back button) is refused: the gate is left only
    // with the right MPIN, a business switch or a logout.
    bool handleBackRequest() override { return true; }

protected:
    // Esc and the back keys ask to go back; the gate refuses.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followWidth();

    MpinView *m_pad;
    AccountMenuButton *m_account;
};
