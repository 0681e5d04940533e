#pragma once

#include "app/widgets/screen_base.h"

#include <QHash>
#include <QPointer>

class CustomDialogue;
class CustomInputFormField;
class CustomToggleButtonV2;
class RepairFormSettingsController;
class RepairStatusDropDownSearch;
class SaveButton;

// "Features & Options": the optional job-sheet fields with their captions, the other captions
// and the default status, spare approval and (large windows) bundle entry, then Cancel and
// Save. The title bar's "Manage Custom Fields" ("C.F" when small) opens the form's field editor.
// A switch redraws its own row only.
class RepairFormSettingsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairFormSettingsView(bool small, QWidget *parent = nullptr);

    CustomToggleButtonV2 *featureSwitch(const QString &key) const { return m_switches.value(key); }
    CustomInputFormField *labelField(const QString &key) const { return m_labels.value(key); }
    CustomToggleButtonV2 *spareSwitch() const { return m_spare; }
    CustomToggleButtonV2 *bundleSwitch() const { return m_bundle; }
    RepairStatusDropDownSearch *statusPicker() const { return m_status; }
    SaveButton *saveButton() const { return m_save; }

private:
    QWidget *featurePanel(bool small);
    QWidget *labelPanel(bool small);
    QWidget *optionPanel(bool small);
    void showFeature(const QString &key);

    QPointer<RepairFormSettingsController> m_c;
    bool m_small;
    QHash<QString, CustomToggleButtonV2 *> m_switches;
    QHash<QString, CustomInputFormField *> m_labels;
    QHash<QString, QWidget *> m_labelRows;
    CustomToggleButtonV2 *m_spare = nullptr;
    CustomToggleButtonV2 *m_bundle = nullptr;
    RepairStatusDropDownSearch *m_status = nullptr;
    SaveButton *m_save = nullptr;
};

class RepairFormSettingsLargeScreenView : public RepairFormSettingsView
{
    Q_OBJECT
public:
    explicit RepairFormSettingsLargeScreenView(QWidget *parent = nullptr)
        : RepairFormSettingsView(false, parent)
    {}
};

class RepairFormSettingsSmallScreenView : public RepairFormSettingsView
{
    Q_OBJECT
public:
    explicit RepairFormSettingsSmallScreenView(QWidget *parent = nullptr)
        : RepairFormSettingsView(true, parent)
    {}
};

namespace repair_form_settings {

// "Edit Job Sheet Fields" docked right, over a controller of its own that starts from the
// session's form lines. Saved, it closes; cancelled, nothing is sent.
CustomDialogue *openFieldEditor(QWidget *context);

} // namespace repair_form_settings
