/*
 * Checks how blueprint tables get into their readers, either from CSV assets in the resources or
 * from a zip package announced and served by a loopback server. Each Launch restarts the game,
 * records the progress signals and loads everything, and the test then tells the source from the
 * price of the car. The resources price it at 1, so a higher price must come from a package. The
 * data folder with the cached package survives a launch within a test, and the tests of caching
 * and fallback build on that.
 */
#include <zip.h>

#include "engine/core/text.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_config.h"
#include "framework/tables/blueprint_reader_by_row.h"
#include "framework/tables/blueprint_reader_manager.h"
#include "framework/tables/blueprint_signals.h"
#include "framework/tables/remote/pre_process_blueprint_mobile.h"
#include "framework/text/md5_utils.h"
#include "support/framework_test.h"
#include "support/loopback_server.h"

namespace kivo {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum test::Reply::Delivery;

struct Price {
    std::string Id;
    int Coins = 0;
    DESCRIBE(Price, (), Id, Coins)
};

struct Prices : GenericBlueprintReaderByRow<std::string, Price> {
    static auto Attributes() { return BlueprintReaderAttribute{"Prices"}; }
    DESCRIBE(Prices, (GenericBlueprintReaderByRow))
};

// The second argument keeps this table on the resources even when a package is loaded: the
// packages below price it too, yet its car still costs 1.
struct Pinned : GenericBlueprintReaderByRow<std::string, Price> {
    static auto Attributes() { return BlueprintReaderAttribute{"Pinned", true}; }
    DESCRIBE(Pinned, (GenericBlueprintReaderByRow))
};

// Has server scope, so a launch here passes it over without a message, though it still counts in
// the progress total.
struct ForServer : Pinned {
    static auto Attributes() { return BlueprintReaderAttribute{"Pinned", true, BlueprintScope::Server}; }
    DESCRIBE(ForServer, (Pinned))
};

// Inherits Attributes from Pinned in the C++ sense only. The loader must still report it as having
// no attribute of its own.
struct Unmarked : Pinned {
    DESCRIBE(Unmarked, (Pinned))
};

// Names a CSV that no test provides.
struct Fileless : Pinned {
    static auto Attributes() { return BlueprintReaderAttribute{"Fileless"}; }
    DESCRIBE(Fileless, (Pinned))
};

std::string CarAt(int coins) {
    return fmt::format("Id,Coins\ncar,{}\n", coins);
}

class TableLoading : public test::FrameworkTest {
protected:
    /// Starts the game with tables in the resources that price the car at 1, and loads them.
    void Launch(const std::function<void()>& prepare = {}) {
        Relaunch();
        engine::Types().Add<Prices, Pinned>();
        AddAsset("resources/BlueprintData/Prices.csv", CarAt(1));
        AddAsset("resources/BlueprintData/Pinned.csv", CarAt(1));
        // Runs after the default assets are in place and before the framework starts, so a test
        // can replace a table or add readers.
        if (prepare) prepare();
        StartFramework();
        // The configuration comes from the container, so it can only be changed after the start,
        // and it has to be changed before LoadBlueprint reads it.
        if (!infoUri.empty()) {
            Get<BlueprintConfig>().isResourceMode = false;
            Get<BlueprintConfig>().fetchBlueprintUri = infoUri;
        }

        sourceProgress.clear();
        readProgress.clear();
        int completions = 0;
        auto& bus = Get<SignalBus>();
        bus.Subscribe<LoadBlueprintDataProgressSignal>(
            {this, [&](const auto& signal) { sourceProgress.push_back(signal.Percent()); }});
        bus.Subscribe<ReadBlueprintProgressSignal>(
            {this, [&](const auto& signal) { readProgress.push_back(signal.Percent()); }});
        bus.Subscribe<LoadBlueprintDataSucceedSignal>({this, [&](const auto&) { ++completions; }});
        Await(Get<BlueprintReaderManager>().LoadBlueprint());
        // Success is announced exactly once, also when single tables or the download have failed.
        EXPECT_EQ(completions, 1);
    }

    int CarPrice() { return Get<Prices>()["car"].Coins; }

