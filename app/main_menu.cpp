/*
 * Puts the title, a blank line and the buttons into a scaled column and draws the best score
 * beneath it. The button and sound handlers capture the AppContext by reference, so it has to
 * outlive the menu. Events other than Escape go on through StackPanel, which holds the Menu as a
 * child.
 */
#include "app/main_menu.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_context.h"
#include "app/menu.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace app {

using ulmix::ui::Context;

MainMenu::MainMenu(AppContext& app, Context& ctx) {
  auto menu = std::make_shared<Menu>();
  menu->Add("Info", [&app](Context& c) { app.ShowInfo(c); });
  menu->Add("Play", [&app](Context& c) { app.Play(c); });
  menu->Add("Credits", [&app](Context& c) { app.ShowCredits(c); });
  menu->Add("Quit", [](Context& c) { c.Quit(); });
  // Counted from 0 in the order of the Add calls, so a button inserted before "Play" shifts this
  // index.
  menu->Activate(1);
  menu->OnMove = [&app](Context&) { app.Sounds.Play(game::SoundEffect::MenuMove); };
  menu->OnConfirm = [&app](Context&) { app.Sounds.Play(game::SoundEffect::MenuConfirm); };
  ctx.Animate();

  for (auto text : {Label("HEXALOO", "title"), Label("", "default")}) {
    ScaleText(text);
    AddChild(std::move(text));
  }
  // Comes before the move below, which leaves `menu` null.
  for (const auto& button : menu->Buttons()) ScaleText(button);
  AddChild(std::move(menu));
  const std::vector<game::BestScore>& best = app.Scores.Table().Entries();
  // Read once, while the menu is built; a score entered later shows in the next menu built.
  if (!best.empty()) Footnote = "Best: " + std::to_string(best.front().Score);
}

bool MainMenu::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
      key != nullptr && key->Key == ulmix::ui::Key::Escape) {
    ctx.Quit();
  }
  return StackPanel::Handle(ctx, event);
}

void MainMenu::Render(Context& ctx) {
  StackPanel::Render(ctx);
  ulmix::ui::Font* font = ctx.Fonts().Scaled("small", Scale());
  if (Footnote.empty() || font == nullptr) return;
  ctx.Renderer().TextAlign(
      *font, {bounds_.Min.X + 0.5f * bounds_.Dx(), bounds_.Max.Y + 0.5f * font->Height()},
      ctx.Style().Palette.Text, Footnote, ulmix::ui::HorizontalAlignment::Center);
}

}  // namespace app
