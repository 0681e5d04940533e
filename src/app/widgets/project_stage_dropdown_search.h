#pragma once

#include "app/data/models/project_stage_model.h"
#include "app/widgets/picker/search_picker.h"

// A project stage, its description under its name.
class ProjectStageDropDownSearch : public SearchPicker<ProjectStageModel>
{
public:
    explicit ProjectStageDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
