#pragma once

// The design studio's stand-in for the preview tests, and reading a preview back: the texts of
// an element tree in paint order, the elements of a kind, and a page's sheet of paper.

#include "app/core/container.h"
#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/widgets/preview/preview_elements.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace preview_probe {

// The studio as the previews see it: records what they ask of it.
class StudioDouble : public DesignStudioController
{
public:
    int refreshes = 0;
    QList<qint64> added;

    void getRefresh() override { ++refreshes; }
    void addWidget(qint64 id) override
    {
        added.append(id);
        selectedWidgetIndex.set(id);
    }
    TemplateWidgetModelV2 getWidgetPos() override { return {}; }
    TemplateWidgetModelV2 getWidget() override { return {}; }

    // Registered as the studio; Container::reset() removes it.
    static StudioDouble *open()
    {
        auto *studio = new StudioDouble;
        Container::put<DesignStudioController>(studio);
        return studio;
    }
};

// Every element of a tree, parents before children, in the order they paint.
inline void walk(const pdf::ElementPtr &element,
                 const std::function<void(const pdf::ElementPtr &)> &visit)
{
    if (!element)
        return;
    visit(element);
    const auto go = [&](const pdf::ElementPtr &child) { walk(child, visit); };
    if (auto flex = std::dynamic_pointer_cast<pdf::Flex>(element))
        std::ranges::for_each(flex->children, go);
    else if (auto box = std::dynamic_pointer_cast<pdf::Box>(element))
        go(box->child);
    else if (auto flexible = std::dynamic_pointer_cast<pdf::Flexible>(element))
        go(flexible->child);
    else if (auto table = std::dynamic_pointer_cast<pdf::Table>(element)) {
        for (const auto &row : table->rows)
            for (const auto &cell : row.cells)
                go(cell.child);
    } else if (auto selectable = std::dynamic_pointer_cast<preview::Selectable>(element))
        go(selectable->child);
    else if (auto stack = std::dynamic_pointer_cast<pdf::Stack>(element))
        std::ranges::for_each(stack->children, go);
    else if (auto positioned = std::dynamic_pointer_cast<pdf::Positioned>(element))
        go(positioned->child);
    else if (auto rotated = std::dynamic_pointer_cast<pdf::Rotated>(element))
        go(rotated->child);
    else if (auto opacity = std::dynamic_pointer_cast<pdf::Opacity>(element))
        go(opacity->child);
    else if (auto clip = std::dynamic_pointer_cast<preview::Clip>(element))
        go(clip->child);
    else if (auto grid = std::dynamic_pointer_cast<preview::Grid>(element))
        std::ranges::for_each(grid->cells, go);
}

template<typename T>
std::vector<std::shared_ptr<T>> all(const pdf::ElementPtr &element)
{
    std::vector<std::shared_ptr<T>> found;
    walk(element, [&found](const pdf::ElementPtr &e) {
        if (auto t = std::dynamic_pointer_cast<T>(e))
            found.push_back(t);
    });
    return found;
}

template<typename T>
std::shared_ptr<T> first(const pdf::ElementPtr &element)
{
    const auto found = all<T>(element);
    return found.empty() ? nullptr : found.front();
}

// The texts of the tree in paint order, empty ones left out.
inline QStringList texts(const pdf::ElementPtr &element)
{
    QStringList out;
    for (const auto &text : all<pdf::Text>(element))
        if (!text->text.isEmpty())
            out.append(text->text);
    return out;
}

// A table row's cells, each cell's non-empty texts joined by "|".
inline QStringList rowTexts(const pdf::Table &table, size_t row)
{
    QStringList cells;
    for (const auto &cell : table.rows.at(row).cells)
        cells.append(texts(cell.child).join(u'|'));
    return cells;
}

// Draws nothing and takes no room once laid out.
inline bool isEmptyBox(const pdf::ElementPtr &element)
{
    const auto *box = dynamic_cast<const pdf::Box *>(element.get());
    return box && !box->child && box->decoration.isEmpty() && box->width.value_or(0) == 0 &&
           box->height.value_or(0) == 0;
}

// A page laid out in a view `viewWidth` wide, and its white sheet.
inline std::shared_ptr<pdf::Box> sheetOf(const pdf::ElementPtr &page, double viewWidth = 1000)
{
    page->layout(pdf::Constraints{0, viewWidth, 0, pdf::infinity});
    for (const auto &box : all<pdf::Box>(page))
        if (box->decoration.fill == QColor(Qt::white))
            return box;
    return nullptr;
}

} // namespace preview_probe
