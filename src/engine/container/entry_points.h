#pragma once

// A container calls these on the services that are bound under them, in order of registration. A scope
// that binds none of a kind calls its own instances of its nearest ancestor's scoped ones instead.

namespace engine {

/// Called once, in the first start phase after the container is built.
class IStartEntryPoint {
public:
    virtual ~IStartEntryPoint() = default;
    virtual void Start() = 0;
};

class ITickEntryPoint {
public:
    virtual ~ITickEntryPoint() = default;
    virtual void Tick() = 0;
};

class ILateTickEntryPoint {
public:
    virtual ~ILateTickEntryPoint() = default;
    virtual void LateTick() = 0;
};

class IFixedTickEntryPoint {
public:
    virtual ~IFixedTickEntryPoint() = default;
    virtual void FixedTick() = 0;
};

/// Called on every service that a container made, however it is bound, while all the others still stand.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
