#include "base/Image.h"
#include "engine/resources/Resources.h"
#include "pack/Pack.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using Packing = EngineTest;

TEST_F(Packing, ATemplateMayNameOnlyWhatExists) {
  const auto check = [](const char* element) {
    Pack::Assets assets{{"templates/Bad.xml", fmt::format("<node>\n{}</node>", element)}};
    const auto bundle = std::make_shared<Bundle>(assets);
    Service<Resources>().Mount(bundle);
    const std::string failure = FailureOf([&] { Pack::CheckTemplates(assets, {{"en", {}}}); });
    Service<Resources>().Unmount(bundle);
    return failure;
  };
  for (const char* element : {"<Sprite sprite='nonesuch'/>", "<Label key='nonesuch'/>", "<Label style='nonesuch'/>",
                              "<AudioSource clip='nonesuch'/>", "<Movie clips='nonesuch'/>"}) {
    EXPECT_THAT(check(element), AllOf(HasSubstr("Bad.xml:2"), HasSubstr("nonesuch")));
  }
}

TEST_F(Packing, AClipMayShowOnlyWhatExists) {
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
  const auto bake = [&](const char* fill) {
    Files::Write(
        scratch.path / "art/Set/_core_@.svg",
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="{}"/></svg>)",
            fill));
    const Pack::Assets assets = Pack::BakeArt(scratch.path / "art", scratch.path / "cache");
    const Json page = Json::Parse(assets.at("atlases/index.json"))[0];
    EXPECT_EQ(page["sprites"].size(), 6u * 3);
    const Json& rect = (*std::ranges::find(page["sprites"].items(), "dot_3",
                                           [](const Json& sprite) { return sprite["name"].AsText(); }))["rect"];
    return Image::Decode(assets.at(page["file"].AsText())).At(rect[0].AsInt() + 8, rect[1].AsInt() + 8);
  };
  Files::Write(
      scratch.path / "art/Set/dot_@.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" data-shards="2"><image href="_core_@.svg" width="8" height="8"/></svg>)");
  EXPECT_EQ(bake("#f01830"), (Pixel{0x2a, 0x9b, 0xff, 0xff}));
  EXPECT_EQ(bake("#010203"), (Pixel{1, 2, 3, 0xff}));
}

}  // namespace
