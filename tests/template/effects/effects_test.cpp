/*
 * Checks effects that run over time by starting them, moving the clock to a moment between two
 * expected changes and reading scales, texts and pool counts there. Several tests start a second
 * effect while the first is still running, to show that the older one is cancelled and can no
 * longer change the objects both share. The last test registers a hook type and counts how often
 * opening a screen runs it.
 */
#include <gmock/gmock.h>

#include "engine/core/type_registry.h"
#include "framework/pool/object_pool_manager.h"
#include "support/template_test.h"
#include "template/effects/animation_helper.h"
#include "template/effects/vfx_spawn_service.h"
#include "template/screens/screen_show_services.h"
#include "template/settings/blend_button_setting_popup.h"
#include "template/settings/setting_popup.h"
#include "template/toast/toast_controller.h"

namespace veyra {
namespace {

using Effects = test::TemplateTest;
using testing::ElementsAre;

TEST_F(Effects, EveryPraiseWordFloatsAndReturnsToItsPool) {
    StartTemplate();
    Spawn(R"({"position": [0, 1, -22], "Camera": {}})");
    auto& effects = Get<VeyraVFXSpawnService>();
    auto& pools = Get<kivo::ObjectPoolManager>();
    // The count is compared with this starting value, so objects already in the pools do not
    // matter.
    const int pooledBefore = pools.CountAllPooled();
    float y = 8;
    for (const auto& keys : {effects.ListEncourageVFX, effects.ListComboVFX}) {
        for (const std::string& key : keys) {
            engine::Transform& target = engine::CreateObject("Target").GetTransform();
            // Each word gets its own height, from 5.8 downwards in steps of 2.2, so that they do
            // not overlap in the picture.
            target.SetPosition({0, y -= 2.2f, 0});
            effects.SpawnVFX(target, {key});
        }
    }
    RunFor(0.3);
    Shot();
    EXPECT_EQ(pools.CountAllPooled(), pooledBefore);
    RunFor(2);
    // The two lists hold seven words together, and each has gone back to its pool by 2.3 seconds.
    EXPECT_EQ(pools.CountAllPooled(), pooledBefore + 7);
}

TEST_F(Effects, ANewSwapOfRewardButtonsEndsTheLast) {
    VeyraAnimationHelper helper;
    auto& watch = engine::CreateObject("Watch");
    auto& noThanks = engine::CreateObject("NoThanks");
    auto& free = engine::CreateObject("Free");
    // Time runs before the scales are read, so the seconds of successive calls add up.
    const auto scalesAfter = [&](double seconds) {
        RunFor(seconds);
        return std::array{watch.GetTransform().LocalScale().x, noThanks.GetTransform().LocalScale().x,
                          free.GetTransform().LocalScale().x};
    };
    helper.SetActiveFreeObject(watch, noThanks, free, false, true);
    EXPECT_THAT(scalesAfter(1), ElementsAre(1, 0, 0));
    helper.SetActiveFreeObject(watch, noThanks, free, true);
    // The first swap would have brought in the refusal button by now. It stays at 0, so the second
    // call stopped that delayed step.
    EXPECT_THAT(scalesAfter(3), ElementsAre(0, 0, 1));
    helper.SetActiveFreeObject(watch, noThanks, free, false);
    EXPECT_THAT(scalesAfter(2), ElementsAre(1, 0, 0));
    // The refusal button appears late, somewhere between 2 and 3.1 seconds after the swap.
    EXPECT_THAT(scalesAfter(1.1), ElementsAre(1, 1, 0));
}

TEST_F(Effects, ANewToastCutsTheLastShort) {
    StartTemplate();
    auto& toast = Get<ToastController>();
    toast.ShowToast("first", 0, 0, ToastPosition::Top);
    RunFor(0.6);
    // A position outside the enum falls back to the bottom.
    toast.ShowToast("second", 0, 0, ToastPosition{7});
    EXPECT_EQ(toast.toastObj->GetTransform().Parent(), &toast.bottomObj->GetTransform());
    RunFor(0.6);
    // This is 1.2 seconds after the first toast. A toast is gone 1.1 seconds after it is shown, as
    // the end of the test proves, so the first one's hiding must have been cancelled.
    EXPECT_TRUE(toast.toastObj->IsActive());
    EXPECT_EQ(toast.txtToast->text, "second");
    RunFor(0.5);
    EXPECT_FALSE(toast.toastObj->IsActive());
}

// A hook for the plain settings popup that counts its runs.
struct SettingsHook final : IVeyraScreenShow {
    engine::TypeId ScreenPresenter() const override {
        return engine::TypeId::Of<VeyraSettingPopupPresenter>();
    }
    void OnProcessScreenShow() override { ++runs; }
    int runs = 0;
    DESCRIBE(SettingsHook, (IVeyraScreenShow))
};

TEST_F(Effects, AHookRunsForItsOwnScreenOnly) {
    // The type has to be known before the template starts, so that the container can find the
    // hook.
    engine::Types().Add<SettingsHook>();
    StartTemplate();
    // The other settings popup is opened first and must not run the hook, so the count ends at 1
    // and not 2.
    Open<VeyraBlendButtonSettingPopupPresenter>();
    Open<VeyraSettingPopupPresenter>();
    EXPECT_EQ(static_cast<SettingsHook&>(Get<IVeyraScreenShow>()).runs, 1);
}

}  // namespace
}  // namespace veyra
