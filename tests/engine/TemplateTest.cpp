/*
 * Builds node trees from XML templates and checks the result or the error. Building expands
 * parameters, repeats, includes and edits into nodes and components, and instantiating copies a
 * template or a live node. Damaged input must fail with a message that names the file, the line
 * and the problem.
 */
#include "engine/resources/Resources.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using Template = EngineTest;

TEST_F(Template, IncludesWithParametersRepeatsAndEdits) {
  const Node& root = Build(R"xml(
    <node>
      <param step="10 40"/>
      <repeat from="2" to="3">
        <use name="Bar$i" template="Skin/Bar" size="$(i * 100) 32" at="$(-(step.y - step.x) / 2 * i) 0">
          <Slider value="0.5"/>
          <edit node="Fill" alpha="0.25"><Label text="$$$i"/></edit>
        </use>
      </repeat>
    </node>)xml");
  const Node& bar = root.Child("Bar3");
  EXPECT_EQ(root.childCount(), 2);
  // For i = 3 the position is -(40 - 10) / 2 * 3 = -45. The bar is 300 wide, so a slider at 0.5
  // fills 150, and "$$$i" gives a literal dollar and then the 3.
  EXPECT_EQ(bar.position.x, -45);
  EXPECT_EQ(bar.Get<Slider>().foreground->width(), 150);
  EXPECT_EQ(bar.Child("Fill").alpha, 0.25f);
  EXPECT_EQ(bar.Child("Fill").Get<Label>().text(), "$3");
}

TEST_F(Template, ACloneRefersToItsOwnChildren) {
  // Changes the loaded template itself, so the instance made next starts from this value.
  Templates::Get("Skin/Bar").Get<Slider>().SetValue(0.25f);
  Node& first = Instantiate("Skin/Bar");
  EXPECT_EQ(first.Get<Slider>().value(), 0.25f);
  first.Get<Slider>().SetValue(0.75f);
  const Node& second = Instantiate(first);
  EXPECT_EQ(second.Get<Slider>().value(), 0.75f);
  // The copied slider must point at the Fill of its own tree, not at the one it was copied from.
  EXPECT_EQ(&second.Get<Slider>().foreground->node(), &second.Child("Fill"));
}

TEST_F(Template, DamageIsReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Wheel/>", "no component Wheel"},
      {"<Sprite wobble='1'/>", "wobble of <Sprite>"},
      {"<node at='1 two'/>", "\"two\" is not a number"},
      {"<Slider thumb='Nowhere'/>", "no node \"Nowhere\""},
      {"<Slider foreground='.'/>", "has no Sprite"},
      {"<use template='Skin/None'/>", "no template"},
      {"<use template='Skin/Bar' colour='red'/>", "no parameter \"colour\""},
      {"<node at='$(1 + x) 0'/>", "no parameter \"x\""},
      {"<Animator><state><go to='gone'/></state></Animator>", "no state \"gone\""},
      {"<node></nod>", "mismatch"},
  };
  for (const auto& [element, problem] : cases) {
    // The element stands on the second line of the text, hence the 2 in the expected message.
    EXPECT_THAT(FailureOf([&] { Build(fmt::format("<node>\n{}\n</node>", element)); }),
                AllOf(HasSubstr(".xml:2: "), HasSubstr(problem)));
  }
  EXPECT_THAT(FailureOf([] { Service<Resources>().Read("../../bin/lindwood"); }), HasSubstr("leaves its folder"));
}

}  // namespace
