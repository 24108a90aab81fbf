#include "Bench.h"
#include "base/Json.h"
#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/sprites/Sprite.h"

namespace {

// 2,000 nodes with a sprite each, in groups of ten, and a running tween on every group.
void BuildCrowd() {
  for (int group = 0; group < 200; ++group) {
    Node& parent = Node::Create("Group");
    parent.position = {group % 20 * 60 - 600, group / 20 * 60 - 300, 0};
    parent.Add<Sprite>().SetSprite("gem_1");
    TweenTo<PositionTween>(parent, parent.position + 20.f, 1).style = Tween::Style::PingPong;
    for (int i = 1; i < 10; ++i) {
      Node& child = Node::Create("Gem", &parent);
      child.position = {i * 3, i * 2, -i};
      child.Add<Sprite>().SetSprite(fmt::format("gem_{}", 1 + i % 6));
    }
  }
}

void TickOf2000Nodes(benchmark::State& state) {
  BenchDriver driver;
  BuildCrowd();
  for ([[maybe_unused]] auto round : state) driver->Tick();
}
BENCHMARK(TickOf2000Nodes)->Unit(benchmark::kMicrosecond);

void DrawListOf2000Nodes(benchmark::State& state) {
  BenchDriver driver;
  BuildCrowd();
  std::size_t triangles = 0;
  for ([[maybe_unused]] auto round : state) {
    const Picture picture = driver->engine().Paint();
    triangles = 0;
    for (const Batch& batch : picture.batches) triangles += batch.indices.size() / 3;
  }
  // Two to a sprite: a figure far below 4,000 means that the crowd was not drawn at all.
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(DrawListOf2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The largest page of the packed art, as a scene's first picture decodes it.
void DecodeOfTheLargestPage(benchmark::State& state) {
  BenchDriver driver;
  const Resources& resources = Service<Resources>();
  std::string file;
  int pixels = 0;
  const Json pages = Json::Parse(resources.Read(Sprites::kIndexFile));
  for (const Json& page : pages.items()) {
    if (page["width"].AsInt() * page["height"].AsInt() <= pixels) continue;
    pixels = page["width"].AsInt() * page["height"].AsInt();
    file = page["file"].AsText();
  }
  const std::string bytes = resources.Read(file);
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(Image::Decode(bytes));
  state.counters["megapixels"] = pixels / 1e6;
}
BENCHMARK(DecodeOfTheLargestPage)->Unit(benchmark::kMillisecond);

}  // namespace