    std::string infoUri;
    std::vector<float> sourceProgress;
    std::vector<float> readProgress;
};

TEST_F(TableLoading, FillsEveryTableFromTheResources) {
    Launch();
    EXPECT_EQ(CarPrice(), 1);
    EXPECT_THAT(sourceProgress, ElementsAre(1));
    // With two readers the steps are 0/2, 1/2 and 2/2.
    EXPECT_THAT(readProgress, ElementsAre(0, 0.5f, 1));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Blueprints_v0.0.1.zip is not exists!!!")));
    // A signal that was never filled in reports 0.
    EXPECT_EQ(ReadBlueprintProgressSignal().Percent(), 0);
}

TEST_F(TableLoading, GoesOnPastTablesThatCannotBeRead) {
    Launch([&] {
        engine::Types().Add<ForServer, Unmarked, Fileless>();
        AddAsset("resources/BlueprintData/Pinned.csv", "Id,Coins\ncar,dear");
    });
    EXPECT_EQ(CarPrice(), 1);
    // Five readers are registered and only Prices gets through, so progress stops at 1/5 = 0.2.
    // Pinned fails on "dear", which is no number, and the other three have no table to read.
    EXPECT_THAT(readProgress, ElementsAre(0, 0.2f));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(testing::_, HasSubstr("::Unmarked does not have BlueprintReaderAttribute yet"),
                            "[BlueprintReader] Unable to load Fileless from local folder!!!"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Load Fileless blueprint error!!!", HasSubstr("not found"),
                                              HasSubstr("::Pinned - Coins- ")));
}

TEST_F(TableLoading, FailsWithoutItsConfiguration) {
    AddAsset("resources/GameConfigs/KivoConfig.json", "{}");
    StartFramework();
    EXPECT_THAT(test::ErrorOf([&] { Await(Get<BlueprintReaderManager>().LoadBlueprint()); }),
                HasSubstr("needs BlueprintConfig"));
}

class RemoteTables : public TableLoading {
protected:
    // A non-empty infoUri makes Launch switch to remote mode. The version takes the place of {0},
    // which leads to the /0.0.1/info that Announce serves.
    RemoteTables() { infoUri = server.Url("/{0}/info"); }

    std::string Zip(const std::vector<ZipEntry>& entries) {
        const engine::AssetFile file{.path = scratch.Path() / "made.zip"};
        zip_t* archive = zip_open(file.path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // libzip does not copy the buffer and reads it only in zip_close, so the entries must
            // stay alive until then.
            const auto index = zip_file_add(archive, name.c_str(),
                                            zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            // Stored without compression, so that a test can find and alter the CSV text inside
            // the archive.
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        zip_close(archive);
        return file.ReadText();
    }

    std::string Package(int carPrice) {
        // The folder in the first name must not matter, as tables are matched by file name, and
        // note.txt must be ignored.
        return Zip(
            {{"../tables/Prices.csv", CarAt(carPrice)}, {"Pinned.csv", CarAt(carPrice)}, {"note.txt", "hi"}});
    }

    // Goes through a scratch file because the hash function takes a path.
    std::string DigestOf(const std::string& bytes) {
        return MD5Utils::GetMD5HashFromFile(scratch.Write("bytes", bytes));
    }

    void Announce(const std::string& url, const std::string& hash) {
        // The doubled braces are fmt's escapes for single ones.
        server.Serve("/0.0.1/info",
                     {fmt::format(R"({{"Data":{{"blueprint":{{"version":"1","hash":"{}","url":"{}"}}}}}})",
                                  hash, url)});
    }

    void Publish(const std::string& path, const test::Reply& reply) {
        // The digest covers the whole body, so a reply that is cut off fails in the transfer and
        // not through a wrong announcement.
        Announce(server.Serve(path, reply), DigestOf(reply.body));
    }

    test::TempDir scratch;
    test::LoopbackServer server;
};

TEST_F(RemoteTables, AreDownloadedOnceForEachPackage) {
    Publish("/a.zip", {Package(2)});
    Launch();
    EXPECT_EQ(CarPrice(), 2);
    EXPECT_EQ(Get<Pinned>()["car"].Coins, 1);
    EXPECT_THAT(sourceProgress, ElementsAre(0, 1));

    const std::string next = Package(3);
    // Without a length the share done cannot be computed, so progress stays at 0. The digest in
    // lower case must match as well.
    Announce(server.Serve("/b.zip", {.body = next, .delivery = WithoutLength}),
             engine::ToLower(DigestOf(next)));
    Launch();
    EXPECT_THAT(sourceProgress, Each(0));

    // The cached package already has the announced digest, so there is neither progress nor a
    // second request.
    Launch();
    EXPECT_EQ(CarPrice(), 3);
    EXPECT_THAT(sourceProgress, IsEmpty());
    EXPECT_EQ(server.RequestsFor("/b.zip"), 1);
}

TEST_F(RemoteTables, AreDownloadedAgainWhenTheCacheIsSpoilt) {
    Publish("/a.zip", {Package(2)});
    Launch();
    // A readable package with a price of 9, which only its digest gives away. It must be fetched
    // again rather than used.
    dataFolder.Write("Blueprints_v0.0.1.zip", Package(9));
    Launch();
    EXPECT_EQ(CarPrice(), 2);
}

TEST_F(RemoteTables, FallBackOnThePreviousPackageThenOnTheResources) {
    std::string corrupt = Package(3);
    // Changes one stored byte of the CSV. The digest is taken from the altered archive, so it
    // matches, and the damage shows only in the zip's own checksum.
    corrupt[corrupt.find("car,3")] = 'b';
    // Each mishap is paired with a part of the error it must log.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"digest", [&] { Announce(server.Serve("/b.zip", {Package(3)}), DigestOf("other")); }},
        {"b.zip failed", [&] { Publish("/b.zip", {.body = Package(3), .delivery = CutOff}); }},
        {"not a readable zip", [&] { Publish("/b.zip", {"no zip"}); }},
        {"damaged", [&] { Publish("/b.zip", {corrupt}); }},
        {"same key",
         [&] { Publish("/b.zip", {Zip({{"a/Prices.csv", CarAt(3)}, {"b/Prices.csv", CarAt(3)}})}); }},
        {"not supported",
         [&] { Announce("file://" + scratch.Write("c.zip", corrupt).string(), DigestOf(corrupt)); }},
        {"no data.blueprint", [&] { server.Serve("/0.0.1/info", {R"({"data":{}})"}); }},
    };
    const auto expectPriceDespiteMishaps = [&](int price) {
        for (const auto& [error, arrange] : mishaps) {
            arrange();
            Launch();
            EXPECT_EQ(CarPrice(), price) << error;
            EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(error)));
            // The unfinished download must not be left behind.
            EXPECT_FALSE(exists(dataFolder.Path() / "Blueprints_v0.0.1.zip.part")) << error;
        }
    };
    // Nothing is cached in the first round, so the resources supply the price of 1. Once /a.zip
    // has been loaded, the same mishaps must leave its price of 2 in place.
    expectPriceDespiteMishaps(1);
    Publish("/a.zip", {Package(2)});
    Launch();
    expectPriceDespiteMishaps(2);
}

