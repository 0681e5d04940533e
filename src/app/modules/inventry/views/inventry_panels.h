#pragma once

class CustomDialogue;
class InventryController;
class QWidget;

// The panels the inventory's controller asks for: the batch update of the chosen products, and
// the chooser of the category they move to.
namespace inventry {

// On the right edge, as high as the window and a third of its width (the whole width of a small
// one): "Categories" and "Brand" over Cancel and Update, busy while the update runs.
CustomDialogue *showBatchUpdatePanel(InventryController &controller, QWidget *context = nullptr);
// Every category with a box, one ticked at a time; Submit takes the ticked one, Cancel keeps the
// category chosen before.
CustomDialogue *showCategoryChooser(InventryController &controller, QWidget *context = nullptr);

} // namespace inventry
