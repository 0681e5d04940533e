#pragma once

#include "app/core/rx.h"
#include "app/widgets/entry_figure.h"

#include <QString>

#include <type_traits>

// What a cell of an entry's lines writes into its line: a figure read once from what was typed
// (EntryFigure::typed), any other member as the text itself.
namespace entry_lines {

template<typename M>
void write(M &member, const QString &text)
{
    if constexpr (std::is_same_v<M, EntryFigure>)
        member = member.typed(text);
    else
        member = text;
}

template<typename M>
bool shows(const M &member, const QString &text)
{
    if constexpr (std::is_same_v<M, EntryFigure>)
        return member.text == text;
    else
        return member == text;
}

// Line `index` of `lines` takes `text` into `member`; false, with nothing changed, when there is
// no such line or it already shows the text.
template<typename L, typename M>
bool typeInto(RxList<L> &lines, qsizetype index, M L::*member, const QString &text)
{
    if (index < 0 || index >= lines.size() || shows(lines.at(index).*member, text))
        return false;
    lines.update([&](QList<L> &all) { write(all[index].*member, text); });
    return true;
}

// The same for the entry row.
template<typename L, typename M>
bool typeInto(Rx<L> &line, M L::*member, const QString &text)
{
    if (shows(line().*member, text))
        return false;
    line.update([&](L &l) { write(l.*member, text); });
    return true;
}

// Whether `member` is `one`: what a line works out again after a cell wrote into it.
template<typename L, typename M, typename N>
bool is(M L::*member, N L::*one)
{
    if constexpr (std::is_same_v<M, N>)
        return member == one;
    else
        return false;
}

} // namespace entry_lines
