#pragma once

#include "app/widgets/form_screen.h"

#include <QPointer>

class AddProductController;
class CustomDialogue;
class FormView;
class QVBoxLayout;

// "/add-product": "Product Information" (type, name, SKU with its scan button, unit, category,
// the Arabic name with its translate button, and for a new product the prices), "Additional
// Informations" (description, tax code and scheme, brand, stock, switches, combo and variation
// masters) and "Product Images & Tags", then Cancel and Save. "Add Category" in the title bar.
class AddProductView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddProductView(QWidget *parent = nullptr);

    FormView *additionalView() const { return m_additional; }
    QWidget *imagesPanel() const { return m_images; }
    // The side dialog of the opening stock lines, filtered and totalled however it closes.
    CustomDialogue *openOpeningStock();

private:
    QWidget *imagesAndTags();
    QWidget *mastersPanel();
    void rebuildImages();
    void rebuildMasters();
    void followSwitches();

    AddProductController *m_controller = nullptr;
    FormView *m_additional = nullptr;
    QWidget *m_images = nullptr;
    QVBoxLayout *m_imageList = nullptr;
    QVBoxLayout *m_masterList = nullptr;
};

// The body of "Opening Stock Entry": a card per line of the product, rebuilt when lines are
// added, removed, placed or filtered.
class OpeningStockEntryView : public QWidget
{
    Q_OBJECT
public:
    explicit OpeningStockEntryView(AddProductController *controller, QWidget *parent = nullptr);

    QStringList cardTitles() const;

private:
    void rebuild();

    QPointer<AddProductController> m_controller;
    QVBoxLayout *m_cards;
};
