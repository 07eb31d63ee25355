// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/script/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/Main.h"
#include "engine/input/ControllerMap.h"
#include "engine/input/KeyNames.h"
#include "engine/query/ScenePath.h"
#include "platform/MainThreadQueue.h"

namespace {

// std::stof stops at the first character it cannot use, so the count of used characters is
// compared with the length: "1.5s" uses 3 of 4 and is refused. It also reads "inf" and "nan",
// which isfinite turns away. Empty, wordy or out-of-range text throws and gives false. After a
// false answer, out may already have been changed.
bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// Takes whole numbers from 0 to 1000000. The range is checked on the long, before the cast, so the
// int cannot overflow; out is written only on success.
bool ParseCount(const std::string& text, int& out) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used != text.size() || value < 0 || value > 1000000) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Scene& scene, platform::ManualClock& clock, Hooks hooks)
    : _scene(scene), _clock(clock), _hooks(std::move(hooks)) {}

// Cuts a line into words at spaces, tabs and the \r of Windows line ends. A word that begins with
// a quote runs to the next quote, so expect Play text "New game" gives four words; "" gives an
// empty word, and an unclosed quote takes the rest of the line. There is no escape, and a quote in
// the middle of a word is an ordinary character.
std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        if (i >= line.size()) {
            // Reached after trailing blanks; without it they would add an empty word and upset the
            // argument count.
            break;
        }
        std::string word;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            word = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

// One simulated frame. The clock moves first, so that queued tasks and the scene's step both see
// the new time, and the tasks run before the step so that it works with their results.
void ScriptRunner::Frame() {
    _clock.Advance(FRAME_SECONDS);
    platform::MainThreadQueue::Shared().RunPending();
    _scene.Step(FRAME_SECONDS);
}

void ScriptRunner::Wait(float seconds) {
    // The small addition absorbs rounding: a quotient of 59.99999 still counts as 60 frames. The
    // clamp keeps the quotient within what an int can hold.
    const int frames =
        static_cast<int>(std::floor(std::clamp(seconds, 0.0f, 36000.0f) / FRAME_SECONDS + 1e-4f));
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
    const float rest = seconds - static_cast<float>(frames) * FRAME_SECONDS;
    // Steps the part of a frame that is left: with frames of 0.02 s, a wait of 0.05 s is two
    // frames and a step of about 0.01 s. Remainders that are only rounding, negative ones
    // included, are dropped. This short step does not run the main-thread queue; tasks posted
    // meanwhile wait for the next Frame.
    if (rest > FRAME_SECONDS * 1e-4f) {
        _clock.Advance(rest);
        _scene.Step(rest);
    }
}

// Runs twelve frames: one after the press, one after each of ten equal moves, one after the
// release. From x 0 to x 100 the moves land on 10, 20 and so on to 100, so the pointer is already
// at the target when it is released.
void ScriptRunner::Drag(engine::Vector2 from, engine::Vector2 to) {
    constexpr int STEPS = 10;
    _scene.PointerDown(from);
    Frame();
    for (int i = 1; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        _scene.PointerMove(from + (to - from) * t);
        Frame();
    }
    _scene.PointerUp(to);
    Frame();
}

