// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "platform/FrameClock.h"

// Runs the game from a script, one command per line, on a scene with a
// manual clock at 60 frames per second:
//
//   tap PATH                   press and release on the element's centre
//   drag PATH PATH [DX DY]     press on the first, move in steps, release on
//                              the second's centre plus an offset in UI units
//                              (x right, y up)
//   press PATH | release       half a tap each
//   wait SECONDS | frames N    let time pass
//   shot FILE.png              a picture of the frame
//   dump [FILE]                the visible tree (see engine::scene_path::Dump)
//   expect PATH text|visible|hidden|sprite [VALUE]
//   expect PATH alpha VALUE    drawn at that opacity (0..1, within 0.05)
//   resize WxH                 the window becomes W x H pixels (a resize,
//                              a rotation, fullscreen), then one frame
//   back                       the back gesture (Escape)
//   key NAME                   a key with its modifiers: key Tab, key shift+5,
//                              key ctrl+z (Escape is the back gesture too,
//                              ctrl+q saves and quits, as on the desktop)
//   controller BUTTON          a controller's button: a, b, x, y, start,
//                              dpad-left..., leftshoulder, rightshoulder
//   expect PATH focused        the keyboard focus is on the element
//   focus-lost | focus-gained | quit   as the platform events (each saves)
//
// PATH is a scene path or name as the scene driver takes it; put it in
// double quotes when it holds spaces. Blank lines and lines starting with
// '#' are skipped. An unknown command, a missing element or a failed
// expect stops the script with a message naming the line: status 1.
class ScriptRunner {
  public:
    struct Hooks {
        // Writes the current frame to a PNG file; false on failure.
        std::function<bool(const std::string& file)> shot;
        // The window became width x height pixels: what draws the shots
        // follows it. Optional.
        std::function<void(int width, int height)> resize;
    };

    ScriptRunner(engine::Scene& scene, platform::ManualClock& clock, Hooks hooks);

    static constexpr float FRAME_SECONDS = 1.0f / 60;

    // Runs every line; answers 0, or 1 with the reason on `err`.
    int Run(std::istream& script, std::ostream& out, std::ostream& err);
    // One frame of FRAME_SECONDS.
    void Frame();
    bool quitRequested() const { return _quit; }

    // Splits a line into words; a double-quoted word may hold spaces.
    static std::vector<std::string> Split(const std::string& line);

  private:
    using Words = std::vector<std::string>;
    // What a command does with its words (the name first); empty on
    // success, else the reason.
    using Handler = std::string (ScriptRunner::*)(const Words& words, std::ostream& out);
    // One command of the script: its name, how many words may follow it, the
    // form its "usage:" message shows, and what it does. The table is the
    // language: Execute looks the name up and checks the count, so a new
    // command is one row and one handler.
    struct Command {
        const char* name;
        size_t minArgs;
        size_t maxArgs;
        const char* usage;
        Handler run;
    };
    static const std::vector<Command>& Commands();
    // "usage: " and the form of the named command.
    static std::string Usage(std::string_view name);

    // Empty on success, else the reason.
    std::string Execute(const Words& words, std::ostream& out);
    std::string RunTap(const Words& words, std::ostream& out);
    std::string RunDrag(const Words& words, std::ostream& out);
    std::string RunPress(const Words& words, std::ostream& out);
    std::string RunRelease(const Words& words, std::ostream& out);
    std::string RunWait(const Words& words, std::ostream& out);
    std::string RunFrames(const Words& words, std::ostream& out);
    std::string RunShot(const Words& words, std::ostream& out);
    std::string RunDump(const Words& words, std::ostream& out);
    std::string RunExpect(const Words& words, std::ostream& out);
    std::string RunResize(const Words& words, std::ostream& out);
    std::string RunBack(const Words& words, std::ostream& out);
    std::string RunFocus(const Words& words, std::ostream& out);
    std::string RunQuit(const Words& words, std::ostream& out);
    std::string RunKey(const Words& words, std::ostream& out);
    std::string RunController(const Words& words, std::ostream& out);
    // The element at a path, or the "no element" reason.
    std::string Require(const std::string& path, engine::SceneObject*& object) const;
    void Wait(float seconds);
    void Drag(engine::Vector2 from, engine::Vector2 to);

    engine::Scene& _scene;
    platform::ManualClock& _clock;
    Hooks _hooks;
    bool _quit = false;
};
