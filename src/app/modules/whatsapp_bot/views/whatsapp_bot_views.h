#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class CustomDialogue;
class WhatsappBotController;

// The bot's status dialog and its views. Each reads the one WhatsappBotController and is made
// again when what it shows changes.

// Linking the account: the QR code (or the pairing code for a number), the two switches once
// WhatsApp waits for a link, "Re-Connect" (a long press repairs), and the start's errors.
class WhatsappBotAdd : public QWidget
{
    Q_OBJECT
public:
    explicit WhatsappBotAdd(WhatsappBotController *controller, QWidget *parent = nullptr);

private:
    void rebuild();

    QPointer<WhatsappBotController> m_controller;
    QWidget *m_content = nullptr;
};

// Linked: "Logout" and the queue, each message with its status and, when it failed or waited
// past two minutes, its retry and delete.
class WhatsappBotConnected : public QWidget
{
    Q_OBJECT
public:
    explicit WhatsappBotConnected(WhatsappBotController *controller, QWidget *parent = nullptr);

private:
    void rebuild();

    QPointer<WhatsappBotController> m_controller;
    QWidget *m_body = nullptr;
    QWidget *m_table = nullptr;
};

// The fixed "not connected" panel.
class WhatsappBotDisconnected : public QWidget
{
    Q_OBJECT
public:
    explicit WhatsappBotDisconnected(QWidget *parent = nullptr);
};

// "/whatsapp-bot-status": the "not connected" panel under a title bar.
class WhatsappBotStatusView : public ScreenBase
{
    Q_OBJECT
public:
    explicit WhatsappBotStatusView(QWidget *parent = nullptr);
};

namespace whatsapp_bot {

// The status dialog over `context`: loading while the controller is busy, then the connected or
// the connect view, following the controller as it changes.
CustomDialogue *showStatusDialog(WhatsappBotController *controller, QWidget *context = nullptr);

} // namespace whatsapp_bot
