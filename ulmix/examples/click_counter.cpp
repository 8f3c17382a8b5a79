// The UI library in one file: a window with a label and a button that counts its clicks.
// Escape or the window's close button ends it.
#include <memory>
#include <string>

#include "ulmix/log.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/label.h"
#include "ulmix/ui/main_loop.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/stack_panel.h"
#include "ulmix/ui/style.h"

namespace {

using namespace ulmix::ui;

// The window's content, a column: the label above the button. As the root control it
// registers its font in Init, before the first frame, and sees every key first.
class ClickCounter : public StackPanel {
 public:
  ClickCounter() {
    const Palette colors = DefaultPalette();
    Background = colors.Background;
    label_ = BuildLabel([](Label& l) {
      l.Text = "No clicks yet";
      l.TextAlignment = HorizontalAlignment::Center;
    });
    auto button = BuildLabel([&](Label& l) {
      l.Text = "Click me";
      l.TextAlignment = HorizontalAlignment::Center;
      l.Background = colors.Primary;
      l.Font.Color = colors.TextOnPrimary;
    });
    // Every control reports a press of the left button over it as a click.
    button->ControlClicked().AddHandler([this](Context&, const ControlClickedEvent&) {
      ++clicks_;
      label_->Text = "Clicks: " + std::to_string(clicks_);
    });
    AddChild(label_);
    AddChild(button);
  }

  ulmix::Status Init(Context& ctx) override {
    // Controls draw with the font the style names "default" unless they name another.
    ULMIX_TRY(ctx.Fonts().CreateFontPath(ctx.Style().Fonts.Default, kFontFile, 24));
    return {};
  }

  bool Handle(Context& ctx, const Event& event) override {
    const auto* key = std::get_if<KeyDownEvent>(&event);
    if (key != nullptr && key->Key == Key::Escape) {
      ctx.Quit();
      return true;
    }
    return StackPanel::Handle(ctx, event);
  }

 private:
  // Any TrueType font serves; the build names one of the game's.
  static constexpr const char* kFontFile = CLICK_COUNTER_FONT;

  std::shared_ptr<Label> label_;
  int clicks_ = 0;
};

}  // namespace

int main() {
  auto renderer = CreateRenderer("Click counter", 320, 160, WindowOptions{});
  // Runs until Escape or the window's close button; a null style is the default one.
  ulmix::Status ran = renderer ? Run(**renderer, nullptr, std::make_shared<ClickCounter>())
                               : ulmix::ErrorOf(renderer);
  if (!ran) ulmix::Log(ran.error().Message);
  return ran ? 0 : 1;
}
