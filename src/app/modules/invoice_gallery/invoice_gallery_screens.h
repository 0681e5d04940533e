#pragma once

// "/invoice-gallery": the template gallery and its sample picker.
void registerInvoiceGalleryScreens();
