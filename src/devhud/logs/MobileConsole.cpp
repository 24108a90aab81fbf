/*
 * Collects log messages as they are raised and shows them in an ImGui window drawn by the game's
 * own painter. The listener only appends to a list; each frame then passes screen and pointer to
 * ImGui, lays out the window and renders it to draw data, which Paint turns into triangles. The
 * window's place is kept in consoleRect rather than in ImGui: dragging and the full-screen button
 * change it, and the next layout hands it over. The ImGui context made on creation has to exist
 * before a frame runs.
 */
#include "devhud/logs/MobileConsole.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "base/Service.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(MobileConsole);

namespace {

// In the order of the Anchor enumeration, since a name's position stands for the enumerator's
// value.
constexpr const char* kAnchorNames[] = {"top",    "topLeft",    "topRight", "left",       "right",
                                        "center", "bottomLeft", "bottom",   "bottomRight"};
constexpr const char* kFont = "fonts/Comfortaa-Bold.ttf";
constexpr float kFontSize = 16, kDragStrip = 100, kSettingsSpace = 30, kTabletInches = 6;

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }
// Entries that collapse into one: the same message, stack trace and kind.
struct SameEntry {
  size_t operator()(const MobileConsole::logStruct* entry) const {
    return std::hash<std::string>()(entry->message) ^ std::hash<std::string>()(entry->stackTrace) * 31 ^
           static_cast<size_t>(entry->type);
  }
  bool operator()(const MobileConsole::logStruct* a, const MobileConsole::logStruct* b) const { return *a == *b; }
};

ImU32 Tone(unsigned rgb, float alpha = 1) { return ImGui::ColorConvertFloat4ToU32(ToImGui(Color::Hex(rgb, alpha))); }

