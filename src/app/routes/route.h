#pragma once

#include <QString>
#include <QStringView>

// A page's name together with the type of the arguments it is opened with. The route table's
// constants (app/routes/route_names.h) are Routes whose argument type is route_args::<Route>
// ("/add-day-register" takes route_args::AddDayRegister); it is declared only, and a route takes
// arguments once app/routes/route_arguments.h defines that struct, so push and read are checked
// against the one definition and a route without one cannot be pushed with any. A page without
// a route names its own argument type the same way (Route<VoucherModel>).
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
