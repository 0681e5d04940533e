#pragma once

#include <QString>
#include <QWidget>

class CustomText;

// The two bubbles of a sample conversation (the support ticket's): what a customer wrote, on
// the right in the primary colour, and the answer, on the left under the agent's picture. The
// agent's picture ships with the program: showing a conversation sends no request.
//
// `small` is the small window's look (a narrower gap and picture).
class SendCaht : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto text = "Hello, how are you doing?";
    static constexpr auto time = "9:30 AM";

    explicit SendCaht(QWidget *parent = nullptr);
};

class ReplyCaht : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto avatarAsset = ":/assets/svg/chat_avatar.svg";

    ReplyCaht(const QString &text, bool small, QWidget *parent = nullptr);

    CustomText *message() const { return m_message; }
    QWidget *avatar() const { return m_avatar; }

private:
    CustomText *m_message;
    QWidget *m_avatar;
};
