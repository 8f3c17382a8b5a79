#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ulmix/ui/control.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui {

// A real context over the recording renderer, whose fonts are 8 pixels per character and
// 16 pixels high, with the default style (text padding 8, margin 8).
class ContextTest : public ::testing::Test {
 protected:
  void RegisterFont(const std::string& name) {
    ASSERT_TRUE(ctx_->Fonts().CreateFontPath(name, "fonts/" + name + ".ttf", 12).has_value());
  }

  testing::RecordingRenderer renderer_;
  Style style_ = DefaultStyle();
  ControlPtr root_ = std::make_shared<ControlBase>();
  std::unique_ptr<LoopContext> ctx_ = std::make_unique<LoopContext>(renderer_, style_, root_);
};

// A control of a fixed desired size that counts how often it is drawn.
class FixedSizeControl : public ControlBase {
 public:
  explicit FixedSizeControl(geom::PointF32 size) : size_(size) {}
  geom::PointF32 DesiredSize(Context&, geom::PointF32) override { return size_; }
  void Render(Context&) override { ++Renders; }

  int Renders = 0;

 private:
  geom::PointF32 size_;
};

}  // namespace ulmix::ui
