#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "support/Sight.h"
#include "walkthroughs/Stage33.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::IsEmpty;
using namespace Stage33;

constexpr int Stage = 33;
constexpr int LemonadeSlot = 0, MilkSlot = 1, YoYoSlot = 2, CatSlot = 3;

class Stage33Vending : public testing::Test {
protected:
    explicit Stage33Vending(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    /// How far a tile stands from the whole picture, in degrees.
    float TileDegrees(int tile) {
        return Angle(player.Part(ServiceDoor).Rotation(), player.Part(Tile(tile)).Rotation());
    }
    /// Which colour a lit key shows, or -1.
    int LitColour(int key) {
        const std::array<std::string, 4> colours{"Red_", "Yellow_", "Green_", "Blue_"};
        for (int colour = 0; colour < 4; ++colour) {
            if (Shows(Keypad + "/" + colours[colour] + std::to_string(key))) return colour;
        }
        return -1;
    }
    /// Which lamp is lit, or -1.
    int LitLamp() {
        for (int lamp = 0; lamp < 4; ++lamp) {
            if (Shows(Keypad + "/Light" + std::to_string(lamp))) return lamp;
        }
        return -1;
    }

    static const Camera& Eye() { return *InputManager::instance->MainCamera; }
    /// What a tap on the middle of the part would hit from where the camera now stands.
    const Object* HitAtMiddleOf(const Object& part) {
        const Vector2 middle(Eye().WorldToScreenPoint(Sight(Eye(), part).Centre()));
        const std::optional<RaycastHit> hit = Raycast(player.GetScene(), Eye().ScreenPointToRay(middle));
        return hit ? hit->Target : nullptr;
    }
    /// A spot a fingertip wide on the part, from where the camera now stands.
    std::optional<Vector2> SpotFromHere(const Object& part) {
        return Sight(Eye(), part).ScanForSpot(player.Rig(), [](Vector2) { return true; }, 48);
    }
    /// Taps the middle of the part without turning or zooming first, as someone does who sees it.
    void TapFromHere(const std::string& path) {
        const Object* hit = HitAtMiddleOf(player.Part(path));
        ASSERT_EQ(hit, &player.Part(path)) << path << " is behind " << (hit ? hit->Path() : "nothing");
        player.TapAt(Vector2(Eye().WorldToScreenPoint(Sight(Eye(), player.Part(path)).Centre())));
    }

    Player player;
};

TEST_F(Stage33Vending, TheBinGivesUpOnePieceATapAndTheYoYoOnTheFifth) {
    const float rest = player.Item(YoYoSlot).LocalPosition().y;
    const Quaternion upright = player.Part(Bin).LocalRotation();
    for (int piece = 0; piece < 4; ++piece) {
        player.Tap(Bin);
        // Each tap rocks the bin, and it stands still again before the next.
        player.Wait(0.1f);
        EXPECT_GT(Angle(player.Part(Bin).LocalRotation(), upright), 1) << "tap " << piece;
        player.Wait(0.5f);
        EXPECT_EQ(player.Part(Bin).LocalRotation(), upright) << "tap " << piece;
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(Shows(Bin + "/" + std::to_string(other)), other > piece) << "after tap " << piece;
        }
        EXPECT_EQ(player.Item(YoYoSlot).LocalPosition().y, rest);
    }
    player.Tap(Bin);
    player.Wait(0.5f);
    EXPECT_TRUE(player.Item(YoYoSlot).IsActive());
    EXPECT_FLOAT_EQ(player.Item(YoYoSlot).LocalPosition().y, rest + 0.3f);
    // A sixth tap finds an empty bin.
    player.Sounds.clear();
    player.Tap(Bin);
    EXPECT_THAT(player.Sounds, IsEmpty());
    player.Find(YoYoSlot);
}

TEST_F(Stage33Vending, TheNoteStaysOutOnceATapHasBroughtItOut) {
    const Vector3 under = player.Part(Note).LocalPosition();
    player.Tap(Note);
    player.Wait(2);
    const Vector3 out = player.Part(Note).LocalPosition();
    ASSERT_GT(glm::distance(out, under), 0.1f);
    player.Tap(Note);
    player.Wait(2);
    EXPECT_EQ(player.Part(Note).LocalPosition(), out);
}

