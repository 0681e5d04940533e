#pragma once

#include <QString>

// One placeholder a template designer offers: `key` is what goes into a node's value ("$" and a
// name), `label` the title of the picker's entry (what its search matches) and `sample` the hint
// under it. The catalogues are fixed lists, one per kind of document.
struct TemplateValueModel
{
    QString key;
    QString label;
    QString sample;

    bool operator==(const TemplateValueModel &) const = default;
};
