#pragma once

#include "app/core/rx.h"
#include "app/widgets/form_screen.h"

#include <QList>
#include <QPointer>

#include <utility>

class AddProductController;
class CheckField;
class CustomDialogue;
class FormView;
class QFrame;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// What both layouts of the product form share: the product's fields in forms bound to the
// controller, its pictures, badges and tags, and the variation masters of a new product.
// Built afresh when the window crosses 768, so it holds nothing of its own.
class AddProductLayout : public QWidget
{
    Q_OBJECT
public:
    FormView *informationView() const { return m_information; }
    FormView *additionalView() const { return m_additional; }
    QWidget *imagesPanel() const { return m_images; }
    virtual bool isSmallLayout() const = 0;

protected:
    explicit AddProductLayout(AddProductController *controller, QWidget *parent = nullptr);

    // Rebuilt whenever the product changes.
    void follow();
    virtual void rebuildImages();
    virtual void rebuildMasters();
    // The variations box of a new product: the switch and, while it is on, the masters.
    QWidget *variationsBox();
    QWidget *uploadTile();
    // The chips of the badges and the tags, each with its remove button.
    void rebuildChips();
    // A switch of `switches` operated by the user hands the keys to the one after it.
    void chainSwitches(FormView *switches,
                       QList<std::pair<const CheckField *, const CheckField *>> chain);

    AddProductController *m_controller;
    FormView *m_information = nullptr;
    FormView *m_additional = nullptr;
    FormView *m_stockSwitch = nullptr;
    FormView *m_stockFields = nullptr;
    QWidget *m_images = nullptr;
    QBoxLayout *m_pictures = nullptr;
    QHBoxLayout *m_badgeChips = nullptr;
    QHBoxLayout *m_tagChips = nullptr;
    QVBoxLayout *m_variationList = nullptr;
};

// From 768 up: "Product Information" with the prices and their tax type, "Additional
// Informations" with the stock box and its opening stock lines, the switches, the combo,
// variations and expiry boxes, then "Product Images & Tags" (beside the form from 1366 up).
class AddProductLargeScreenView : public AddProductLayout
{
    Q_OBJECT
public:
    explicit AddProductLargeScreenView(AddProductController *controller, QWidget *parent = nullptr);
    bool isSmallLayout() const override { return false; }

    // The side dialog of the opening stock lines, filtered and totalled however it closes.
    CustomDialogue *openOpeningStock();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildMasters() override;
    void followSwitches();
    void placeImages();

    QVBoxLayout *m_main = nullptr;
    QVBoxLayout *m_side = nullptr;
    QFrame *m_sideDivider = nullptr;
    FormView *m_expiry = nullptr;
    QVBoxLayout *m_comboList = nullptr;
};

// Below 768: one column, the prices without their tax type, a stock box without opening stock,
// the switches one below the other, and pictures, badges and tags as folding sections.
class AddProductMobileView : public AddProductLayout
{
    Q_OBJECT
public:
    explicit AddProductMobileView(AddProductController *controller, QWidget *parent = nullptr);
    bool isSmallLayout() const override { return true; }
};

// "/add-product": the large or the small layout by the window's width, "Add Category" (and the
// scan and translate actions) in the title bar, Cancel and Save under the form.
class AddProductView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddProductView(QWidget *parent = nullptr);

    AddProductLayout *layoutView() const { return m_layout; }
    FormView *informationView() const;
    FormView *additionalView() const;
    QWidget *imagesPanel() const;
    // Null on the small layout, which has no opening stock entry.
    CustomDialogue *openOpeningStock();

private:
    void arrangeLayout(bool small);

    AddProductController *m_controller = nullptr;
    QPointer<AddProductLayout> m_layout;
    // The large layout covers itself while the form loads; the small one takes typing meanwhile.
    Rx<bool> m_covered{false};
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
