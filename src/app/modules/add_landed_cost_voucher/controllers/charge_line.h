#pragma once

#include "app/data/models/landed_cost_voucher_model.h"

#include <QString>

// One purchased item of a landed cost voucher with the charge per unit as its cell shows it:
// what the user types under "Manual" stays as typed, so a charge that is no number yet is told
// by its line when the voucher is saved.
struct ChargeLine
{
    landed_cost_voucher_model::ItemLine item;
    QString charge;

    QString sku() const { return item.product ? item.product->sku.value_or(QString()) : QString(); }
    QString name() const
    {
        return item.product ? item.product->name.value_or(QString()) : QString();
    }
    bool operator==(const ChargeLine &) const = default;
};