// The one table behind dispatch, argument checks and usage texts. The two numbers count the words
// after the command's name, and ANY is the largest size_t, so the upper check cannot fail. Both
// focus commands share a handler, which tells them apart by w[0].
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    // The platform events take any words after them, as they always have.
    constexpr size_t ANY = static_cast<size_t>(-1);
    static const std::vector<Command> COMMANDS = {
        {"tap", 1, 1, "tap PATH", &ScriptRunner::RunTap},
        {"drag", 2, 4, "drag PATH PATH [DX DY]", &ScriptRunner::RunDrag},
        {"press", 1, 1, "press PATH", &ScriptRunner::RunPress},
        {"release", 0, 0, "release", &ScriptRunner::RunRelease},
        {"wait", 1, 1, "wait SECONDS", &ScriptRunner::RunWait},
        {"frames", 1, 1, "frames N", &ScriptRunner::RunFrames},
        {"shot", 1, 1, "shot FILE.png", &ScriptRunner::RunShot},
        {"dump", 0, 1, "dump [FILE]", &ScriptRunner::RunDump},
        {"expect", 2, ANY, "expect PATH text|visible|hidden|sprite|alpha|focused [VALUE]",
         &ScriptRunner::RunExpect},
        {"resize", 1, 1, "resize WxH", &ScriptRunner::RunResize},
        {"back", 0, ANY, "back", &ScriptRunner::RunBack},
        {"focus-lost", 0, ANY, "focus-lost", &ScriptRunner::RunFocus},
        {"focus-gained", 0, ANY, "focus-gained", &ScriptRunner::RunFocus},
        {"quit", 0, ANY, "quit", &ScriptRunner::RunQuit},
        {"key", 1, 1, "key NAME (Tab, Return, 5, shift+5, ctrl+z, Left...)", &ScriptRunner::RunKey},
        {"controller", 1, 1, "controller BUTTON (a, b, x, y, start, dpad-up...)",
         &ScriptRunner::RunController},
    };
    return COMMANDS;
}

// An unknown name gives an empty string, which the handlers' callers read as success; pass only
// names that are in the table.
std::string ScriptRunner::Usage(std::string_view name) {
    for (const Command& command : Commands()) {
        if (name == command.name) {
            return "usage: " + std::string(command.usage);
        }
    }
    return {};
}

// Runs one command and answers an empty string on success, else the error text. Needs at least one
// word, since w.size() - 1 would wrap around on an empty list; Run skips such lines.
std::string ScriptRunner::Execute(const Words& w, std::ostream& out) {
    const size_t args = w.size() - 1;
    for (const Command& command : Commands()) {
        if (w[0] != command.name) {
            continue;
        }
        if (args < command.minArgs || args > command.maxArgs) {
            return Usage(command.name);
        }
        return (this->*command.run)(w, out);
    }
    return "unknown command " + Quoted(w[0]);
}

// Looks an element up for the commands that cannot work without one. An empty answer means that
// object is set; otherwise it is null and the answer is the error to pass on.
std::string ScriptRunner::Require(const std::string& path, engine::SceneObject*& object) const {
    object = engine::scene_path::Find(_scene, path);
    return object ? std::string() : "no element " + Quoted(path);
}

std::string ScriptRunner::RunTap(const Words& w, std::ostream& /*out*/) {
    engine::SceneObject* o = nullptr;
    if (auto e = Require(w[1], o); !e.empty()) {
        return e;
    }
    // Taken once, so the release lands where the press did even if the element moves during the
    // frame between them.
    const engine::Vector2 p = engine::scene_path::CenterOf(o);
    _scene.PointerDown(p);
    Frame();
    _scene.PointerUp(p);
    Frame();
    return {};
}

std::string ScriptRunner::RunDrag(const Words& w, std::ostream& /*out*/) {
    // The table allows two to four arguments, which lets three through: a DX without its DY. That
    // case is refused here.
    if (w.size() == 4) {
        return Usage("drag");
    }
    engine::SceneObject* from = nullptr;
    engine::SceneObject* to = nullptr;
    if (auto e = Require(w[1], from); !e.empty()) {
        return e;
    }
    if (auto e = Require(w[2], to); !e.empty()) {
        return e;
    }
    engine::Vector2 offset;
    if (w.size() == 5 && (!ParseFloat(w[3], offset.x) || !ParseFloat(w[4], offset.y))) {
        return Usage("drag") + " (DX and DY are numbers)";
    }
    // Centres are in screen pixels but DX and DY are in canvas units, hence the scale: at a canvas
    // scale of 2, a DX of 10 moves the end point 20 pixels.
    Drag(engine::scene_path::CenterOf(from),
         engine::scene_path::CenterOf(to) + offset * _scene.canvasScale());
    return {};
}

