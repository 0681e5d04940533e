#pragma once

#include "app/core/form_field.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/quotation_model.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

class QWidget;

// "/quotations": a page of the selected location's quotations, the filter panel's fields and
// what is done with a quotation from its card. It lives as long as its route.
//
// The filter works on the page the user is on: "Filter" and "Reset" keep the page, every page
// move sends the search and the customer as they stand, and the refresh control (and a delete)
// shows the page without them while the panel keeps them. A quotation saved on the entry screen
// shows here at once.
class QuotationsController : public QObject
{
    Q_OBJECT
public:
    QuotationsController();

    TextField searchController;
    PickerField<AccountModel> customerController;
    api::PagedList<QuotationModel> quotations;
    api::ListFilter filter;

    // The page shown, without the filter: the refresh control.
    void getSales();
    // The entry on a blank quotation, or on this one to edit.
    static void newQuotationHandler();
    static void editQuoteHandler(const QuotationModel &quotation);
    // After the MPIN and the question, deletes the quotation and loads the page again without
    // the filter. A quotation without an id sends nothing.
    QCoro::Task<> deleteQuoteHandler(QuotationModel quotation);

    // The "Print Invoice" choices of the quotation as a sale document, over `context`'s window.
    static void printQuoteHandler(const QuotationModel &quotation, QWidget *context = nullptr);
    // The document's PDF saved to the downloads folder.
    static void savePdfHandler(const QuotationModel &quotation);
    // The customer's WhatsApp message with the document; nothing without the customer's phone.
    static void whatsAppHandler(const QuotationModel &quotation);
};