TEST_F(Stage33Vending, TheCoinTakesATapOnlyOnceItsFlapIsOpenAndThenLightsTheMilksButton) {
    EXPECT_FALSE(player.CanReach(Coin));
    TapFromHere(CoinFlap);
    EXPECT_THAT(player.Sounds, Contains("flap-clack"));
    player.Wait(0.5f);
    // From where the room is first seen, the coin in the open return is wide enough for a fingertip.
    EXPECT_TRUE(SpotFromHere(player.Part(Coin)));
    player.Tap(Coin);
    EXPECT_THAT(player.Sounds, Contains("puff"));
    player.WaitFor(CurrentState::CameraMove, 2);
    EXPECT_FALSE(Shows(MilkButton));
    player.WaitFor(CurrentState::Play);
    player.Wait(1);
    EXPECT_TRUE(Shows(MilkButton));
    EXPECT_FALSE(Shows("VendingMachines/Vanding_Button03_Idle"));
    EXPECT_THAT(player.Sounds, Contains("coin-slot"));
    EXPECT_EQ(player.Part(Coin).LocalPosition(), Vector3(-0.4308f, 1.1333f, -0.087f));
    // The flap shut behind the coin, and the coin in the slot takes no more taps.
    EXPECT_LT(Angle(player.Part(CoinFlap).Rotation(), player.Part(Machine).Rotation() * Quaternion::Euler({-90, 0, 0})),
              1);
}

TEST_F(Stage33Vending, ADrinkDropsOnlyWhileTheDropDoorIsShutAndOnlyOnce) {
    player.Tap(DropDoor);
    player.Tap(LemonadeButton);
    EXPECT_FALSE(player.Item(LemonadeSlot).IsActive());
    player.Wait(3.5f);
    player.Tap(LemonadeButton);
    EXPECT_TRUE(player.Item(LemonadeSlot).IsActive());
    EXPECT_TRUE(Shows("VendingMachines/Vanding_Button01_Sold"));
    EXPECT_THAT(player.Sounds, Contains("vend-thunk"));
    EXPECT_FALSE(player.CanReach(player.Item(LemonadeSlot)));
    OpenTheDropDoor(player);
    player.Find(LemonadeSlot);
}

TEST_F(Stage33Vending, ADropLandsInSightOfWhoeverOpensTheDoorAndLeavesTheShelf) {
    const Quaternion shutDropDoor = player.Part(DropDoor).LocalRotation();
    struct Drink {
        std::string Button, Shelf;
        int Slot;
    };
    // The lemonade is bought from where the room is first seen, the milk from where the coin's flight ends.
    for (const Drink& drink : {Drink{LemonadeButton, "VendingMachines/Vanding_Shelf01", LemonadeSlot},
                               Drink{MilkButton, "VendingMachines/Vanding_Shelf03", MilkSlot}}) {
        SCOPED_TRACE(drink.Button);
        if (drink.Slot == MilkSlot) PayWithTheCoin(player);
        TapFromHere(drink.Button);
        player.Wait(0.2f);
        EXPECT_FALSE(Shows(drink.Shelf));
        TapFromHere(DropDoor);
        player.Wait(0.3f);
        EXPECT_EQ(HitAtMiddleOf(player.Item(drink.Slot)), &player.Item(drink.Slot));
        if (drink.Slot == MilkSlot) {
            EXPECT_TRUE(SpotFromHere(player.Item(drink.Slot)));
        }
        // However long the drink is left in the tray, the door stays open on it; once it is taken, the door shuts.
        player.Wait(8);
        EXPECT_EQ(HitAtMiddleOf(player.Item(drink.Slot)), &player.Item(drink.Slot));
        player.Find(drink.Slot);
        player.Wait(5);
        EXPECT_LT(Angle(player.Part(DropDoor).LocalRotation(), shutDropDoor), 1);
    }
    player.Restart();
    EXPECT_TRUE(Shows("VendingMachines/Vanding_Shelf01"));
    EXPECT_TRUE(Shows("VendingMachines/Vanding_Shelf03"));
}

