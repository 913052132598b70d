// A set of the values of a small enumeration, one bit per value, as the
// component libraries keep their option and state sets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace platform::ui {

// Keeps a set of enumeration values in one 64-bit word, the value whose underlying number is n
// standing for bit n. Union, difference and intersection are bitwise operators on that word, and
// Bits with FromBits let a set travel as a plain integer and come back unchanged.
template <class Enum>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<Enum> values) {
    for (Enum v : values) bits_ |= Bit(v);
  }

  constexpr bool Contains(Enum v) const { return (bits_ & Bit(v)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr EnumSet& Include(Enum v) { bits_ |= Bit(v); return *this; }
  constexpr EnumSet& Exclude(Enum v) { bits_ &= ~Bit(v); return *this; }
  constexpr EnumSet With(Enum v, bool on) const { EnumSet s = *this; return on ? s.Include(v) : s.Exclude(v); }

  constexpr EnumSet operator+(EnumSet o) const { return FromBits(bits_ | o.bits_); }
  constexpr EnumSet operator-(EnumSet o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr EnumSet operator*(EnumSet o) const { return FromBits(bits_ & o.bits_); }
  constexpr bool operator==(const EnumSet&) const = default;

  constexpr std::uint64_t Bits() const { return bits_; }
  static constexpr EnumSet FromBits(std::uint64_t bits) { EnumSet s; s.bits_ = bits; return s; }

 private:
  // Underlying values must lie in 0..63: a shift of 64 or more, or by a negative number, is out of
  // range for the word. For example, value 3 gives bit 0x8.
  static constexpr std::uint64_t Bit(Enum v) { return std::uint64_t{1} << static_cast<std::underlying_type_t<Enum>>(v); }
  std::uint64_t bits_ = 0;
};

}  // namespace platform::ui
