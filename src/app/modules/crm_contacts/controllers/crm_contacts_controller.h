#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/stage_item_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <optional>

class QWidget;

// "/crm-contacts" and the CRM landing's Contacts tab: the business's CRM contacts a server page
// at a time, sorted and filtered by the server as the grid asks. A burst of changes within
// reloadPause is one request, as things stand at the last; only the latest reply is shown.
class CrmContactsController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms

    explicit CrmContactsController(QObject *parent = nullptr);

    api::PagedList<CrmContactModel> contacts;
    // "S/n" (from 1 on every page), "Conatct", "First Name", "Last Name", "Phone", "Email",
    // "Added By".
    static grid::RecordColumns<CrmContactModel> columns();
    // The grid's sort and filters as the contact search reads them: "sort=field:order" and
    // "filter=field:Title:value,…" grouped by field in the order each first appears. Every
    // piece is escaped on its own, so a typed ",", ":" or "&" stays inside its value.
    static api::Query sorting(const grid::GridPageRequest &request);

    // The page on screen again (the first until the user pages).
    void getAllContact();
    // Page `page` (from 0) of `size` contacts: the pager's callback.
    void getData(int page, int size);

    // The contact form, empty or on `contact`; the list loads again once the server kept it.
    void openContactDialog(bool isEdit, std::optional<CrmContactModel> contact, QWidget *context);
    // "/crm-contact-details" for the contact.
    static void openDetails(const CrmContactModel &contact);

    static QString fullName(const CrmContactModel &contact);
};

namespace crm_contacts {

// The business's contact form: the CRM board's settings while the landing holds it (the
// field editor may have changed them), else the session's.
FormFieldLines contactFormLines();

} // namespace crm_contacts
