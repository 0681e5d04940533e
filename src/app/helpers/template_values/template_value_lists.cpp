#include "app/helpers/template_values/template_value_lists.h"

using namespace Qt::StringLiterals;

namespace {

// The business's own name and address read the same on every document but the invoice, which
// interleaves its own keys with them.
const QList<TemplateValueModel> &businessAddress()
{
    static const QList<TemplateValueModel> list = {
        {u"$businessName"_s, u"Business Name"_s, u"...."_s},
        {u"$locationName"_s, u"Location Name"_s, u"...."_s},
        {u"$buildingNo"_s, u"Building Number"_s, u"...."_s},
        {u"$address1"_s, u"Address 1"_s, u"...."_s},
        {u"$address2"_s, u"Address 2"_s, u"...."_s},
        {u"$landmark"_s, u"Landmark"_s, u"...."_s},
        {u"$phoneNumber"_s, u"Phone Number"_s, u"Business Phone Number "_s},
        {u"$pinCode"_s, u"PinCode"_s, u"...."_s},
        {u"$gstInUin"_s, u"GSTIN/UIN"_s, u"...."_s},
        {u"$stateName"_s, u"State Name"_s, u"...."_s},
        {u"$stateCode"_s, u"State Code"_s, u"...."_s},
    };
    return list;
}

} // namespace

