#pragma once

#include "app/data/models/repair_device_model.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class CustomText;
class RepairDeviceModelsController;
template<typename R>
class MasterGrid;

namespace repair_device_models {

CustomDialogue *openFilter(RepairDeviceModelsController *c, QWidget *context);
// Nothing opens while no model is ticked ("Please Select Models").
CustomDialogue *openBatchUpdate(RepairDeviceModelsController *c, QWidget *context);
CustomDialogue *openImport(RepairDeviceModelsController *c, QWidget *context);
// The job-sheet entry's model dialog, new or an edit of `model`; a save reloads the list.
CustomDialogue *openModelDialog(const std::optional<RepairDeviceModelModel> &model,
                                QWidget *context);

} // namespace repair_device_models

// "/repair-device-models": the models in the master grid with a tick on each row.
class RepairDeviceModelsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairDeviceModelsView(QWidget *parent = nullptr);

    MasterGrid<RepairDeviceModelModel> *grid() const { return m_grid; }
    CustomText *selectionFooter() const { return m_footer; }

private:
    void showSelection();

    MasterGrid<RepairDeviceModelModel> *m_grid = nullptr;
    CustomText *m_footer = nullptr;
};
