/*
 * Checks which callbacks the signal bus calls, how it tells subscriptions apart, when they end and
 * how it copes with several threads. A Listener adds the signal's value in OnPing and 100 in
 * OnAnything, so one total shows which callbacks ran. The fixture starts the framework first,
 * since the tests take their buses from its containers.
 */
#include "framework/signals/signal_bus.h"

#include <thread>

#include "framework/signals/subscription_bag.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

struct PingSignal {
    int value = 1;
};
struct PongSignal {};

struct Listener final : ILateDisposable, engine::Owner {
    void OnPing(const PingSignal& signal) { total += signal.value; }
    void OnAnything() { total += 100; }
    void LateDispose() override {}

    // Atomic because four threads call OnPing on the same listener in the last test.
    std::atomic<int> total = 0;

    DESCRIBE(Listener, (ILateDisposable))
};

struct Signals : test::FrameworkTest {
    Signals() { StartFramework(); }

    Listener listener;
};

TEST_F(Signals, ASubscriptionIsOneCallbackForOneSignalOnOneBus) {
    auto& bus = Get<SignalBus>();
    auto& projectBus = Project().Resolve<SignalBus>();
    // The first three subscriptions differ in signal or method and are accepted. Only the exact
    // repeat of the third is refused.
    bus.Subscribe<PingSignal>({&listener, &Listener::OnAnything});
    bus.Subscribe<PongSignal>({&listener, &Listener::OnAnything});
    bus.Subscribe<PingSignal>({&listener, &Listener::OnPing});
    EXPECT_THAT(test::ErrorOf([&] { bus.Subscribe<PingSignal>({&listener, &Listener::OnPing}); }),
                testing::MatchesRegex("PingSignal - .*Listener.* - Already subscribed"));
    EXPECT_THAT(test::ErrorOf([&] { projectBus.Unsubscribe<PingSignal>({&listener, &Listener::OnPing}); }),
                testing::EndsWith(" - Not subscribed"));
    EXPECT_THROW(bus.Subscribe<PingSignal>({}), engine::ArgumentError);

    bus.Unsubscribe<PingSignal>({&listener, &Listener::OnAnything});
    // A signal fired on the project bus reaches the scene's subscriber, although that bus could
    // not unsubscribe it. The 5 from OnPing and 100 for the PongSignal make 105.
    projectBus.Fire(PingSignal{5});
    bus.Fire<PongSignal>();
    EXPECT_EQ(listener.total, 105);
}

TEST_F(Signals, ASceneTakesItsSubscriptionsWithIt) {
    ChangeScene(
        [](engine::ContainerBuilder& builder) { builder.Register<Listener>().As<ILateDisposable>(); });
    // Held on its own so that the bus can still be called once its scene is gone.
    const auto bus = Get<engine::Container>().Resolve(engine::TypeId::Of<SignalBus>()).As<SignalBus>();
    bus->Subscribe<PingSignal>({&listener, &Listener::OnAnything});
    ChangeScene();

    // Subscribing to the bus of an ended scene has no effect, and unsubscribing reports success
    // even for a signal never subscribed. The total of 1 comes from the new scene's subscriber,
    // which the old bus still reaches; any surviving OnAnything would have added 100.
    bus->Subscribe<PingSignal>({&listener, &Listener::OnAnything});
    EXPECT_TRUE(bus->TryUnsubscribe<PongSignal>({&listener, &Listener::OnAnything}));
    Get<SignalBus>().Subscribe<PingSignal>({&listener, &Listener::OnPing});
    bus->Fire<PingSignal>();
    EXPECT_EQ(listener.total, 1);
}

TEST_F(Signals, ABagCanBeFilledAndClearedTwice) {
    SubscriptionBag bag;
    // The repeat neither throws nor delivers twice, unlike a repeat on the bus itself.
    for (int i = 0; i < 2; ++i) bag.Subscribe<PingSignal>(Get<SignalBus>(), {&listener, &Listener::OnPing});
    Get<SignalBus>().Fire<PingSignal>();
    for (int i = 0; i < 2; ++i) bag.Clear();
    Get<SignalBus>().Fire<PingSignal>();
    EXPECT_EQ(listener.total, 1);
}

TEST_F(Signals, ThreadsMayFireAndSubscribeAtOnce) {
    auto& bus = Get<SignalBus>();
    bus.Subscribe<PingSignal>({&listener, &Listener::OnPing});
    // Declared before the threads, so the listeners outlive them even if the test leaves early.
    std::array<Listener, 4> passersBy;
    std::vector<std::jthread> threads;
    for (Listener& passerBy : passersBy) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                bus.Subscribe<PingSignal>({&passerBy, &Listener::OnPing});
                bus.Fire<PingSignal>();
                bus.Unsubscribe<PingSignal>({&passerBy, &Listener::OnPing});
            }
        });
    }
    // Destroying a jthread joins it, so all 4 x 2000 signals have been fired before the total is
    // read.
    threads.clear();
    EXPECT_EQ(listener.total, 8000);
}

}  // namespace
}  // namespace kivo