std::string ScriptRunner::RunPress(const Words& w, std::ostream& /*out*/) {
    engine::SceneObject* o = nullptr;
    if (auto e = Require(w[1], o); !e.empty()) {
        return e;
    }
    // The pointer stays down after this command, so that later lines can check or wait on the held
    // state until release.
    _scene.PointerDown(engine::scene_path::CenterOf(o));
    Frame();
    return {};
}

std::string ScriptRunner::RunRelease(const Words& /*w*/, std::ostream& /*out*/) {
    // Lets go at the scene's current pointer position, which is why release takes no path.
    _scene.PointerUp(_scene.pointerPosition());
    Frame();
    return {};
}

std::string ScriptRunner::RunWait(const Words& w, std::ostream& /*out*/) {
    float seconds = 0;
    if (!ParseFloat(w[1], seconds) || seconds < 0) {
        return Usage("wait");
    }
    Wait(seconds);
    return {};
}

std::string ScriptRunner::RunFrames(const Words& w, std::ostream& /*out*/) {
    int count = 0;
    if (!ParseCount(w[1], count)) {
        return Usage("frames");
    }
    for (int i = 0; i < count; ++i) {
        Frame();
    }
    return {};
}

std::string ScriptRunner::RunResize(const Words& w, std::ostream& /*out*/) {
    const size_t x = w[1].find('x');
    int width = 0;
    int height = 0;
    // For "1280x720", x is 4 and the two sides are read as 1280 and 720. The missing-x test must
    // stay first, as the substrings depend on x; a missing side, as in "1280x", fails in
    // ParseCount.
    if (x == std::string::npos || !ParseCount(w[1].substr(0, x), width) ||
        !ParseCount(w[1].substr(x + 1), height) || width < 1 || height < 1 || width > 16384 ||
        height > 16384) {
        return Usage("resize") + " (W and H are whole pixels, 1 to 16384)";
    }
    _scene.SetScreenSize(width, height);
    // This hook is optional and runs before the frame, so whatever it adjusts already has the new
    // size when the frame is stepped.
    if (_hooks.resize) {
        _hooks.resize(width, height);
    }
    Frame();
    return {};
}

std::string ScriptRunner::RunShot(const Words& w, std::ostream& /*out*/) {
    // Unlike the resize hook, a missing shot hook is an error, so a script cannot pass without its
    // picture.
    if (!_hooks.shot || !_hooks.shot(w[1])) {
        return "could not write " + Quoted(w[1]);
    }
    return {};
}

std::string ScriptRunner::RunDump(const Words& w, std::ostream& out) {
    const std::string tree = engine::scene_path::Dump(_scene);
    if (w.size() == 1) {
        out << tree;
        return {};
    }
    std::ofstream file(w[1]);
    file << tree;
    // Tested after the write, so that one check covers both a file that did not open and a write
    // that failed.
    if (!file) {
        return "could not write " + Quoted(w[1]);
    }
    return {};
}

// Checks the scene as it stands, without running a frame. The words from the fourth on are joined
// by single spaces, so text New game and text "New game" expect the same; only quotes keep several
// blanks in a row.
std::string ScriptRunner::RunExpect(const Words& w, std::ostream& /*out*/) {
    const std::string& what = w[2];
    engine::SceneObject* o = engine::scene_path::Find(_scene, w[1]);
    std::string value;
    for (size_t i = 3; i < w.size(); ++i) {
        value += (i > 3 ? " " : "") + w[i];
    }
    // Comes before the null check, so an element that does not exist is passed to IsVisible as
    // null instead of failing with "no element".
    if (what == "hidden") {
        if (engine::scene_path::IsVisible(_scene, o)) {
            return Quoted(w[1]) + " is visible";
        }
        return {};
    }
    if (o == nullptr) {
        return "no element " + Quoted(w[1]);
    }
    if (what == "visible") {
        if (!engine::scene_path::IsVisible(_scene, o)) {
            return Quoted(w[1]) + " is not visible";
        }
    } else if (what == "text") {
        const std::string text = engine::scene_path::TextOf(o);
        if (text != value) {
            return Quoted(w[1]) + " shows " + Quoted(text) + ", not " + Quoted(value);
        }
    } else if (what == "sprite") {
        const std::string sprite = engine::scene_path::SpriteOf(o);
        if (sprite != value) {
            return Quoted(w[1]) + " shows sprite " + Quoted(sprite) + ", not " + Quoted(value);
        }
    } else if (what == "focused") {
        const engine::SceneObject* focused = _scene.focus().focused();
        // Compares the objects themselves: focus on a child or parent of the named element does
        // not count.
        if (focused != o) {
            return Quoted(w[1]) + " is not focused (" +
                   (focused != nullptr ? Quoted(focused->Path()) : std::string("nothing")) + " is)";
        }
    } else if (what == "alpha") {
        float wanted = 0;
        if (!ParseFloat(value, wanted)) {
            return "usage: expect PATH alpha VALUE (a number from 0 to 1)";
        }
        const float alpha = engine::scene_path::AlphaOf(_scene, o);
        // Allows 0.05 either way: with 0.5 wanted, 0.47 passes and 0.42 fails.
        if (std::fabs(alpha - wanted) > 0.05f) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.2g", alpha);
            return Quoted(w[1]) + " is drawn at alpha " + shown + ", not " + value;
        }
    } else {
        return Usage("expect");
    }
    return {};
}