const QList<TemplateValueModel> &invoiceValueList()
{
    static const QList<TemplateValueModel> list = {
        {u"$invoiceNumber"_s, u"Invoice Number"_s, u"Generate Invoice Number"_s},
        {u"$invoiceTitle"_s, u"Invoice Title"_s, u"Generate Invoice Title"_s},
        {u"$invoiceTaxTreatment"_s, u"Invoice Tax Treatment"_s, u"LGST / IGST"_s},
        {u"$invoiceCustomerTaxTreatment"_s, u"Customer Tax Treatment"_s, u"B2B / B2C"_s},
        {u"$eWayBillNumber"_s, u"E Way Bill Number"_s, u"Invoice E Way Bill Number"_s},
        {u"$invoiceDate"_s, u"Invoice Date"_s, u"Generate Invoice Date"_s},
        {u"$invoiceNeram"_s, u"Invoice Date & Time"_s, u"Generate Invoice Date and Time"_s},
        {u"$invoiceTime"_s, u"Invoice Time"_s, u"Generate Invoice Time"_s},
        {u"$dueAllTime"_s, u"Due All Time"_s, u"Due All Time Bill"_s},
        {u"$printType"_s, u"Print Type"_s,
         u"Invoice Print Type (original for recipient, duplicate etc..)"_s},
        {u"$paymentMethod"_s, u"Payment Method"_s, u"...."_s},
        {u"$paymentStatus"_s, u"Payment Status"_s, u"...."_s},
        {u"$businessName"_s, u"Business Name"_s, u"...."_s},
        {u"$locationName"_s, u"Location Name"_s, u"...."_s},
        {u"$buildingNo"_s, u"Building Number"_s, u"...."_s},
        {u"$address1"_s, u"Address 1"_s, u"...."_s},
        {u"$address2"_s, u"Address 2"_s, u"...."_s},
        {u"$landmark"_s, u"Landmark"_s, u"...."_s},
        {u"$website"_s, u"Website"_s, u"...."_s},
        {u"$mail"_s, u"Mail"_s, u"...."_s},
        {u"$currencySymbol"_s, u"Currency Symbol"_s, u"...."_s},
        {u"$phoneNumber"_s, u"Phone Number"_s, u"Business Phone Number "_s},
        {u"$locationPhoneNumber"_s, u"Location Phone Number"_s, u"Location Phone Number "_s},
        {u"$pinCode"_s, u"PinCode"_s, u"...."_s},
        {u"$gstInUin"_s, u"GSTIN/UIN"_s, u"...."_s},
        {u"$stateName"_s, u"State Name"_s, u"...."_s},
        {u"$stateCode"_s, u"State Code"_s, u"...."_s},
        {u"$customerName"_s, u"Customer Name"_s, u"Bill in order to customer name"_s},
        {u"$customerPhoneNumber"_s, u"Customer Phone Number"_s,
         u"Bill in order to customer phone number"_s},
        {u"$customerAddress"_s, u"Customer Address"_s, u"...."_s},
        {u"$customerAddress2"_s, u"Customer Address 2"_s, u"...."_s},
        {u"$customerGstInUin"_s, u"Customer GSTIN/UIN"_s, u"...."_s},
        {u"$customerStateName"_s, u"Customer State Name"_s, u"...."_s},
        {u"$customerStateCode"_s, u"Customer State Code"_s, u"....."_s},
        {u"$customerCountryName"_s, u"Customer Country Name"_s, u"....."_s},
        {u"$customerPincode"_s, u"Customer Pin Code"_s, u"....."_s},
        {u"$customerUid"_s, u"Customer Unique Id"_s, u"....."_s},
        {u"$customerCustomUid"_s, u"Customer Custom Unique Id"_s, u"....."_s},
        {u"$staffName"_s, u"Staff Name"_s, u"Added by Staff name"_s},
        {u"$orderTable"_s, u"Order Table  Name"_s, u"Table name"_s},
        {u"$kotNumber"_s, u"KOT Number"_s, u"....."_s},
        {u"$orderMode"_s, u"Order Type"_s, u"....."_s},
        {u"$refNo"_s, u"Reference NO"_s, u"....."_s},
        {u"$jobSheetNo"_s, u"Job Sheet NO"_s, u"Repair Job Sheet Number"_s},
        {u"$amountInWords"_s, u"Amount In Words"_s, u"....."_s},
        {u"$taxAmountInWords"_s, u"Tax Amount In Words"_s, u"....."_s},
        {u"$totalTaxAmount"_s, u"Total  Tax Amount "_s, u"....."_s},
        {u"$totalDiscountAmount"_s, u"Total Discount Amount"_s, u"....."_s},
        {u"$billDiscountAmount"_s, u"Bill Discount Amount"_s, u"....."_s},
        {u"$currencyShortName"_s, u"Currency Short Name"_s, u"....."_s},
        {u"$totalRoundOff"_s, u"Total Round Off"_s, u"....."_s},
        {u"$totalQty"_s, u"Total Quantity"_s, u"....."_s},
        {u"$totalAmount"_s, u"Total Amount"_s, u"....."_s},
        {u"$billDueAmount"_s, u"Due Amount"_s, u"....."_s},
        {u"$receivedAmount"_s, u"Received Amount"_s, u"....."_s},
        {u"$subTotal"_s, u"Sub Total Amount"_s, u"....."_s},
        {u"$savedAmount"_s, u"Saved On This Bill"_s, u"....."_s},
        {u"$staffSellNote"_s, u"Staff Sell Note"_s, u"....."_s},
        {u"$hiddenItems"_s, u"Hidden Items"_s, u"....."_s},
        {u"$paymentLink"_s, u"Payment Link Due Amount Only"_s, u"....."_s},
        {u"$paymentLinkV2"_s, u"Payment Link Invoice Amount"_s, u"....."_s},
        {u"$freightCharge"_s, u"Get Freight Charges"_s,
         u"Get Total Freight Charge Amount For An Invoice"_s},
        {u"$shippingAddress1"_s, u"Shipping Address 1"_s, u"Shipping Address Street"_s},
        {u"$shippingAddress2"_s, u"Shipping Address 2"_s, u"Shipping Address Landmark"_s},
        {u"$shippingCity"_s, u"Shipping City"_s, u"Shipping Address City"_s},
        {u"$shippingPincode"_s, u"Shipping Pincode"_s,
         u"Shipping Address PinCode / PostBox Code"_s},
        {u"$shippingCountry"_s, u"Shipping Country"_s, u"Shipping Address Country"_s},
        {u"$shippingState"_s, u"Shipping State"_s, u"Shipping Address State"_s},
        {u"$shippingStateCode"_s, u"Shipping State Code"_s, u"Shipping Address State Code"_s},
        {u"$purchaseOrderNumber"_s, u"Purchase Order Number"_s, u"....."_s},
        {u"$purchaseOrderDate"_s, u"Purchase Order Date"_s, u"....."_s},
        {u"$deliveryNoteNumber"_s, u"Delivery Note Number"_s, u"....."_s},
        {u"$deliveryNoteDate"_s, u"Delivery Note Date"_s, u"....."_s},
        {u"$jobSheetBrand"_s, u"Job Sheet Product Brand"_s, u"..."_s},
        {u"$jobSheetDevice"_s, u"Job Sheet Product / Device / Type"_s, u"..."_s},
        {u"$jobSheetModel"_s, u"Job Sheet Product Model Name"_s, u"..."_s},
        {u"$jobSheetSerialNumber"_s, u"Job Sheet Product Serial Number"_s, u"..."_s},
        {u"$jobSheetPassword"_s, u"Job Sheet Product Password"_s, u"..."_s},
        {u"$jobSheetNo2"_s, u"Job Sheet Number 2"_s, u"..."_s},
        {u"$jobSheetServiceType"_s, u"Job Sheet Service Type"_s, u"..."_s},
        {u"$jobSheetServicer"_s, u"Job Sheet Responsible Servicer"_s, u"..."_s},
        {u"$jobSheetAccessoriesAttached"_s, u"Job Sheet Accessories Attached"_s, u"..."_s},
        {u"$jobSheetAccessoriesAttachedLinesSeparated"_s,
         u"Job Sheet Accessories Attached In Separate Lines"_s, u"..."_s},
        {u"$jobSheetProblemReportedByTheCustomerLinesSeparated"_s,
         u"Job Sheet Problem Reported By Customer In Separate Lines"_s, u"..."_s},
        {u"$jobSheetProblemReportedByTheCustomer"_s, u"Job Sheet Problem Reported By Customer"_s,
         u"..."_s},
        {u"$jobSheetCheckLines"_s, u"Job Sheet Pre Repair Check List"_s, u"..."_s},
        {u"$jobSheetQualityCheckLines"_s, u"Job Sheet Post Repair / Quality Check List"_s,
         u"..."_s},
        {u"$jobSheetStatus"_s, u"Job Sheet Service Status"_s, u"JobSheet Status"_s},
        {u"$jobSheetAddedBy"_s, u"Job Sheet Added By User Name"_s,
         u"The Person Who Entered The JobSheet"_s},
        {u"$jobSheetRemarks"_s, u"Job Sheet Remarks"_s, u"JobSheet Remarks"_s},
        {u"$jobSheetAdvisor"_s, u"Job Sheet Advisor"_s, u"JobSheet Advisor"_s},
        {u"$jobSheetEDD"_s, u"Job Sheet Expected Delivery Date"_s, u"JobSheet Delivery Date"_s},
    };
    return list;
}

