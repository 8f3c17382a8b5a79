#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/events.h"
#include "ulmix/ui/label.h"
#include "ulmix/ui/paragraph.h"
#include "ulmix/ui/stack_panel.h"

namespace app {

// A label in the font registered as `font`, left aligned.
std::shared_ptr<ulmix::ui::Label> Label(const std::string& text, const std::string& font);
std::shared_ptr<ulmix::ui::Label> LabelOpts(const std::string& text, const std::string& font,
                                            ulmix::ui::HorizontalAlignment alignment);
std::shared_ptr<ulmix::ui::Paragraph> ParagraphOpts(const std::string& text,
                                                    const std::string& font,
                                                    ulmix::ui::HorizontalAlignment alignment);

// A text button of a Menu: its text centred in the palette's Primary colour while it is
// the menu's active button, else in the Text colour. A left press over the button clicks
// it (on the press, not the release) and is handled.
class MenuButton final : public ulmix::ui::Label {
 public:
  using ClickFn = std::function<void(ulmix::ui::Context& ctx)>;

  MenuButton(const std::string& text, ClickFn click);

  // Highlighted: set by the menu for its active button. Not the same as being under the
  // mouse (IsOver).
  bool Over = false;
  ClickFn Click;

  void InvokeClick(ulmix::ui::Context& ctx);

  void Render(ulmix::ui::Context& ctx) override;
};

// A column of text buttons of which exactly one is active: the arrow keys move the
// activity (wrapping at both ends), the mouse moving makes the button under it active and
// keeps the last one when it leaves them (a report of where the pointer already was, as
// when the window opens under it, changes nothing), Enter clicks the active button.
class Menu final : public ulmix::ui::StackPanel {
 public:
  // Called on Escape when set.
  MenuButton::ClickFn OnEscape;
  // Called when set whenever another button becomes active, by key or by mouse.
  MenuButton::ClickFn OnMove;
  // Called when set whenever a button is clicked, before the button's own Click.
  MenuButton::ClickFn OnConfirm;

  void Add(const std::string& text, MenuButton::ClickFn click);
  // Makes the button at `index` modulo the number of buttons active; nothing without any.
  void Activate(int index);

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;

  int Active() const { return active_; }
  const std::vector<std::shared_ptr<MenuButton>>& Buttons() const { return buttons_; }

 private:
  void UpdateActiveButton(int index);
  // Makes the button active, telling OnMove when it was not already.
  void MoveTo(ulmix::ui::Context& ctx, int index);
  void HandleKey(ulmix::ui::Context& ctx, ulmix::ui::Key key);
  void FollowMouse(ulmix::ui::Context& ctx);

  int active_ = 0;
  std::vector<std::shared_ptr<MenuButton>> buttons_;
};

}  // namespace app
