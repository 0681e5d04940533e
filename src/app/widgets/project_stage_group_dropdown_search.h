#pragma once

#include "app/data/models/project_stage_group_model.h"
#include "app/widgets/picker/search_picker.h"

// A stage group of the projects module.
class ProjectStageGroupDropDownSearch : public SearchPicker<ProjectStageGroupModel>
{
public:
    explicit ProjectStageGroupDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
