#pragma once

#include "app/data/models/project_model.h"
#include "app/widgets/picker/search_picker.h"

// A project of the selected location, searched on the server by the text as typed, its customer
// under its name.
class ProjectDropDownSearch : public SearchPicker<ProjectModel>
{
public:
    explicit ProjectDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
