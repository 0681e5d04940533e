// Compiled by CTest and never linked. Each ORVANE_MISMATCH case pushes or reads a route with
// arguments of a type it does not take and must not compile; CTest looks for the compiler's
// complaint about the case's own line. Without a case the file compiles with the tests, so a
// refusal is the mismatch's and not a broken file.

#include "app/routes/arguments/pos.h"
#include "app/routes/page_stack.h"

#include <QWidget>

using PosArguments = route_args::PosV2;
constexpr auto form = routes::addDayRegister;
QWidget *posPage(const PosArguments *)
{
    return new QWidget;
}

void openRoutes()
{
    DayRegisterModel record;
#if ORVANE_MISMATCH == 1
    PageStack::push(form, route_args::AddDayRegistr{record}); // mismatch 1: misspelt type
#elif ORVANE_MISMATCH == 2
    PageStack::push(form, PosArguments{}); // mismatch 2: another route's type
#elif ORVANE_MISMATCH == 3
    PageStack::push(routes::dayRegister, route_args::DayRegister{}); // mismatch 3: takes none
#elif ORVANE_MISMATCH == 4
    std::optional<PosArguments> read = PageStack::arguments(form); // mismatch 4: read as another
#elif ORVANE_MISMATCH == 5
    PageStack::provide(form, &posPage); // mismatch 5: a page of another route's type
#else
    PageStack::push(routes::addDayRegister, {record});
    PageStack::push(routes::dayRegister);
    const std::optional<route_args::AddDayRegister> read =
        PageStack::arguments(routes::addDayRegister);
    PageStack::provide(routes::addDayRegister,
                       [](const route_args::AddDayRegister *) { return new QWidget; });
    (void)read;
#endif
}