TEST_F(Stage33Vending, ATurningTileTakesNoTapAndTheWholePictureShowsTheCat) {
    // Tile 1 stands at 10, so two taps take it on through a full turn to 0.
    player.Tap(ServiceDoor);
    player.WaitForRest();
    player.Tap(Tile(1));
    player.Tap(Tile(1));
    player.Wait(1);
    EXPECT_NEAR(TileDegrees(1), 30, 0.05f);
    player.Tap(Tile(1));
    player.Wait(0.25f);
    EXPECT_NEAR(TileDegrees(1), 15, 4);
    player.Wait(0.5f);
    EXPECT_LT(TileDegrees(1), 0.05f);
    EXPECT_FALSE(player.Item(CatSlot).IsActive());

    for (const int tile : {0, 2, 3}) {
        for (int tap = 0; tap < std::array{9, 0, 7, 5}[tile]; ++tap) {
            player.Tap(Tile(tile));
            player.Wait(0.55f);
        }
    }
    player.Wait(0.6f);
    EXPECT_THAT(player.Sounds, Contains("cat-chime"));
    EXPECT_TRUE(player.Item(CatSlot).IsActive());
    EXPECT_FALSE(Shows(Tile(0)));
    EXPECT_FALSE(Shows(ServiceDoor + "/Back"));
    player.WaitFor(CurrentState::Play);
    // The door takes no more taps for the picture, and the cat stands proud of it.
    player.Find(CatSlot);
    player.Tap(ServiceDoor);
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST_F(Stage33Vending, EachMatchAdvancesOneColourAndKeysWaitForItsFlash) {
    player.Tap(Keypad);
    player.WaitForRest();
    player.Wait(0.6f);
    EXPECT_EQ(LitLamp(), 0);
    // A wrong shape stays lit, and changes nothing.
    player.Tap(Key(4));
    player.Wait(1.2f);
    EXPECT_EQ(LitColour(4), 0);
    player.Tap(Key(4));

    for (int key = 0; key < 15; ++key) {
        if (Digits[0][key] == '1') player.Tap(Key(key));
    }
    // During the flash a second match, made by lighting key 4 and putting it out, must not skip a colour.
    player.Tap(Key(4));
    player.Tap(Key(4));
    player.Wait(1);
    EXPECT_THAT(player.Sounds, Contains("keypad-chime"));
    for (int key = 0; key < 15; ++key) EXPECT_EQ(LitColour(key), -1) << "key " << key;
    player.Tap(Key(0));
    EXPECT_EQ(LitColour(0), 1);
    player.Tap(Key(0));
    player.Wait(0.6f);
    EXPECT_EQ(LitLamp(), 1);
}

TEST_F(Stage33Vending, TheOpenDoorLetsTheKeysTakeTapsFromTheRoomAndTheBlueDigitAgainChangesNothing) {
    std::array<float, 4> tilesOnTheDoor{};
    for (int tile = 0; tile < 4; ++tile) tilesOnTheDoor[tile] = TileDegrees(tile);
    OpenTheServiceDoor(player);
    EXPECT_EQ(player.State(), CurrentState::Play);
    // The picture's tiles swing open with the door.
    for (int tile = 0; tile < 4; ++tile) EXPECT_NEAR(TileDegrees(tile), tilesOnTheDoor[tile], 0.05f) << "tile " << tile;
    EXPECT_THAT(player.Sounds, Contains("service-door"));
    player.Sounds.clear();
    // The keypad itself no longer opens a view; its keys light in blue.
    for (int key = 0; key < 15; ++key) {
        if (Digits[3][key] == '1') player.Tap(Key(key));
    }
    EXPECT_EQ(LitColour(0), 3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Wait(1.7f);
    EXPECT_THAT(player.Sounds, Contains("service-door"));
    EXPECT_EQ(LitColour(0), -1);
    // The picture is now seen on the open door.
    player.Tap(ServiceDoor);
    player.WaitForRest();
    EXPECT_EQ(player.Rig().Pivot, Vector3(2.68f, 3.62f, 12.34f));
}

class Stage33Found : public Stage33Vending {
protected:
    Stage33Found() : Stage33Vending(RecordWithFinds(Stage, "11111")) {}
};

TEST_F(Stage33Found, EveryPuzzleCanBePlayedAgainButBringsNothingBack) {
    EXPECT_TRUE(Shows(LemonadeButton));
    EXPECT_TRUE(Shows(Bin + "/0"));
    EXPECT_NEAR(TileDegrees(0), 90, 0.05f);
    player.Tap(LemonadeButton);
    EmptyTheBin(player);
    MendThePicture(player);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(player.Item(slot).LocalPosition(), HiddenObject::ParkingPosition) << "object " << slot;
    }
    EXPECT_FALSE(player.Item(LemonadeSlot).IsActive());
    EXPECT_FALSE(player.Item(CatSlot).IsActive());
    EXPECT_TRUE(Shows("VendingMachines/Vanding_Button01_Sold"));
}

}  // namespace
}  // namespace Pellmire
