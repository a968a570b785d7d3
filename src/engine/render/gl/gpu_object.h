#pragma once

#include <chrono>
#include <utility>

namespace tarnwick {

/// Owns one object of the graphics driver. The first one of a run starts the driver.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    ~GpuObject();

    GpuObject& operator=(GpuObject other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }

    explicit operator bool() const { return id != 0; }
    unsigned Id() const { return id; }

    static int LivingCount();

private:
    Kind kind = Kind::Texture;
    unsigned id = 0;
};

/// A mark after the calls issued so far, for waiting until the driver has carried them out.
class GpuFence {
public:
    GpuFence() = default;
    static GpuFence Insert();
    GpuFence(GpuFence&& other) noexcept : sync(std::exchange(other.sync, nullptr)) {}
    ~GpuFence();

    GpuFence& operator=(GpuFence other) noexcept {
        std::swap(sync, other.sync);
        return *this;
    }

    /// True once the driver has carried out the calls before the mark, at once when the fence is
    /// empty. A driver that has not done so within a few seconds is taken to have hung or lost its
    /// context: the wait drops the fence and gives false, so that the program goes on, and the
    /// first such wait of a run logs it. From then on no wait waits: each only looks whether the
    /// driver is done.
    bool Wait();

    /// Five seconds unless a test, which cannot make a driver hang, sets less.
    static void SetLongestWait(std::chrono::nanoseconds longest);

private:
    void* sync = nullptr; ///< The driver's sync object, whose type only the driver's header names.
};

} // namespace tarnwick
