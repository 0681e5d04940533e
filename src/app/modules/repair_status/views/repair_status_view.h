#pragma once

#include "app/data/models/repair_status_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <optional>

class CustomDialogue;
template<typename R>
class RecordGrid;
namespace grid {
template<typename R>
class RecordColumns;
}
class RepairStatusController;

namespace repair_status {

// The list's columns: "S.no", "Name", "Type/Under", "Color", "Sort Order", "More" and the row's
// edit and delete buttons.
grid::RecordColumns<RepairStatusModel> columns();
// The colour a status text paints: its colour, white for none or for a text that is no colour.
QColor paintedColor(const std::optional<QString> &text);
// The status form docked to the right edge: an edit of `status`, or a new status. Save sends
// it and closes on the server's "success": true; Cancel sends nothing.
CustomDialogue *openStatusForm(const std::optional<RepairStatusModel> &status, QWidget *context);
// The placeholders a WhatsApp template takes, a row each with its "+": one chosen is handed to
// `chosen` and the dialog closes.
CustomDialogue *openPlaceholderPicker(std::function<void(const QString &)> chosen,
                                      QWidget *context);

} // namespace repair_status

// "/repair-status": the statuses of the session's list, a table on either width.
class RepairStatusView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairStatusView(QWidget *parent = nullptr);

    RecordGrid<RepairStatusModel> *grid() const { return m_grid; }

private:
    RecordGrid<RepairStatusModel> *m_grid;
};

class TileGrid;

// "/repair-status" below 768 pixels: a card a status, with its edit and delete buttons.
class RepairStatusSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairStatusSmallView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    void showState();

    TileGrid *m_cards;
    QPointer<RepairStatusController> m_c;
};