// The window in the game's colours: wood around, plum inside.
void StyleLikeTheGame() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 14;
  style.FrameRounding = 10;
  style.WindowBorderSize = 3;
  style.WindowPadding = {10, 4};
  style.ItemSpacing = {8, 3};
  style.FramePadding = {8, 2};
  ImVec4* colors = style.Colors;
  colors[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(Tone(0x1a0f3a, 0.86f));
  colors[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(Tone(0xa8602b));
  colors[ImGuiCol_TitleBg] = colors[ImGuiCol_TitleBgActive] = colors[ImGuiCol_TitleBgCollapsed] =
      ImGui::ColorConvertU32ToFloat4(Tone(0x8c4a20));
  colors[ImGuiCol_Button] = ImGui::ColorConvertU32ToFloat4(Tone(0x2a9bff));
  colors[ImGuiCol_ButtonHovered] = ImGui::ColorConvertU32ToFloat4(Tone(0x74d2ff));
  colors[ImGuiCol_ButtonActive] = ImGui::ColorConvertU32ToFloat4(Tone(0x1666e8));
  colors[ImGuiCol_FrameBg] = ImGui::ColorConvertU32ToFloat4(Tone(0x56556f));
  colors[ImGuiCol_CheckMark] = ImGui::ColorConvertU32ToFloat4(Tone(0x8cf060));
  colors[ImGuiCol_ScrollbarGrab] = ImGui::ColorConvertU32ToFloat4(Tone(0xcf8a45));
  colors[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(Tone(0xfff3d3));
}

}  // namespace

// On a screen of 1000 by 500, a window of 400 by 220 at BottomRight has column 2 and row 2, so its
// top left is at 600, 280. The range check comes first because the anchor's number indexes both
// tables.
Rect MobileConsole::PlaceByAnchor(Anchor anchor, Vec2 screen, Vec2 size) {
  const int index = static_cast<int>(anchor);
  if (index < 0 || index > static_cast<int>(Anchor::BottomRight)) return {};
  // Columns: left, centre, right; rows: top, centre, bottom, as the anchor's name says.
  static constexpr int kColumn[] = {1, 0, 2, 0, 2, 1, 0, 1, 2}, kRow[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
  const float x = kColumn[index] == 0 ? 0 : kColumn[index] == 1 ? (screen.x - size.x) / 2 : screen.x - size.x;
  const float y = kRow[index] == 0 ? 0 : kRow[index] == 1 ? (screen.y - size.y) / 2 : screen.y - size.y;
  return {{x, y}, {x + size.x, y + size.y}};
}

// Measures the diagonal: 1600 by 1200 pixels make 2000, which is 6.25 inches at 320 dots per inch
// and 5 at 400. An unknown density of zero counts as no tablet and is never divided by.
bool MobileConsole::isTablet(Vec2 pixels, float dotsPerInch) {
  return dotsPerInch > 0 && std::hypot(pixels.x, pixels.y) / dotsPerInch >= kTabletInches;
}

void MobileConsole::Fields(FieldList& fields) {
  Widget::Fields(fields);
  fields("winSize", winSize)("anchor", anchor, kAnchorNames)("limitMoveByScreen", limitMoveByScreen)(
      "draggableConsole", draggableConsole)("autoClearLog", autoClearLog)("collapseLog", collapseLog);
}

void MobileConsole::OnCreate() {
  Log::onMessage.Add(this,
                     [this](const LogMessage& message) { ConsoleLog(message.text, message.stackTrace, message.kind); });
  context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // Nothing of the window is kept between runs.
  const std::string font = Service<Resources>().FileOf(kFont).string();
  // The order of these two calls matters: the first font is the default for the entries, and the
  // buttons ask for the second by its index, 1.
  io.Fonts->AddFontFromFileTTF(font.c_str(), kFontSize);
  io.Fonts->AddFontFromFileTTF(font.c_str(), kButtonFontSize);
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  auto atlas = std::make_shared<Image>(width, height);
  // The pixels belong to ImGui's font atlas, so they are copied into an image that the texture's
  // loader shares and keeps alive. The four bytes per pixel are red, green, blue and alpha.
  std::memcpy(atlas->pixels.data(), pixels, static_cast<size_t>(width) * height * 4);
  fontPage =
      std::make_shared<const Texture>(Texture{.width = width, .height = height, .load = [atlas] { return *atlas; }});
  StyleLikeTheGame();
}

void MobileConsole::OnFirstFrame() {
  deviceAspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // The configured size is scaled by the screen's width over its height: on a screen twice as wide
  // as high, 200 by 110 becomes 400 by 220.
  consoleRect = PlaceByAnchor(anchor, Screen::size(), winSize * deviceAspect);
}

// The listener goes first because it holds this object. The context is then set to null, which
// ButtonFontSize and Paint test before they use ImGui.
void MobileConsole::OnDestroy() {
  Log::onMessage.Remove(this);
  if (context) ImGui::DestroyContext(context);
  context = nullptr;
}

float MobileConsole::ButtonFontSize() const {
  if (!context) return 0;
  ImGui::SetCurrentContext(context);
  return ImGui::GetIO().Fonts->Fonts[1]->FontSize;
}

void MobileConsole::ConsoleLog(const std::string& logString, const std::string& stackTrace, LogKind type) {
  logResults.push_back({logString, stackTrace, type});
}

bool MobileConsole::Button(const std::string& label) {
  ImGui::PushFont(ImGui::GetIO().Fonts->Fonts[1]);
  const bool clicked = ImGui::Button(label.c_str());
  ImGui::PopFont();
  return clicked;
}

// Heights match entries by index, so both go together. Otherwise new messages could take over the
// heights of old ones.
void MobileConsole::ClearEntries() {
  logResults.clear();
  entryHeights.clear();
}

void MobileConsole::OnFrame() {
  // Checked once a frame and before the layout, so the list may pass the limit when many messages
  // arrive between two frames. All entries go, not just the oldest.
  if (autoClearLog && logResults.size() >= kAutoClearLimit) ClearEntries();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen = Screen::size();
  io.DisplaySize = {screen.x, screen.y};
  io.DeltaTime = std::max(Time::kTick, Time::delta());
  const Vec2 pointer = Input::pointerPosition();
  // The pointer is measured from the bottom and ImGui from the top: on a screen 600 high, a
  // pointer at 100 becomes 500.
  io.MousePos = {pointer.x, screen.y - pointer.y};
  // A press counts as held in its own frame too, so that ImGui sees it at once.
  io.MouseDown[0] = Input::PointerHeld() || Input::PointerPressed();
  ImGui::NewFrame();
  DrawWindow();
  ImGui::Render();

  // The game takes no touch where the window lies.
  if (const Ref<Collider> blocker = node().Find<Collider>()) {
    // Follows DrawWindow, which may have moved or resized the window. The centre is taken from the
    // middle of the screen with y up: on 800 by 600, a window centred at 700, 545 gives 300, -245.
    blocker->size = consoleRect.size();
    blocker->center = {consoleRect.center().x - screen.x / 2, screen.y / 2 - consoleRect.center().y};
  }
}

void MobileConsole::DrawWindow() {
  const Vec2 screen = Screen::size();
  if (limitMoveByScreen) {
    const Vec2 size = consoleRect.size();
    // The upper limit is kept at zero or more, so a window larger than the screen stays at the top
    // left instead of being clamped between crossed limits.
    const Vec2 at = glm::clamp(consoleRect.min, Vec2(0), glm::max(Vec2(0), screen - size));
    consoleRect = {at, at + size};
  }
  ImGui::SetNextWindowPos({consoleRect.min.x, consoleRect.min.y});
  ImGui::SetNextWindowSize({consoleRect.width(), consoleRect.height()});
  // ImGui takes the part from "###" on as the window's identity, so the visible title can change
  // without the window losing its state.
  const std::string title = fmt::format("MobileConsole v.{}###{}", version, windowID);
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings);

  // The top strip drags the window, unless it fills the screen.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // The strip is at most a third of the window's height, so a window 220 high is dragged by its
  // top 73 points and the rest stays free for the list.
  const bool onStrip = mouse.x >= consoleRect.min.x && mouse.x <= consoleRect.max.x && mouse.y >= consoleRect.min.y &&
                       mouse.y <= consoleRect.min.y + std::min(kDragStrip, consoleRect.height() / 3);
  // A touch lands where it lands: the jump to it from the last touch moves nothing, only the finger's travel after it.
  const bool pressedNow = ImGui::IsMouseClicked(0);
  // Decided only at the press: a finger that leaves the strip goes on dragging, and one that
  // slides onto it does not start to.
  if (pressedNow) dragging = draggableConsole && !isFullScreen && onStrip;
  if (!ImGui::IsMouseDown(0)) dragging = false;
  if (dragging && !pressedNow) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    consoleRect = {consoleRect.min + Vec2(delta.x, delta.y), consoleRect.max + Vec2(delta.x, delta.y)};
  }

  if (Button(resizeLabel)) {
    isFullScreen = !isFullScreen;
    if (isFullScreen) {
      // The small window's place is kept here and given back by the next click. Leaving full
      // screen also closes the settings, which are shown only there.
      tempMinimizeRect = consoleRect;
      consoleRect = {{0, 0}, screen};
      resizeLabel = "Minimize";
    } else {
      consoleRect = tempMinimizeRect;
      resizeLabel = "FullScreen";
      isSettingsRun = false;
    }
  }
  if (isFullScreen) {
    ImGui::SameLine();
    if (Button(settingsLabel)) isSettingsRun = true;
  }

  if (isFullScreen && isSettingsRun) {
    if (Button("OK")) isSettingsRun = false;
    ImGui::Dummy({0, kSettingsSpace});
    ImGui::Checkbox("Enable console drag", &draggableConsole);
    ImGui::Checkbox("Auto Clear", &autoClearLog);
    ImGui::Checkbox("Collapse", &collapseLog);
    ImGui::TextUnformatted(">>> In develop <<<");
  } else {
    ImGui::PushFont(ImGui::GetIO().Fonts->Fonts[1]);
    const float buttonHeight = ImGui::GetFrameHeightWithSpacing();  // The room for the button under the list.
    ImGui::PopFont();
    // A negative height makes the list fill the window except for that much at the bottom. It is
    // measured with the larger font, as the button below uses it.
    ImGui::BeginChild("entries", {0, -buttonHeight});
    // Every entry is listed, but only those in view are laid out: the height of each is measured once for the
    // window's width, so that a long run does not slow the game down.
    const float width = ImGui::GetContentRegionAvail().x;
    // Another width wraps the lines differently, so all heights are measured again. More heights
    // than entries means that they belong to an older list.
    if (width != measuredWidth || entryHeights.size() > logResults.size()) {
      entryHeights.clear();
      measuredWidth = width;
    }
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    // Continues after the last measured entry: with 500 heights and 503 entries, only three texts
    // are measured. Entries that arrived while the settings were shown are caught up here.
    for (size_t i = entryHeights.size(); i < logResults.size(); ++i)
      entryHeights.push_back(ImGui::CalcTextSize(logResults[i].message.c_str(), nullptr, false, width).y + spacing);

    std::unordered_set<const logStruct*, SameEntry, SameEntry> seen;
    const float top = ImGui::GetScrollY(), bottom = top + ImGui::GetWindowHeight();
    const float start = ImGui::GetCursorPosY();
    float y = start;
    for (size_t i = 0; i < logResults.size(); ++i) {
      const logStruct& entry = logResults[i];
      // The set lives for one frame and points into logResults, which must not change during the
      // loop. The first of equal entries is shown; later ones are skipped before they add height,
      // so they leave no gap.
      if (collapseLog && !seen.insert(&entry).second) continue;
      // Any overlap with the view counts: with the view from 100 to 150, an entry at 90 that is 20
      // high ends at 110 and is drawn.
      if (y + entryHeights[i] >= top && y <= bottom) {
        ImGui::SetCursorPosY(y);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(ColorOfKind(entry.type, outputColor)));
        // The message is passed as an argument, not as the format, so a percent sign in it is
        // printed as it is.
        ImGui::TextWrapped("%s", entry.message.c_str());
        ImGui::PopStyleColor();
      }
      y += entryHeights[i];
    }
    // The empty item at the end of the last entry gives the list its full height, so that the
    // scroll bar also covers entries that were not drawn.
    ImGui::SetCursorPosY(y);
    ImGui::Dummy({0, 0});
    // Follows new messages only while the list is at its end; a reader who has scrolled up stays
    // in place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
    if (Button("Clear")) ClearEntries();
  }
  ImGui::End();
}