const QList<TemplateValueModel> &jobsheetValueList()
{
    static const QList<TemplateValueModel> list = [] {
        QList<TemplateValueModel> l = businessAddress();
        l += {
            {u"$customerName"_s, u"Customer Name"_s, u"Bill in order to customer name"_s},
            {u"$customerAddress"_s, u"Customer Address"_s, u"...."_s},
            {u"$customerAddress2"_s, u"Customer Address 2"_s, u"...."_s},
            {u"$customerGstInUin"_s, u"Customer GSTIN/UIN"_s, u"...."_s},
            {u"$customerStateName"_s, u"Customer State Name"_s, u"...."_s},
            {u"$customerStateCode"_s, u"Customer State Code"_s, u"....."_s},
            {u"$customerCountryName"_s, u"Customer Country Name"_s, u"...."_s},
            {u"$customerUid"_s, u"Customer Uid"_s, u"...."_s},
            {u"$customerCustomId"_s, u"Customer Custom Id"_s, u"...."_s},
            {u"$customerPinCode"_s, u"Customer Pincode"_s, u"...."_s},
            {u"$customerPhoneNumber"_s, u"Customer Phone Number"_s, u"....."_s},
            {u"$brand"_s, u"Product Brand"_s, u"..."_s},
            {u"$invoiceNumber"_s, u"Invoice Number"_s, u"..."_s},
            {u"$device"_s, u"Product / Device / Type"_s, u"..."_s},
            {u"$model"_s, u"Product Model Name"_s, u"..."_s},
            {u"$serialNumber"_s, u"Product Serial Number"_s, u"..."_s},
            {u"$password"_s, u"Product Password"_s, u"..."_s},
            {u"$date"_s, u"Date"_s, u"..."_s},
            {u"$jobSheetNo"_s, u"Job Sheet Number"_s, u"..."_s},
            {u"$serviceType"_s, u"Service Type"_s, u"..."_s},
            {u"$expDate"_s, u"Expected Delivery Date"_s, u"..."_s},
            {u"$estCost"_s, u"Estimated Cost"_s, u"..."_s},
            {u"$servicer"_s, u"Responsible Servicer"_s, u"..."_s},
            {u"$checkList"_s, u"Check List"_s, u"..."_s},
            {u"$partsUsed"_s, u"Parts Used"_s, u"..."_s},
            {u"$accessoriesAttached"_s, u"Accessories Attached"_s, u"..."_s},
            {u"$accessoriesAttachedLinesSeparated"_s, u"Accessories Attached In Separate Lines"_s,
             u"..."_s},
            {u"$problemReportedByTheCustomer"_s, u"Problem Reported By Customer"_s, u"..."_s},
            {u"$problemReportedByTheCustomerLinesSeparated"_s,
             u"Problem Reported By Customer In Separate Lines"_s, u"..."_s},
            {u"$conditionOfTheProduct"_s, u"Condition of the Product"_s, u"..."_s},
            {u"$commentByTechnician"_s, u"Comment By Technician"_s,
             u"Comment Added By Technician Internal Use"_s},
            {u"$status"_s, u"Service Status"_s, u"JobSheet Status"_s},
            {u"$addedBy"_s, u"Added By User Name"_s, u"The Person Who Entered The Data"_s},
            {u"$remarks"_s, u"Remarks"_s, u"JobSheet Remarks"_s},
            {u"$advisor"_s, u"Advisor"_s, u"JobSheet Advisor"_s},
            {u"$adviseGiven"_s, u"Advise Given"_s, u"JobSheet Advise Given"_s},
        };
        return l;
    }();
    return list;
}

