// What drawing costs: a full-screen textured quad as the floor every other figure is compared with.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

void DrawFloor(benchmark::State& state) {
  Bench::BenchApp bench(true);
  Engine::Scene& scene = bench.App().GetWorld().CreateScene("Floor");
  Engine::Node& root = scene.CreateRoot("Floor");
  root.AddComponent<Engine::Canvas>();
  auto& rect = root.AddComponent<Engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  auto& image = root.AddComponent<Engine::Image>();
  image.sprite = "MenuBackdrop";
  for (int warm = 0; warm < 10; ++warm) bench.Frame();
  for (auto _ : state) bench.Frame();
}

}  // namespace

BENCHMARK(DrawFloor)->Name("Draw/floor")->Unit(benchmark::kMillisecond);
