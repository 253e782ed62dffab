#pragma once

#include "Fout.h"

#include <array>

// A table with entries 0..Capaciteit, used from entry 1 on. An index outside that range raises
// TervalindoFout instead of writing past the table.
template <typename T, int Capaciteit> class VasteTabel {
public:
    static constexpr int capaciteit = Capaciteit;

    T& operator[](int i) { return entries_[check(i)]; }
    const T& operator[](int i) const { return entries_[check(i)]; }

    void wis() { entries_.fill(T{}); }

private:
    static int check(int i) {
        if (i < 0 || i > Capaciteit)
            throw TervalindoFout(QStringLiteral("Index %1 buiten tabel 0..%2").arg(i).arg(Capaciteit));
        return i;
    }
    std::array<T, Capaciteit + 1> entries_{};
};
