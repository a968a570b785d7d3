#include "engine/render/gl/gpu_object.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "base/log.h"
#include "base/single.h"
#include "engine/device/window.h"

namespace tarnwick {

namespace {

struct Census : Single<Census> {
    Census() { Window::Instance().Realize(); }

    int count = 0;
};

/// A driver that takes longer than `longest` over one frame, in real time whatever the game's clock
/// says, has hung or lost its context: waiting on would stop the program for good, and waiting that
/// long at every frame would leave it a frame every few seconds. So once one wait has run out, the
/// later ones only look whether the driver is done, and it is told of once a run.
struct FenceWaits : Single<FenceWaits> {
    std::chrono::nanoseconds longest = std::chrono::seconds(5);
    bool hasRunOut = false;
};

struct Functions {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of `GpuObject::Kind`.
const Functions functions[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
     [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

} // namespace

GpuObject::GpuObject(Kind kind) : kind(kind) {
    ++Census::Instance().count;
    functions[static_cast<int>(kind)].create(1, &id);
}

GpuObject::~GpuObject() {
    // What is still held when the run is torn down goes with the context.
    Census* census = Census::Existing();
    if (id == 0 || !census) return;
    functions[static_cast<int>(kind)].destroy(1, &id);
    --census->count;
}

int GpuObject::LivingCount() {
    return Census::Existing() ? Census::Existing()->count : 0;
}

GpuFence GpuFence::Insert() {
    GpuFence fence;
    fence.sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    return fence;
}

GpuFence::~GpuFence() {
    if (sync && Census::Existing()) glDeleteSync(static_cast<GLsync>(sync));
}

bool GpuFence::Wait() {
    if (!sync) return true;
    FenceWaits& waits = FenceWaits::Instance();
    const std::chrono::nanoseconds bound =
        waits.hasRunOut ? std::chrono::nanoseconds() : waits.longest;
    const GLenum status =
        glClientWaitSync(static_cast<GLsync>(sync), GL_SYNC_FLUSH_COMMANDS_BIT, bound.count());
    if (status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED) return true;
    if (!std::exchange(waits.hasRunOut, true)) {
        using Seconds = std::chrono::duration<double>;
        Log::Error(status == GL_TIMEOUT_EXPIRED
                       ? fmt::format("the graphics driver has not finished a frame in {} s; the "
                                     "game goes on without waiting for it",
                                     Seconds(bound).count())
                       : "the graphics driver cannot wait for a frame; the game goes on without "
                         "waiting for it");
    }
    *this = GpuFence();
    return false;
}

void GpuFence::SetLongestWait(std::chrono::nanoseconds longest) {
    FenceWaits::Instance().longest = longest;
}

} // namespace tarnwick
