#pragma once

#include "app/data/models/stage_item_model.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class CrmBoardController;
class QAbstractButton;

namespace stage_widgets {

// The lead's age as its card reads it: the span since `createdAt`, "Just Now" without one.
QString leadAge(const StageItemModel &lead);
// The caption under a column's name: the count of its leads and the pipeline's singular name
// ("3 Lead").
QString countCaption(const StageModel &stage, const QString &singularName);
// A stage's colour: its own, the default "0xFF7c5ee9" when it has none that reads as one.
QColor stageColor(const StageModel &stage);
// The colour of a stage's name: its own for the closed types, the text colour otherwise.
QColor typeColor(const StageModel &stage);
// The custom-field lines a card shows: the lead's lines whose field is shown in list views and
// whose value is set, each as its caption and the text shown ("N/A" for a lead source that is
// no longer one).
QList<std::pair<QString, QString>> shownFields(const StageItemModel &lead,
                                               const QList<CustomFieldWidgetModel> &listFields,
                                               const QList<LeadSourceModel> &leadSources);
// The height a card of the lead takes at `width`, without building it, so a column of hundreds
// lays out before its cards exist.
int cardHeight(const StageItemModel &lead, qsizetype shownFieldCount, int width);

} // namespace stage_widgets

// A stage column's header: the name in its type's colour and the add button on the first line,
// the count of its leads and the pipeline's singular name under it, over a border in the
// stage's colour.
class StageHeader : public QFrame
{
    Q_OBJECT
public:
    StageHeader(const StageModel &stage, const QString &singularName, std::function<void()> onAdd,
                QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_edge;
};

// A lead's card: the name with the edit icon and, on the board, the handle that reorders it (on
// a small window's list the "Change Stage" button instead), the contact, the custom fields shown
// in list views, the tags, and at its foot the buttons that add a note, a reminder or a call log
// to the lead with the lead's age and its staff member.
class StageItemCard : public QFrame
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> edit;
        std::function<void()> changeStage; // the small window's list only
    };

    StageItemCard(const StageItemModel &lead, const QList<std::pair<QString, QString>> &fields,
                  bool dragForm, Actions actions, QWidget *parent = nullptr);

    QWidget *handle() const { return m_handle; }
    QAbstractButton *changeStageButton() const { return m_changeStage; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_handle = nullptr;
    QAbstractButton *m_changeStage = nullptr;
};
