// Plays the real game through every room, drawing on an offscreen context, and holds what it measures against the
// game's budgets. Prints a table, and writes it to the JSON file that it is given.

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "bench/Meters.h"
#include "core/Budgets.h"
#include "core/InputManager.h"
#include "core/StageCatalogue.h"
#include "engine/render/DrawCost.h"
#include "engine/render/gl/FloorPainter.h"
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
    /// If given, the column is the ratio of the figure to this one.
    const char* Over = nullptr;
};

/// A frame's time alone says little on a shared machine; its ratio to the floor is judged instead.
constexpr double Unjudged = std::numeric_limits<double>::infinity();

constexpr Budget RoomBudgets[] = {{"build_ms", 50, 50},
                                  {"step_us", 100, 100},
                                  {"step_allocations", 0, 0},
                                  {"draw_calls", StageFrameDrawCalls, TimeFrameDrawCalls},
                                  {"room_draw_calls", StageRoomBudget.DrawCalls, TimeRoomBudget.DrawCalls},
                                  {"triangles", StageRoomBudget.Triangles, TimeRoomBudget.Triangles},
                                  {"frame_ms", Unjudged, Unjudged},
                                  {"floor_ms", Unjudged, Unjudged},
                                  {"frame_ms", FrameOverFloor, FrameOverFloor, "floor_ms"},
                                  {"close_frame_ms", Unjudged, Unjudged},
                                  {"close_floor_ms", Unjudged, Unjudged},
                                  {"close_frame_ms", FrameOverFloor, FrameOverFloor, "close_floor_ms"}};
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

    struct FrameTimes {
        double Frame, Floor;
    };

    /// The medians of the frames of a full turn round the room, and of the floors of the same frames.
    FrameTimes TurningFrameTimes() {
        std::vector<double> frames, floors;
        player_.AfterStep = [&] {
            Stopwatch watch;
            Draw();
            frames.push_back(watch.Lap());
            const Frame frame(player_.GetScene());
            watch.Lap();
            DrawFloor(frame);
            floors.push_back(watch.Lap());
        };
        for (int quarter = 0; quarter < 4; ++quarter) player_.Turn(90);
        player_.AfterStep = nullptr;
        return {Median(frames), Median(floors)};
    }

    void DrawFloor(const Frame& frame) {
        floor_.Draw(frame.World, {0, 0, Width, Height});
        studio_.Finish();
    }

    RenderStatistics Draw() {
        const RenderStatistics drawn = renderer_.Draw(player_.GetScene(), {0, 0, Width, Height});
        studio_.Finish();
        return drawn;
    }

    Json Measure(const std::string& room, double build) {
        // The first frame of a room is its dearest, since it draws the shadows.
        const Frame frame(player_.GetScene());
        const DrawCost counted = CountWorld(frame);
        const RenderStatistics drawn = Draw();
        if (counted.DrawCalls != drawn.WorldDrawCalls || counted.Triangles != drawn.Triangles) {
            throw std::runtime_error(room + ": the count without GL, " + std::to_string(counted.DrawCalls) +
                                     " draw calls and " + std::to_string(counted.Triangles) +
                                     " triangles, is not what the renderer drew: " +
                                     std::to_string(drawn.WorldDrawCalls) + " and " + std::to_string(drawn.Triangles));
        }
        // Gathers the floor's buffer before it is timed.
        DrawFloor(frame);
        // Rest lies between the banner's arrival and the first hint reminder.
        player_.Wait(11);
        // A lesson holds the camera until it has been paged through.
        InputManager::instance->CanRotated = InputManager::instance->CanZoom = true;

        const std::size_t allocations = Allocations();
        Stopwatch watch;
        for (int step = 0; step < RestingSteps; ++step) player_.Step();
        const double step = watch.Lap() * 1000 / RestingSteps;
        const std::size_t allocated = Allocations() - allocations;

        const FrameTimes whole = TurningFrameTimes();
        player_.Pinch(1000);
        const FrameTimes close = TurningFrameTimes();
        player_.Leave();
        return {{"room", room},
                {"build_ms", build},
                {"step_us", step},
                {"step_allocations", static_cast<double>(allocated) / RestingSteps},
                {"draw_calls", drawn.DrawCalls},
                {"room_draw_calls", drawn.WorldDrawCalls},
                {"triangles", drawn.Triangles},
                {"frame_ms", whole.Frame},
                {"floor_ms", whole.Floor},
                {"close_frame_ms", close.Frame},
                {"close_floor_ms", close.Floor}};
    }

    Studio& studio_;
    Player player_;
    Renderer renderer_{player_.Files};
    FloorPainter floor_;
};

