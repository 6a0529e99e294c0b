/*
 * Gathers the names and numbers by which the code refers to a game mode, a sound, object layers,
 * currencies, effects, ad placements and a template. They are plain strings and integers fixed at
 * compile time, so a spelling that differs from the content's is not caught by the build.
 */
#pragma once

#include <array>

namespace drivlo {

/// The main mode's name in the level records.
inline constexpr const char* kClassicMode = "classic";

// Being inline, the constant is one object shared by all the sources that include this header.
inline constexpr const char* kHitObstacleSound = "hit_obstacle";

/// The object layers that maps and code agree on.
struct Layer {
    // The maps use these numbers too, so a layer that is renumbered here has to be renumbered
    // there.
    static constexpr int kGround = 3;
    static constexpr int kObstacle = 9;
    static constexpr int kDrawingZone = 10;
    static constexpr int kElement = 11;
    static constexpr int kResetSurface = 15;
};

struct CoinKeyConstant {
    static constexpr const char* DefaultSoftCurrencyID = "Coin";
    static constexpr const char* DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
    static constexpr const char* DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";
};

struct NameVfx {
    static constexpr const char* VfxBoom = "vfx_boom";
    static constexpr const char* VfxYouAreGood = "vfx_youaregood";
    static constexpr const char* VfxAmazing = "vfx_amazing";
    static constexpr const char* VfxPerfect = "vfx_perfect";
    static constexpr const char* VfxTooHot = "vfx_toohot";
    static constexpr const char* VfxTeleport = "vfx_teleport";
    // Boom and teleport are left out, as they are not words of praise. The array takes its size
    // from the list, so a new entry needs no count.
    static constexpr std::array ArrayEncourageVFX{VfxYouAreGood, VfxAmazing, VfxPerfect, VfxTooHot};
};

struct AdsPlacement {
    static constexpr const char* MRECWinScreenView = "MRECWinScreenView";
    static constexpr const char* MRECLoseScreenView = "MRECLoseScreenView";
    // Here and in the next constant the text has "Game" before "Win" or "Lose", unlike the
    // constant's name, so one cannot be derived from the other.
    static constexpr const char* MRECWinGameScreenView = "MRECGameWinScreenView";
    static constexpr const char* MRECLoseGameScreenView = "MRECGameLoseScreenView";
    static constexpr const char* MRECChallengePopupView = "MRECChallengePopupView";
};

struct NameObjectTemplate {
    static constexpr const char* TransitionScene = "TransitionScene";
};

}  // namespace drivlo
