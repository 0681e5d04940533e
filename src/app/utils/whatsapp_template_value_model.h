#pragma once

#include <QString>

// A placeholder of a WhatsApp message template and the caption shown for it; the senders
// replace the placeholder with the document's value.
struct WhatsappTemplateValueModel
{
    QString value; // the placeholder written into the template, such as "$phone"
    QString title; // the caption, such as "Phone Number"

    bool operator==(const WhatsappTemplateValueModel &) const = default;
};
