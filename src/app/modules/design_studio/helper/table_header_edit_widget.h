#pragma once

#include "app/data/models/invoice_value_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/design_studio/helper/in_view_widget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class StudioController;

namespace design_studio {

// The card of one column of a page template's item table: its title (and Arabic title while the
// table's header style asks for one), the placeholder that fills its cells, the alignment of its
// header, item and footer cells, its share of the width, and "Remove". Each edit goes to the
// column in the studio's template at once. The drag handle moves the card in the table editor's
// list, which owns the move. A long table's cards are made as they come into view (the drag
// handle at once, for the list).
class TableHeaderEditWidget : public InViewWidget
{
    Q_OBJECT
public:
    TableHeaderEditWidget(qsizetype index, bool isArabic, TemplateWidgetModelV2 head,
                          const QString &tableId,
                          std::function<void(const QString &)> onTitleChanged,
                          QWidget *parent = nullptr);

    QWidget *dragHandle() const { return m_handle; }
    qsizetype index() const { return m_index; }
    // The placeholders a column of a template of `templateType` offers: the kitchen ticket's, the
    // voucher's, or the item table's.
    static const QList<TemplateValueModel> &catalogueFor(const QString &templateType);

private:
    QWidget *build();

    qsizetype m_index;
    bool m_isArabic;
    TemplateWidgetModelV2 m_head;
    QString m_tableId;
    std::function<void(const QString &)> m_onTitleChanged;
    QPointer<StudioController> m_controller;
    QList<TemplateValueModel> m_tableValues;
    QWidget *m_handle = nullptr;
};

// Takes the column of `columnId` out of `table` together with the footer cell at its place, so
// the footer texts left stay under their own columns. False when the table has no such column.
bool removeTableColumn(TemplateWidgetModelV2 &table, const QString &columnId);
// Moves the column at `from` into the gap `slot` (counted before the move) and its footer cell
// with it; a table short of footer cells gets empty ones first.
void moveTableColumn(TemplateWidgetModelV2 &table, qsizetype from, qsizetype slot);
// Appends `head` and puts `cell` at the new column's place in the footer row.
void addTableColumn(TemplateWidgetModelV2 &table, TemplateWidgetModelV2 head,
                    TemplateWidgetModelV2 cell);
// The footer cell of column `index`, made (empty) with those before it when the row is short.
TemplateWidgetModelV2 &footerCellAt(TemplateWidgetModelV2 &table, qsizetype index);

} // namespace design_studio
