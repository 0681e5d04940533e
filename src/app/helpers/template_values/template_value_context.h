#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"

#include <QList>
#include <QString>

#include <optional>

// What of the session the placeholder values read, taken once so that a document built off the
// UI thread reads a snapshot and never the session itself.
struct TemplateValueContext
{
    BusinessModel business;
    LocationModel location; // the selected one
    // The business's locations, where a document of another branch finds its own address.
    QList<LocationModel> locations;
    std::optional<QString> upiId; // the business settings' UPI id
    CurrencyModel currency;       // SessionState::currency()

    // The signed-in session's records; empty records before sign-in.
    static TemplateValueContext fromSession();

    // The location whose address a document of `documentLocation` prints: that location when the
    // business has it, otherwise the selected one.
    const LocationModel &addressLocation(const std::optional<QString> &documentLocation) const;
    // The heading name of a document: the selected location's name when the document belongs to
    // it, otherwise the business's name.
    QString locationOrBusinessName(const std::optional<QString> &documentLocation) const;
};
