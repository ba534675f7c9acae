#pragma once

#include <array>
#include <cstddef>

/// A fixed array whose elements are numbered from 1, as the game numbers its questions, answers and symbols.
template <class T, std::size_t Count>
struct OneBased {
    std::array<T, Count> elements{};

    T& operator[](int number) { return elements.at(number - 1); }
    const T& operator[](int number) const { return elements.at(number - 1); }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    bool operator==(const OneBased&) const = default;
};
