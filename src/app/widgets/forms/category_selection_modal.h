#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/multi_select_item.h"

#include <QSet>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

// The category tree in a dialog: loaded anew at every opening, shown as rows that open to their
// children, with a box on each. In multi mode the boxes edit `selection` (an item's `key` the
// name, its `value` the `_id`) and "Confirm" hands it over; a parent's box stands for its direct
// children, never for itself. In single mode one tap hands over exactly that category.
class CategorySelectionMoalView : public QWidget
{
    Q_OBJECT
public:
    using OnSelect = std::function<void(const QList<MultiSelectItem> &)>;

    CategorySelectionMoalView(bool isMultiSelect, OnSelect onSelect,
                              QList<MultiSelectItem> selectedItems, QWidget *parent = nullptr);

    const QList<MultiSelectItem> &selection() const { return m_selection; }
    const QSet<QString> &expandedIds() const { return m_expandedIds; }
    bool isLoading() const { return m_isLoading; }
    const QList<CategoryModel> &categories() const { return m_categories; }

    // `asParent`: the box of a category with children.
    void toggle(const CategoryModel &category, bool asParent);
    void setExpanded(const CategoryModel &category, bool expanded);

private:
    void load();
    void rebuild();
    QWidget *rowFor(const CategoryModel &category);
    bool isSelected(const std::optional<QString> &id) const;

    bool m_isMultiSelect;
    OnSelect m_onSelect;
    QList<MultiSelectItem> m_selection;
    QSet<QString> m_expandedIds;
    bool m_isLoading = false;
    QList<CategoryModel> m_categories;

    QWidget *m_spinner;
    QWidget *m_body;
    QScrollArea *m_scroll;
    QWidget *m_footer = nullptr;
    class CustomText *m_count = nullptr;
};

// Opens the tree over `context`'s window and returns at once; the choice arrives through
// `onSelect` only ("Back" and a press beside the dialog call nothing).
void showCategorySelectionModal(CategorySelectionMoalView::OnSelect onSelect,
                                QList<MultiSelectItem> selectedItems, bool isMultiSelect,
                                QWidget *context = nullptr);
