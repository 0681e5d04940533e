#pragma once

#include <QString>
#include <QStringView>

// A page's name together with the type of the arguments it is opened with. The route table's
// constants (app/routes/route_names.h) are Routes whose argument type is route_args::<Route>
// ("/add-day-register" takes route_args::AddDayRegister), declared there only. A route takes
// arguments once its struct is defined, in the header of the area that shows it
// (app/routes/arguments/<area>.h: "/add-day-register" in pos.h), so push and read are checked
// against the one definition and a route without one cannot be pushed with any. The structs
// live at the routes layer, one header per area, so an area that opens another's route (the
// point of sale opens "/sale-detail") includes that area's arguments and not its feature, and a
// unit that opens no route of an area reads none of its records; records travel by value. A
// header that only names a struct (a controller's onInit) needs no definition: route_names.h
// declares every one. A page without a route names its own argument type the same way
// (Route<VoucherModel>).
template<typename Args>
struct Route
{
    using Arguments = Args;

    QStringView name;

    constexpr operator QStringView() const noexcept { return name; }
    QString toString() const { return name.toString(); }

    friend bool operator==(const Route &route, QStringView other) noexcept
    {
        return route.name == other;
    }
};

// A page that takes no arguments.
using Page = Route<void>;
