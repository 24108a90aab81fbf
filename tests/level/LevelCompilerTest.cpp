/*
 * Runs level texts through the parser and Pack::CheckLevel and compares the complaint with the
 * expected one, an empty complaint meaning a playable level. The later tests look at the column
 * ends that the compiler works out by itself and at packing a folder of level files into the
 * catalogues.
 */
#include "base/Text.h"
#include "level/LevelTest.h"
#include "level/catalogs/LevelLibrary.h"

using testing::HasSubstr;

class LevelCompilerTest : public LevelTest {
protected:
  static constexpr char kHead[] = "level 7\nzone 2\nmoves 10\nstars 1 2 3\ncolors red green blue\n";

  // LevelText runs inside the lambda so that parsing errors are caught as well as those of the
  // check.
  static std::string Complaint(const std::string& text) {
    return FailureOf([&] { Pack::CheckLevel(LevelText(text, "a.txt")); });
  }
};

TEST_F(LevelCompilerTest, RejectsWhatCannotBePlayed) {
  const std::pair<const char*, const char*> kCases[] = {
      {"speed 3\nboard o", "a.txt:6: \"speed\" is no setting"},
      {"moves 3\nboard o", "a.txt:6: \"moves\" is already on line 3"},
      {"goal birds 1\ngoal birds red 1\nboard o", "a.txt:7: \"goal birds\" is already"},
      {"goal nuts\nboard o", "a number is missing"},
      {"board\no o\n\no", "a.txt:9: this row has 1 cells"},
      {"board\no z", "a.txt:7: \"z\": 'z' is no mark"},
      {"board s3", "layers must be from 1 to 2"},
      {"board o o o o o o o o o o", "9 by 9"},
      {"type advertising\nboard o", "a.txt:2: the levels of an event"},
      {"board\no_\no", "a.txt:8: row 1, column 0: no gem can ever fall here"},
      {"board o . o / @ . o / o . o", "no gem can ever fall here"},
      {"board o o / >1 o", "one entrance and one exit"},
      {"board o <1 / o o / o >1", "for ever"},
      {"board >1 <1 <2 / >2 o o", "right under another"},
      {"board o& o", "converter"},
      {"board @ o @ / o o o", "3 or more cells apart"},
      {"board sp", "one kind of shell"},
      {"board $", "under a pearl shell"},
      {"board c5", "shell's colour"},
      {"board 1x", "no room for a gem"},
      {"board 1 1+ 1", "a line of three"},
      {"board 1w", "gem placed by hand"},
      {"board G o o / o o o", "3 by 3"},
      {"board G o o / o s o / o o o", "under a pet"},
      {"board o o o / o I o / o o o", "an ivy needs"},
      {"board o m", "cells to its right"},
      {"board o o o / m o @", "tornado"},
      {"goal shells\nboard o", "a.txt:6: this goal asks for nothing"},
      {"goal gems purple 5\nboard o", "goal's colours"},
      {"goal pearls 2\nboard p", "fewer pearl shells"},
      {"goal ravels 2\nboard o r", "fewer ravels"},
      {"goal runes tree 1\nboard M", "every rune"},
      {"goal runes tree 1\nreceivers marked\nboard = o", "column 1: a rune could strand"},
      {"goal birds 1\nboard b 1b", "every bird"},
      {"goal birds red 1\nboard 2b", "every bird"},
      {"goal birds 10\nboard o", "too few moves"},
      {"board !", "fuse"},
      {"fuse 5\nrefill timer-bombs 0\nboard o", "interval"},
      {"fuse 5\ngoal timer-bombs 2\nboard !", "the board has only 1"},
      {"board k", "needs its pet"},
      {"goal spheres 5\nrefill spheres 0.2 max 4\nboard G o o o / o o o o / o o o o", "\"max\""},
      {"refill nuts 0.6\nboard o", "0.5 at most"},
      {"goal bubbles 2\nboard 1%", "refill bubbles"},
  };
  for (const auto& [rest, complaint] : kCases)
    EXPECT_THAT(Complaint(kHead + std::string(rest)), HasSubstr(complaint)) << rest;

  // These break the head itself: what to replace, with what, and the complaint. Equal stars are
  // refused as well, and blue turned to red leaves only two different colours.
  const std::array<const char*, 3> kHeads[] = {{"stars 1 2 3", "stars 1 3 3", ":4: \"stars\""},
                                               {"zone 2", "zone 9", ":2: the zone"},
                                               {"moves", "seconds", ":3: a level needs"},
                                               {"blue", "red", ":5: a level needs 3"}};
  for (const auto& [good, bad, complaint] : kHeads)
    EXPECT_THAT(Complaint(Text::Replace(kHead, good, bad) + "board o"), HasSubstr(complaint));
}

