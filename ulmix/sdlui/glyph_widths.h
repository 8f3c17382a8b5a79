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
// outlines, some microseconds for a few thousand glyphs). FreeType's hinting only rounds
// an advance, far below the margin between kMaxImageSide and the 65536 pixels at which
// HarfBuzz goes wrong, unless the font's own instructions switch its compatibility mode
// off and move the glyph's advance point: loading every outline hinted to see that would
// cost tens of milliseconds a font.
std::optional<std::string> TooWideGlyph(std::string_view fontBytes, int points);

}  // namespace ulmix::sdlui
