// The JSON form of the progress record: one compact object, with a member for each element of a numbered run
// ("StageScore7"). Names and order are part of the stored format.
#pragma once

#include <string>
#include <string_view>

#include "core/SaveData.h"

namespace Pellmire {

std::string ToJson(const SaveData& record);

/// Throws std::runtime_error unless the text is a JSON object. A member that is missing, of the wrong type or out of
/// range keeps its default, and an array keeps its length, so the game can index by anything in the result.
SaveData FromJson(std::string_view text);

}  // namespace Pellmire
