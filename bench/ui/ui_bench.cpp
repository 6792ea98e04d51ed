// The UI toolkit's costs that must not grow with the size of a window or a list:
//   - making and disposing a window of N buttons, N = 1,000 and 10,000 (the cost per child must stay
//     flat: disposal once searched the child list for every child, and the heap once gave the freed
//     window back to the kernel, so the next one touched fresh pages);
//   - a tap (begin and end, each hit-tested, then the click) through a window of 1,000 buttons against a
//     plain loop over the same rectangles, top first, once for the begin and once for the end;
//   - 600 frames of scrolling a virtual list of 10,000 items against one of 50 items, per frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "common/ratio_reporter.h"
#include "paneui/button.h"
#include "paneui/list.h"
#include "paneui/package.h"
#include "paneui/root.h"
#include "paneui/stage.h"
#include "scenix/bundle.h"
#include "scenix/bundle_format.h"
#include "scenix/engine.h"
#include "scenix/heap_policy.h"
#include "scenix/log.h"

namespace {

std::shared_ptr<paneui::UIComponent> Window(int children) {
  auto window = std::make_shared<paneui::UIComponent>();
  window->SetSize(1136, 640);
  for (int i = 0; i < children; ++i) {
    auto button = std::make_shared<paneui::UIButton>();
    button->SetPosition(static_cast<float>(i % 40) * 28, static_cast<float>(i / 40 % 25) * 25);
    button->SetSize(26, 23);
    window->AddChild(button);
  }
  return window;
}

void MakeAndDispose(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto window = Window(children);
    paneui::UIRoot::inst()->AddChild(window);
    window->Dispose();
  }
}
BENCHMARK(MakeAndDispose)
    ->Name("Window1000")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(MakeAndDispose)
    ->Name("Window10000")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Tap points spread over the window, the same for both sides.
std::vector<scenix::Vector2> TapPoints() {
  std::vector<scenix::Vector2> points;
  for (int i = 0; i < 64; ++i) points.push_back({static_cast<float>(i * 173 % 1120), static_cast<float>(i * 97 % 625)});
  return points;
}

void TouchDispatch(benchmark::State& state) {
  paneui::UIRoot::Reset();
  auto window = Window(1000);
  paneui::UIRoot::inst()->AddChild(window);
  const auto points = TapPoints();
  paneui::TouchDispatch dispatch;
  const auto& root = *paneui::UIRoot::inst();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto at = points[next++ % points.size()];
    dispatch.Feed(root, {{0, paneui::PointerSample::Phase::Began, at}}, 0.016f);
    dispatch.Feed(root, {{0, paneui::PointerSample::Phase::Ended, at}}, 0.016f);
  }
  window->Dispose();
}
BENCHMARK(TouchDispatch)->Unit(benchmark::kNanosecond)->Repetitions(9)->ReportAggregatesOnly(true);

struct Rect {
  float x, y, w, h;
};

void PlainRectangles(benchmark::State& state) {
  std::vector<Rect> rects;
  for (int i = 0; i < 1000; ++i) {
    rects.push_back({static_cast<float>(i % 40) * 28, static_cast<float>(i / 40 % 25) * 25, 26, 23});
  }
  const auto points = TapPoints();
  std::size_t next = 0;
  const auto topmost = [&](scenix::Vector2 at) -> const Rect* {
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
      if (at.x >= it->x && at.y >= it->y && at.x < it->x + it->w && at.y < it->y + it->h) return &*it;
    }
    return nullptr;
  };
  for (auto _ : state) {
    const auto at = points[next++ % points.size()];
    benchmark::DoNotOptimize(topmost(at));
    benchmark::DoNotOptimize(topmost(at));
  }
}
BENCHMARK(PlainRectangles)->Unit(benchmark::kNanosecond)->Repetitions(9)->ReportAggregatesOnly(true);

std::shared_ptr<paneui::UIPackage> RowPackage() {
  scenix::BundleContents contents;
  contents.objects.push_back({"ui/bench_pkg", scenix::AssetType::UIPackage,
                              R"({"id":"bn0","name":"Bench","dependencies":[],"items":[)"
                              R"({"id":"r1","name":"Row","kind":"button","width":300,"height":40,)"
                              R"("children":[{"name":"title","kind":"text","width":280,"height":30}]}]})"});
  return paneui::UIPackage::AddPackage(scenix::AssetBundle::LoadFromMemory(scenix::WriteBundle(contents), "bench_pkg"));
}

// 600 frames of a steady scroll, 3 units a frame, on the stage's clock; the time is per frame.
void ScrollVirtualList(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  paneui::UIRoot::Reset();
  auto list = std::make_shared<paneui::UIList>();
  list->defaultItem = paneui::UIPackage::GetItemURL("Bench", "Row");
  list->SetSize(300, 400);
  list->SetVirtual();
  list->itemRenderer = [](int index, const std::shared_ptr<paneui::UIObject>& row) {
    row->text = "row " + std::to_string(index);
  };
  list->SetNumItems(items);
  paneui::UIRoot::inst()->AddChild(list);
  auto& stage = paneui::Stage::inst();
  const paneui::StageInput idle{.deltaTime = 1.0f / 60};
  for (auto _ : state) {
    for (int frame = 0; frame < 600; ++frame) {
      list->scrollPane()->SetPosition(0, static_cast<float>(frame) * 3);
      stage.Update(idle);
    }
  }
  state.SetItemsProcessed(state.iterations() * 600);
  list->Dispose();
}
BENCHMARK(ScrollVirtualList)
    ->Name("Scroll50")
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(ScrollVirtualList)
    ->Name("Scroll10000")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  scenix::KeepFreedHeap();  // as the host runs
  scenix::Log::SetConsoleOutput(false);
  scenix::Engine::ResetForTests();
  if (!RowPackage()) return 1;
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Cpu);
  gfbench::RunInterleaved(argc, argv, reporter);
  const double windows = reporter.Ratio("Window10000", "Window1000");
  if (windows < 0 || reporter.Ratio("TouchDispatch", "PlainRectangles") < 0) return 1;
  std::printf("Making and disposing a window, per child: 10,000 children / 1,000 children = %.3f  (goal <= 1.20: %s)\n",
              windows / 10, windows / 10 <= 1.2 ? "met" : "MISSED");
  std::printf("A tap through a window of 1,000 buttons:\n");
  reporter.PrintRatio("TouchDispatch", "PlainRectangles", 1.5);
  std::printf("600 frames of scrolling a virtual list, per frame:\n");
  reporter.PrintRatio("Scroll10000", "Scroll50", 1.3);
  return 0;
}
