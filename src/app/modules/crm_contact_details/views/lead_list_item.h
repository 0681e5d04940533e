#pragma once

#include "app/data/models/stage_item_model.h"

#include <QWidget>

class CustomStepper;

// One lead of a contact: its name, its pipeline's name, "WON" or "LOST" for a closed stage and
// its age; the pipeline's stages with the lead's own marked; the list-view fields with values
// (a lead source by its title); its tags; who it is assigned to and who added it. A tap opens
// the lead's page.
class LeadListItem : public QWidget
{
    Q_OBJECT
public:
    explicit LeadListItem(const StageItemModel &lead, QWidget *parent = nullptr);

    // The texts of the card's chips ("WON", "LOST", the pipeline's name) and its field entries
    // ("Budget: 5000").
    QStringList chips() const;
    QStringList entries() const;
    CustomStepper *stepper() const { return m_stepper; }
    // The step shown as the lead's own, -1 for none.
    int currentStep() const { return m_current; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_leadId;
    CustomStepper *m_stepper = nullptr;
    int m_current = -1;
};