TEST_F(LevelCompilerTest, TheGuidesExamplesArePlayable) {
  const std::vector<std::string> pieces = Text::Split(Files::Read(SourcePath("docs/levels.md")), "```");
  // Every second piece lies between two fences. The assertion keeps the loop from passing over
  // nothing when the guide has no example.
  ASSERT_GT(pieces.size(), 2u);
  for (std::size_t i = 1; i < pieces.size(); i += 2) EXPECT_EQ(Complaint(pieces[i]), "");
}

TEST_F(LevelCompilerTest, ColumnsGetTheirEndsUnlessAPortalIsThere) {
  Load("goal runes sun 1\n board G o o . <1 / o o o o o / o o o >1 o / o o o . o");
  // A generator goes to the topmost open cell of a column: row 3 under the 3 by 3 body of G, row 1
  // under the gap in column 3. Column 4 starts with a portal exit and gets none.
  EXPECT_THAT(CellsWhere(level->cells.list, &CellData::hasGenerator),
              testing::ElementsAre(Cell(1, 3), Cell(3, 0), Cell(3, 1), Cell(3, 2)));
  // Column 3 ends in a portal entrance, so it gets no receiver.
  EXPECT_THAT(CellsWhere(level->cells.list, &CellData::hasRuneReceiver),
              testing::ElementsAre(Cell(3, 0), Cell(3, 1), Cell(3, 2), Cell(3, 4)));
}

TEST_F(LevelCompilerTest, AddingAFileAddsTheLevelToItsZone) {
  const Files::Path content = scratch.path / "content";
  create_directories(content);
  copy(SourcePath("content/catalogs"), content / "catalogs");
  // Writes one file, then packs the whole folder anew, so the files of earlier calls take part
  // each time.
  const auto add = [&](const char* file, const std::string& head) {
    Files::Write(content / "levels" / file,
                 Text::Replace(kHead, "level 7", head) + "goal gems blue 2 red 1\nboard o s2");
    Json packed = Json::Object({{"zone", Files::ReadJson(content / "catalogs/zone.json")}});
    Pack::AddLevels(packed, content);
    return packed;
  };
  add("a.txt", "level 2\nid 900");
  const Json packed = add("b.txt", "level 1");
  // The order in the zone follows the level numbers, not the file names; without an id line the
  // number serves as the id.
  EXPECT_EQ(packed.Path("zone/items/0/levels"), Json::Parse("[1, 900]"));
  const auto levels = FromJson<LevelLibrary>(packed["level"]);
  EXPECT_THAT(levels.items[1]->conditions.color[0]->counts.Keys(), testing::ElementsAre(3, 1));
  EXPECT_EQ(ToJson(levels), packed["level"]);

  EXPECT_THAT(FailureOf([&] { add("c.txt", "level 1"); }), HasSubstr("has the id 1 too"));
  // The file c.txt is written over here. Level 3 takes the id 3, which lies below the 900 of level
  // 2.
  EXPECT_THAT(FailureOf([&] { add("c.txt", "level 3"); }), HasSubstr("ids must rise"));
}
