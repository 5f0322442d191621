// Plays a stage's walkthrough in the real game and lays its key moments out on one sheet: every puzzle view as it is
// entered and as it is solved, every scripted shot, every page of a lesson, and every object just before it is found.

#include <cstdio>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "studio/Studio.h"
#include "studio/Tool.h"
#include "walkthroughs/Lesson.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

constexpr int FrameHeight = 620;
constexpr int SheetWidth = 2000;

/// Tells whether the player got through.
bool Film(int stage, float ratio) {
    Studio studio;
    SaveData inEnglish = OpenRecord();
    inEnglish.Language = 0;
    Player player({.Save = inEnglish, .Ratio = ratio});
    Renderer renderer(player.Files);
    std::vector<Image> frames;
    const auto shoot = [&] {
        frames.push_back(
            studio.Capture(renderer, player.GetScene(), static_cast<int>(FrameHeight / ratio), FrameHeight));
    };

    player.EnterStage(stage);
    shoot();
    const InputManager& rig = *InputManager::instance;
    player.AfterStep = [&, flewIn = false, flewOut = false, found = 0, read = -1]() mutable {
        int reported = 0;
        for (int slot = 0; slot < ItemCount; ++slot) reported += player.Item(slot).Get<HiddenObject>().IsFound();
        const int lit = LitLabel(player);
        const bool newPage = lit >= 0 && std::exchange(read, lit) != lit;
        if ((flewIn && !rig.CameraInPuzzle) || (!flewOut && rig.CameraOutPuzzle) || reported > found || newPage) {
            shoot();
        }
        flewIn = rig.CameraInPuzzle;
        flewOut = rig.CameraOutPuzzle;
        found = reported;
    };

    bool through = true;
    try {
        Walkthrough::Of(stage).Play(player);
    } catch (const PlayerError& stuck) {
        std::printf("The last picture shows where the player got stuck: %s\n", stuck.what());
        shoot();
        through = false;
    }
    const std::string path = PreviewPath("stage-" + std::to_string(stage) + "-film");
    SavePng(ContactSheet(frames, SheetWidth), path);
    std::printf("%s\n", path.c_str());
    return through;
}

bool Run(const Words& words) {
    if (words.empty()) throw std::runtime_error("film STAGE [RATIO]");
    return Film(std::stoi(words[0]), words.size() > 1 ? std::stof(words[1]) : 21.0f / 9);
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
