/*
 * Adds up the draw calls and triangles of a frame's world, model by model, and writes the sums as
 * text against a budget. Each model's triangles are booked under its object and again under the
 * files that its shapes came from, so the two lists are two views of one total. Both are sorted
 * before the report is made, which prints them in the order it gets them.
 */
#include "engine/render/DrawCost.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

/// A share below this part of the budget is not listed on its own.
constexpr double Negligible = 0.01;
constexpr std::string_view FileEnding = ".yaml";

void Add(std::vector<DrawCost::Share>& shares, const std::string& name, int triangles, int drawCalls) {
    // Equal names share one entry: the scenery of two rooms ends up on the same line.
    auto share = std::ranges::find(shares, name, &DrawCost::Share::Name);
    if (share == shares.end()) share = shares.insert(shares.end(), {name});
    share->Triangles += triangles;
    share->DrawCalls += drawCalls;
}

void SortLargestFirst(std::vector<DrawCost::Share>& shares) {
    std::ranges::sort(shares, [](const DrawCost::Share& a, const DrawCost::Share& b) {
        // Names are unique within a list, so the last comparison leaves no ties and the order is
        // the same on every run.
        if (a.Triangles != b.Triangles) return a.Triangles > b.Triangles;
        return a.DrawCalls != b.DrawCalls ? a.DrawCalls > b.DrawCalls : a.Name < b.Name;
    });
}

int ShadowDrawCalls(const Model& model) {
    // A model of three batches, one of them not solid, adds two calls for its shadow.
    return model.CastsShadow ? static_cast<int>(std::ranges::count_if(model.Shape->Batches, &Batch::IsSolid)) : 0;
}

std::string NameInRoom(const PlacedModel& model) {
    const Object& owner = model.Looks->Owner();
    if (!model.Scenery) return owner.Path();
    const Object& room = model.Scenery->Owner();
    if (&owner == &room) return "scenery";
    // Cuts off the room's path and the one separator after it. The owner must lie below the room,
    // which holds because the frame hands scenery down only from an object to its descendants.
    return owner.Path().substr(room.Path().size() + 1);
}

std::string WithoutEnding(const std::string& file) {
    return file.ends_with(FileEnding) ? file.substr(0, file.size() - FileEnding.size()) : file;
}

/// With a comma between thousands, as an author reads it.
std::string Grouped(int number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // A comma goes wherever a multiple of three digits is left: 1234567 gets one before the 2
        // and one before the 5. The test for the sign keeps -123456 from becoming -,123,456.
        if (i > 0 && left % 3 == 0 && digits[i - 1] != '-') grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

double Part(int amount, int whole) {
    // The 100.0 comes first so that the division is not one of integers: 1 of 8 gives 12.5. A
    // budget of zero gives 0 instead of a division by it.
    return whole > 0 ? 100.0 * amount / whole : 0;
}

void AppendLine(std::string& text, const char* format, auto... values) {
    // A piece holds at most 255 characters; snprintf cuts what is longer and still ends it with a
    // null.
    std::array<char, 256> line{};
    std::snprintf(line.data(), line.size(), format, values...);
    text += line.data();
}

void AppendShares(std::string& text, const char* heading, const std::vector<DrawCost::Share>& shares, DrawBudget budget,
                  bool withDrawCalls) {
    AppendLine(text, "  %s\n", heading);
    int restCount = 0, restTriangles = 0, restDrawCalls = 0;
    for (const DrawCost::Share& share : shares) {
        // Triangles alone decide, however many draw calls a share has. With a budget of 200,000 a
        // share of 1,999 is summed up and one of 2,000 gets its own line; with a budget of 0 none
        // is summed up.
        if (share.Triangles < Negligible * budget.Triangles) {
            ++restCount;
            restTriangles += share.Triangles;
            restDrawCalls += share.DrawCalls;
            continue;
        }
        AppendLine(text, "    %-44s %8s %5.1f%%", share.Name.c_str(), Grouped(share.Triangles).c_str(),
                   Part(share.Triangles, budget.Triangles));
        if (withDrawCalls) AppendLine(text, " %4d", share.DrawCalls);
        text += '\n';
    }
    if (restCount == 0) return;
    const std::string rest = std::to_string(restCount) + " more, each under 1%";
    AppendLine(text, "    %-44s %8s %5.1f%%", rest.c_str(), Grouped(restTriangles).c_str(),
               Part(restTriangles, budget.Triangles));
    if (withDrawCalls) AppendLine(text, " %4d", restDrawCalls);
    text += '\n';
}

}  // namespace

DrawCost CountWorld(const Frame& frame) {
    DrawCost cost;
    if (frame.Background) ++cost.DrawCalls;
    // The renderer draws the shadows of whatever is placed, with or without a camera to see it.
    const bool eye = frame.World.Eye != nullptr;
    for (const PlacedModel& model : frame.World.Models) {
        const Mesh& mesh = *model.Looks->Shape;
        const int drawCalls = eye ? DrawCallsOf(*model.Looks) : ShadowDrawCalls(*model.Looks);
        const int triangles = eye ? static_cast<int>(mesh.TriangleCount()) : 0;
        cost.DrawCalls += drawCalls;
        cost.Triangles += triangles;
        Add(cost.Objects, NameInRoom(model), triangles, drawCalls);
        if (!eye) continue;
        int fromFiles = 0;
        for (const Mesh::Origin& origin : mesh.Origins) {
            Add(cost.Files, WithoutEnding(origin.File), static_cast<int>(origin.Triangles), 0);
            fromFiles += static_cast<int>(origin.Triangles);
        }
        // What no origin accounts for still has to show up: a mesh of 500 triangles with 420 from
        // files books 80 here.
        if (fromFiles < triangles) Add(cost.Files, "(made by the program)", triangles - fromFiles, 0);
    }
    // One call however many there are, as the particles are drawn as instances of one square.
    if (eye && !frame.World.Particles.empty()) ++cost.DrawCalls;
    SortLargestFirst(cost.Files);
    SortLargestFirst(cost.Objects);
    return cost;
}

int DrawCallsOf(const Model& model) {
    return static_cast<int>(model.Shape->Batches.size()) + ShadowDrawCalls(model);
}

std::string DescribeCost(const DrawCost& cost, DrawBudget budget) {
    std::string text;
    AppendLine(text, "%s triangles of %s (%.1f%%), %d draw calls of %d, shadows included\n",
               Grouped(cost.Triangles).c_str(), Grouped(budget.Triangles).c_str(),
               Part(cost.Triangles, budget.Triangles), cost.DrawCalls, budget.DrawCalls);
    AppendShares(text, "triangles by file", cost.Files, budget, false);
    AppendShares(text, "triangles and draw calls by object", cost.Objects, budget, true);
    return text;
}

}  // namespace Pellmire
