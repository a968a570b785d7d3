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

/// A driver that has hung, or lost its context, is told of once a run: it would otherwise fill the
/// log with a line every few seconds.
struct HangReport : Single<HangReport> {
    bool isTold = false;
};

/// A real-time bound, whatever the game's clock says: a driver that takes longer over one frame
/// has hung or lost its context, and waiting on would stop the program for good.
constexpr std::chrono::seconds longestFenceWait{5};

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
    const GLenum status = glClientWaitSync(static_cast<GLsync>(sync), GL_SYNC_FLUSH_COMMANDS_BIT,
                                           std::chrono::nanoseconds(longestFenceWait).count());
    if (status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED) return true;
    if (!std::exchange(HangReport::Instance().isTold, true)) {
        Log::Error(status == GL_TIMEOUT_EXPIRED
                       ? fmt::format("the graphics driver has not finished a frame in {} s; the "
                                     "game goes on without waiting for it",
                                     longestFenceWait.count())
                       : "the graphics driver cannot wait for a frame; the game goes on without "
                         "waiting for it");
    }
    *this = GpuFence();
    return false;
}

} // namespace tarnwick
