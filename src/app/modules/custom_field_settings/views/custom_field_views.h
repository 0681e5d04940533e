#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CreateCustomFieldController;
class CustomDialogue;
class CustomFieldSettingsController;
class SegmentedControlWithActions;
class TileGrid;

namespace custom_fields {

// The editor docked to the right edge over `context`, with the controller it needs (made when
// none is registered).
CustomDialogue *openEditor(const CustomFieldDialogs::Editing &editing, QWidget *context);
// The editor for a new field of the selected reference, or for `record`; a granted save loads
// the list again.
CustomDialogue *openEditorFor(CustomFieldSettingsController *c,
                              std::optional<CustomFieldWidgetModel> record, QWidget *context);
// "Select Custom Fields" over `context`, with the controller it needs (made when none is
// registered, which loads the first reference): the field chosen, nothing when dismissed.
QCoro::Task<std::optional<CustomFieldWidgetModel>> selectCustomField(QWidget *context);

// What the other screens reach of the two dialogs.
CustomFieldDialogs *dialogs();

} // namespace custom_fields

// "/custom-field-settings" from 768: the reference tabs over the grid of its fields.
class CustomFieldSettingsLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CustomFieldSettingsLargeView(QWidget *parent = nullptr);

    RecordGrid<CustomFieldWidgetModel> *grid() const { return m_grid; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }

private:
    RecordGrid<CustomFieldWidgetModel> *m_grid;
    SegmentedControlWithActions *m_tabs;
};

// Below 768: the tabs over a card per field, each with its edit button; no deletion.
class CustomFieldSettingsSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CustomFieldSettingsSmallView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    void showState();

    QPointer<CustomFieldSettingsController> m_c;
    TileGrid *m_cards;
};
