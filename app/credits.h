#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ulmix/clock.h"
#include "ulmix/color.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace ulmix::ui {
class Font;
class Texture;
}  // namespace ulmix::ui

namespace app {

class AppContext;

// The credits: every line centred on its own, scrolling up from below the window by one
// window height every 20 seconds and never repeating; once the last line has left, the
// screen stops asking for frames. A link line lights up in the
// palette's Secondary colour with the hand cursor while the mouse is at its height, and a
// press of any mouse button there opens its address. Escape returns to the main menu.
class Credits final : public ulmix::ui::ControlBase {
 public:
  using LinkOpener = std::function<void(const std::string& address)>;

  // A fresh credits screen, its first line just below the window.
  explicit Credits(AppContext& app, const ulmix::Clock& clock = ulmix::SystemClock());
  ~Credits() override;
  Credits(const Credits&) = delete;
  Credits& operator=(const Credits&) = delete;

  // What opens a link: the system's browser.
  LinkOpener OpenLink;

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  void Render(ulmix::ui::Context& ctx) override;

  // The scroll position in window heights: 0 puts the first line just below the window, 1
  // at its top edge.
  float ScrollOffset() const { return offset_; }
  // The index of the link line under the mouse at the last event; -1 for none.
  int Hovering() const { return hovering_; }

 private:
  using LineVisitor = std::function<void(std::string_view line, int index, float top, float height,
                                         ulmix::ui::Font& font)>;

  // Visits the lines that overlap the window vertically, top to bottom; a line whose font
  // is not registered takes no room.
  void EnumerateContent(ulmix::ui::Context& ctx, const LineVisitor& visit) const;
  // Whether the last line has not yet passed the window's top edge.
  bool LinesRemain(ulmix::ui::Context& ctx) const;
  void UpdateHover(ulmix::ui::Context& ctx);
  void Scroll();

  // A line's text drawn once into a texture in one colour: a frame then only copies the
  // lines it shows instead of rendering their glyphs again. Where it can, the text also
  // stands on the background in a second texture, which a frame copies without blending.
  struct RenderedLine {
    const ulmix::ui::Font* Font = nullptr;
    std::unique_ptr<ulmix::ui::Texture> Text;
    float Width = 0;
    // The background `OnBackground` was made for; none before it was tried.
    std::optional<ulmix::Color> Background;
    std::unique_ptr<ulmix::ui::Texture> OnBackground;
  };
  // The line `index` in `font`, lit or not, over the palette's background; made on first
  // use, its text again when the font changes and its copy on the background when the
  // background does. Its textures are null when the text cannot be rendered.
  const RenderedLine& Rendered(ulmix::ui::Context& ctx, int index, bool lit, ulmix::ui::Font& font,
                               std::string_view text);

  AppContext& app_;
  const ulmix::Clock& clock_;
  int hovering_ = -1;
  float offset_ = 0;
  ulmix::Clock::TimePoint lastUpdate_;
  std::map<std::pair<int, bool>, RenderedLine> rendered_;
};

}  // namespace app
