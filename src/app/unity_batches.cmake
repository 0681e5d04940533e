# Small feature folders that share a unit (orvane_shared_batch, cmake/Orvane.cmake): a folder of
# one to seven files is otherwise a unit of its own, and a unit's headers cost about what five
# more files in it do. Folders of one area only, up to about twelve files a batch.
#
# The folders of a batch share one scope, so they are grouped so that none defines a file-local
# name (an anonymous namespace's or a static function, type, alias or constant) that another
# declares or calls: a clash stops the build, but a file-local function of the same name as one
# another folder calls could also be taken by that call without a word. Before adding a helper
# to a folder listed here, make sure its batch-mates do not use its name, or name it after the
# feature. A folder not listed batches on its own.

# accounts
orvane_shared_batch(account_groups add_expense add_journal add_new_account add_receipt_voucher
  gstr2_report)
orvane_shared_batch(add_expense_category add_voucher balance_sheet dsep_report)
orvane_shared_batch(day_book expense expenses gstr1_report)
orvane_shared_batch(dsr hsn_wise_report profit_loss)
orvane_shared_batch(expense_report gstr3b_report product_purchase_report total_payable)
orvane_shared_batch(hsn_wise_summary_sales_report ledger project_wise_entry)
orvane_shared_batch(ledger_aio product_stock_summary_detailed_report purchase_report)
orvane_shared_batch(product_report stock_report trial_balance)
orvane_shared_batch(product_sales_report profit_loss_2 sales_tax_report)
orvane_shared_batch(add_zoz_settlement sales_profit_report stock_summary)
orvane_shared_batch(sales_profit_report_old voucher_details)

# crm
orvane_shared_batch(crm_contact_details crm_dashboard lead_source)
orvane_shared_batch(crm_contacts crm_static_pages reminders)

# dashboard
orvane_shared_batch(activity_log notifications search)
orvane_shared_batch(search_result whatsapp_bot)

# hrm
orvane_shared_batch(add_hrm_department add_hrm_shift add_hrm_team add_hrm_user)
orvane_shared_batch(hrm_attendance hrm_departments hrm_myportal_landing)
orvane_shared_batch(hrm_myportal_dashboard hrm_teams leave_requests myportal_detail)
orvane_shared_batch(hrm_shifts myportal_attendances myportal_settings)

# inventory
orvane_shared_batch(add_category brands print_labels scan_product)
orvane_shared_batch(add_product price_groups print_labels_v2 variations)

# layout
orvane_shared_batch(coming_soon home layout masters)
orvane_shared_batch(more reports_landing_page testing)

# manufacturing
orvane_shared_batch(add_bom manufacturing_model)
orvane_shared_batch(add_production_voucher production_vouchers_details)

# pos
orvane_shared_batch(add_table cart)
orvane_shared_batch(day_register table_management)

# printing
orvane_shared_batch(invoice_gallery print_invoice)

# projects
orvane_shared_batch(add_new_project_group add_project project_detail)
orvane_shared_batch(add_project_stage project_groups project_landing)
orvane_shared_batch(project_stage_groups project_stages task_detail)

# purchases
orvane_shared_batch(add_expense_purchase expense_purchase_detail expense_purchase_returns
  landed_cost_voucher_detail)
orvane_shared_batch(add_expense_purchase_return expense_purchases purchase_detail)
orvane_shared_batch(add_landed_cost_voucher purchase_returns)

# repairs
orvane_shared_batch(add_job_sheet add_spares jobcard_wizard repair_conditions)
orvane_shared_batch(add_jobsheet_bundle repair_accessories repair_check_list repair_complaints)
orvane_shared_batch(repair_bundle_details repair_device_models repair_reports)
orvane_shared_batch(repair_form_settings repair_quality_check repair_status)
orvane_shared_batch(repair_notification_settings spare_request_manage)

# sales
orvane_shared_batch(add_bookings add_quotation draft_sales)
orvane_shared_batch(all_sales bookings quotation_settings)
orvane_shared_batch(import_sales_from_excel quotations sale_detail)

# settings
orvane_shared_batch(add_new_team add_new_user_group custom_field_settings dashboard_design)
orvane_shared_batch(user_roles users)

# start
orvane_shared_batch(business_registration mpin)
orvane_shared_batch(playground splash_screen)

# stock
orvane_shared_batch(add_stock_adjustment stock_adjustments stock_journal)
orvane_shared_batch(add_stock_journal stock_transfer_order)
orvane_shared_batch(add_stock_transfer_order stock_transfer_order_details)
