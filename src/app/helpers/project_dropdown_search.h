#pragma once

#include "app/data/models/project_model.h"
#include "app/widgets/picker/search_picker.h"

// A project of the selected location, out of the projects' list (ProjectListSource), matched by
// its name as typed, its customer under its name. The first picker shown starts the list's load
// and every picker after it shares it; nothing is offered while no list is provided.
class ProjectDropDownSearch : public SearchPicker<ProjectModel>
{
public:
    explicit ProjectDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
