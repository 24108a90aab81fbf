/*
 * Reads a level's text into its record and remembers on which line each setting and row stood, for
 * later messages. The constructor runs a Reader once: it finds the board, reads the grid to the
 * end of the text, then reads the settings above it, and Finish copies the grid into the record.
 * Each line becomes a Words object, from which the action for its first word takes what it needs.
 * Words left over are an error, and ReadLine adds the file and line to whatever is thrown.
 */
#include "pack/levels/LevelText.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <ranges>

#include "base/Lists.h"
#include "base/Ref.h"
#include "base/Text.h"
#include "level/catalogs/CellElementLibrary.h"
#include "level/catalogs/GemLibrary.h"
#include "mechanics/goals/PolosatConditions.h"
#include "pack/levels/BoardText.h"

namespace {

using Elements = CellElementLibrary;
using Names = std::map<std::string, int, std::less<>>;

// The same numbers serve as colour digits on the board, so a goal for "blue" counts gems marked 3.
const Names kColorNames = {{"red", 1}, {"green", 2}, {"blue", 3}, {"yellow", 4}, {"purple", 5}, {"orange", 6}};
const Names kRuneNames = {{"tree", Runes::kTree}, {"moon", Runes::kMoon}, {"sun", Runes::kSun}};

// Answers a reference into the table, so the table must live as long as the result is used.
template <class Table>
const auto& LookUp(const Table& table, const std::string& word, std::string_view meaning) {
  const auto found = table.find(word);
  if (found != table.end()) return found->second;
  std::vector<std::string> known;
  known.reserve(table.size());
  for (const auto& entry : table) known.push_back(entry.first);
  throw Error("\"{}\" is no {}; there are: {}", word, meaning, Text::Join(known, ", "));
}

// The words of one line, taken from the left.
class Words {
public:
  // Everything from a "#" on is dropped, in a board row too. Without one, find gives npos and the
  // whole line is kept.
  explicit Words(std::string_view line) {
    std::ranges::move(Text::Words(line.substr(0, line.find('#'))), std::back_inserter(words));
  }

  bool empty() const { return words.empty(); }
  std::size_t size() const { return words.size(); }

  std::string Take(std::string_view meaning = "a word") {
    if (empty()) throw Error("{} is missing", meaning);
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
  }

  // The word is taken only if it matches; otherwise it stays for the next reader.
  bool TakeIf(std::string_view word) { return !empty() && words.front() == word && (Take(), true); }

  template <class Number = int>
  Number TakeNumber() {
    const std::string word = Take("a number");
    const std::optional<Number> number = Text::Parse<Number>(word);
    // Written as "not 0 or more" instead of "below 0", so that a float that is not a number is
    // refused too.
    if (!number || !(*number >= 0)) throw Error("expected a number, not \"{}\"", word);
    return *number;
  }

  // A name, or the id itself.
  int TakeId(const Names& names, std::string_view meaning) {
    const std::string word = Take(meaning);
    const std::optional<int> id = Text::Parse<int>(word);
    // Both "3" and "blue" give 3. A number outside the table, such as 7, goes on to LookUp, which
    // throws and lists the names.
    return id && Contains(std::views::values(names), *id) ? *id : LookUp(names, word, meaning);
  }

  std::vector<int> TakeNumbers() {
    std::vector<int> numbers;
    while (!empty()) numbers.push_back(TakeNumber());
    return numbers;
  }

private:
  std::deque<std::string> words;
};

// The list shares ownership of the goal, so the reference stays good after the local pointer is
// gone.
template <class Goal>
Goal& AddGoal(LevelConditions::List<Goal>& list) {
  const auto goal = std::make_shared<Goal>();
  list.push_back(goal);
  return *goal;
}

}  // namespace

class LevelText::Reader {
public:
  explicit Reader(LevelText& target) : text(target), level(target.record) {}

  void Read(std::string_view source) {
    level.type = LevelLibItem::TYPE_USUAL;
    const std::vector<std::string> lines = Text::Split(source, "\n");
    // The first line that starts with "board" splits the text: settings above it, rows from it to
    // the end.
    const auto board = std::ranges::find_if(lines, [](const std::string& line) { return Words(line).TakeIf("board"); });
    if (board == lines.end()) throw Error("{}: the level has no board", text.name);
    const int boardIndex = static_cast<int>(board - lines.begin());

    // The board first, because goals count what is on it.
    for (int i = boardIndex; i < Count(lines); ++i) ReadLine(&Reader::ReadRows, lines[i], i + 1);
    // Finish reads grid[0], so an empty grid must be refused before that.
    if (grid.empty()) text.Fail("board", "the board has no rows");
    for (int i = 0; i < boardIndex; ++i) ReadLine(&Reader::ReadSetting, lines[i], i + 1);
    Finish();
  }

private:
  using Table = std::map<std::string, Action>;

