#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/signals/signal_bus.h"
#include "sdk/stand_ins/script.h"
#include "services/ads/config/third_parties_config.h"
#include "support/framework_test.h"

namespace test {

/// The services over the stand-ins, with the shipped settings.
class ServicesTest : public FrameworkTest {
protected:
    ServicesTest();

    /// Builds the scopes and runs until the first ads have loaded.
    void StartServices(const Configure& more = {});

    /// The service of that class among those bound to an interface.
    template <class Service, class Interface>
    Service& Find() {
        for (const auto& instance : Project().ResolveAll(engine::TypeId::Of<Interface>())) {
            if (const auto service = instance.template As<Service>()) return *service;
        }
        throw engine::NotFoundError("No {}", engine::NameOf<Service>());
    }

    /// Notes the class name of each such signal in `heard`.
    template <class... Signals>
    void Hear() {
        (Get<kivo::SignalBus>().Subscribe<Signals>(
             {this, [this] { heard.push_back(engine::NameOf<Signals>()); }}),
         ...);
    }
    engine::Callback<> Note(const std::string& text) {
        return {this, [this, text] { heard.push_back(text); }};
    }

    /// How many calls to the stand-ins have begun with that text.
    int Calls(std::string_view start) const;
    /// The parameters, as JSON text, of each line of the journal with that service and name.
    std::vector<std::string> Journal(std::string_view service, std::string_view name) const;

    static sdk::Script& Script() { return engine::System<sdk::Script>(); }

    std::shared_ptr<kivo::ThirdPartiesConfig> config;
    std::vector<std::string> heard;

private:
    std::vector<std::string> calls_;
};

}  // namespace test
