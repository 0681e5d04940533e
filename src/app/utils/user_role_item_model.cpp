#include "app/utils/user_role_item_model.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QList<UserRoleItemModel> buildPermissionsList()
{
    QList<UserRoleItemModel> list;
    list.reserve(122);
    const auto add = [&list](const QString &group,
                             std::initializer_list<std::pair<QString, QString>> entries) {
        for (const auto &[name, description] : entries)
            list.append({name, description, group});
    };

    // "Sales Discount Alteration" shares its description with the price alteration, and
    // "Add New Product" ends in a space: both are the texts the role editor has always shown.
    add(u"DASHBOARD"_s, {
                            {u"View Dashboard"_s, u"Allow View Dashboard"_s},
                            {u"View My Business"_s, u"Allow View My Business Dashboard"_s},
                        });
    add(u"REPORTS"_s,
        {
            {u"View All Reports"_s, u"Allow View All Reports Pages"_s},
            {u"View Balance Sheet"_s, u"Allow View Balance Sheet Reports Page"_s},
            {u"View Trial Balance"_s, u"Allow View Trial Balance Reports Page"_s},
            {u"View Profit Loss"_s, u"Allow View Profit and Loss Reports Page"_s},
            {u"View Stock Report"_s, u"Allow View Stock Report Page"_s},
            {u"View Stock Summary"_s, u"Allow View Stock Summary Report Page"_s},
            {u"View DSR/DSEP"_s, u"Allow View Daily Sales & Expense Report Page"_s},
            {u"View Sales Profit"_s, u"Allow View Sales Profit Report Page"_s},
            {u"View Product Wise Report"_s, u"Allow View Product Wise Reports Page"_s},
            {u"View Accounts Report"_s, u"Allow View Master Account Wise Reports Page"_s},
            {u"View Tax Report"_s, u"Allow View Tax Reports Page"_s},
        });
    add(u"USERS AND SETTINGS"_s,
        {
            {u"Manage All Users"_s, u"Allow Manage Users"_s},
            {u"Modify Settings"_s, u"Allow Change Settings"_s},
            {u"Manage Locations"_s, u"Allow Change Location/Business Data"_s},
        });
    add(u"ACCOUNTS"_s,
        {
            {u"Add Account"_s, u"Allow Adding New Accounts"_s},
            {u"Add New Customer"_s, u"Allow Adding New Customer"_s},
            {u"Edit Account"_s, u"Allow Edit Accounts"_s},
            {u"Edit Customer"_s, u"Allow Edit Customer"_s},
            {u"Delete Account"_s, u"Allow Delete Accounts"_s},
            {u"View All Accounts"_s, u"Allow View All Accounts"_s},
            {u"View Dr & Cr Accounts"_s, u"Allow View All Customers and Suppliers"_s},
            {u"View Payment Accounts"_s, u"Allow View All Payment Accounts"_s},
            {u"Manage Account Groups"_s, u"Allow View/Add/Edit Account Groups"_s},
            {u"View All Account Ledgers"_s, u"Allow View Account Ledger"_s},
        });
    add(u"SALES"_s, {
                        {u"Add Sale"_s, u"Allow Adding Sale"_s},
                        {u"Edit Sale"_s, u"Allow Editing Sale"_s},
                        {u"View All Sales"_s, u"Allow View All Sales"_s},
                        {u"View Own Sales"_s, u"Allow View Own Sales Only"_s},
                        {u"Delete Sales"_s, u"Allow Delete Sales"_s},
                        {u"View All Drafts"_s, u"Allow View All Drafts"_s},
                        {u"Sales Backward Entry"_s, u"Allow Changing Sales Date"_s},
                        {u"Sales Item Price Alteration"_s, u"Allow Changing Item Sales Price"_s},
                        {u"Sales Discount Alteration"_s, u"Allow Changing Item Sales Price"_s},
                        {u"Add Due Sale"_s, u"Allow Adding Due Sales"_s},
                        {u"Price Group Wise Sales"_s, u"Allow Changing Price Groups"_s},
                    });
    add(u"SALES RETURN"_s, {
                               {u"Add Sales Return"_s, u"Allow Adding Sales Return"_s},
                               {u"View All Sales Return"_s, u"Allow View All Sales Return"_s},
                               {u"Delete Sales Return"_s, u"Allow Delete Sales Return"_s},
                           });
    add(u"ORDERS / TABLES"_s, {
                                  {u"Add Order"_s, u"Allow Adding Orders"_s},
                                  {u"Edit Order"_s, u"Allow Editing Orders"_s},
                                  {u"View Orders"_s, u"Allow View All Orders"_s},
                                  {u"View All Orders"_s, u"Allow View All Orders"_s},
                                  {u"View Own Orders"_s, u"Allow View Orders Added By Them"_s},
                                  {u"View Kot"_s, u"Allow View All Kot"_s},
                                  {u"View Tables"_s, u"Allow View All Tables"_s},
                              });
    add(u"REPAIR"_s,
        {
            {u"View Repair Dashboard"_s, u"Allow View Repair / JobSheet Dashboard"_s},
            {u"Add JobSheet"_s, u"Allow Add Job Sheets"_s},
            {u"Edit JobSheet"_s, u"Allow Edit Job Sheets"_s},
            {u"Delete JobSheet"_s, u"Allow Delete Job Sheets"_s},
            {u"JobSheet Status Update"_s, u"Allow Update Job Sheet Status and Parts Used"_s},
            {u"Assign Technician"_s, u"Allow Assign Job Sheet to Technicians"_s},
            {u"View All JobSheets"_s, u"Allow View All Job Sheets"_s},
            {u"View Own JobSheets"_s, u"Allow View Own Job Sheets"_s},
            {u"Repair Settings"_s, u"Allow Modify Repair / JobSheet Module Settings"_s},
            {u"Repair Reports"_s, u"Allow Repair / JobSheet Module Reports"_s},
            {u"SpareParts Approval"_s, u"Allow Repair / JobSheet SpareParts Approval"_s},
            {u"SpareParts Validation"_s, u"Allow Repair / JobSheet SpareParts Validation"_s},
            {u"Modify Completed JobSheet"_s, u"Allow Alter / Modify Completed JobSheet"_s},
        });
    add(u"PURCHASE"_s, {
                           {u"Add Purchase"_s, u"Allow Adding Purchase"_s},
                           {u"Edit Purchase"_s, u"Allow Editing Purchase"_s},
                           {u"Delete Purchase"_s, u"Allow Delete Purchase"_s},
                           {u"View All Purchases"_s, u"Allow View All Purchases"_s},
                           {u"Purchase Backward Entry"_s, u"Allow Purchase Backward Entry"_s},
                       });
    add(u"PURCHASE RETURN"_s,
        {
            {u"Add Purchase Return"_s, u"Allow Adding Purchase Return"_s},
            {u"Edit Purchase Return"_s, u"Allow Editing Purchase Return"_s},
            {u"Delete Purchase Return"_s, u"Allow Delete Purchase Return"_s},
            {u"View All Purchase Returns"_s, u"Allow View All Purchase Return"_s},
        });
    add(u"EXPENSE PURCHASE"_s,
        {
            {u"Add Expense Purchase"_s, u"Allow Adding Expense Purchase"_s},
            {u"Edit Expense Purchase"_s, u"Allow Editing Expense Purchase"_s},
            {u"Delete Expense Purchase"_s, u"Allow Delete Expense Purchase"_s},
            {u"View All Expense Purchases"_s, u"Allow View All Expense Purchase"_s},
        });
    add(u"EXPENSE PURCHASE RETURN"_s,
        {
            {u"Add Expense Purchase Return"_s, u"Allow Adding Expense Purchase Return"_s},
            {u"Edit Expense Purchase Return"_s, u"Allow Editing Expense Purchase Return"_s},
            {u"Delete Expense Purchase Return"_s, u"Allow Delete Expense Purchase Return"_s},
            {u"View All Expense Purchase Returns"_s, u"Allow View All Expense Purchase Return"_s},
        });
    add(u"STOCK TRANSFER"_s, {
                                 {u"Add Stock Transfer"_s, u"Allow Adding Stock Transfer"_s},
                                 {u"Edit Stock Transfer"_s, u"Allow Editing Stock Transfer"_s},
                                 {u"Delete Stock Transfer"_s, u"Allow Delete Stock Transfer"_s},
                                 {u"View All Stock Transfers"_s, u"Allow View All Transfer"_s},
                             });
    add(u"INVENTORY"_s,
        {
            {u"View All Products"_s, u"Allow View All Products"_s},
            {u"Inventory Management"_s,
             u"Allow Add/Update Category, Variation and Other Settings"_s},
            {u"Print Label"_s, u"Allow Print Labels Against Inventory"_s},
            {u"Add New Product"_s, u"Allow Add New Products "_s},
            {u"View Product Purchase Cost"_s, u"Allow View Product Purchase Cost"_s},
        });
    add(u"PROJECT"_s,
        {
            {u"View All Projects"_s, u"Allow View All Projects"_s},
            {u"Add Project"_s, u"Allow Add New Projects"_s},
            {u"Edit Project"_s, u"Allow Edit Projects"_s},
            {u"Delete Project"_s, u"Allow Delete Projects"_s},
            {u"View Project Reports"_s, u"Allow View All Project Reports"_s},
            {u"Project Management"_s, u"Allow Add/Update Projects and Other Settings"_s},
        });
    add(u"VOUCHERS"_s,
        {
            {u"View All Vouchers"_s, u"Allow View Payment/Receipt/Journel Vouchers"_s},
            {u"Add All Vouchers"_s, u"Allow Add Payment/Receipt/Journel Vouchers"_s},
            {u"Edit All Vouchers"_s, u"Allow Edit Payment/Receipt/Journel Vouchers"_s},
            {u"Delete All Vouchers"_s, u"Allow Delete Payment/Receipt/Journel Vouchers"_s},
        });
    add(u"PAYMENTS"_s,
        {
            {u"View All Payment Vouchers"_s, u"Allow View Payment Vouchers"_s},
            {u"View All Own Payment Vouchers"_s, u"Allow Only View Own Payment Vouchers"_s},
            {u"Add Payment Vouchers"_s, u"Add View Payment Vouchers"_s},
            {u"Edit Payment Vouchers"_s, u"Edit View Payment Vouchers"_s},
            {u"Delete Payment Vouchers"_s, u"Allow Delete Payment Vouchers"_s},
        });
    add(u"RECEIPTS"_s,
        {
            {u"View All Receipt Vouchers"_s, u"Allow View Receipt Vouchers"_s},
            {u"View All Own Receipt Vouchers"_s, u"Allow Only View Own Receipt Vouchers"_s},
            {u"Add Receipt Vouchers"_s, u"Add View Receipt Vouchers"_s},
            {u"Edit Receipt Vouchers"_s, u"Edit View Receipt Vouchers"_s},
            {u"Delete Receipt Vouchers"_s, u"Allow Delete Receipt Vouchers"_s},
        });
    add(u"JOURNAL"_s, {
                          {u"View All Journals"_s, u"Allow View All Journals"_s},
                          {u"View All Own Journals"_s, u"Allow Only View Journals"_s},
                          {u"Edit Journals"_s, u"Allow Edit Journals"_s},
                          {u"Add Journals"_s, u"Allow Add Journals"_s},
                          {u"Delete Journals"_s, u"Allow Delete Journals"_s},
                      });
    add(u"STOCK JOURNAL"_s,
        {
            {u"View All Stock Journals"_s, u"Allow View All Stock Journals"_s},
            {u"View All Own Stock Journals"_s, u"Allow Only View Stock Journals"_s},
            {u"Edit Stock Journals"_s, u"Allow Edit Stock Journals"_s},
            {u"Add Stock Journals"_s, u"Allow Add Stock Journals"_s},
            {u"Delete Stock Journals"_s, u"Allow Delete Stock Journals"_s},
        });
    add(u"HRM"_s, {
                      {u"Manage HRM Module"_s, u"Allow Managing All HRM Module Settings"_s},
                      {u"Generate HRM QR"_s, u"Allow Generate Attendance QR"_s},
                  });
    add(u"CRM"_s,
        {
            {u"Manage CRM Module Settings"_s, u"Allow Managing All CRM Module Settings"_s},
            {u"Manage CRM Contacts"_s, u"Allow Managing All CRM Contacts"_s},
            {u"Manage CRM All Leads"_s, u"Allow Managing All CRM Leads"_s},
            {u"Manage CRM Own Leads"_s, u"Allow Managing Only Own CRM Leads"_s},
        });
    return list;
}

} // namespace

const QList<UserRoleItemModel> &permissionsList()
{
    static const QList<UserRoleItemModel> list = buildPermissionsList();
    return list;
}
