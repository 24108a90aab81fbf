/*
 * Packs small made-up templates, clips, texts and drawings, and checks either the message of the
 * refusal or the baked result. Refusals are caught with FailureOf, where an empty string means
 * that the input was accepted. Drawings are written under the fixture's scratch folder, baked into
 * an atlas index with its pages, and read back as JSON, as decoded pixels, or as a sprite rendered
 * by the running engine.
 */
#include "base/Image.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/sprites/Sprite.h"
#include "pack/Pack.h"
#include "platform/headless/Rasterizer.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using Packing = EngineTest;

TEST_F(Packing, ATemplateMayNameOnlyWhatExists) {
  const auto check = [](const char* element) {
    // The element stands on the second line of the template, which is why each message must point
    // to Bad.xml:2.
    Pack::Assets assets{{"templates/Bad.xml", fmt::format("<node>\n{}</node>", element)}};
    const auto bundle = std::make_shared<Bundle>(assets);
    Service<Resources>().Mount(bundle);
    const std::string failure = FailureOf([&] { Pack::CheckTemplates(assets, {{"en", {}}}); });
    // Reached on a refusal too, since FailureOf catches the exception; otherwise each case would
    // leave its broken template mounted for the next one.
    Service<Resources>().Unmount(bundle);
    return failure;
  };
  for (const char* element : {"<Sprite sprite='nonesuch'/>", "<Label key='nonesuch'/>", "<Label style='nonesuch'/>",
                              "<AudioSource clip='nonesuch'/>", "<Movie clips='nonesuch'/>"}) {
    EXPECT_THAT(check(element), AllOf(HasSubstr("Bad.xml:2"), HasSubstr("nonesuch")));
  }
}

TEST_F(Packing, AClipMayShowOnlyWhatExists) {
  // Each case pairs a clip library with a part of the message it must cause. The last one is not
  // valid JSON and must be reported by its line.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"library": [{"name": "a", "type": "clip",
           "layers": [{"name": "x", "frames": [{"index": 3, "objects": [{"reference": "b"}]}]}]}]})",
       R"("a", layer "x", frame 3: there is no "b")"},
      {R"({"library": [{"name": "nonesuch", "type": "image"}]})", R"(no sprite "nonesuch")"},
      {R"({"library": [{"name": "a", "type": "clip", "layers": [{"name": "x"}, {"name": "x"}]}]})",
       R"(two layers are called "x")"},
      {R"({"library": [{"name": "a", "type": "movie"}]})", "neither"},
      {"{\n\"library\": [}", "line 2"},
  };
  for (const auto& [set, problem] : cases) {
    EXPECT_THAT(FailureOf([&] { Pack::CheckClips({{"clips/bad.json", set}}); }),
                AllOf(HasSubstr("content/clips/bad.json: "), HasSubstr(problem)));
  }
  // The counterpart to the refusals: a library whose image does exist passes with no message.
  EXPECT_EQ(FailureOf([] {
              Pack::CheckClips({{"clips/good.json", R"({"library": [{"name": "gem_1", "type": "image"}]})"}});
            }),
            "");
}

TEST_F(Packing, EveryTextNeedsEveryLanguage) {
  Files::Write(scratch.path / "texts/a.txt", "\n[hello]\nen = Hi\nru = Привет\n");
  EXPECT_THAT(FailureOf([&] { Pack::ReadTexts(scratch.path / "texts"); }),
              HasSubstr("a.txt:2: \"hello\" has no text in de"));
}

TEST_F(Packing, OneDrawingGivesSixColoursAndAnEditIsBakedAgain) {
  // Rewrites only the inner drawing, which dot_@.svg includes by reference, and bakes with the
  // same cache folder each time. The second call therefore fails if a cached result is reused
  // after a change in an included file.
  const auto bake = [&](const char* fill) {
    Files::Write(
        scratch.path / "art/Set/_core_@.svg",
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="{}"/></svg>)",
            fill));
    const Pack::Assets assets = Pack::BakeArt(scratch.path / "art", scratch.path / "cache");
    const Json page = Json::Parse(assets.at("atlases/index.json"))[0];
    // Six colours with three sprites each, where data-shards is 2. The total of 18 leaves no place
    // for the included _core_ drawing as a sprite of its own.
    EXPECT_EQ(page["sprites"].size(), 6u * 3);
    const Json& rect = (*std::ranges::find(page["sprites"].items(), "dot_3",
                                           [](const Json& sprite) { return sprite["name"].AsText(); }))["rect"];
    // The sprite's rect gives its corner on the page, and the sample is taken 8 pixels in from
    // there, away from the edge.
    return Image::Decode(assets.at(page["file"].AsText())).At(rect[0].AsInt() + 8, rect[1].AsInt() + 8);
  };
  Files::Write(
      scratch.path / "art/Set/dot_@.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" data-shards="2"><image href="_core_@.svg" width="8" height="8"/></svg>)");
  // In dot_3 the fill f01830 comes out as 2a9bff, while 010203 in the next bake comes out just as
  // it was drawn.
  EXPECT_EQ(bake("#f01830"), (Pixel{0x2a, 0x9b, 0xff, 0xff}));
  EXPECT_EQ(bake("#010203"), (Pixel{1, 2, 3, 0xff}));
}

