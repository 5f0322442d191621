// Plays the real game through every room, drawing on an offscreen context, and holds what it measures against the
// game's budgets. Prints a table, and writes it to the JSON file that it is given.

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/Meters.h"
#include "core/InputManager.h"
#include "core/StageCatalogue.h"
#include "studio/Studio.h"
#include "studio/Tool.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

using Json = nlohmann::ordered_json;

constexpr int Width = 450, Height = 975;
constexpr int RestingSteps = 600;
constexpr int Launches = 5;
/// A step that takes longer than this is building something.
constexpr double BuildingStepMs = 0.5;
constexpr const char* FirstFrameFlag = "--first-frame";

struct Budget {
    const char* Figure;
    double InStage, InTimeRoom;
};

constexpr Budget RoomBudgets[] = {{"build_ms", 50, 50},      {"step_us", 100, 100},        {"step_allocations", 0, 0},
                                  {"draw_calls", 100, 200},  {"triangles", 60000, 100000}, {"frame_ms", 33, 33},
                                  {"close_frame_ms", 33, 33}};
constexpr Budget GameBudgets[] = {{"start_ms", 500}, {"time_objects_ms", 250}, {"memory_mb", 150}};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The benchmark starts itself for this, so that the time is a whole process's.
void DrawFirstFrame() {
    Studio studio;
    studio.Resize(Width, Height);
    Player player({.WaitForIntro = false});
    Renderer renderer(player.Files);
    player.Step();
    renderer.Draw(player.GetScene(), {0, 0, Width, Height});
    studio.Finish();
    std::puts("drawn");
    std::fflush(stdout);
}

double StartMilliseconds() {
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + FirstFrameFlag;
    std::vector<double> times;
    for (int launch = 0; launch < Launches; ++launch) {
        Stopwatch watch;
        FILE* child = popen(command.c_str(), "r");
        const bool drawn = child && std::fgetc(child) != EOF;
        times.push_back(watch.Lap());
        if (!child || pclose(child) != 0 || !drawn) throw std::runtime_error("the game drew no first frame");
    }
    return Median(times);
}

class Bench {
public:
    explicit Bench(Studio& studio) : studio_(studio) {}

    Json Stage(int stage) {
        const double build = BuildingTime([&] { player_.EnterStage(stage); });
        return Measure("Object/" + std::to_string(stage), build);
    }

    /// The rooms must come in order, since the menu builds each as it pages to it.
    Json TimeRoom(int room) {
        const double build = BuildingTime([&] {
            player_.Press(room == 0 ? "MenuPanel/Mode/1" : "TimeModeMenu/Stage/Right");
            player_.Wait(1);
        });
        const double objects = BuildingTime([&] { player_.EnterTimeRoom(room); });
        if (room == 0) TimeObjectsMs = objects;
        return Measure("Time/" + std::to_string(room), build);
    }

    double TimeObjectsMs = 0;

private:
    double BuildingTime(const std::function<void()>& enter) {
        double total = 0;
        Stopwatch watch;
        player_.BeforeStep = [&] { watch.Lap(); };
        player_.AfterStep = [&] {
            if (const double step = watch.Lap(); step > BuildingStepMs) total += step;
        };
        enter();
        player_.BeforeStep = player_.AfterStep = nullptr;
        return total;
    }

    /// The median of the frames of a full turn round the room.
    double TurningFrameTime() {
        std::vector<double> times;
        player_.AfterStep = [&] {
            Stopwatch watch;
            Draw();
            times.push_back(watch.Lap());
        };
        for (int quarter = 0; quarter < 4; ++quarter) player_.Turn(90);
        player_.AfterStep = nullptr;
        return Median(times);
    }

    RenderStatistics Draw() {
        const RenderStatistics drawn = renderer_.Draw(player_.GetScene(), {0, 0, Width, Height});
        studio_.Finish();
        return drawn;
    }

    Json Measure(const std::string& room, double build) {
        // The first frame of a room is its dearest, since it draws the shadows.
        const RenderStatistics drawn = Draw();
        // Rest lies between the banner's arrival and the first hint reminder.
        player_.Wait(11);
        // A lesson holds the camera until it has been paged through.
        InputManager::instance->CanRotated = InputManager::instance->CanZoom = true;

        const std::size_t allocations = Allocations();
        Stopwatch watch;
        for (int step = 0; step < RestingSteps; ++step) player_.Step();
        const double step = watch.Lap() * 1000 / RestingSteps;
        const std::size_t allocated = Allocations() - allocations;

        const double whole = TurningFrameTime();
        player_.Pinch(1000);
        const double close = TurningFrameTime();
        player_.Leave();
        return {{"room", room},
                {"build_ms", build},
                {"step_us", step},
                {"step_allocations", static_cast<double>(allocated) / RestingSteps},
                {"draw_calls", drawn.DrawCalls},
                {"triangles", drawn.Triangles},
                {"frame_ms", whole},
                {"close_frame_ms", close}};
    }

    Studio& studio_;
    Player player_;
    Renderer renderer_{player_.Files};
};

/// Returns whether the figure keeps to its budget.
bool Print(const Json& figure, double budget) {
    const bool kept = figure.get<double>() <= budget;
    std::printf("%16.*f%c", figure.is_number_integer() ? 0 : 2, figure.get<double>(), kept ? ' ' : '!');
    return kept;
}

bool PrintTable(const Json& report) {
    bool kept = true;
    std::printf("%-10s", "room");
    for (const Budget& budget : RoomBudgets) std::printf("%16s ", budget.Figure);
    for (const Json& row : report["rooms"]) {
        const auto room = row["room"].get<std::string>();
        std::printf("\n%-10s", room.c_str());
        for (const Budget& budget : RoomBudgets) {
            kept &= Print(row[budget.Figure], room.starts_with("Time") ? budget.InTimeRoom : budget.InStage);
        }
    }
    for (const Budget& budget : GameBudgets) {
        std::printf("\n%-16s", budget.Figure);
        kept &= Print(report[budget.Figure], budget.InStage);
    }
    std::printf("\n%s\n", kept ? "Every budget holds." : "A figure marked ! is over its budget.");
    return kept;
}

bool MeasureAll(const std::string& path) {
    Json report{{"start_ms", StartMilliseconds()}};
    Studio studio;
    studio.Resize(Width, Height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    studio.Finish();
    const double emptyWindow = ResidentMegabytes();

    Bench bench(studio);
    Json rooms = Json::array();
    const Assets assets(AssetsFolder());
    for (int stage = 0; stage < StageCount; ++stage) {
        if (StageExists(assets, stage)) rooms.push_back(bench.Stage(stage));
    }
    for (int room = 0; room < TimeRoomCount; ++room) rooms.push_back(bench.TimeRoom(room));
    report["memory_mb"] = ResidentMegabytes() - emptyWindow;
    report["time_objects_ms"] = bench.TimeObjectsMs;
    report["rooms"] = rooms;

    if (!(std::ofstream(path) << report.dump(1) << '\n')) throw std::runtime_error("cannot write " + path);
    return PrintTable(report);
}

bool Run(const Words& words) {
    if (words.size() != 1) throw std::runtime_error("bench FILE.json");
    if (words[0] != FirstFrameFlag) return MeasureAll(words[0]);
    DrawFirstFrame();
    return true;
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