const QList<TemplateValueModel> &purchaseValueList()
{
    static const QList<TemplateValueModel> list = [] {
        QList<TemplateValueModel> l = businessAddress();
        l += {
            {u"$supplierName"_s, u"Supplier Name"_s, u""_s},
            {u"$supplierAddress"_s, u"Supplier Address"_s, u"...."_s},
            {u"$supplierGstInUin"_s, u"Supplier GSTIN/UIN"_s, u"...."_s},
            {u"$supplierStateName"_s, u"Supplier State Name"_s, u"...."_s},
            {u"$supplierStateCode"_s, u"Supplier State Code"_s, u"....."_s},
            {u"$supplierPhoneNumber"_s, u"Supplier Phone Number"_s, u"....."_s},
            {u"$getTitle"_s, u"Get Title"_s, u"Tax Invoice/Debit Note"_s},
            {u"$invoiceNumber"_s, u"Invoice Number"_s, u"Generate Invoice Number"_s},
            {u"$paymentMethod"_s, u"Payment Method"_s, u"...."_s},
            {u"$paymentStatus"_s, u"Payment Status"_s, u"...."_s},
            {u"$totalQty"_s, u"Total Quantity"_s, u"....."_s},
            {u"$refNo"_s, u"Reference NO"_s, u"....."_s},
            {u"$refDate"_s, u"Reference Date"_s, u"....."_s},
            {u"$currencyShortName"_s, u"Currency Short Name"_s, u"....."_s},
            {u"$totalRoundOff"_s, u"Total Round Off"_s, u"....."_s},
            {u"$totalAmount"_s, u"Total Amount"_s, u"....."_s},
            {u"$subTotal"_s, u"Sub Total Amount"_s, u"....."_s},
            {u"$totalPaidAmount"_s, u"Get Total Amount Paid"_s, u"....."_s},
            {u"$freightAmount"_s, u"Get Freight Amount / Delivery Charge"_s, u"....."_s},
            {u"$totalDiscountAmount"_s, u"Get Total Discount Amount"_s, u"....."_s},
            {u"$invoiceDate"_s, u"Invoice Date"_s, u"Generate Invoice Date"_s},
            {u"$invoiceNeram"_s, u"Invoice Date & Time"_s, u"Generate Invoice Date and Time"_s},
            {u"$invoiceTime"_s, u"Invoice Time"_s, u"Generate Invoice Time"_s},
            {u"$dueAllTime"_s, u"Due All Time"_s, u"Due All Time Bill"_s},
            {u"$amountInWords"_s, u"Amount In Words"_s, u"....."_s},
            {u"$taxAmountInWords"_s, u"Tax Amount In Words"_s, u"....."_s},
            {u"$totalTaxAmount"_s, u"Total  Tax Amount "_s, u"....."_s},
        };
        return l;
    }();
    return list;
}

