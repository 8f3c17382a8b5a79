#include "game/monster_schedule.h"

#include <chrono>
#include <cstdint>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int kStepFrames = 20;
constexpr int kCatchFrame = 15;
constexpr int kRestPeriods = 100;
// A chance is taken unless this many draws give 0: nine in ten.
constexpr std::int64_t kChanceDraws = 10;

}  // namespace

MonsterSchedule::MonsterSchedule(const ulmix::Clock& clock)
    : Resting(500ms, kRestPeriods, Loop::Once, nullptr, clock),
      Moving(50ms, kStepFrames, Loop::Once, nullptr, clock) {}

void MonsterSchedule::Start(const Level& level) {
  Resting.Values.clear();
  Moving.Values.clear();
  for (const auto& [position, monster] : level.Monsters) Resting.Frame(position);
}

MonsterMoves MonsterSchedule::Run(Level& level, RandomSource& random) {
  Resting.Update();
  Moving.Update();
  MonsterMoves moves;
  FinishSteps(level, moves);
  StartSteps(level, random);
  return moves;
}

void MonsterSchedule::FinishSteps(Level& level, MonsterMoves& moves) {
  std::vector<geom::Point> finished;
  for (const auto& [from, clock] : Moving.Values) {
    auto target = level.MonsterTargets.find(from);
    // The gnome destroyed this monster on its old tile. Its clock goes at once, so that a
    // monster starting from that tile later gets a fresh one.
    if (target == level.MonsterTargets.end()) {
      finished.push_back(from);
      continue;
    }
    if (clock.Frame < kCatchFrame) continue;
    const geom::Point to = target->second;
    if (to == level.Player) {
      level.DestroyMonster(from);
      level.LoseLife();
      moves.Caught.push_back(from);
      finished.push_back(from);
    } else if (clock.Frame >= kStepFrames) {
      level.MoveMonster(from, to);
      Resting.Frame(to);
      moves.Arrived.push_back(to);
      finished.push_back(from);
    }
  }
  for (geom::Point from : finished) Moving.Values.erase(from);
}

void MonsterSchedule::StartSteps(Level& level, RandomSource& random) {
  std::vector<geom::Point> started;
  // Each monster is done with before the next, so the first to reserve a tile keeps it and
  // CanMonsterMoveTo refuses it to the others.
  for (auto& [position, clock] : Resting.Values) {
    while (clock.Frame > 0) {
      const bool chance = RandomInt(random, kChanceDraws) != 0;
      auto monster = level.Monsters.find(position);
      if (chance && monster != level.Monsters.end()) {
        if (auto target = monster->second->FindTarget(level, position, random)) {
          level.MonsterTargets[position] = *target;
          Moving.Frame(position);
          started.push_back(position);
          break;
        }
      }
      --clock.Frame;
    }
  }
  for (geom::Point position : started) Resting.Values.erase(position);
}

}  // namespace game
