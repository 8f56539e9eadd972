/*
 * Runs the program from argument list to exit status: App::Run parses the options, opens the
 * window and the preferences, builds the engine, and has a Runner prepare, loop and finish. Each
 * turn of the loop gathers window and script input, queues and optionally records it, advances the
 * engine by one frame, then deals with screenshots. A headless run ends at a frame or time limit,
 * a windowed one at a quit request or signal. Finish is called even when Prepare fails, because it
 * takes the engine through its quit path.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/CommandLine.h"
#include "engine/app/EngineModules.h"
#include "engine/app/InputScript.h"
#include "engine/app/RunReport.h"
#include "engine/app/SdlEvents.h"
#include "engine/app/SdlGamepads.h"
#include "engine/app/StateHash.h"
#include "engine/core/files/BuildInfo.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/files/Validator.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/render/RenderSystem.h"

namespace velbrook::engine {
namespace {

// Set in the signal handler and read by Runner::Done between frames, so an interrupted run still
// reaches Finish and writes its files.
std::atomic<bool> gSignalled{false};

void OnSignal(int) {
  gSignalled = true;
}

constexpr double kDefaultHeadlessSeconds = 10;

// Returns the process exit status. The engine is built with the same modules as a normal run, but
// no scene is loaded and no frame is run here.
int Validate(const std::vector<Module>& modules) {
  Log::SetOutputEnabled(true);
  Prefs::Close();
  EngineOptions options;
  options.modules = modules;
  Engine engine(options);
  int errors = Validator::ValidateAll();
  if (errors > 0) {
    std::fprintf(stderr, "validate: %d error%s\n", errors, errors == 1 ? "" : "s");
    return 1;
  }
  std::printf("validate: all content is valid\n");
  return 0;
}

// Owns the SDL window and subsystems for the length of App::Run. The destructor copes with a
// half-finished OpenWindow, since it tests what exists before releasing it.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* fallback = nullptr;
  ~Window() {
    if (fallback) SDL_DestroyRenderer(fallback);
    if (window) SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// False makes the caller go headless; whatever was initialised by then is left to the Window
// destructor. Missing gamepad support costs a warning, not the window.
bool OpenWindow(const CommandLine& c, Window& w) {
  SdlEvents::ConfigureHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warningf("Gamepads cannot be used: {}", SDL_GetError());
  w.window = SDL_CreateWindow("Hoistling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c.width,
                              c.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return w.window != nullptr;
}

// Drives one run in the order Prepare, Loop, Finish. It keeps references to the command line and
// the engine, so both must outlive it. A null window means headless.
class Runner {
 public:
  Runner(const CommandLine& c, Engine& engine, SDL_Window* window)
      : c_(c), engine_(engine), window_(window) {}

  bool Prepare() {
    if (!c_.script.empty()) {
      std::string error;
      script_ = InputScript::Load(c_.script, error);
      if (!script_) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
      }
    }
    if (!c_.screenshotDir.empty() && !MakeScreenshotDir()) return false;
    if (!c_.report.empty()) report_ = std::make_unique<RunReport>(engine_);
    renderer_ = engine_.GetSystem<RenderSystem>();
    if (renderer_) renderer_->AttachWindow(window_);
    const Project& project = engine_.project();
    // A --scene name wins over the first scene the project lists; with neither, the run fails
    // here.
    std::string first = !c_.scene.empty()          ? c_.scene
                        : project.scenes().empty() ? std::string()
                                                   : project.scenes().front();
    if (first.empty()) {
      std::fprintf(stderr, "the project lists no scenes to start with\n");
      return false;
    }
    if (!engine_.scenes().SceneFile(first)) {
      std::fprintf(stderr, "--scene: there is no scene \"%s\" in content/project.json\n",
                   first.c_str());
      return false;
    }
    engine_.scenes().LoadSceneAsync(first, LoadSceneMode::Single);
    return true;
  }

  // The first dt is close to zero, as the counter is read twice in a row. Headless runs are not
  // paced here.
  void Loop() {
    uint64_t last = SDL_GetPerformanceCounter();
    while (!Done()) {
      uint64_t now = SDL_GetPerformanceCounter();
      double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
      last = now;
      RunFrame(dt);
      if (window_) Pace(now);
    }
  }

 private:
  bool MakeScreenshotDir() {
    std::error_code error;
    std::filesystem::create_directories(c_.screenshotDir, error);
    if (!error && std::filesystem::is_directory(c_.screenshotDir, error)) return true;
    std::fprintf(stderr, "--screenshot-dir: cannot make the folder %s (%s)\n",
                 c_.screenshotDir.c_str(),
                 error ? error.message().c_str() : "a file of that name is in the way");
    return false;
  }

  // With a window, --frames and --seconds have no effect. Headless, --frames beats --seconds, and
  // both beat the script's own length, which is its last frame at 60 per second plus one second: a
  // last frame of 600 gives 11 seconds. The 1e-9 slack keeps rounding in the clock from costing an
  // extra frame.
  bool Done() const {
    if (gSignalled || engine_.quitRequested()) return true;
    if (window_) return false;
    const Clock& clock = engine_.clock();
    if (c_.frames) return clock.frameCount >= *c_.frames;
    if (c_.seconds) return clock.unscaledTime >= *c_.seconds - 1e-9;
    double length = script_ ? double(script_->lastFrame()) / 60.0 + 1.0 : kDefaultHeadlessSeconds;
    return clock.unscaledTime >= length - 1e-9;
  }

  void RunFrame(double dt) {
    // The number of the frame about to run, one past the clock's count. Script lookup, recording
    // and screenshot names share it, so recorded events replay on the frame they came in on.
    uint64_t frame = engine_.clock().frameCount + 1;
    std::vector<InputEvent> events;
    if (window_) PollWindow(events);
    if (script_) {
      auto scripted = script_->EventsAt(frame);
      events.insert(events.end(), scripted.begin(), scripted.end());
    }
    for (const InputEvent& e : events) {
      engine_.QueueEvent(e);
      if (!c_.record.empty()) Record(frame, e);
    }
    // With --screenshot-every 30 this is true on frames 30, 60, 90. The renderer is told before
    // the frame runs, and the picture is saved after it.
    bool screenshotDue = c_.screenshotEvery > 0 && frame % uint64_t(c_.screenshotEvery) == 0;
    if (renderer_) renderer_->SetFrameDue(screenshotDue);
    engine_.Frame(dt);
    if (!window_ && !renderer_) return;
    if (screenshotDue) Screenshot(frame);
    if (window_ && !renderer_) ClearWindow();
  }

  void Record(uint64_t frame, const InputEvent& e) {
    if (recording_.Add(frame, e) || warnedUnrecordable_) return;
    Log::Warningf("An input event at frame {} cannot be replayed and is not recorded", frame);
    warnedUnrecordable_ = true;
  }

  void PollWindow(std::vector<InputEvent>& events) {
    int w = 0, h = 0;
    // Read in window units, which are also the units of SDL's mouse positions and can differ from
    // pixels on a high-DPI display.
    SDL_GetWindowSize(window_, &w, &h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (!gamepads_.Translate(e, events)) SdlEvents::Translate(e, w, h, events);
    }
  }

  void Screenshot(uint64_t frame) {
    if (!renderer_) {
      if (!warnedNoRenderer_) Log::Error("Screenshots need the renderer, which is not built in");
      warnedNoRenderer_ = true;
      return;
    }
    std::string path = fmt::format("{}/frame_{:06d}.png", c_.screenshotDir, frame);
    if (renderer_->SaveScreenshot(path)) return;
    // Once: on a full disk every later screenshot fails the same way.
    if (!screenshotFailed_)
      std::fprintf(stderr, "could not write the screenshot %s\n", path.c_str());
    screenshotFailed_ = true;
  }

  // Without a renderer the window still shows the game is alive: an empty dark frame.
  void ClearWindow() {
    if (!fallback_) fallback_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!fallback_) return;
    SDL_SetRenderDrawColor(fallback_, 30, 30, 40, 255);
    SDL_RenderClear(fallback_);
    SDL_RenderPresent(fallback_);
  }

  // Caps the frame rate when vsync does not, and sleeps while the window is minimised.
  void Pace(uint64_t frameStart) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
      // Passing null leaves the waking event in the queue, so PollWindow still receives it on the
      // next frame.
      SDL_WaitEventTimeout(nullptr, 100);
      return;
    }
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    double budget = 1.0 / fps;
    double spent = double(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
    // At 60 frames a second the budget is about 16.67 ms. A frame that took 5 ms leaves 11.67,
    // which is cut to a delay of 11.
    if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000));
  }

 public:
  // False when a file the command line asked for (screenshot, recording, report) could not be
  // written.
  bool Finish() {
    // Comes first, so the report is written and the hash computed after the engine has gone
    // through its quit path.
    engine_.RunQuitPath();
    bool written = !screenshotFailed_;
    if (!c_.record.empty() && !recording_.Save(c_.record)) {
      std::fprintf(stderr, "could not write the recording %s\n", c_.record.c_str());
      written = false;
    }
    if (report_ && !report_->Write(c_.report)) {
      std::fprintf(stderr, "could not write the report %s\n", c_.report.c_str());
      written = false;
    }
    if (c_.hash) {
      std::printf("hash: %016llx\n", static_cast<unsigned long long>(StateHash::Compute()));
      for (const std::string& path : StateHash::NonFinite())
        Log::Errorf("{} has a transform that is not finite", path);
    }
    // The renderer has to go before its window, which App::Run destroys later. The pointer is not
    // cleared, so call Finish once.
    if (fallback_) SDL_DestroyRenderer(fallback_);
    return written;
  }

 private:
  const CommandLine& c_;
  Engine& engine_;
  SDL_Window* window_;
  SdlGamepads gamepads_;
  RenderSystem* renderer_ = nullptr;
  std::optional<InputScript> script_;
  std::unique_ptr<RunReport> report_;
  InputScript recording_;
  SDL_Renderer* fallback_ = nullptr;
  bool warnedNoRenderer_ = false;
  bool warnedUnrecordable_ = false;
  bool screenshotFailed_ = false;
};

}  // namespace

// Returns 2 for arguments that cannot be parsed, 1 for failed validation, preparation or output,
// and 0 otherwise.
int App::Run(int argc, char** argv, const std::vector<Module>& gameModules, StartHook onStart) {
  const std::vector<Module> modules = EngineModules(gameModules);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = CommandLine::Parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  CommandLine c = *parsed;
  if (c.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (c.version) {
    std::printf("%s %s (build %s)\n", BuildInfo::Name(), BuildInfo::Version(), BuildInfo::Id());
    return 0;
  }
  if (c.log) Log::SetOutputEnabled(true);
  if (!c.dataDir.empty()) Paths::SetPersistentDataPath(c.dataDir);
  if (c.validate) return Validate(modules);
  Application::SetSystemLanguage(c.language);

  Window window;
  if (!c.headless && !OpenWindow(c, window)) {
    std::fprintf(stderr, "No display could be opened (%s); running headless.\n", SDL_GetError());
    // This also reaches the engine options and the runner, so the whole run agrees that there is
    // no window.
    c.headless = true;
  }
  Prefs::Open(Paths::PreferenceStorePath());
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  EngineOptions options;
  options.headless = c.headless;
  options.width = c.width;
  options.height = c.height;
  options.seed = c.seed;
  options.modules = modules;
  int status = 0;
  {
    // The inner block destroys the runner, then the engine, before the preferences close and the
    // window declared above goes away.
    Engine engine(options);
    if (onStart) onStart(engine);
    Runner runner(c, engine, c.headless ? nullptr : window.window);
    if (runner.Prepare()) {
      runner.Loop();
    } else {
      status = 1;
    }
    if (!runner.Finish()) status = 1;
  }
  Prefs::Close();
  return status;
}

}  // namespace velbrook::engine
