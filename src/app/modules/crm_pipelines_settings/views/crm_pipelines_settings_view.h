#pragma once

#include "app/data/models/stage_item_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

template<typename R>
class RecordGrid;
namespace grid {
template<typename R>
class RecordColumns;
}
class CrmPipelinesSettingsController;
class TileGrid;

namespace crm_pipelines_settings {

// "S/n", "Name" with the pipeline's icon, "Plural Name", "Singular Name", "Status" with its
// switch and the row's "Edit" and "Manage Stages" buttons.
grid::RecordColumns<PipeLineModel> columns();

} // namespace crm_pipelines_settings

// "/crm-pipelines-settings" from 768 pixels: every pipeline in a grid.
class CrmPipelinesSettingsLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CrmPipelinesSettingsLargeView(QWidget *parent = nullptr);

    RecordGrid<PipeLineModel> *grid() const { return m_grid; }

private:
    RecordGrid<PipeLineModel> *m_grid;
};

// Below 768 pixels: a card a pipeline, with its buttons and switch.
class CrmPipelinesSettingsSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CrmPipelinesSettingsSmallView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    void showState();

    TileGrid *m_cards;
    QPointer<CrmPipelinesSettingsController> m_c;
};
