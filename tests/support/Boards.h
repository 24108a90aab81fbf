#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// What a test lays on a board: words of the level text by row and column.
using Placed = std::map<std::pair<int, int>, std::string>;

// The text of a level of `rows` by `cols` cells with no generator, so that nothing falls into the top rows: colours 1
// to 4 laid so that no line stands, and what is placed over them. `settings` are lines that go before the board.
inline std::string StillBoardText(int rows, int cols, std::string_view colors, const Placed& placed,
                                  std::string_view settings = "") {
  std::string text = "moves 20\ncolors ";
  text.append(colors).append("\ngenerators marked\n").append(settings).append("board\n");
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const auto word = placed.find({row, col});
      text += word != placed.end() ? word->second : std::to_string((col + 2 * row) % 4 + 1);
      text += col < cols - 1 ? " " : "\n";
    }
  }
  return text;
}
