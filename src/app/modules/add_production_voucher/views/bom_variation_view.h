#pragma once

#include "app/modules/add_production_voucher/controllers/bom_variation_controller.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <functional>

class CustomDropDownList;
class RoundedIconButton;

// "Batch Wise Entry": the rows of `controller` (the line's batches, then the others in stock),
// each taking its consumption as typed. Save and Cancel hand their list to `done` and close;
// the back arrow and Esc leave as Cancel does, so the line keeps its batches.
class BomVariationView : public ScreenBase
{
    Q_OBJECT
public:
    using Variation = production_voucher_model::Variation;
    enum Column { sn, batchInfo, availableStock, purchaseCost, salePrice, consumption };

    BomVariationView(BomVariationController *controller,
                     std::function<void(const QList<Variation> &)> done, QWidget *parent = nullptr);
    ~BomVariationView() override;

    EntryTable<Variation> *table() const { return m_table; }
    CustomDropDownList *methodSelector() const { return m_method; }
    RoundedIconButton *distributeButton() const { return m_distribute; }

    // Opens the dialog for one line over the window; the controller is the dialog's own.
    static BomVariationView *open(QList<Variation> batches, const ProductModel &product,
                                  const QString &locationId,
                                  std::function<void(const QList<Variation> &)> done,
                                  QWidget *context);

    void save();
    void cancel();

private:
    void finish(const QList<Variation> &result);

    QPointer<BomVariationController> m_controller;
    std::function<void(const QList<Variation> &)> m_done;
    EntryTable<Variation> *m_table = nullptr;
    CustomDropDownList *m_method = nullptr;
    RoundedIconButton *m_distribute = nullptr;
};
