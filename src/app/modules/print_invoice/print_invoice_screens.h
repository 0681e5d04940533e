#pragma once

void registerPrintInvoiceScreens();
