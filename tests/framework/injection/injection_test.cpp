/*
 * Runs the dependency injection against a started framework: a test registers services in a
 * callback, advances frames or changes the scene, and compares what was resolved, called or
 * logged. The sample services append to one Trace held as an engine system, which even their
 * destructors can reach, and TakeTrace empties it between steps. The later tests use the described
 * sample types for reflection, markers, JSON and configuration blocks.
 */
#include "engine/container/entry_points.h"
#include "engine/core/type_registry.h"
#include "framework/config/kivo_config.h"
#include "framework/injection/container_extensions.h"
#include "framework/injection/dependency_container.h"
#include "framework/injection/lifecycle.h"
#include "framework/logging/log_service.h"
#include "framework/scene/scene_extensions.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using engine::ContainerBuilder;
using testing::ElementsAre;

struct Trace {
    std::string text;
};

void Note(std::string_view text) {
    engine::System<Trace>().text += fmt::format("{} ", text);
}

// Each Name makes a distinct type, so several services can be registered side by side and told
// apart in the trace. The one named ! throws before it notes its tick, so its tick never shows up.
template <char Name>
struct Service : IInitializable, ITickable, ILateDisposable {
    ~Service() override { Note(fmt::format("~{}", Name)); }
    void Initialize() override { Note(fmt::format("init{}", Name)); }
    void Tick() override {
        if (Name == '!') throw engine::Error("boom");
        Note(fmt::format("tick{}", Name));
    }
    void LateDispose() override { Note(fmt::format("dispose{}", Name)); }

    DESCRIBE(Service, (IInitializable, ITickable, ILateDisposable))
};

struct OwnTick final : engine::ITickEntryPoint {
    void Tick() override { Note("own"); }

    DESCRIBE(OwnTick, (ITickEntryPoint))
};

struct Greeter {
    virtual ~Greeter() = default;
    int volume = 1;

    DESCRIBE(Greeter, (), volume)
};

struct LoudGreeter final : Greeter, IGameConfig {
    int echo = 1;

    DESCRIBE(LoudGreeter, (Greeter, IGameConfig), echo)
};

// Receives its dependencies in two ways: the constructor takes the host, the seat and the staff,
// while logService is a described field filled by injection. The host is held by reference and
// must outlive the guest's use of it.
struct Guest final : engine::Owner {
    Guest(Greeter& host, int seat, std::vector<std::shared_ptr<ITickable>> staff)
        : greeter(host), number(seat), tickables(std::move(staff)) {}

    Greeter& greeter;
    int number;
    std::vector<std::shared_ptr<ITickable>> tickables;
    Inject<ILogService> logService;

    DESCRIBE(Guest, (), logService)
};

// Each constructor needs the other type, so neither can be built first; this is the smallest loop
// that resolving can run into.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
    DESCRIBE(Hen, ())
};
struct Egg {
    explicit Egg(Hen&) {}
    DESCRIBE(Egg, ())
};

struct Injection : test::FrameworkTest {
    static std::string TakeTrace() { return std::exchange(engine::System<Trace>().text, {}); }
};

TEST_F(Injection, EachScopeRunsOnlyItsOwnInterfaceBoundServices) {
    StartFramework([](ContainerBuilder& builder) {
        builder.Register<Service<'P'>>().AsImplementedInterfaces();
        // S is registered under its own type only, so it gets neither init nor tick even though
        // AutoResolve names it.
        AutoResolve<Service<'S'>>(builder);
        builder.Register<Service<'S'>>();
    });
    RunFrames();
    EXPECT_EQ(TakeTrace(), "initP tickP ");

    ChangeScene([](ContainerBuilder& builder) {
        AsInterfacesAndSelf(builder.Register<Service<'!'>>());
        AsInterfacesAndSelf(builder.Register<Service<'A'>>());
    });
    RunFrames();
    // The exception from ! is logged and A behind it still ticks. P belongs to the project scope,
    // so it ticks on, ahead of the scene's services, and is not initialised again.
    EXPECT_EQ(TakeTrace(), "init! initA tickP tickA ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom"));

    ChangeScene([](ContainerBuilder& builder) {
        builder.Register<Service<'B'>>().AsImplementedInterfaces();
        builder.Register<OwnTick>().AsImplementedInterfaces();
    });
    RunFrames();
    // The ending scene calls LateDispose in registration order and destroys in reverse order. P
    // outlives it and keeps ticking.
    EXPECT_EQ(TakeTrace(), "dispose! disposeA ~A ~! initB tickP own ");
}

