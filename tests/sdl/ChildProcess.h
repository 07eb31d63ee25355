#pragma once
// Child processes for the tests that run the real program: a virtual X
// server, the program itself, xdotool, cmake --install.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/TestScene.h"
#include "app/program/TestSceneRender.h"
#include "backend/sdl/OffscreenTarget.h"

extern char** environ;

namespace sdltest {

using namespace std::chrono_literals;

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// A child process that is killed, if still running, when this goes.
class Child {
  public:
    Child() = default;
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          const std::string& outputFile) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            env.emplace_back(*e);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv, envp;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        for (const auto& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        // fork and exec rather than posix_spawn: the child asks to be killed
        // when this test process dies, so a crashed test never leaves an X
        // server or the program running.
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (!outputFile.empty()) {
                int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
            execvpe(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    Child(Child&& o) noexcept : _pid(o._pid) { o._pid = -1; }
    Child& operator=(Child&& o) noexcept {
        std::swap(_pid, o._pid);
        return *this;
    }
    ~Child() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // The exec itself may still fail (status 127).
    bool started() const { return _pid > 0; }
    // The exit status, or -1 if it had not ended within the time.
    int Wait(std::chrono::milliseconds timeout) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (_pid > 0) {
            int status = 0;
            pid_t done = waitpid(_pid, &status, WNOHANG);
            if (done == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end) {
                return -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }
    void Signal(int signal) {
        if (_pid > 0) {
            kill(_pid, signal);
        }
    }

  private:
    pid_t _pid = -1;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts Xvfb on a display it picks itself (it writes the number to a
// pipe); its output goes to `logFile`. Answers ":N", or empty on failure.
inline std::string StartXvfb(Child& xvfb, const std::filesystem::path& logFile) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    xvfb = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                  "-nolisten", "tcp", "-noreset"},
                 {}, logFile.string());
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (xvfb.started() && poll(&p, 1, 15000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

// The font the program draws with: the game's own when it was found at
// configure time, else the fallback.
inline std::string ProgramFont() {
#ifdef SP_FONT_FILE
    std::string font = SP_FONT_FILE;
    if (!font.empty()) {
        return font;
    }
#endif
    return SP_FALLBACK_FONT;
}

// A PNG file as RGBA pixels; null (with a test failure) when unreadable.
inline SDL_Surface* LoadRgba(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << "no picture " << png << ": " << IMG_GetError();
        return nullptr;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return picture;
}

// The fraction of the pixels of `picture` that differ clearly (by more than
// 48 in a colour channel) from `want(x, y)`, a 0xRRGGBBAA colour.
template <class Want>
double DifferingFraction(const SDL_Surface* picture, Want want) {
    long off = 0;
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int px = 0; px < picture->w; ++px) {
            const uint32_t wanted = want(px, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int got = row[px * 4 + c];
                int expected = static_cast<int>((wanted >> (24 - 8 * c)) & 0xff);
                worst = std::max(worst, std::abs(got - expected));
            }
            off += worst > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(off) / (static_cast<double>(picture->w) * picture->h);
}

// How much of the program's screenshot `png` differs from the offscreen
// render of the test scene; 1 when the file is no picture of the scene's size.
inline double DifferenceFromTheScene(const std::string& png) {
    SDL_Surface* picture = LoadRgba(png);
    if (picture == nullptr) {
        return 1;
    }
    engine::sdl::OffscreenTarget expected(TestScene::WIDTH, TestScene::HEIGHT);
    if (!TestSceneRender::Render(expected, ProgramFont()) || picture->w != expected.width() ||
        picture->h != expected.height()) {
        ADD_FAILURE() << png << " is " << picture->w << " x " << picture->h;
        SDL_FreeSurface(picture);
        return 1;
    }
    const double fraction =
        DifferingFraction(picture, [&](int x, int y) { return expected.Pixel(x, y); });
    SDL_FreeSurface(picture);
    return fraction;
}

// How much two screenshots differ; 1 when either is unreadable or their
// sizes differ.
inline double DifferenceBetween(const std::string& png, const std::string& reference) {
    SDL_Surface* picture = LoadRgba(png);
    SDL_Surface* expected = LoadRgba(reference);
    double fraction = 1;
    if (picture != nullptr && expected != nullptr && picture->w == expected->w &&
        picture->h == expected->h) {
        fraction = DifferingFraction(picture, [&](int x, int y) {
            const auto* p =
                static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
            return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
        });
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(expected);
    return fraction;
}

}  // namespace sdltest
