#pragma once

#include "app/core/form_field.h"

#include <QObject>

// The controllers of the CRM's fixed pages, each registered by its route while it shows. They
// hold nothing: the pages keep what is typed in their own fields and send nothing.
class LeadsController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class LeadGroupsController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class AddLeadController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class AddNewLeadGroupController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class AddNewClientController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

// The activity form's date, empty at start; the calendar writes the chosen day "dd-MM-yyyy".
class AddNewClientLogActivityController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    DateField activityDate{QStringLiteral("Date"), rule::hint(QStringLiteral("Select date")),
                           rule::marked};
};

class ChatController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
