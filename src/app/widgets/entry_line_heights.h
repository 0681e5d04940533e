#pragma once

#include "app/core/rx.h"
#include "app/widgets/entry_table.h"

#include <QList>

#include <functional>
#include <memory>

namespace entry_lines {

// `table`'s lines each `height(line)` tall, measured again whenever what `shape` says of any of
// `lines` changes (which of its figures are no number, how many notes stand under it): a table
// measures its heights only as the lines' count changes, and a line whose figure turns into no
// number (or back) grows (or shrinks) to hold the message under its cell.
template<typename L>
void followHeights(EntryTableBase *table, RxList<L> &lines, std::function<int(qsizetype)> height,
                   std::function<int(const L &)> shape)
{
    table->setLineHeight(height);
    auto measured = std::make_shared<QList<int>>();
    rx::observe(table, {&lines}, [table, &lines, height, shape, measured] {
        QList<int> now;
        now.reserve(lines.size());
        for (const L &line : lines.get())
            now.append(shape(line));
        if (now != *measured) {
            *measured = std::move(now);
            table->setLineHeight(height);
        }
    });
}

} // namespace entry_lines