// Two marks far inside a clear frame: red near the top left, blue near the bottom right. A pixel a unit.
TEST_F(Packing, ASpriteKeepsOnlyWhatShowsAndIsDrawnWhereItWas) {
  Files::Write(scratch.path / "art/Marks/marks.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"
      data-scale="1"><rect x="4" y="12" width="6" height="6" fill="#ff0000"/>
      <rect x="28" y="22" width="6" height="6" fill="#0000ff"/></svg>)");
  const Pack::Assets assets = Pack::BakeArt(scratch.path / "art", scratch.path / "cache");
  const Json index = Json::Parse(assets.at("atlases/index.json"));
  // From (4, 12) to (34, 28), with a clear pixel around.
  const Json& rect = index[0]["sprites"][0]["rect"];
  // The marks span 34 - 4 = 30 by 28 - 12 = 16 units, and the clear pixel on each side makes that
  // 32 by 18.
  EXPECT_EQ(std::pair(rect[2].AsInt(), rect[3].AsInt()), std::pair(32, 18));
  Service<Resources>().Mount(std::make_shared<Bundle>(assets));
  Sprite* const marks = Build(R"(<node><Sprite sprite="marks"/></node>)").Find<Sprite>();
  ASSERT_NE(marks, nullptr);

  // Measured from the sprite's middle, upwards.
  const auto colorAt = [&](int x, int y) {
    // The screen's middle is at (640, 360) and image rows run downwards, so y is subtracted.
    const Pixel pixel = Rasterize(driver->engine().Paint()).At(640 + x, 360 - y);
    return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
  };
  // The frame's middle is (20, 20), so the red mark covers -16 to -10 across and the blue one 8 to
  // 14. The samples at -11 and 8 lie on the marks' inner edges and the one at -9 just beyond, so a
  // shift of a pixel or two shows. 1a0f3a is the colour seen where the sprite is clear.
  EXPECT_EQ(colorAt(-11, 5), "ff0000");
  EXPECT_EQ(colorAt(8, -5), "0000ff");
  EXPECT_EQ(colorAt(-9, 5), "1a0f3a");
  EXPECT_EQ(colorAt(-19, 19), "1a0f3a");

  // The flip must turn around the middle of the whole frame, which puts the blue mark at -14 to
  // -8. Turned around the middle of the trimmed rect, it would end at -10 and the sample at -9
  // would miss it.
  marks->flipX = true;
  EXPECT_EQ(colorAt(10, 5), "ff0000");
  EXPECT_EQ(colorAt(-9, -5), "0000ff");

  // Sheared by 10 units each way at the bottom and the top of the whole frame: by 2.5 where the red mark is.
  marks->flipX = false;
  // The bottom corners come first, then the top ones. The red samples are 5 units above the middle
  // of a frame 20 units high on each side, so they move right by 10 * 5 / 20 = 2.5, and the mark
  // covers -13.5 to -7.5.
  marks->cornerOffsets = {Vec2(-10, 0), Vec2(-10, 0), Vec2(10, 0), Vec2(10, 0)};
  EXPECT_EQ(colorAt(-9, 5), "ff0000");
  EXPECT_EQ(colorAt(-13, 5), "ff0000");
  EXPECT_EQ(colorAt(-15, 5), "1a0f3a");
}

TEST_F(Packing, DrawingsThatNameAnAtlasShareItsPagesAndKeepTheirFolders) {
  const auto draw = [&](const char* file, const char* attributes) {
    Files::Write(
        scratch.path / "art" / file,
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"{}><rect width="8" height="8"/></svg>)",
                    attributes));
  };
  draw("Set/alone.svg", "");
  draw("Set/shared.svg", R"( data-atlas="Together")");
  draw("Other/Deeper/joined.svg", R"( data-atlas="Together")");
  std::map<std::string, std::pair<int, std::string>> placed;
  const Json pages = Json::Parse(Pack::BakeArt(scratch.path / "art", scratch.path / "cache").at("atlases/index.json"));
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // Notes for each sprite the index of its page and the folder it reports, so that the two can
    // be checked apart.
    for (const Json& sprite : pages[index]["sprites"].items())
      placed[sprite["name"].AsText()] = {static_cast<int>(index), sprite["folder"].AsText()};
  }
  ASSERT_EQ(placed.size(), 3u);
  // Sharing an atlas name brings drawings from different folders onto one page, while alone.svg,
  // from the same folder as shared.svg, stays on another.
  EXPECT_EQ(placed["shared"].first, placed["joined"].first);
  EXPECT_NE(placed["alone"].first, placed["shared"].first);
  EXPECT_EQ(placed["shared"].second, "Set");
  EXPECT_EQ(placed["joined"].second, "Other/Deeper");

  // A name of nothing but a space counts as no name, and the message must say which drawing has
  // it.
  draw("Set/nameless.svg", R"( data-atlas=" ")");
  EXPECT_THAT(FailureOf([&] { Pack::BakeArt(scratch.path / "art", scratch.path / "cache"); }),
              AllOf(HasSubstr("nameless.svg"), HasSubstr("data-atlas needs a name")));
}

}  // namespace
