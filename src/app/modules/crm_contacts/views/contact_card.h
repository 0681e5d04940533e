#pragma once

#include "app/data/models/stage_item_model.h"

#include <QWidget>

#include <functional>

// A contact on a small window: the avatar, name and id with the edit button, then "Phone No",
// "Mail" and the contact's general fields, and at the foot its age and who added it.
class ContactCard : public QWidget
{
    Q_OBJECT
public:
    ContactCard(const CrmContactModel &contact, std::function<void()> edit,
                QWidget *parent = nullptr);

    // The value beside `label`, as shown.
    QString valueOf(const QString &label) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
