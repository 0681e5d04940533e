#pragma once

#include "app/data/models/lead_source_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

template<typename R>
class RecordGrid;
namespace grid {
template<typename R>
class RecordColumns;
}
class LeadSourceController;
class TileGrid;

namespace lead_source {

// "S/n", "Name", "Logo", "Description" and "Status" with the switch of the business's choice.
grid::RecordColumns<LeadSourceModel> columns(const LeadSourceController *c);

} // namespace lead_source

// "/lead-source" from 768 pixels: the catalogue in a grid with its pager.
class LeadSourceLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LeadSourceLargeView(QWidget *parent = nullptr);

    RecordGrid<LeadSourceModel> *grid() const { return m_grid; }

private:
    RecordGrid<LeadSourceModel> *m_grid = nullptr;
};

// Below 768 pixels: a card a source with its switch.
class LeadSourceSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LeadSourceSmallView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    void showState();

    TileGrid *m_cards;
    QPointer<LeadSourceController> m_c;
};