/// A ratio's heading is "frame/floor" for "frame_ms" over "floor_ms".
std::string Heading(const Budget& budget) {
    if (!budget.Over) return budget.Figure;
    const auto name = [](std::string_view figure) { return std::string(figure.substr(0, figure.rfind('_'))); };
    return name(budget.Figure) + "/" + name(budget.Over);
}

/// Returns whether the figure keeps to its budget.
bool Print(double figure, bool whole, double budget, int width) {
    const bool kept = figure <= budget;
    std::printf("%*.*f%c", width, whole ? 0 : 2, figure, kept ? ' ' : '!');
    return kept;
}

bool Print(const Json& row, const Budget& budget, double limit, int width) {
    const Json& figure = row[budget.Figure];
    if (!budget.Over) return Print(figure.get<double>(), figure.is_number_integer(), limit, width);
    return Print(figure.get<double>() / row[budget.Over].get<double>(), false, limit, width);
}

bool PrintTable(const Json& report) {
    bool kept = true;
    std::printf("%-10s", "room");
    for (const Budget& budget : RoomBudgets) std::printf("%s ", Heading(budget).c_str());
    for (const Json& row : report["rooms"]) {
        const auto room = row["room"].get<std::string>();
        std::printf("\n%-10s", room.c_str());
        for (const Budget& budget : RoomBudgets) {
            const auto width = static_cast<int>(Heading(budget).size());
            kept &= Print(row, budget, room.starts_with("Time") ? budget.InTimeRoom : budget.InStage, width);
        }
    }
    for (const Budget& budget : GameBudgets) {
        if (!report.contains(budget.Figure)) continue;
        std::printf("\n%-16s", budget.Figure);
        kept &= Print(report, budget, budget.InStage, 16);
    }
    std::printf("\n%s\n", kept ? "Every budget holds." : "A figure marked ! is over its budget.");
    return kept;
}

bool Write(const Json& report, const std::string& path) {
    if (!(std::ofstream(path) << report.dump(1) << '\n')) throw std::runtime_error("cannot write " + path);
    return PrintTable(report);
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
    for (int stage = 0; stage < StageCount; ++stage) rooms.push_back(bench.Stage(stage));
    for (int room = 0; room < TimeRoomCount; ++room) rooms.push_back(bench.TimeRoom(room));
    report["memory_mb"] = ResidentMegabytes() - emptyWindow;
    report["time_objects_ms"] = bench.TimeObjectsMs;
    report["rooms"] = rooms;
    return Write(report, path);
}

/// A few stages' rooms alone, to look into one quickly; the whole game's figures need them all.
bool MeasureStages(const std::string& path, const Words& stages) {
    Studio studio;
    studio.Resize(Width, Height);
    Bench bench(studio);
    Json rooms = Json::array();
    for (const std::string& stage : stages) rooms.push_back(bench.Stage(std::stoi(stage)));
    return Write({{"rooms", rooms}}, path);
}

bool Run(const Words& words) {
    if (words.empty()) throw std::runtime_error("bench FILE.json [STAGE...]");
    if (words[0] == FirstFrameFlag) {
        DrawFirstFrame();
        return true;
    }
    if (words.size() > 1) return MeasureStages(words[0], {words.begin() + 1, words.end()});
    return MeasureAll(words[0]);
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
