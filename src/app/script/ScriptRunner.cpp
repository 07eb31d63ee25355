#include "app/script/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/Main.h"
#include "app/script/ScenePath.h"
#include "platform/MainThreadQueue.h"

namespace {

bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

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

std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        if (i >= line.size()) {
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

void ScriptRunner::Frame() {
    _clock.Advance(FRAME_SECONDS);
    platform::MainThreadQueue::Shared().RunPending();
    _scene.Step(FRAME_SECONDS);
}

void ScriptRunner::Wait(float seconds) {
    const int frames =
        static_cast<int>(std::floor(std::clamp(seconds, 0.0f, 36000.0f) / FRAME_SECONDS + 1e-4f));
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
    const float rest = seconds - static_cast<float>(frames) * FRAME_SECONDS;
    if (rest > FRAME_SECONDS * 1e-4f) {
        _clock.Advance(rest);
        _scene.Step(rest);
    }
}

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

std::string ScriptRunner::Execute(const std::vector<std::string>& w, std::ostream& out) {
    const std::string& command = w[0];
    const size_t args = w.size() - 1;
    auto require = [&](const std::string& path, engine::SceneObject*& object) -> std::string {
        object = scene_path::Find(_scene, path);
        return object ? std::string() : "no element " + Quoted(path);
    };
    auto usage = [&](const char* form) { return "usage: " + std::string(form); };

    if (command == "tap") {
        if (args != 1) {
            return usage("tap PATH");
        }
        engine::SceneObject* o = nullptr;
        if (auto e = require(w[1], o); !e.empty()) {
            return e;
        }
        const engine::Vector2 p = scene_path::CenterOf(o);
        _scene.PointerDown(p);
        Frame();
        _scene.PointerUp(p);
        Frame();
    } else if (command == "drag") {
        if (args != 2 && args != 4) {
            return usage("drag PATH PATH [DX DY]");
        }
        engine::SceneObject* from = nullptr;
        engine::SceneObject* to = nullptr;
        if (auto e = require(w[1], from); !e.empty()) {
            return e;
        }
        if (auto e = require(w[2], to); !e.empty()) {
            return e;
        }
        engine::Vector2 offset;
        if (args == 4 && (!ParseFloat(w[3], offset.x) || !ParseFloat(w[4], offset.y))) {
            return usage("drag PATH PATH [DX DY] (DX and DY are numbers)");
        }
        Drag(scene_path::CenterOf(from), scene_path::CenterOf(to) + offset * _scene.canvasScale());
    } else if (command == "press") {
        if (args != 1) {
            return usage("press PATH");
        }
        engine::SceneObject* o = nullptr;
        if (auto e = require(w[1], o); !e.empty()) {
            return e;
        }
        _scene.PointerDown(scene_path::CenterOf(o));
        Frame();
    } else if (command == "release") {
        if (args != 0) {
            return usage("release");
        }
        _scene.PointerUp(_scene.pointerPosition());
        Frame();
    } else if (command == "wait") {
        float seconds = 0;
        if (args != 1 || !ParseFloat(w[1], seconds) || seconds < 0) {
            return usage("wait SECONDS");
        }
        Wait(seconds);
    } else if (command == "frames") {
        int count = 0;
        if (args != 1 || !ParseCount(w[1], count)) {
            return usage("frames N");
        }
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    } else if (command == "shot") {
        if (args != 1) {
            return usage("shot FILE.png");
        }
        if (!_hooks.shot || !_hooks.shot(w[1])) {
            return "could not write " + Quoted(w[1]);
        }
    } else if (command == "dump") {
        if (args > 1) {
            return usage("dump [FILE]");
        }
        const std::string tree = scene_path::Dump(_scene);
        if (args == 0) {
            out << tree;
        } else {
            std::ofstream file(w[1]);
            file << tree;
            if (!file) {
                return "could not write " + Quoted(w[1]);
            }
        }
    } else if (command == "expect") {
        if (args < 2) {
            return usage("expect PATH text|visible|hidden|sprite|alpha [VALUE]");
        }
        const std::string& what = w[2];
        engine::SceneObject* o = scene_path::Find(_scene, w[1]);
        std::string value;
        for (size_t i = 3; i < w.size(); ++i) {
            value += (i > 3 ? " " : "") + w[i];
        }
        if (what == "hidden") {
            if (scene_path::IsVisible(_scene, o)) {
                return Quoted(w[1]) + " is visible";
            }
            return {};
        }
        if (o == nullptr) {
            return "no element " + Quoted(w[1]);
        }
        if (what == "visible") {
            if (!scene_path::IsVisible(_scene, o)) {
                return Quoted(w[1]) + " is not visible";
            }
        } else if (what == "text") {
            const std::string text = scene_path::TextOf(o);
            if (text != value) {
                return Quoted(w[1]) + " shows " + Quoted(text) + ", not " + Quoted(value);
            }
        } else if (what == "sprite") {
            const std::string sprite = scene_path::SpriteOf(o);
            if (sprite != value) {
                return Quoted(w[1]) + " shows sprite " + Quoted(sprite) + ", not " + Quoted(value);
            }
        } else if (what == "alpha") {
            float wanted = 0;
            if (!ParseFloat(value, wanted)) {
                return usage("expect PATH alpha VALUE (a number from 0 to 1)");
            }
            const float alpha = scene_path::AlphaOf(_scene, o);
            if (std::fabs(alpha - wanted) > 0.05f) {
                char shown[32];
                std::snprintf(shown, sizeof shown, "%.2g", alpha);
                return Quoted(w[1]) + " is drawn at alpha " + shown + ", not " + value;
            }
        } else {
            return usage("expect PATH text|visible|hidden|sprite|alpha [VALUE]");
        }
    } else if (command == "back") {
        // The game in the scene this runner drives.
        for (const auto& object : _scene.roots()) {
            if (auto* root = object->GetComponent<Main>()) {
                root->Back();
                break;
            }
        }
        Frame();
    } else if (command == "focus-lost" || command == "focus-gained") {
        _scene.NotifyFocus(command == "focus-gained");
        Frame();
    } else if (command == "quit") {
        _scene.NotifyQuit();
        _quit = true;
    } else {
        return "unknown command " + Quoted(command);
    }
    return {};
}

int ScriptRunner::Run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    while (!_quit && std::getline(script, line)) {
        ++number;
        const std::vector<std::string> words = Split(line);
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
