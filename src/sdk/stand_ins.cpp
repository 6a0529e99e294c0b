#include "sdk/stand_ins.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "sdk/clients.h"
#include "sdk/stand_ins/ad_stand_ins.h"
#include "sdk/stand_ins/analytics_journal.h"
#include "sdk/stand_ins/analytics_stand_ins.h"
#include "sdk/stand_ins/max_stand_in.h"
#include "sdk/stand_ins/remote_config_stand_in.h"
#include "sdk/stand_ins/script.h"
#include "sdk/stand_ins/test_ad.h"

namespace sdk {

void InstallStandIns() {
    engine::Types().Add<TestAd>();
    // Made first, so that they outlast the stand-ins.
    engine::System<Script>();
    engine::System<AnalyticsJournal>();
    // Designated initializers must follow the order in which Clients declares its fields.
    engine::Engine::Current().Install(std::make_shared<Clients>(Clients{
        .max = std::make_shared<MaxStandIn>(),
        .yandex = std::make_shared<YandexStandIn>(),
        .adMob = std::make_shared<AdMobStandIn>(),
        .consent = std::make_shared<ConsentStandIn>(),
        .firebaseAnalytics = std::make_shared<FirebaseAnalyticsStandIn>(),
        .firebaseRemoteConfig = std::make_shared<RemoteConfigStandIn>(),
        .adjust = std::make_shared<AdjustStandIn>(),
        .byteBrew = std::make_shared<ByteBrewStandIn>(),
        .facebook = std::make_shared<FacebookStandIn>(),
    }));
}

}  // namespace sdk
