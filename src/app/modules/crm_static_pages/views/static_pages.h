#pragma once

#include "app/widgets/screen_base.h"

#include <memory>

class FormGroup;
class FieldBase;

// A fixed page of the CRM: a title bar, fields that keep what is typed while the page shows, and
// buttons that send nothing. Leaving the page discards what was typed.
class StaticFormPage : public ScreenBase
{
    Q_OBJECT
public:
    StaticFormPage(const QString &title, QWidget *parent = nullptr);
    ~StaticFormPage() override;

    // The fields shown, by caption, for tests and the look.
    QStringList captions() const;

protected:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

namespace crm_static_pages {

// Each page is made in `parent`.
// "/leads", "/lead-groups", "/add-lead", "/add-new-lead-group".
QWidget *leadsPage(bool small, QWidget *parent);
QWidget *leadGroupsPage(bool small, QWidget *parent);
QWidget *addLeadPage(bool small, QWidget *parent);
QWidget *addLeadGroupPage(bool small, QWidget *parent);
// "/add-new-client", "/add-new-client-log-activity".
QWidget *addClientPage(bool compact, QWidget *parent);
QWidget *addClientActivityPage(bool compact, QWidget *parent);
// "/chat".
QWidget *chatPage(bool small, QWidget *parent);

} // namespace crm_static_pages
