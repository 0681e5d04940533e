#pragma once

#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"

class RepairConditionsController : public RepairSuggestionsController
{
    Q_OBJECT
public:
    explicit RepairConditionsController(QObject *parent = nullptr);
};
