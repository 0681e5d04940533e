#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"

using namespace Qt::StringLiterals;

RepairConditionsController::RepairConditionsController(QObject *parent)
    : RepairSuggestionsController({.type = u"conditions"_s,
                                   .title = u"Conditions List"_s,
                                   .column = u"Conditions"_s,
                                   .field = u"Condition"_s,
                                   .addTitle = u"Add Conditions"_s,
                                   .editTitle = u"Edit Conditions"_s,
                                   .added = u"Condition Added"_s,
                                   .updated = u"Condition Updated"_s,
                                   .deleted = u"Condition Deleted"_s,
                                   .stepName = u"Repair Support Library 2"_s},
                                  parent)
{}