const QList<TemplateValueModel> &voucherValueList()
{
    static const QList<TemplateValueModel> list = [] {
        QList<TemplateValueModel> l = businessAddress();
        l += {
            {u"$voucherNumber"_s, u"Voucher Number"_s, u"....."_s},
            {u"$description"_s, u"Description"_s, u"....."_s},
            {u"$title"_s, u"Title"_s, u"....."_s},
            {u"$dateTime"_s, u"Date & Time"_s, u"....."_s},
            {u"$date"_s, u"Date"_s, u"....."_s},
            {u"$time"_s, u"Time"_s, u"....."_s},
            {u"$total"_s, u"Final Total"_s, u"....."_s},
            {u"$gstType"_s, u"GST Type"_s, u"....."_s},
            {u"$createdBy"_s, u"Created Staff Name"_s, u"....."_s},
            {u"$amountInWords"_s, u"Final Amount In Words"_s, u"....."_s},
            {u"$payeeAccount"_s, u"Payee Account"_s, u"....."_s},
        };
        return l;
    }();
    return list;
}

const QList<TemplateValueModel> &kotValueList()
{
    static const QList<TemplateValueModel> list = [] {
        QList<TemplateValueModel> l = businessAddress();
        l += {
            {u"$kotNumber"_s, u"KOT NO"_s, u"...."_s},
            {u"$orderStatus"_s, u"Order Status"_s, u"...."_s},
            {u"$kotDateTime"_s, u"Kot Date & Time"_s, u"....."_s},
            {u"$kotDate"_s, u"Kot Date"_s, u"....."_s},
            {u"$kotTime"_s, u"Kot Time"_s, u"....."_s},
            {u"$customerName"_s, u"Customer Name"_s, u"Bill in order to customer name"_s},
            {u"$customerAddress"_s, u"Customer Address"_s, u"...."_s},
            {u"$customerGstInUin"_s, u"Customer GSTIN/UIN"_s, u"...."_s},
            {u"$customerStateName"_s, u"Customer State Name"_s, u"...."_s},
            {u"$customerStateCode"_s, u"Customer State Code"_s, u"....."_s},
            {u"$customerPhoneNumber"_s, u"Customer Phone Number"_s, u"....."_s},
            {u"$orderType"_s, u"Order Type"_s, u"....."_s},
            {u"$orderNO"_s, u"Order NO"_s, u"....."_s},
            {u"$table"_s, u"Table"_s, u"....."_s},
            {u"$totalQty"_s, u"Total Qty"_s, u"....."_s},
            {u"$staffName"_s, u"Waiter Name"_s, u"....."_s},
        };
        return l;
    }();
    return list;
}

const QList<TemplateValueModel> &barcodeValueList()
{
    static const QList<TemplateValueModel> list = [] {
        QList<TemplateValueModel> l = {
            {u"$itemName"_s, u"Item Name"_s, u""_s},
            {u"$itemSecondName"_s, u"Item Name Second"_s, u""_s},
            {u"$purchasePrice"_s, u"Purchase Price"_s, u""_s},
            {u"$salePrice"_s, u"Sale Price"_s, u""_s},
            {u"$mrpPrice"_s, u"MRP Price"_s, u""_s},
            {u"$sku"_s, u"SKU"_s, u""_s},
            {u"$subSku"_s, u"SUB SKU"_s, u""_s},
            {u"$variation1Key"_s, u"Variation1 Name"_s, u""_s},
            {u"$variation2Key"_s, u"Variation2 Name"_s, u""_s},
            {u"$variation3Key"_s, u"Variation3 Name"_s, u""_s},
            {u"$variation1Value"_s, u"Variation1 Data"_s, u""_s},
            {u"$variation2Value"_s, u"Variation2 Data"_s, u""_s},
            {u"$variation3Value"_s, u"Variation3 Data"_s, u""_s},
            {u"$itemExpiresOn"_s, u"Expiry Date"_s, u"Show Product Expiry Date"_s},
        };
        l += businessAddress();
        return l;
    }();
    return list;
}

const QList<TemplateValueModel> &templateValueListFor(const QString &templateType)
{
    if (templateType == u"JobSheet" || templateType == u"JobSheetLabel")
        return jobsheetValueList();
    if (templateType == u"PurchaseVoucher")
        return purchaseValueList();
    if (templateType == u"Voucher")
        return voucherValueList();
    if (templateType == u"KOT" || templateType == u"KotPos")
        return kotValueList();
    if (templateType == u"Barcode")
        return barcodeValueList();
    return invoiceValueList();
}

QString knownValue(const QList<TemplateValueModel> &catalogue, const QString &value)
{
    if (value.isEmpty())
        return QString();
    for (const TemplateValueModel &entry : catalogue)
        if (entry.key == value)
            return value;
    return QString();
}
