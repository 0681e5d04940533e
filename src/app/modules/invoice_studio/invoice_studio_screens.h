#pragma once

// "/invoice-studio": the version-1 designer's screen with its tab's controller; the designer
// itself is registered by the screen, under the interface the previews find it by.
void registerInvoiceStudioScreens();
