#pragma once

// The kinds every part of the owner-drawn button talks in.

#include <cstdint>

namespace brisknot::button {

// One set of red pictures serves every colour: each scheme is a channel mapping.
enum class TColorSB : std::uint8_t { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
inline constexpr int kColorSchemeCount = 8;

// The three heights the pictures and line tables are made for.
enum class THeightSB : std::uint8_t { D30, D45, D60 };

// The classic pictures (R names) or the new look (Q names) of the "New buttons" option.
enum class ButtonLook : std::uint8_t { Classic, New };

// Where the glyph sits against the caption; top and bottom both centre it.
enum class GlyphLayout : std::uint8_t { Left, Right, Top, Bottom };

// What one paint is asked to show.
struct ButtonDrawState {
  bool selected = false;  // held down: everything moves one pixel right and down
  bool disabled = false;
  bool focused = false;
};

}  // namespace brisknot::button
