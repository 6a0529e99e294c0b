/*
 * Creates the authored pools once, on creation, on start or by a manual call. A template that
 * already has a pool keeps it, whatever size is authored.
 */
#include "framework/pool/startup_pool.h"

#include "framework/pool/object_pool_extensions.h"

namespace kivo {

void StartupPool::CreateStartupPools() {
    if (std::exchange(startupPoolsCreated_, true)) return;
    for (const StartupPoolModel& pool : startupPools) CreatePool(pool.template_, pool.size);
}

void StartupPool::OnCreate() {
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void StartupPool::OnStart() {
    if (startupPoolMode == StartupPoolMode::WhenStarted) CreateStartupPools();
}

}  // namespace kivo
