#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class BusyOverlay;
class CustomText;
class CancelButton;
class SaveButton;

// The frame of the add and edit forms that open as side panels (openFilterSideDialogue): a
// header in the primary colour with the title, the form, and a Cancel and Save bar. It holds
// no values: the form's controller passes a new `isLoading` through setLoading as it changes.
class SideDialogueWrapper : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        // None shows "Save".
        std::optional<QString> saveTitle;
        QString cancelTitle = QStringLiteral("Cancel");
        std::function<void()> onSave;
        bool hideActions = false;
        // None: Cancel closes the panel (the top route).
        std::function<void()> onCancel;
        bool isLoading = false;
        bool isScrollable = false;
    };

    SideDialogueWrapper(Options options, QWidget *child, QWidget *parent = nullptr);

    void setLoading(bool isLoading);
    bool isLoading() const { return m_options.isLoading; }

    QWidget *child() const { return m_child; }
    CustomText *header() const { return m_title; }
    // Null with `hideActions`.
    SaveButton *saveButton() const { return m_save; }
    CancelButton *cancelButton() const { return m_cancel; }
    BusyOverlay *overlay() const { return m_overlay; }

private:
    Options m_options;
    QWidget *m_child;
    CustomText *m_title;
    SaveButton *m_save = nullptr;
    CancelButton *m_cancel = nullptr;
    BusyOverlay *m_overlay;
};