  void ReadLine(void (Reader::*read)(), const std::string& line, int number) {
    words = Words(line);
    lineNumber = number;
    try {
      // A blank line, or one with only a comment, has no words and is skipped.
      if (!words.empty()) (this->*read)();
      if (!words.empty()) throw Error("\"{}\" is one word too many", words.Take());
    } catch (const Error& error) {
      throw Error("{}:{}: {}", text.name, number, error.what());
    }
  }

  // Throws on a repeated setting, so a later line cannot silently replace an earlier one. Fail
  // finds the lines noted here.
  void NoteSetting(const std::string& setting) {
    const auto [earlier, isNew] = text.settingLines.emplace(setting, lineNumber);
    if (!isNew) throw Error("\"{}\" is already on line {}", setting, earlier->second);
  }

  // A row ends with the line, or at a slash.
  void ReadRows() {
    // Only the first row's line may start with this word; a second one throws as a repeated
    // setting.
    if (words.TakeIf("board")) NoteSetting("board");
    while (!words.empty()) {
      const int row = Count(grid);
      std::vector<CellText>& cells = grid.emplace_back();
      // Keeps one entry for each row, as several rows can share a line: "1 2 / 3 4" is two rows of
      // two cells.
      text.rowLines.push_back(lineNumber);
      // The slash must stand as a word of its own. At the end of a line it adds no row, but two in
      // a row make an empty one, which fails the width test.
      while (!words.empty() && !words.TakeIf("/")) {
        const std::string word = words.Take();
        try {
          cells.emplace_back(word, row, Count(cells));
        } catch (const Error& error) {
          throw Error("\"{}\": {}", word, error.what());
        }
      }
      if (cells.size() != grid[0].size())
        throw Error("this row has {} cells and the first {}", cells.size(), grid[0].size());
    }
  }

  void ReadSetting() {
    const auto number = [&](int& member) { return [&] { member = words.TakeNumber(); }; };
    const auto numbers = [&](std::vector<int>& member) { return [&] { member = words.TakeNumbers(); }; };
    const auto placing = [&](bool& isAutomatic, const char* automatic) {
      // The pointer is copied because it is a parameter and gone by the time the action runs. The
      // flag is a reference to the Reader's field and stays valid.
      return [&, automatic] {
        isAutomatic = LookUp(Names{{automatic, true}, {"marked", false}}, words.Take(), "placing");
      };
    };
    const Table settings = {
        {"level", number(level.dotID)},
        {"id", number(level.id)},
        {"type", [&] { level.type = words.Take(); }},
        {"zone", number(level.globalMapID)},
        {"daily", [&] { level.isQuest = true; }},
        {"needs", [&] { needs.Edit("_levels").Set("items", ToJson(words.TakeNumbers())); }},
        {"needs-stars", [&] { needs.Edit("_stars").Set("starCount", words.TakeNumber()); }},
        {"moves", [&] { ReadLimit(LevelRestriction::TYPE_TURN); }},
        {"seconds", [&] { ReadLimit(0); }},
        {"stars", numbers(level.gradingPoints)},
        {"colors", [&] { ReadColors(); }},
        {"goal", [&] { ReadGoal(); }},
        {"refill", [&] { ReadRefill(); }},
        {"fuse", number(level.timerBombTurnsCount)},
        {"bubble-layers", number(level.bubbleLayerCount)},
        {"tornado-delay", number(level.tornadoDelay)},
        {"tornado-period", number(level.tornadoPeriod)},
        {"boosts", numbers(level.boostsByCondition)},
        {"generators", placing(generatorsOnTop, "top")},
        {"receivers", placing(receiversAtBottom, "bottom")},
    };
    const std::string name = words.Take();
    const Action& read = LookUp(settings, name, "setting");
    // Goals and refills may come many times, so ReadKind notes them with their kind. "seconds" is
    // noted as "moves", which keeps a level from having both limits.
    if (name != "goal" && name != "refill") NoteSetting(name == "seconds" ? "moves" : name);
    read();
  }

