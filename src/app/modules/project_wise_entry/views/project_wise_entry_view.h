#pragma once

#include "app/core/rx.h"
#include "app/data/models/transaction_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <memory>

class CustomText;
class EntryTableBase;
class ProjectDropDownSearch;
class ProjectWiseEntryController;
class QAbstractButton;
class TileGrid;

// What both layouts of the split are: the opener's lines and the amount to split, the remaining
// text, and Cancel and Save, which close the dialog (Save only once the lines add up).
class ProjectWiseEntryViewBase : public ScreenBase
{
    Q_OBJECT
public:
    using ProjectLine = transaction_model::ProjectLine;

    ProjectWiseEntryController *controller() const { return m_controller; }
    CustomText *remaining() const { return m_remaining; }
    QAbstractButton *cancelButton() const { return m_cancel; }
    QAbstractButton *saveButton() const { return m_save; }
    // True once the split was saved.
    bool saved() const { return *m_saved; }
    std::shared_ptr<bool> savedFlag() const { return m_saved; }

    void save();
    void cancel();

protected:
    ProjectWiseEntryViewBase(RxList<ProjectLine> &lines, double amount, QWidget *parent);
    // The remaining text and the two buttons, side by side or in a row of their own.
    QWidget *foot(bool wide);

    ProjectWiseEntryController *m_controller;
    double m_amount;

private:
    CustomText *m_remaining = nullptr;
    QAbstractButton *m_cancel = nullptr;
    QAbstractButton *m_save = nullptr;
    std::shared_ptr<bool> m_saved = std::make_shared<bool>(false);
};

// The split in a dialog: a table of the lines with an entry row (a project and an amount) at its
// foot. Enter in the amount adds the line and brings the cursor back to the project; Alt+Enter
// saves and Esc cancels.
class ProjectWiseEntryLargeView : public ProjectWiseEntryViewBase
{
    Q_OBJECT
public:
    enum class Column { sn, project, amount, action };
    static constexpr int refocusMs = 100;

    ProjectWiseEntryLargeView(RxList<ProjectLine> &lines, double amount, QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }

private:
    void focusProject(int delayMs);

    EntryTableBase *m_lines = nullptr;
};

// The split in a sheet for touch: the project and amount fields with an add button, the lines
// below them, the remaining text, Cancel and Save.
class ProjectWiseEntryMobileView : public ProjectWiseEntryViewBase
{
    Q_OBJECT
public:
    ProjectWiseEntryMobileView(RxList<ProjectLine> &lines, double amount,
                               QWidget *parent = nullptr);

    ProjectDropDownSearch *projectPicker() const { return m_project; }
    TileGrid *lines() const { return m_lines; }

private:
    ProjectDropDownSearch *m_project = nullptr;
    TileGrid *m_lines = nullptr;
};
