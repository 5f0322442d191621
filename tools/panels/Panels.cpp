// Draws the interface of the real game, and names every label that does not fit or lacks a glyph.
//
//     preview-panels                          a sheet for each screen: every ratio, then every language
//     preview-panels pause shop 4:3 ko ru     one sheet of just these; "all", "ratios" and "languages" name them all
#include <cmath>
#include <iostream>

#include "engine/ui/Label.h"
#include "interface/Languages.h"
#include "panels/Shots.h"
#include "studio/Studio.h"
#include "studio/Tool.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

// A portrait shape named long side first, with Value its height divided by its width: at 4:3, a
// picture 384 pixels wide is 512 high.
struct Ratio {
    std::string_view Name;
    float Value;
};

constexpr std::array Ratios{Ratio{"4:3", 4.0f / 3}, Ratio{"16:10", 1.6f}, Ratio{"16:9", 16.0f / 9},
                            Ratio{"19.5:9", 19.5f / 9}, Ratio{"21:9", 21.0f / 9}};
// Index 2 is 16:9, so reordering the entries above changes the shape used for the language
// pictures.
constexpr Ratio UsualRatio = Ratios[2];

/// In pixels.
constexpr int SheetWidth = 2000;
// Five small pictures or three large ones come to 1920 pixels of width, within the sheet's 2000.
constexpr int SmallWidth = 384;
constexpr int LargeWidth = 640;
constexpr std::size_t MostLargePictures = 3;

// Subject points into the vector of shots that Run holds, which must outlive the takes.
struct Take {
    const Shot* Subject;
    Ratio Shape;
    int Language;
};

// Shares one renderer and one set of fonts between pictures, but makes a new Player for each, so
// every screen is reached from a newly started game.
class Photographer {
public:
    void MakeSheet(const std::vector<Take>& takes, const std::string& name) {
        const int width = takes.size() <= MostLargePictures ? LargeWidth : SmallWidth;
        std::vector<Image> pictures;
        pictures.reserve(takes.size());
        for (const Take& take : takes) pictures.push_back(Photograph(take, width));
        const std::string path = PreviewPath("panels/" + name);
        SavePng(ContactSheet(pictures, SheetWidth), path);
        std::cout << path << '\n';
    }

    // Adds up over all sheets made by this object; Run succeeds only if it is still 0.
    int Faults = 0;

private:
    Image Photograph(const Take& take, int width) {
        PlayerOptions options{.Ratio = take.Shape.Value, .WaitForIntro = false};
        options.Save = ReturningRecord();
        options.Save->Language = take.Language;
        Player player(options);
        try {
            take.Subject->Reach(player);
        } catch (const std::exception& error) {
            // A screen that cannot be reached counts as a fault, but its picture is still taken
            // and shows how far the player got.
            Complain(take, error.what());
        }
        // Runs after Reach, on the labels then shown. One label can add two faults, since fit and
        // glyphs are tested separately.
        player.GetScene().Root().ForEachShown([&](const Object& object) {
            const Label* label = object.TryGet<Label>();
            if (label && !label->Fits(fonts_)) Complain(take, object.Path() + " does not fit");
            if (label && !fonts_.CanDraw(label->Text())) Complain(take, object.Path() + " lacks a glyph");
        });
        const int height = static_cast<int>(std::lround(width * take.Shape.Value));
        return studio_.Capture(renderer_, player.GetScene(), width, height);
    }

    void Complain(const Take& take, const std::string& fault) {
        std::cerr << take.Subject->Name << ' ' << take.Shape.Name << ' ' << Languages.at(take.Language).Code << ": "
                  << fault << '\n';
        ++Faults;
    }

    // Members are built in the order declared, so assets_ has to stay ahead of fonts_ and
    // renderer_, which are constructed from it.
    Assets assets_{AssetsFolder()};
    Fonts fonts_{assets_};
    Studio studio_;
    Renderer renderer_{assets_};
};

std::vector<Take> EveryVariant(const Shot& shot) {
    std::vector<Take> takes;
    takes.reserve(Ratios.size() + Languages.size());
    for (const Ratio& ratio : Ratios) takes.push_back({&shot, ratio, 0});
    // Starts at 1 because the ratios above already include language 0 in the usual shape.
    for (int language = 1; language < std::ssize(Languages); ++language) takes.push_back({&shot, UsualRatio, language});
    return takes;
}

/// Every combination of the screens, ratios and languages that the words name.
std::vector<Take> Select(const std::vector<Shot>& shots, const Words& words) {
    std::vector<const Shot*> subjects;
    std::vector<Ratio> ratios;
    std::vector<int> languages;
    for (const std::string& word : words) {
        // A word that matches nothing leaves this total unchanged, and the whole selection is
        // dropped. Overlapping words repeat entries: "all" followed by a screen's name takes that
        // screen twice.
        const std::size_t before = subjects.size() + ratios.size() + languages.size();
        for (const Shot& shot : shots) {
            if (word == shot.Name || word == "all") subjects.push_back(&shot);
        }
        for (const Ratio& ratio : Ratios) {
            if (word == ratio.Name || word == "ratios") ratios.push_back(ratio);
        }
        for (int language = 0; language < std::ssize(Languages); ++language) {
            if (word == Languages.at(language).Code || word == "languages") languages.push_back(language);
        }
        if (subjects.size() + ratios.size() + languages.size() == before) return {};
    }
    if (ratios.empty()) ratios.push_back(UsualRatio);
    if (languages.empty()) languages.push_back(0);

    std::vector<Take> takes;
    // Two screens, one ratio and two languages give 2 x 1 x 2 = 4 takes. If no screen was named,
    // the result is empty.
    for (const Shot* subject : subjects) {
        for (const Ratio& ratio : ratios) {
            for (const int language : languages) takes.push_back({subject, ratio, language});
        }
    }
    return takes;
}

bool Run(const Words& words) {
    const std::vector<Shot> shots = AllShots();
    const std::vector<Take> selection = Select(shots, words);
    // No words also give an empty selection, but that asks for every sheet, so only a non-empty
    // command line leads to the usage text.
    if (!words.empty() && selection.empty()) {
        std::cerr << "usage: preview-panels [SCREEN... [RATIO...] [LANGUAGE...]]\nscreens: all";
        for (const Shot& shot : shots) std::cerr << ' ' << shot.Name;
        std::cerr << '\n';
        return false;
    }

    Photographer photographer;
    if (words.empty()) {
        for (const Shot& shot : shots) photographer.MakeSheet(EveryVariant(shot), shot.Name);
    } else {
        photographer.MakeSheet(selection, "selection");
    }
    return photographer.Faults == 0;
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