void MobileConsole::Paint(Painter& painter) const {
  const ImDrawData* drawn = context ? ImGui::GetDrawData() : nullptr;
  // Nothing is drawn until a first frame has been rendered.
  if (!drawn || !drawn->Valid) return;
  const Vec2 half = Screen::size() / 2.f;
  // From the window's top left, y down, to the node's space, around the middle of the screen with y up.
  const auto place = [&](float x, float y) { return Vec2(x - half.x, half.y - y); };
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int list = 0; list < drawn->CmdListsCount; ++list) {
    const ImDrawList& commands = *drawn->CmdLists[list];
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      vertices.clear();
      indices.clear();
      for (unsigned i = 0; i < command.ElemCount; ++i) {
        // Each index is resolved to a vertex of its own, so the new indices simply count up. The
        // command's offsets are added because its indices are relative to its own part of the
        // list's buffers.
        const ImDrawVert& source = commands.VtxBuffer[command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i]];
        // ImGui packs a colour with red in the lowest byte and alpha in the highest, hence the
        // shifts by 0, 8, 16 and 24.
        const ImU32 c = source.col;
        vertices.push_back({place(source.pos.x, source.pos.y),
                            Pixel{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                  static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 24)},
                            {source.uv.x, source.uv.y}});
        indices.push_back(static_cast<int>(i));
      }
      // ImGui gives left, top, right, bottom. As y is turned over, the bottom edge supplies the
      // smaller y: on 800 by 600, the clip 600, 490, 800, 600 becomes 200, -300 to 400, -190.
      const Rect clip{place(command.ClipRect.x, command.ClipRect.w), place(command.ClipRect.z, command.ClipRect.y)};
      // The font page serves plain shapes as well as letters, since ImGui draws filled areas from
      // a white spot in the same atlas.
      painter.Triangles(fontPage, vertices, indices, clip);
    }
  }
}
