# What shoot-texts and gallery share: a driver to talk to, and shots of screens that note what reads badly in them.
# Each shot is OUT/LANG-SIZE-SCREEN.png. Beside it go the notes: each label that had to shrink far below its size to
# fit, each text left as "Undefined", a raw key or an unfilled marker, and each screen that would not open.

import json
import os
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DRIVER = os.path.join(ROOT, "build", "release", "bin", "lindwood-driver")


def found_in(folder, suffix, pattern, flags=0):
    """What the pattern's group matches in the files of a folder of the project that end so."""
    found = set()
    folder = os.path.join(ROOT, folder)
    for file in os.listdir(folder):
        if file.endswith(suffix):
            with open(os.path.join(folder, file), encoding="utf-8") as text:
                found.update(re.findall(pattern, text.read(), flags))
    return found


def text_keys():
    return found_in(os.path.join("content", "texts"), ".txt", r"^\[(.+)\]\s*$", re.MULTILINE)


def operations():
    """The show operations that the driver has a sample for."""
    return sorted(found_in(os.path.join("tools", "driver"), ".cpp", r'\{"(Show[A-Za-z]+)"'))


class Game:
    def __init__(self, driver, language, size, data):
        self.process = subprocess.Popen(
            [driver, "--data-dir", data, "--lang", language, "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver stopped at: {command}")
        answer = json.loads(line)
        if isinstance(answer, dict) and answer.get("ok") is False:
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def state(self, pointer):
        return self.ask(f"state {pointer}").get("state")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Camera:
    """One game in one language at one size, taking shots into OUT and noting what reads badly in them."""

    def __init__(self, game, language, size, out, keys):
        self.game, self.language, self.size, self.out, self.keys = game, language, size, out, keys
        self.notes = []
        self.home = "StartScene"

    def note(self, screen, text):
        self.notes.append(f"{self.language} {self.size} {screen}: {text}")

    def take(self, screen):
        self.game.ask(f"shot {os.path.join(self.out, f'{self.language}-{self.size}-{screen}.png')}")
        for text in self.game.state("/texts") or []:
            if text == "Undefined" or text in self.keys or re.search(r"\{\w*\}|\[\{:\}", text):
                self.note(screen, f'unfilled "{text}"')
        for label in self.game.state("/cramped") or []:
            self.note(screen, f"{label['share']:.0%} \"{label['text']}\" at {label['node']}")

    def attempt(self, screen, *commands):
        """Runs the commands and shoots what they lead to; a failure is noted, and the next screen goes on."""
        try:
            for command in commands:
                self.game.ask(command)
            try:  # A window that loads something is shot once it has; the loading window itself is not waited for.
                self.game.ask("until /busy false 5")
            except RuntimeError:
                pass
            self.take(screen)
            return True
        except RuntimeError as failure:
            self.note(screen, f"not shown: {failure}")
            return False

    def start_again(self):
        """Starts the game again on its folder, and waits for the title, or for whatever a signed-in start shows."""
        self.game.ask("restart")
        self.game.ask(f'until /scene "{self.home}"' if self.home else "wait 3")
        self.game.ask("until /busy false")

    def close_windows(self, screen):
        """The back key closes most windows; when it leaves one open, the game starts again without them."""
        try:
            for _ in range(3):
                windows = self.game.state("/windows")
                if not windows:
                    return
                self.game.ask("back")
                self.game.ask("wait 0.6")
                if self.game.state("/windows") == windows:
                    break
            if self.game.state("/windows"):
                self.start_again()
        except RuntimeError as failure:
            self.note(screen, f"not closed: {failure}")

    def windows(self, names, waits=None, suffix=""):
        """Shoots each window half a second after it was asked for, or after its own wait in `waits`."""
        for operation in names:
            screen = operation[4:] + suffix
            wait = (waits or {}).get(operation, 0.5)
            if self.attempt(screen, f"show {operation}", f"wait {wait}") and not self.game.state("/windows"):
                self.start_again()  # A window that the manager does not keep would cover the next ones.
            else:
                self.close_windows(screen)


def shoot_all(driver, languages, sizes, out, jobs, film):
    """Calls film(camera) for each language and size on a fresh folder, and writes and answers the notes."""
    os.makedirs(out, exist_ok=True)
    keys = text_keys()

    def run(language, size):
        with tempfile.TemporaryDirectory() as data:
            game = Game(driver, language, size, data)
            camera = Camera(game, language, size, out, keys)
            try:
                film(camera)
            except RuntimeError as failure:
                camera.note("-", f"stopped: {failure}")
            game.close()
            return camera.notes

    runs = [(language, size) for language in languages for size in sizes]
    with ThreadPoolExecutor(jobs) as pool:
        notes = [note for result in pool.map(lambda run_: run(*run_), runs) for note in result]
    with open(os.path.join(out, "cramped.txt"), "w", encoding="utf-8") as report:
        report.writelines(note + "\n" for note in notes)
    return notes
