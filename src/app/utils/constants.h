#pragma once

#include "app/utils/whatsapp_template_value_model.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Fixed vocabularies that several screens offer in pickers, filters and template editors.
// Each is built on first use and shared; the order of the entries is the order the pickers
// show.

const QStringList &deviceTypeList();
// The first two are slugs, the rest display names of account groups; both are matched exactly.
const QStringList &accountTypes();
const QStringList &repairStatusTypes();
const QStringList &productionVoucherStatusList();
const QStringList &projectPriorityList();
const QStringList &projectStatusList();
const QStringList &orderTypesList();
// Account groups counted as expenses by the profit-and-loss statement.
const QStringList &indirectExpenseAccTypes();
// Account groups counted with the purchases by the profit-and-loss statement.
const QStringList &directExpenseAccTypes();

// GST state code to state name. The codes are zero-padded, so the map's key order is the
// order the state pickers show.
const QMap<QString, QString> &indianStateList();

// Placeholders of the repair WhatsApp messages.
const QList<WhatsappTemplateValueModel> &whatsappTemplateValue();
