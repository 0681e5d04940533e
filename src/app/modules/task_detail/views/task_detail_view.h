#pragma once

#include "app/data/models/task_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class TaskDetailController;
class QStackedWidget;

// "/task-detail": the task's title over the stage strip, its staff, its project, owner,
// assignees and dates, and the tabs "Checklist", "Activity", "Comments". The large layout
// shows a loading indicator while the task is read; the small one the empty record.
QWidget *taskDetailPage();

// The board's stages side by side: a numbered marker each, coloured up to the task's stage,
// dashes between them, the stage's name under its marker.
class TaskStageStrip : public QWidget
{
    Q_OBJECT
public:
    TaskStageStrip(QStringList names, int current, QWidget *parent = nullptr);

    // Whether marker `index` (from 0) is coloured: the current stage and those before it.
    bool isReached(int index) const { return index <= m_current; }
    // Whether a dashed connector follows marker `index`: every one but the last.
    bool hasConnector(int index) const { return index >= 0 && index + 1 < m_names.size(); }
    int count() const { return int(m_names.size()); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_names;
    int m_current;
};

class TaskDetailView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TaskDetailView(bool small, QWidget *parent = nullptr);

    TaskStageStrip *strip() const { return m_strip; }
    // The value shown beside a label ("End Date :"), for the checks.
    QString valueOf(const QString &label) const;

private:
    void showTask();

    QPointer<TaskDetailController> m_c;
    bool m_small;
    QWidget *m_content;
    QStackedWidget *m_body = nullptr;
    TaskStageStrip *m_strip = nullptr;
    QWidget *m_info = nullptr;
};

namespace task_detail {

// "dd-MM-yyyy" of the moment's local time, "N/A" without one.
QString dayOrMissing(const std::optional<DateTimeValue> &value);

} // namespace task_detail
