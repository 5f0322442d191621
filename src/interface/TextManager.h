// Gives every label of the interface its text and font in the player's language. It sits on "UI Root";
// assets/texts/labels.yaml says which label shows which table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Pellmire {

class Label;
class PanelManager;
struct Platform;

class TextManager : public Behaviour {
public:
    explicit TextManager(Platform& platform) : platform_(platform) {}

    void Load(const Field& settings) override;
    void Start() override;
    /// Before the stage menu, which on a first launch asks for the system's language.
    int Order() const override { return -1; }

    /// Takes the record's language from the system.
    void FirstDataCheck();
    /// Applies the record's language to every bound label.
    void SettingLanguage();
    /// The best time on the time-attack clear panel.
    void TimeClearLabelSetting(const std::string& bestscore);
    /// The best time in the room menu; nothing is shown unless `scorein`.
    void BestScoreSetting(const std::string& bestscore, bool scorein);

    /// Any table's text in the record's language, and the name of the font that draws it.
    std::string Text(std::string_view table) const;
    std::string Font() const;
    /// Such as "House : Kitchen".
    std::string TimeRoomName(int room) const;

private:
    struct BoundLabel {
        Label* Target;
        /// The table that it shows; none if its text is put together, or is the scene's own.
        std::string Table;
    };

    void BindRow(const Field& row);
    Label* BindComposed(const std::string& path);
    std::string LockText(int previousTheme, int count) const;
    void WriteBestRecord(Label& label, const std::string& bestscore) const;

    Platform& platform_;
    PanelManager* _PanelManager = nullptr;
    std::vector<BoundLabel> AllLabel;
    std::vector<Label*> ThemeLock;
    std::vector<Label*> TimeStageName;
    Label* MenuBestScore = nullptr;
    Label* TimeClearBestScoreLabel = nullptr;
};

}  // namespace Pellmire
