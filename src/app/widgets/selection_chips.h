#pragma once

#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"

#include <QWidget>

#include <functional>

class IconButtonV2;

// A multi-select filter as a filter panel shows it: the button that opens its chooser, and one
// chip per chosen item under it (the item's name), wrapped to the panel's width and following
// the list as it changes. The chooser edits the list; the chips only show it.
class SelectionChips : public QWidget
{
    Q_OBJECT
public:
    SelectionChips(const QString &buttonText, RxList<MultiSelectItem> &items,
                   std::function<void()> choose, QWidget *parent = nullptr);

    IconButtonV2 *button() const { return m_button; }
    // The chips' texts, in the list's order.
    QStringList chipTexts() const;

    static constexpr int chipHeight = 30;
    static constexpr int spacing = 5;

private:
    class Chips;

    IconButtonV2 *m_button;
    Chips *m_chips;
};
