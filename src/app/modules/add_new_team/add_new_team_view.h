#pragma once

#include "app/core/form_field.h"
#include "app/widgets/screen_base.h"

#include <QObject>

// The team form's controller: no state and no operations; the form keeps nothing.
class AddNewTeamController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

// "Add New Team": a title, a leader and a manager, a description and the members' table. What is
// typed or chosen shows while the page is open and goes nowhere; "Save" sends nothing.
class AddNewTeamView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddNewTeamView(bool small, QWidget *parent = nullptr);

    QAbstractButton *saveButton() const { return m_save; }

private:
    TextField m_title{QStringLiteral("Title"), rule::required,
                      rule::hint(QStringLiteral("Enter Team Title"))};
    ChoiceField m_leader{QStringLiteral("Team Leader"), rule::required,
                         rule::hint(QStringLiteral("Select Staff")),
                         rule::choices({{QStringLiteral("1"), QStringLiteral("sample1")},
                                        {QStringLiteral("2"), QStringLiteral("sample2")}})};
    ChoiceField m_manager{QStringLiteral("Team Manager"), rule::required,
                          rule::hint(QStringLiteral("Select Staff")),
                          rule::choices({{QStringLiteral("1"), QStringLiteral("sample1")},
                                         {QStringLiteral("2"), QStringLiteral("sample2")}})};
    MultiLineField m_description{QStringLiteral("Description"), rule::lines(5),
                                 rule::hint(QStringLiteral("....")), rule::span(3)};
    FormGroup m_form{m_title, m_leader, m_manager, m_description};
    ChoiceField m_member{QStringLiteral("Select Staff"), rule::hint(QStringLiteral("Select Staff")),
                         rule::choices({{QStringLiteral("1"), QStringLiteral("sample1")},
                                        {QStringLiteral("2"), QStringLiteral("sample2")}})};
    FormGroup m_memberForm{m_member};
    QAbstractButton *m_save = nullptr;
};
