/*
 * Obeys commands read line by line from standard input, or from a script put in its place, and
 * answers each with a line of JSON. A command may ask for a restart, which reaches Obey as an
 * exception: the process then writes its state to a file, names it in the environment and executes
 * its own program again. The new process takes the state over and goes on at the next unread line,
 * as standard input stays open throughout.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "base/Files.h"
#include "base/Text.h"
#include "driver/Driver.h"
#include "platform/Preferences.h"
#include "platform/sandbox/Sandbox.h"

namespace {

// Names the file in which a process leaves its state for the one that replaces it.
constexpr const char* kHandoverVariable = "LINDWOOD_DRIVER_HANDOVER";

// Byte by byte, so that what has not been read yet is still there for the process after a restart.
std::optional<std::string> ReadLine() {
  std::string line;
  // A last line without a newline still counts. A blank line comes back as an empty string, not as
  // nullopt, so it does not end the loop in Run.
  for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1; line += byte) {
    if (byte == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

void Say(const Json& answer) {
  std::printf("%s\n", answer.Compact().c_str());
  // Whatever was still buffered would be lost in execv.
  std::fflush(stdout);
}

class Session {
public:
  Session(const Options& options, char** commandLine) : driver(options), argv(commandLine) { StartGame(); }

  int Run() {
    const bool scripted = !driver.options.script.empty();
    // After a restart the script is already standard input, at the right place. The copy that dup2
    // makes lacks O_CLOEXEC, so it survives execv.
    if (const char* file = std::getenv(kHandoverVariable)) {
      const Json handover = Files::ReadJson(file);
      std::remove(file);
      unsetenv(kHandoverVariable);
      driver.TakeOver(handover);
      lineNumber = handover["line"].AsInt();
      if (!Obey(handover["thenRun"].AsText()) && scripted) return 1;
    } else if (scripted && dup2(open(driver.options.script.c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO) < 0) {
      throw Error("Cannot read {}", driver.options.script.string());
    }
    while (const auto line = ReadLine()) {
      ++lineNumber;
      const std::string_view command = Text::Trim(*line);
      if (!command.empty() && !command.starts_with('#') && !Obey(command) && scripted) return 1;
    }
    driver.Quit();
    return driver.options.strict && !driver.TakeUnexpectedErrors().empty() ? 1 : 0;
  }

private:
  bool Obey(std::string_view command) {
    try {
      Say(driver.Execute(command));
      return true;
    } catch (const Driver::Restart& restart) {
      Replace(restart);
    } catch (const std::exception& error) {
      Say(Json::Object({{"ok", false}, {"error", error.what()}}));
      if (!driver.options.script.empty()) {
        std::fprintf(stderr, "%s:%d: %s\n", driver.options.script.c_str(), lineNumber, error.what());
      }
      return false;
    }
  }

  [[noreturn]] void Replace(const Driver::Restart& restart) {
    if (restart.quitFirst) driver.Quit();
    if (driver.hasQuit()) Service<Preferences>().Flush();
    // The server outlives the game: what it was sent, it answers before the game goes.
    Service<Sandbox>().Settle();
    Json handover = driver.Handover();
    // The command that asked for the restart has had no answer yet. The new process gives it by
    // running thenRun, or "wait 0", under the same line number.
    handover.Set("line", lineNumber).Set("thenRun", restart.thenRun.empty() ? "wait 0" : restart.thenRun);
    const Files::Path file = driver.options.dataFolder / "handover.json";
    Files::Write(file, handover.Compact());
    setenv(kHandoverVariable, file.c_str(), 1);
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
    // Reached only if execv fails. The handlers beside the one in Obey do not catch this, so it
    // ends the program through main.
    throw Error("Cannot start again");
  }

  Driver driver;
  char** argv;
  int lineNumber = 0;
};

}  // namespace

int main(int argc, char** argv) try {
  return Session(Options::Parse(argc, argv, Options::Program::Driver), argv).Run();
} catch (const std::exception& error) {
  std::fprintf(stderr, "lindwood-driver: %s\n", error.what());
  return 1;
}
