#pragma once

// A scope calls these on its own services that are bound under them, in order of registration. A service
// that is bound only to its own class gets no call, whatever it implements.

namespace kivo {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once, when the scope starts, before its first tick.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    /// Once, when the scope is disposed.
    virtual void LateDispose() = 0;
};

}  // namespace kivo
