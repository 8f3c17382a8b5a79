/*
 * Builds labels and paragraphs from a text and a font name, and runs a column of buttons by
 * keyboard and mouse. An event goes to the buttons first; what they leave unhandled may move the
 * highlight or click the active button. Enter and a left press both end in InvokeClick, which runs
 * the function wrapped by Menu::Add. The index `active_` and the buttons' Over flags describe the
 * same choice, so they change together in UpdateActiveButton.
 */
#include "app/menu.h"

#include <utility>

#include "ulmix/ui/context.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace app {

using ulmix::ui::Context;
using ulmix::ui::Event;

std::shared_ptr<ulmix::ui::Label> Label(const std::string& text, const std::string& font) {
  return LabelOpts(text, font, ulmix::ui::HorizontalAlignment::Left);
}

std::shared_ptr<ulmix::ui::Label> LabelOpts(const std::string& text, const std::string& font,
                                            ulmix::ui::HorizontalAlignment alignment) {
  return ulmix::ui::BuildLabel([&](ulmix::ui::Label& l) {
    l.Text = text;
    l.Font.Name = font;
    l.TextAlignment = alignment;
  });
}

std::shared_ptr<ulmix::ui::Paragraph> ParagraphOpts(const std::string& text,
                                                    const std::string& font,
                                                    ulmix::ui::HorizontalAlignment alignment) {
  return ulmix::ui::BuildParagraph([&](ulmix::ui::Paragraph& p) {
    p.Text = text;
    p.Font.Name = font;
    p.TextAlignment = alignment;
  });
}

MenuButton::MenuButton(const std::string& text, ClickFn click) : Click(std::move(click)) {
  Text = text;
  // The handler holds no reference to the button, which owns it: no cycle.
  ControlClicked().AddHandler(
      [this](Context& ctx, const ulmix::ui::ControlClickedEvent&) { InvokeClick(ctx); });
}

void MenuButton::InvokeClick(Context& ctx) {
  if (Click) Click(ctx);
}

void MenuButton::Render(Context& ctx) {
  ulmix::ui::Font* font = ActualFont(ctx);
  if (font == nullptr) return;
  const ulmix::ui::Palette& palette = ctx.Style().Palette;
  // Half the spare width goes to the left: a 48 pixel text in a 100 pixel button starts 26 pixels
  // in.
  const float left = bounds_.Min.X + 0.5f * (bounds_.Dx() - font->WidthOf(Text));
  ctx.Renderer().Text(*font, geom::PointF32{left, bounds_.Min.Y},
                      Over ? palette.Primary : palette.Text, Text);
}

void Menu::Add(const std::string& text, MenuButton::ClickFn click) {
  // The menu owns its buttons, so it outlives every click of theirs.
  auto confirmed = [this, click = std::move(click)](Context& ctx) {
    // Looked up at the click, not in Add, so OnConfirm may be set after the buttons are added, as
    // MainMenu does.
    if (OnConfirm) OnConfirm(ctx);
    if (click) click(ctx);
  };
  auto button = std::make_shared<MenuButton>(text, std::move(confirmed));
  // Matches the initial `active_` of 0, so one button is lit even without a call to Activate.
  if (buttons_.empty()) button->Over = true;
  buttons_.push_back(button);
  AddChild(std::move(button));
}

void Menu::Activate(int index) {
  if (buttons_.empty()) return;
  // Of 4 buttons, index 5 means button 1. The index must not be negative, as % keeps the sign.
  // OnMove stays silent here.
  UpdateActiveButton(index % static_cast<int>(buttons_.size()));
}

bool Menu::Handle(Context& ctx, const Event& event) {
  if (StackPanel::Handle(ctx, event)) return true;
  if (buttons_.empty()) return false;
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event)) {
    HandleKey(ctx, key->Key);
  } else if (const auto* move = std::get_if<ulmix::ui::MouseMoveEvent>(&event);
             move != nullptr && move->Moved) {
    FollowMouse(ctx);
  }
  // Keys and movements count as unhandled even when they changed the highlight, so the caller may
  // still act on them.
  return false;
}

void Menu::UpdateActiveButton(int index) {
  active_ = index;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->Over = static_cast<int>(i) == active_;
  }
}

void Menu::HandleKey(Context& ctx, ulmix::ui::Key key) {
  const int n = static_cast<int>(buttons_.size());
  switch (key) {
    case ulmix::ui::Key::Down:
      MoveTo(ctx, (active_ + 1) % n);
      break;
    case ulmix::ui::Key::Up:
      // Adding n first keeps the left side from going negative: from button 0 of 4, (4 + 0 - 1) %
      // 4 is 3.
      MoveTo(ctx, (n + active_ - 1) % n);
      break;
    case ulmix::ui::Key::Enter:
      buttons_[static_cast<std::size_t>(active_)]->InvokeClick(ctx);
      break;
    case ulmix::ui::Key::Escape:
      if (OnEscape) OnEscape(ctx);
      break;
    default:
      break;
  }
}

void Menu::MoveTo(Context& ctx, int index) {
  // Compared before the update overwrites `active_`. In a menu of one button the arrows wrap to
  // the same index, so OnMove is not called.
  const bool moved = index != active_;
  UpdateActiveButton(index);
  if (moved && OnMove) OnMove(ctx);
}

void Menu::FollowMouse(Context& ctx) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->IsOver()) {
      MoveTo(ctx, static_cast<int>(i));
      return;
    }
  }
}

}  // namespace app
