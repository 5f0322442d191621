// What the world of a frame costs to draw, counted without GL as the renderer spends it, and where that goes. The
// tests hold every room to its budget with it; the benchmark checks it against what the renderer really drew.
#pragma once

#include <string>
#include <vector>

#include "engine/render/View.h"

namespace Pellmire {

struct DrawBudget {
    int Triangles = 0;
    int DrawCalls = 0;
};

struct DrawCost {
    /// A part of the whole: one file's shapes, or one object's looks.
    struct Share {
        std::string Name;
        int Triangles = 0;
        int DrawCalls = 0;
    };

    /// As on a frame that draws the shadows anew, which a room's first frame does: the backdrop, each batch of each
    /// model, each solid batch again for its shadow, and the particles.
    int DrawCalls = 0;
    /// Each counted once.
    int Triangles = 0;
    /// By the file in which the shapes are written, without ".yaml"; largest first.
    std::vector<Share> Files;
    /// By the object's path in its room, or in the scene if it is in none; largest first.
    std::vector<Share> Objects;
};

DrawCost CountWorld(const Frame& frame);
/// Those of one model in the world, its shadow's included.
int DrawCallsOf(const Model& model);

/// The figures against the budget, then where the triangles go, each share with its part of the budget. Shares too
/// small to matter are summed up on one line.
std::string DescribeCost(const DrawCost& cost, DrawBudget budget);

}  // namespace Pellmire
