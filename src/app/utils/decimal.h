#pragma once

#include <compare>

// An exact decimal number for sums of amounts: each double is taken as the shortest decimal
// that reads back as it (the digits the server sent), and sums, differences, products and
// halves are exact, so 0.1 + 0.2 is 0.3 and a column of a hundred prices adds up to what a
// person adding the printed figures gets. Rounding happens once, at the end, half away from
// zero on the exact value. Values beyond 38 significant digits (never an amount) fall back to
// double arithmetic.
class Decimal
{
public:
    Decimal() = default;
    Decimal(int value); // NOLINT(google-explicit-constructor): whole numbers read naturally
    static Decimal fromDouble(double value);

    // The nearest double.
    double toDouble() const;
    // `decimals` places, a half away from zero.
    Decimal rounded(int decimals) const;
    bool isNegative() const;

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;
    Decimal operator-() const;
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    // Exactly half (x / 2 = x * 5 / 10).
    Decimal half() const;

    std::partial_ordering operator<=>(const Decimal &other) const;
    bool operator==(const Decimal &other) const
    {
        return (*this <=> other) == std::partial_ordering::equivalent;
    }

private:
    static Decimal inexact(double value);
    void normalise();

    __int128 m_units = 0; // value = m_units / 10^m_scale
    int m_scale = 0;
    bool m_exact = true;
    double m_double = 0; // the value when not exact
};