  void ReadLimit(int type) {
    level.restriction.type = type;
    level.restriction.count = words.TakeNumber();
  }

  void ReadColors() {
    while (!words.empty()) level.colors.push_back(words.TakeId(kColorNames, "colour"));
  }

  void ReadCounts(BaseLevelCondition& goal, const Names& names, std::string_view meaning) {
    // The body runs before the test, so a goal without any pair throws for the missing name.
    do {
      const int key = words.TakeId(names, meaning);
      if (goal.counts.ContainsKey(key)) throw Error("a {} is counted twice", meaning);
      goal.counts.Set(key, words.TakeNumber());
    } while (!words.empty());
  }

  void ReadGoal() {
    LevelConditions& goals = level.conditions;
    const auto number = [&](auto& list) { return [&] { AddGoal(list).value = words.TakeNumber(); }; };
    // The count is taken while the table is built, which works only because the board has been
    // read by then.
    const auto all = [&](auto& list, int count) { return [&, count] { AddGoal(list).value = count; }; };
    const auto isMouse = [](const CellText& cell) { return cell.gem && cell.gem->gem == GemLibrary::ID_MOUSE; };
    const Table kinds = {
        {"gems", [&] { ReadCounts(AddGoal(goals.color), kColorNames, "colour"); }},
        {"runes", [&] { ReadCounts(AddGoal(goals.guide), kRuneNames, "rune"); }},
        {"birds",
         [&] {
           // "birds 5" has one word left and is a plain goal, while "birds red 2 blue 3" has more
           // and counts by colour.
           words.size() > 1 ? ReadCounts(AddGoal(goals.colorBird), kColorNames, "colour") : number(goals.bird)();
         }},
        {"shells", all(goals.shell, CountElements(Layers::kShell) + CountElements(Layers::kColorShell))},
        {"mice", all(goals.mouses, CountCells(isMouse))},
        {"ivy", all(goals.ivies, CountElements({Elements::ID_IVY}))},
        {"ravels",
         [&] { AddGoal(goals.ravel).value = words.empty() ? CountElements(Layers::kRavel) : words.TakeNumber(); }},
        {"pearls", number(goals.pearl)},
        {"timer-bombs", number(goals.timerBomb)},
        {"spheres", number(goals.goods)},
        {"crystals", number(goals.bads)},
        {"nuts", number(goals.nuts)},
        {"bubbles", number(goals.bubble)},
        {"horizontal-lines", number(goals.hpolosat)},
        {"vertical-lines", number(goals.vpolosat)},
        {"bombs", number(goals.bomb)},
        {"color-bombs", number(goals.colorbomb)},
    };
    const std::string setting = ReadKind("goal", kinds);
    // An entry that exists is kept, so of all the goals so far only one of a new type gets this
    // setting's name.
    for (const ConditionPtr& goal : goals.allConditions()) text.goalSettings.emplace(goal->type, setting);
  }

  void ReadRefill() {
    // A null pointer means that the kind takes no such number. "max" may be left out, and the
    // record then keeps its value.
    const auto generator = [&](int id, float* chance = nullptr, int* most = nullptr) {
      return [this, id, chance, most] {
        level.specialGeneratorIDs.push_back(id);
        if (chance) *chance = words.TakeNumber<float>();
        if (most && words.TakeIf("max")) *most = words.TakeNumber();
      };
    };
    const auto timerBombs = [&] {
      level.generateTimerBombs = true;
      level.timerBombMaxInterval = words.TakeNumber();
    };
    const Table kinds = {
        {"garbage", generator(LevelLibItem::ID_MOVABLE_GARBAGE_GENERATOR)},
        {"antiline-garbage", generator(LevelLibItem::ID_ANTILINE_GARBAGE_GENERATOR)},
        {"nuts", generator(LevelLibItem::ID_NUTS_GENERATOR, &level.nutProbability)},
        {"bubbles", generator(LevelLibItem::ID_BUBBLE_GENERATOR, &level.bubbleProbability)},
        {"spheres", generator(LevelLibItem::ID_SPHERE_GENERATOR, &level.sphereProbability, &level.maxSphereCount)},
        {"crystals",
         generator(LevelLibItem::ID_CRYSTALL_GENERATOR, &level.crystallProbability, &level.maxCrystallCount)},
        {"timer-bombs", timerBombs},
    };
    ReadKind("refill", kinds);
  }

