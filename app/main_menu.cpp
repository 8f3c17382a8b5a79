#include "app/main_menu.h"

#include <memory>
#include <utility>

#include "app/app_context.h"
#include "app/menu.h"

namespace app {

using ulmix::ui::Context;

MainMenu::MainMenu(AppContext& app, Context& ctx) {
  auto menu = std::make_shared<Menu>();
  menu->Add("Info", [&app](Context& c) { app.ShowInfo(c); });
  menu->Add("Play", [&app](Context& c) { app.Play(c); });
  menu->Add("Credits", [&app](Context& c) { app.ShowCredits(c); });
  menu->Add("Quit", [](Context& c) { c.Quit(); });
  menu->Activate(1);
  menu->OnMove = [&app](Context&) { app.Sounds.Play(game::SoundEffect::MenuMove); };
  menu->OnConfirm = [&app](Context&) { app.Sounds.Play(game::SoundEffect::MenuConfirm); };
  ctx.Animate();

  for (auto text : {Label("HEXALOO", "title"), Label("", "default")}) {
    ScaleText(text);
    AddChild(std::move(text));
  }
  for (const auto& button : menu->Buttons()) ScaleText(button);
  AddChild(std::move(menu));
}

bool MainMenu::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
      key != nullptr && key->Key == ulmix::ui::Key::Escape) {
    ctx.Quit();
  }
  return StackPanel::Handle(ctx, event);
}

}  // namespace app
