/*
 * Picks the language that the progress record names and fetches its texts through the resources.
 */
#include "interface/Languages.h"

#include "engine/content/Resources.h"
#include "services/MultiplayManager.h"

namespace Pellmire {

const Language& CurrentLanguage() {
    const int index = Record().Language;
    // An index outside the table, such as -1, falls back to the first entry.
    return Languages[index >= 0 && index < LanguageCount ? index : 0];
}

Field TextTables(Resources& resources, const Language& language) {
    // For English this reads "texts/en".
    return resources.Read(std::string("texts/") + language.Code);
}

std::string Translate(Resources& resources, const Language& language, std::string_view table) {
    return TextTables(resources, language)[table].Text();
}

}  // namespace Pellmire
