// The test scene in a real X window (the render-scene tool's window mode):
// a virtual X server (Xvfb), real pointer input from xdotool, and the
// tool's own log of the pointer events its scene received. Then its screenshot key, compared with
// the offscreen render of the same scene.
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/TestScene.h"
#include "app/program/TestSceneRender.h"
#include "backend/sdl/OffscreenTarget.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The font the program draws with: the game's own when it was found at
// configure time, else the fallback.
std::string ProgramFont() {
#ifdef SP_FONT_FILE
    std::string font = SP_FONT_FILE;
    if (!font.empty()) {
        return font;
    }
#endif
    return SP_FALLBACK_FONT;
}

bool OnPath(const std::string& program) {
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb; scripts/setup installs "
                            "it): the real-window test cannot run here";
        }
        ASSERT_TRUE(OnPath("xdotool")) << "xdotool is missing (Debian package xdotool)";
        dir = fs::temp_directory_path() / ("sp-real-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        log = dir / "program.log";

        // Xvfb picks a free display itself and writes its number to the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = Child({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                      "-nolisten", "tcp", "-noreset"},
                     {}, (dir / "xvfb.log").string());
        close(fds[1]);
        ASSERT_TRUE(xvfb.started());
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display: " << ReadFile(dir / "xvfb.log");
        display = ":" + number;
    }

    void TearDown() override {
        program = Child();
        xvfb = Child();
        if (!dir.empty() && !HasFailure()) {
            fs::remove_all(dir);
        }
    }

    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display, "XDG_DATA_HOME=" + (dir / "data").string(),
                "SDL_AUDIODRIVER=dummy",
                // In the sanitizer build, the session bus and X libraries keep
                // small allocations until exit that are not ours to free;
                // every other sanitizer check stays on.
                "LSAN_OPTIONS=detect_leaks=0"};
    }

    // Runs a command to its end; answers its output.
    std::string Run(const std::vector<std::string>& args) {
        fs::path out = dir / "command.out";
        fs::remove(out);
        Child child(args, Env(), out.string());
        EXPECT_EQ(child.Wait(20s), 0) << args[0] << " " << args[1] << ": " << ReadFile(out);
        return ReadFile(out);
    }

    // Waits until the program's log has a line starting with `prefix`;
    // answers the rest of that line (empty, with a failure, on timeout).
    // Plain text search: std::regex trips the compiler's warnings in the
    // sanitizer build.
    std::string WaitForLog(const std::string& prefix) {
        auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            logText = ReadFile(log);
            std::stringstream lines(logText);
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind(prefix, 0) == 0) {
                    return line.substr(prefix.size());
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "no log line starting with " << prefix << " in:\n" << logText;
        return {};
    }

    fs::path dir, log;
    std::string display, logText;
    Child xvfb, program;
};

TEST_F(RealWindowTest, PointerEventsArriveWhereSentAndTheScreenshotShowsTheScene) {
    program = Child({SP_PROGRAM, "--window", "--font", ProgramFont()}, Env(), log.string());
    ASSERT_TRUE(program.started());
    std::string target = WaitForLog("[INFO] [Probe] target ");
    int cx = 0, cy = 0, padWidth = 0, padHeight = 0;
    ASSERT_EQ(std::sscanf(target.c_str(), "%d %d %d %d", &cx, &cy, &padWidth, &padHeight), 4)
        << target;
    WaitForLog("[INFO] First frame after ");

    std::string window = Run({"xdotool", "search", "--sync", "--name", "Sudoku Pizzeria"});
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    std::string geometry = Run({"xdotool", "getwindowgeometry", window});
    size_t at = geometry.find("Geometry: ");
    int width = 0, height = 0;
    ASSERT_TRUE(at != std::string::npos &&
                std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height) == 2)
        << geometry;
    ASSERT_EQ(width, TestScene::WIDTH);
    ASSERT_EQ(height, TestScene::HEIGHT);

    // The screenshot key, before any input changes the pad.
    Run({"xdotool", "key", "--window", window, "F12"});
    WaitForLog("[INFO] Screenshot written to ");

    // A click on the pad, 40 pixels right of and 30 below its centre. The
    // scene counts y upwards from the bottom; X counts it down from the top.
    const int x = cx + 40, yDown = height - cy + 30;
    Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(yDown),
         "click", "1"});
    char where[64];
    std::snprintf(where, sizeof where, " %d %d Pad", x, height - yDown);
    WaitForLog("[INFO] [Probe] click ");
    EXPECT_NE(logText.find(std::string("[Probe] down") + where), std::string::npos) << logText;
    EXPECT_NE(logText.find(std::string("[Probe] up") + where), std::string::npos) << logText;
    EXPECT_NE(logText.find(std::string("[Probe] click") + where), std::string::npos) << logText;

    // A drag across the pad: begins, follows, ends, and is no click.
    Run({"xdotool", "mousemove", "--window", window, std::to_string(cx - 100),
         std::to_string(height - cy)});
    Run({"xdotool", "mousedown", "1"});
    for (int step = 1; step <= 5; ++step) {
        Run({"xdotool", "mousemove", "--window", window, std::to_string(cx - 100 + 40 * step),
             std::to_string(height - cy)});
    }
    Run({"xdotool", "mouseup", "1"});
    WaitForLog("[INFO] [Probe] end-drag ");
    EXPECT_NE(logText.find("[Probe] begin-drag"), std::string::npos);
    char dragEnd[64];
    std::snprintf(dragEnd, sizeof dragEnd, "[Probe] end-drag %d %d Pad", cx + 100, cy);
    EXPECT_NE(logText.find(dragEnd), std::string::npos) << logText;
    size_t clicks = 0;
    for (size_t p = logText.find("[Probe] click"); p != std::string::npos;
         p = logText.find("[Probe] click", p + 1)) {
        ++clicks;
    }
    EXPECT_EQ(clicks, 1u) << "the drag must not also click";

    // A closed window ends the program cleanly.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(30s), 0) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("[Probe] quit"), std::string::npos) << "the scene heard no quit";

    std::string shot = WaitForLog("[INFO] Screenshot written to ");
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << shot;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    engine::sdl::OffscreenTarget expected(TestScene::WIDTH, TestScene::HEIGHT);
    ASSERT_TRUE(TestSceneRender::Render(expected, ProgramFont()));
    ASSERT_EQ(picture->w, expected.width());
    ASSERT_EQ(picture->h, expected.height());
    long off = 0;
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int px = 0; px < picture->w; ++px) {
            uint32_t want = expected.Pixel(px, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int got = row[px * 4 + c];
                int wanted = static_cast<int>((want >> (24 - 8 * c)) & 0xff);
                worst = std::max(worst, std::abs(got - wanted));
            }
            off += worst > 48 ? 1 : 0;
        }
    }
    SDL_FreeSurface(picture);
    // The window's renderer may differ from the software one in edge
    // antialiasing; the picture must still be the scene.
    EXPECT_LT(static_cast<double>(off) / (TestScene::WIDTH * TestScene::HEIGHT), 0.02)
        << off << " pixels differ from the offscreen render";
}

}  // namespace
