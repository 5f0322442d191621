// The hint panel. Each hidden object has a hint of one to three pages; a page costs one hint and stays bought.
// It sits on "UI Root/GamePanel/Hidden", so it starts afresh with every stage.
#pragma once

#include <array>
#include <string>

#include "core/Themes.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Label;
class PanelManager;
class Resources;
class SoundClip;
class Sprite;
struct Language;

/// A page of a hint, from assets/texts/hints/<stage>.yaml. Throws a ContentError if it is missing.
std::string HintPageText(Resources& resources, const Language& language, int stage, int slot, int page);

class HintManager : public Behaviour {
public:
    void Load(const Field& settings) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// Opens the hint of a slot of the item bar, "0" to "4".
    void HintPanelClick(const std::string& temp);
    /// Buys the page shown; with no hint left it opens the item panel.
    void UseHint();
    /// `temp` is the arrow that was pressed.
    void ChangePage(Object& temp);
    /// Closes the panel, without a sound.
    void HintOut();
    void HintOutSound();
    void ChangeLanguage();

    Object* HintPanel = nullptr;

private:
    static constexpr int MaxPages = 3;

    void HintPanelOpen(int nowhint);
    void SetLanguage();
    Routine HintLanguage();

    PanelManager* _PanelManager = nullptr;
    SoundClip* ButtonSound = nullptr;
    Object* HintButton = nullptr;
    Label* HintLabel = nullptr;
    Label* HintCount = nullptr;
    Object* Befour = nullptr;
    Object* After = nullptr;
    std::array<Sprite*, MaxPages> CountSprite{};
    Label* NoHint = nullptr;
    std::array<Object*, ItemCount> NowHintArrow{};

    /// The slot opened last, and the page that each slot was left at.
    int NowHint = 0;
    std::array<int, ItemCount> NowHintPage{};
    bool HintPanelClose = false;

    Label* page_ = nullptr;
    const Language* language_ = nullptr;
    int shownCount_ = -1;
};

}  // namespace Pellmire