TEST_F(Injection, InstantiateMixesExtrasWithServicesAndEndsWithTheScope) {
    engine::Types().Add<Greeter, LoudGreeter>();
    StartFramework([](ContainerBuilder& builder) {
        RegisterFromDerivedType<Greeter>(builder);
        builder.Register<Service<'P'>>().As<ITickable>();
    });
    const auto container = GetCurrentContainer().ResolveShared<IDependencyContainer>();
    // Extras are matched by type: 7 becomes the seat, the null Greeter is passed over in favour of
    // the registered one, and the string fits no parameter and is ignored.
    const auto guest = container->Instantiate<Guest>(std::string("unused"), std::shared_ptr<Greeter>(), 7);
    EXPECT_NE(dynamic_cast<LoudGreeter*>(&guest->greeter), nullptr);
    EXPECT_EQ(container->TryResolve<LoudGreeter>(), nullptr);
    EXPECT_EQ(guest->number, 7);
    EXPECT_EQ(guest->tickables.back().get(), &Get<ITickable>());
    EXPECT_EQ(&*guest->logService, &Get<ILogService>());
    EXPECT_NE(container.get(), &Project().Resolve<IDependencyContainer>());

    ChangeScene();
    // The shared pointer keeps the guest's memory, but its lifetime ends with the scene that
    // created it. The container kept from that scene refuses to resolve from then on.
    EXPECT_FALSE(guest->GetLifetime().IsAlive());
    EXPECT_THROW(container->Resolve<Greeter>(), engine::InvalidOperationError);
    EXPECT_EQ(&GetCurrentContainer(), &Get<IDependencyContainer>());
}

TEST_F(Injection, SaysWhatIsWrongWithTheWiring) {
    StartFramework([](ContainerBuilder& builder) {
        builder.Register<Hen>();
        builder.Register<Egg>();
        builder.Register<Guest>();
        // The bad path does no harm at start; it surfaces once Guest is resolved and needs its
        // Greeter.
        RegisterResource<Greeter>(builder, "No/Such");
    });
    EXPECT_EQ(test::ErrorOf([&] { Get<Hen>(); }), "Circular dependency: Hen -> Egg -> Hen");
    EXPECT_EQ(test::ErrorOf([&] { Get<Guest>(); }), "No/Such not found");
    EXPECT_EQ(test::ErrorOf([&] { Get<OwnTick>(); }), "OwnTick is not registered");

    const auto findSingle = [] { GetSingleDerivedType(engine::TypeOf<Greeter>()); };
    EXPECT_EQ(test::ErrorOf(findSingle), "No derived type found for Greeter");
    engine::Types().Add<Greeter, LoudGreeter>();
    // Adding just these two types already makes the search ambiguous, so Greeter itself counts as
    // a candidate.
    EXPECT_EQ(test::ErrorOf(findSingle), "Multiple derived types found for Greeter");
}

TEST_F(Injection, ReflectionSeesThroughTheHierarchy) {
    Greeter from;
    from.volume = 9;
    LoudGreeter to;
    to.echo = 5;
    CopyTo(engine::RefTo(from), engine::RefTo(to));
    // The source is the base type, so only volume is overwritten; echo keeps its 5.
    EXPECT_EQ(std::pair(to.volume, to.echo), std::pair(9, 5));
    EXPECT_EQ(GetRecursiveFields(engine::TypeOf<LoudGreeter>()).front()->name, "echo");
    EXPECT_TRUE(IsSubclassOfRawGeneric(engine::TypeOf<Service<'A'>>(), "Service"));
    EXPECT_EQ(ToPropertyName(ToBackingFieldName(ToBackingFieldName("Level"))), "Level");
}

struct TwiceMarked {
    static auto Attributes() { return std::tuple(Trace{"one"}, Trace{"two"}, 7); }
    DESCRIBE(TwiceMarked, ())
};

TEST_F(Injection, TwoMarkersOfOneKindAreAmbiguous) {
    EXPECT_EQ(*GetCustomAttribute<int>(TwiceMarked{}), 7);
    EXPECT_THROW(GetCustomAttribute<Trace>(TwiceMarked{}), engine::InvalidOperationError);
}

TEST_F(Injection, PlainJsonNamesNoTypes) {
    engine::Types().Add<LoudGreeter>();
    const std::vector<std::shared_ptr<Greeter>> greeters{std::make_shared<LoudGreeter>()};
    EXPECT_EQ(ToJson(greeters), R"([{"volume":1,"echo":1}])");
}

TEST_F(Injection, ConfigurationBlocksAreFoundByExactClass) {
    engine::Types().Add<LoudGreeter>();
    AddAsset("resources/One.json", R"({"gameConfigs": [{"$type": "LoudGreeter", "echo": 3}]})");
    AddAsset("resources/Two.json",
             R"({"gameConfigs": [{"$type": "LoudGreeter"}, {"$type": "LoudGreeter"}]})");
    const auto config = RequireResource<KivoConfig>("One");
    EXPECT_EQ(config->GetGameConfig<LoudGreeter>()->echo, 3);
    // The lookup wants the exact class, so asking for the base finds nothing although the stored
    // block derives from it.
    EXPECT_EQ(config->GetGameConfig<IGameConfig>(), nullptr);
    EXPECT_EQ(config->APIKey(), "");
    EXPECT_THROW(RequireResource<KivoConfig>("Two"), engine::FormatError);
}

TEST_F(Injection, TheLogServiceTruncatesColoursAndRefusesUnknownLevels) {
    LogService service;
    // The channel 0.5 scales to 127.5 and is cut to 127, which is 7F; rounding would give 80.
    service.LogWithColor("hi", engine::Color{1, 0.5f, 0});
    service.Log("unseen", LogLevel::EXCEPTION);
    EXPECT_EQ(log.TakeInfos().back(), "<color=#FF7F00>hi</color>");
    EXPECT_THROW(service.Log("x", LogLevel{}), engine::OutOfRangeError);
}

}  // namespace
}  // namespace kivo