TEST_F(RemoteTables, LoadWhileTheServerIsDown) {
    Publish("/a.zip", {Package(2)});
    Launch();
    server.Stop();
    Launch();
    EXPECT_EQ(CarPrice(), 2);

    // The replaced cache is rejected and the server cannot supply another copy, so the price falls
    // back to the 1 of the resources.
    dataFolder.Write("Blueprints_v0.0.1.zip", Package(9));
    Launch();
    EXPECT_EQ(CarPrice(), 1);
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("Prices is not exists at the local folder")));
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(RemoteTables, AreDecodedByTheirByteOrderMark) {
    // FF FE marks UTF-16 in little-endian order, so I 00 E9 00 decodes to "Ié". The s suffix is
    // needed because a plain literal would end at the first zero byte. The extension matches in
    // any case, and the folder is dropped from the key.
    const auto file = scratch.Write("a.zip", Zip({{"x/Wide.CSV", "\xFF\xFEI\0\xE9\0"s}, {"x/note.txt", ""}}));
    EXPECT_THAT(ReadZippedTexts(file, ".csv"), ElementsAre(testing::Pair("Wide.CSV", "Ié")));
}

TEST_F(RemoteTables, CanBeSeededFromTheInstalledPackage) {
    PreProcessBlueprintMobile seeder;
    // An installed package is itself a zip, with the tables' archive under assets. Its content
    // need not be a real archive, as the seeder only copies it.
    seeder.applicationDataPath = scratch.Write("app", Zip({{"assets/Blueprints_v1.0.zip", "tables"}}));
    Await(seeder.LoadStreamAsset());
    // Pointing the seeder at the data folder reads back the copy that LoadStreamAsset put there.
    seeder.applicationDataPath = dataFolder.Path();
    EXPECT_EQ(Await(seeder.LoadStreamingAssetFromWindow(seeder.FileName)), "tables");
}

}  // namespace
}  // namespace kivo
