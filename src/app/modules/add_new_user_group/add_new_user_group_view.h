#pragma once

#include "app/core/form_field.h"
#include "app/widgets/screen_base.h"

#include <QObject>

// The user-group form's controller: no state and no operations; the form keeps nothing.
class AddNewUserGroupController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

// "Add New User Group": a title and a description that show while the page is open and go
// nowhere; "Save" sends nothing.
class AddNewUserGroupView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddNewUserGroupView(bool small, QWidget *parent = nullptr);

    QAbstractButton *saveButton() const { return m_save; }

private:
    TextField m_title{QStringLiteral("Title"), rule::required,
                      rule::hint(QStringLiteral("Enter Activity Title"))};
    MultiLineField m_description{QStringLiteral("Description"), rule::lines(5),
                                 rule::hint(QStringLiteral("...")), rule::span(3)};
    FormGroup m_form{m_title, m_description};
    QAbstractButton *m_save = nullptr;
};