std::string ScriptRunner::RunBack(const Words& /*w*/, std::ostream& /*out*/) {
    // The game in the scene this runner drives.
    for (const auto& object : _scene.roots()) {
        // Only the first root with a Main gets the call; when there is none, the command just runs
        // a frame.
        if (auto* root = object->GetComponent<Main>()) {
            root->Back();
            break;
        }
    }
    Frame();
    return {};
}

std::string ScriptRunner::RunFocus(const Words& w, std::ostream& /*out*/) {
    _scene.NotifyFocus(w[0] == "focus-gained");
    Frame();
    return {};
}

// Runs no frame after the notice. The flag makes Run stop before it reads another line, and the
// script still ends with status 0.
std::string ScriptRunner::RunQuit(const Words& /*w*/, std::ostream& /*out*/) {
    _scene.NotifyQuit();
    _quit = true;
    return {};
}

std::string ScriptRunner::RunKey(const Words& w, std::ostream& out) {
    const std::optional<engine::KeyEventData> key = engine::ParseKey(w[1]);
    if (!key) {
        return "no key " + Quoted(w[1]) + "; " + Usage("key");
    }
    // Caught before KeyDown, so the scene is told to quit but does not receive the key itself.
    if (key->ctrl && key->key == engine::Key::Q) {
        // The desktop's Ctrl+Q ends the loop, and the quit event saves.
        return RunQuit(w, out);
    }
    _scene.KeyDown(*key);
    // Escape reaches the scene as a key and then also goes back. RunBack steps the frame, so
    // returning here keeps it to one frame, as for other keys.
    if (key->key == engine::Key::Escape) {
        return RunBack(w, out);
    }
    Frame();
    return {};
}

std::string ScriptRunner::RunController(const Words& w, std::ostream& out) {
    const std::optional<engine::ControllerButton> button = engine::ControllerButtonNamed(w[1]);
    if (!button) {
        return "no button " + Quoted(w[1]) + "; " + Usage("controller");
    }
    _scene.ControllerDown(*button);
    // B is handled as Escape is in RunKey: the button first, then the way back with its single
    // frame.
    if (*button == engine::ControllerButton::B) {
        return RunBack(w, out);
    }
    Frame();
    return {};
}

// Reads line by line, each going through Split and Execute, until the input ends, a command quits
// or one fails. The first error is written to err with its line number and gives 1; later lines
// are not run.
int ScriptRunner::Run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    while (!_quit && std::getline(script, line)) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the script file.
        ++number;
        const std::vector<std::string> words = Split(line);
        // A # starts a comment only at the beginning of a line: in "tap Play # note" the extra
        // words count as arguments and bring up the usage error.
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        const std::string error = Execute(words, out);
        if (!error.empty()) {
            err << "script line " << number << ": " << error << "\n";
            return 1;
        }
    }
    out.flush();
    return 0;
}
