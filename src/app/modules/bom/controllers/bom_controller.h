#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/bill_of_material_model.h"

#include <QObject>
#include <QString>

#include <optional>

namespace grid {
template<typename R>
class RecordColumns;
}

// "/bom" and the manufacturing landing's "B.O.M" tab: the business's bills of materials, a
// server page at a time ("pageNo" from 0, "limit" 25 at first). Only the latest load is shown,
// so a slow reply of an earlier page never replaces the page asked for after it.
class BomController : public QObject
{
    Q_OBJECT
public:
    explicit BomController(QObject *parent = nullptr);

    api::PagedList<BillOfMaterialModel> boms;
    static grid::RecordColumns<BillOfMaterialModel> columns();

    // Page 0 at the page size of the moment: "Refresh", and whenever an entry this list opened
    // closes.
    void refresh();
    // The entry, of a new bill or of `bom`; the list loads its first page when it closes.
    void openEntry(std::optional<BillOfMaterialModel> bom = std::nullopt);
    static void openDetail(const BillOfMaterialModel &bom);

    // What a card and a cell show of a bill; an absent value is the empty text.
    static QString productName(const BillOfMaterialModel &bom);
    static QString unitName(const BillOfMaterialModel &bom);
};
