#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;

// The answer to a punch, over the window: a picture, a title, a line and one button that closes
// it. Not closed by a press beside it. The window's width when it opens chooses the small or
// the wide look.
class PunchResultView : public QWidget
{
    Q_OBJECT
public:
    PunchResultView(const QString &picture, const QString &title, const QString &text,
                    const QString &button, QWidget *parent = nullptr);

    QAbstractButton *button() const { return m_button; }

private:
    QAbstractButton *m_button;
};

// The punch taken: the server's `message` as the small window's title.
void successCheckInDialog(const QString &message);
// The punch not taken: the server's refusal in its own words when it gave one (`response`),
// "Please try again later." otherwise.
void errorCheckInDialog(const QString &response = {});
