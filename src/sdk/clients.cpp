/*
 * Finds the installed clients among the current engine's systems, and throws rather than hand back
 * a null.
 */
#include "sdk/clients.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace sdk {

const Clients& Clients::Installed() {
    const auto* clients = engine::Engine::Current().FindSystem<Clients>();
    if (!clients)
        throw engine::InvalidOperationError("No clients are installed: call sdk::InstallStandIns first");
    return *clients;
}

}  // namespace sdk
