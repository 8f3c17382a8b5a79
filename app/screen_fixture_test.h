#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/center.h"
#include "app/palette.h"
#include "geom/rectangle.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace app {

// One screen at a time in a real context over the recording renderer, with the game's
// palette and an application context whose screen switching is recorded. Every screen
// ever shown is kept, so a test can look at the one that was replaced.
class ScreenTest : public ::testing::Test {
 protected:
  // `root` is the root control, whose content is the screen on show.
  explicit ScreenTest(std::shared_ptr<ulmix::ui::Proxy> root = std::make_shared<ulmix::ui::Proxy>(
                          std::make_shared<ulmix::ui::ControlBase>()))
      : root_(std::move(root)) {}

  // The game's five fonts as fakes of distinct line heights, so that a wrong font shows
  // in the layout: "title" 40, "default" 24, "small" 12, "score" 16, "debug" 10 pixels
  // high, every character half as wide as the line is high.
  void RegisterFonts() {
    const struct {
      const char* Name;
      float Height;
    } fonts[] = {{"debug", 10}, {"default", 24}, {"small", 12}, {"score", 16}, {"title", 40}};
    for (const auto& font : fonts) {
      renderer_.SetGlyphMetrics(font.Height / 2, font.Height);
      ASSERT_TRUE(ctx_->Fonts().CreateFontPath(font.Name, std::string(font.Name) + ".ttf", 12));
    }
  }

  void Show(ulmix::ui::ControlPtr screen) { SetView(std::move(screen)); }

  // The screen on show now.
  const ulmix::ui::ControlPtr& Screen() const { return root_->Content; }
  // The screen on show as a T, looking through the centring wrapper; null when it is
  // something else.
  template <typename T>
  T* ScreenAs() const {
    ulmix::ui::Control* screen = Screen().get();
    if (auto* wrapper = dynamic_cast<Center*>(screen)) screen = wrapper->Content.get();
    return dynamic_cast<T*>(screen);
  }

  // Arranges the overlay stack into the window and renders it, recording only this frame.
  void Frame() {
    RememberTextTextures();
    renderer_.ClearCalls();
    const geom::Point size = renderer_.Size();
    const geom::RectangleF32 window =
        geom::RectF32(0, 0, static_cast<float>(size.X), static_cast<float>(size.Y));
    ctx_->Overlays().Arrange(*ctx_, window, {0, 0}, nullptr);
    ctx_->Overlays().Render(*ctx_);
  }

  // Delivers the event as the back end does: the cursor starts as the arrow, and the
  // context passes the event on to the overlays and the screen.
  template <typename E>
  void Send(E event) {
    renderer_.QueueEvent(std::move(event));
    renderer_.PushEvents(*ctx_, ulmix::ui::EventWait::Poll);
  }
  void Type(ulmix::ui::Key key) {
    Send(ulmix::ui::KeyDownEvent(0, key, ulmix::ui::KeyModifier::None));
  }
  void MouseTo(float x, float y) { Send(ulmix::ui::MouseMoveEvent(0, x, y)); }
  void Press(float x, float y, ulmix::ui::MouseButton button) {
    Send(ulmix::ui::MouseButtonDownEvent(0, x, y, button));
  }

  // A text drawn into the window this frame: by Text, by TextAlign (then At is the
  // alignment point), or as a texture made by TextTexture, in this frame or an earlier one,
  // or as a target texture such a texture was drawn into at its top-left.
  struct DrawnText {
    const ulmix::ui::Font* Font = nullptr;
    geom::PointF32 At;
    ulmix::Color Color;
    std::string Text;
  };
  std::vector<DrawnText> Texts() {
    RememberTextTextures();
    std::vector<DrawnText> texts;
    EachCall([&](const ulmix::ui::testing::DrawCall& call, const ulmix::ui::Texture* target) {
      if (target != nullptr) return;
      if (const auto* copy = std::get_if<ulmix::ui::testing::DrawTexturePointCall>(&call)) {
        if (auto made = textTextures_.find(copy->Texture); made != textTextures_.end()) {
          texts.push_back(
              {made->second.Font, copy->TopLeft, made->second.Color, made->second.Text});
        }
      } else if (const auto* text = std::get_if<ulmix::ui::testing::TextCall>(&call)) {
        texts.push_back({text->Font, text->Point, text->Color, text->Text});
      }
    });
    return texts;
  }
  // The text of this frame that reads `text`; fails the test when there is none.
  DrawnText TextOf(const std::string& text) {
    for (const DrawnText& drawn : Texts()) {
      if (drawn.Text == text) return drawn;
    }
    ADD_FAILURE() << "\"" << text << "\" was not drawn";
    return {};
  }

  const ulmix::ui::Palette& Palette() const { return style_.Palette; }

  ulmix::ui::testing::RecordingRenderer renderer_;
  ulmix::ui::Style style_ = GameStyle();
  std::vector<ulmix::ui::ControlPtr> shown_;
  AppContext app_{[this](ulmix::ui::ControlPtr screen) { SetView(std::move(screen)); }};
  std::shared_ptr<ulmix::ui::Proxy> root_;
  std::unique_ptr<ulmix::ui::LoopContext> ctx_ =
      std::make_unique<ulmix::ui::LoopContext>(renderer_, style_, root_);

 private:
  // Visits the calls recorded since the last frame in order, each with the target texture
  // it drew into; null for the window.
  template <typename Visit>
  void EachCall(Visit visit) {
    const ulmix::ui::Texture* target = nullptr;
    for (const auto& call : renderer_.Calls()) {
      if (const auto* to = std::get_if<ulmix::ui::testing::RenderToCall>(&call)) {
        target = to->Texture == &renderer_.DefaultTarget() ? nullptr : to->Texture;
      }
      visit(call, target);
    }
  }

  void RememberTextTextures() {
    EachCall([&](const ulmix::ui::testing::DrawCall& call, const ulmix::ui::Texture* target) {
      if (const auto* made = std::get_if<ulmix::ui::testing::TextTextureCall>(&call)) {
        textTextures_[made->Texture] = *made;
        return;
      }
      const auto* copy = std::get_if<ulmix::ui::testing::DrawTexturePointCall>(&call);
      if (copy == nullptr || target == nullptr || copy->TopLeft != geom::PointF32{0, 0}) return;
      if (auto text = textTextures_.find(copy->Texture); text != textTextures_.end()) {
        textTextures_[target] = text->second;
      }
    });
  }

  std::map<const ulmix::ui::Texture*, ulmix::ui::testing::TextTextureCall> textTextures_;

  void SetView(ulmix::ui::ControlPtr screen) {
    shown_.push_back(screen);
    root_->Content = std::move(screen);
  }
};

}  // namespace app
