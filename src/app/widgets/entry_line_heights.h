#pragma once

#include "app/core/rx.h"
#include "app/widgets/entry_table.h"

#include <QList>

#include <functional>
#include <memory>

namespace entry_lines {

// `table`'s lines each as tall as `height` says of what `shape` says of it (which of its figures
// are no number, how many notes stand under it; 0 for a line not measured yet), measured again
// whenever that changes for any of `lines`: a table measures its heights only as the lines' count
// changes, and a line whose figure turns into no number (or back) grows (or shrinks) to hold the
// message under its cell. Each line's shape is worked out once a change, not each time the table
// asks a height.
template<typename L>
void followHeights(EntryTableBase *table, RxList<L> &lines, std::function<int(const L &)> shape,
                   std::function<int(int shape)> height)
{
    auto measured = std::make_shared<QList<int>>();
    const auto heightOf = [measured, height](qsizetype line) {
        return height(line >= 0 && line < measured->size() ? measured->at(line) : 0);
    };
    const auto measure = [table, &lines, shape, measured, heightOf] {
        QList<int> now;
        now.reserve(lines.size());
        for (const L &line : lines.get())
            now.append(shape(line));
        if (now != *measured) {
            *measured = std::move(now);
            table->setLineHeight(heightOf);
        }
    };
    table->setLineHeight(heightOf);
    measure();
    rx::observe(table, {&lines}, measure);
}

} // namespace entry_lines
