#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ulmix::sdlui {

// Why the font in `fontBytes` cannot be measured faithfully at `points` (one of its glyphs
// is wider than any text may be drawn), or nothing for a font whose every glyph fits.
//
// SDL_ttf shapes text with HarfBuzz, which keeps each glyph's advance in a cache of 32-bit
// values: an advance of some 65536 pixels is cut short when it is kept, so the first
// measurement of a text with that glyph differs from every later one, and from what is
// drawn. Every glyph is looked at, also those only reached through the font's own glyph
// substitutions, by its unhinted advance (read from the font's tables, without loading the
// outlines): hinting rounds it by a pixel, far below the margin between kMaxImageSide and
// the advance at which HarfBuzz goes wrong.
std::optional<std::string> TooWideGlyph(std::string_view fontBytes, int points);

}  // namespace ulmix::sdlui
