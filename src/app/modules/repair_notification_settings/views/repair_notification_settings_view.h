#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>

class CustomDialogue;
class CustomInputFormField;
class RepairNotificationSettingsController;
class SaveButton;
class TooggleSwichCardV2;

// "Repair Notification Settings": the four alert switches (written at once) and the
// add-job-sheet WhatsApp template with its placeholder picker and Save. The large layout holds
// them in one card, the caption beside the field; the small one stacks them.
class RepairNotificationSettingsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairNotificationSettingsView(bool small, QWidget *parent = nullptr);

    QList<TooggleSwichCardV2 *> switches() const { return m_switches; }
    CustomInputFormField *templateField() const { return m_template; }
    SaveButton *saveButton() const { return m_save; }
    // The placeholder picker; a row's "+" appends to the template.
    CustomDialogue *showWhatsappTemplateDialog();

private:
    void showValues();

    QPointer<RepairNotificationSettingsController> m_c;
    QList<TooggleSwichCardV2 *> m_switches;
    CustomInputFormField *m_template = nullptr;
    SaveButton *m_save = nullptr;
};

// The two layouts the route shows by width.
class RepairNotificationSettingsLargeScreenView : public RepairNotificationSettingsView
{
    Q_OBJECT
public:
    explicit RepairNotificationSettingsLargeScreenView(QWidget *parent = nullptr)
        : RepairNotificationSettingsView(false, parent)
    {}
};

class RepairNotificationSettingsSmallScreenView : public RepairNotificationSettingsView
{
    Q_OBJECT
public:
    explicit RepairNotificationSettingsSmallScreenView(QWidget *parent = nullptr)
        : RepairNotificationSettingsView(true, parent)
    {}
};