  // Answers the setting's full name.
  std::string ReadKind(const std::string& setting, const Table& kinds) {
    const std::string kind = words.Take("its kind");
    const Action& read = LookUp(kinds, kind, setting);
    const std::string name = setting + " " + kind;
    // The full name is noted, so "goal birds" can stand only once, whether plain or by colour.
    NoteSetting(name);
    read();
    return name;
  }

  int CountCells(const std::function<bool(const CellText&)>& test) const {
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::ranges::count_if(row, test));
    return count;
  }

  // Counts cells and not layers: a shell of two layers adds 1.
  int CountElements(const std::vector<int>& elements) const {
    return CountCells([&](const CellText& cell) { return cell.HasAnyOf(elements); });
  }

  bool IsUnderPet(int row, int col) const {
    return CountCells([&](const CellText& pet) {
             // A pet at row 2, column 3 covers rows 2 to 4 and columns 3 to 5. For row 4, column 6
             // the distance to the right is 3, so that cell is free.
             const int down = row - pet.cell.row, right = col - pet.cell.col;
             return pet.HasAnyOf({Elements::ID_GOOD, Elements::ID_BAD}) && down >= 0 && down < kPetSize && right >= 0 &&
                    right < kPetSize;
           }) > 0;
  }

  // Puts the element on the topmost or the lowest cell of each column that gems can be in, unless a portal takes
  // its place there.
  void MarkColumnEnds(int element, bool atTop) {
    for (int col = 0; col < level.colCount; ++col) {
      for (int i = 0; i < level.rowCount; ++i) {
        // From below, i = 0 in a board of 9 rows is row 8.
        const int row = atTop ? i : level.rowCount - 1 - i;
        CellText& end = grid[row][col];
        // Goes on to the next cell inwards, so a column that starts with two holes gets its
        // generator in the third cell.
        if (end.isHole || end.Has(Elements::ID_TORNADO) || IsUnderPet(row, col)) continue;
        // True for an exit at the top and for an entrance at the bottom, where gems come in or
        // leave by the portal.
        const bool isPortalEnd = end.cell.portal && end.cell.portal->isInput != atTop;
        // An element marked by hand is not added twice.
        if (!isPortalEnd && !end.Has(element)) end.cell.elements.push_back(element);
        // Stops even if a portal took the place, so the element does not slip to a cell further
        // in.
        break;
      }
    }
  }

  // The order matters: MarkColumnEnds needs the two counts, and it must change the grid before the
  // cells are copied. The settings must have been read too, as they hold the flags and the rune
  // goal.
  void Finish() {
    level.rowCount = Count(grid);
    level.colCount = Count(grid[0]);
    if (generatorsOnTop) MarkColumnEnds(Elements::ID_GENERATOR, true);
    if (receiversAtBottom && !level.conditions.guide.empty()) MarkColumnEnds(Elements::ID_RUNE_RECEIVER, false);
    for (const auto& row : grid) {
      for (const CellText& cell : row) {
        // Holes leave no entry, so a cell is known by its own row and column and not by its place
        // in the list.
        if (!cell.isHole) level.cells.push_back(cell.cell);
        if (cell.gem) level.customFillColors.push_back(*cell.gem);
      }
    }
    level.isFreeGreneration = level.customFillColors.empty();
    // An "id" of 0 counts as not given, and the level's number takes its place.
    if (level.id == 0) level.id = level.dotID;
    level.title = std::to_string(level.dotID);
    // "needs" and "needs-stars" both write into this one object, so it is turned into records only
    // now.
    ReadJson(needs, level.needs);
  }

  LevelText& text;
  LevelLibItem& level;
  Words words{""};
  int lineNumber = 0;
  std::vector<std::vector<CellText>> grid;
  Json needs = Json::Object();
  bool generatorsOnTop = true, receiversAtBottom = true;
};

LevelText::LevelText(std::string_view text, std::string fileName) : name(std::move(fileName)) {
  Reader(*this).Read(text);
}

void LevelText::Fail(const std::string& setting, std::string_view reason) const {
  const auto line = settingLines.find(setting);
  throw Error("{}:{}: {}", name, line == settingLines.end() ? 1 : line->second, reason);
}

// The row and column count from 0, in the message as well. The row must be one that was read, as
// it is the index into rowLines.
void LevelText::Fail(int row, int col, std::string_view reason) const {
  throw Error("{}:{}: row {}, column {}: {}", name, rowLines[row], row, col, reason);
}
