/*
 * Creates textures that can be drawn into and recycles the temporary ones. `OnAllocated` gives the
 * texture a framebuffer and, if wanted, a depth buffer. A temporary target goes into the pool on
 * release, stamped with the frame number, and leaves it when a request matches its size and depth,
 * or is destroyed in a later Present phase.
 */
#include "engine/render/assets/render_target.h"

#include <GLES3/gl3.h>

#include "base/clock.h"
#include "base/error.h"
#include "engine/loop/frame_loop.h"

namespace tarnwick {

namespace {

int RoundDepthBits(int bits) {
    // 1 to 16 give 16 and anything above gives 24, so 32 becomes 24 too.
    return bits <= 0 ? 0 : bits <= 16 ? 16 : 24;
}

/// The temporary targets that have been given back.
struct Pool : Single<Pool> {
    static constexpr int framesKept = 8;

    struct Spare {
        Ref<RenderTarget> target;
        std::int64_t since;
    };

    void DestroyOldSpares() {
        for (const auto& [target, since] : spares) {
            // A target given back in frame 100 is destroyed once the count reaches 108.
            if (target && Clock::Instance().FrameCount() - since >= framesKept)
                target->DestroyNow();
        }
        // Relies on a handle reading as empty once its target is destroyed, which also drops
        // spares destroyed elsewhere.
        std::erase_if(spares, [](const Spare& spare) { return !spare.target; });
    }

    std::vector<Spare> spares;
    // Declared after `spares`, so it is made last and destroyed first, and its callback finds the
    // list alive.
    Subscription frame =
        FrameLoop::Instance().On(FramePhase::Present, [this] { DestroyOldSpares(); });
};

const Registration<RenderTarget> registration;

} // namespace

RenderTarget::RenderTarget(int width, int height, int depthBits, TextureOptions options)
    : Texture(width, height, options), depthBits(RoundDepthBits(depthBits)) {
    // Called here because a virtual call from the base constructor cannot reach this class's
    // override.
    OnAllocated();
}

Ref<RenderTarget> RenderTarget::TakeTemporary(int width, int height, int depthBits) {
    std::vector<Pool::Spare>& spares = Pool::Instance().spares;
    const auto spare = std::ranges::find_if(spares, [&](const Pool::Spare& each) {
        // Compares the rounded depth, so a request for 10 bits finds a target of 16.
        return each.target && each.target->Size() == Vector2(width, height) &&
               each.target->depthBits == RoundDepthBits(depthBits);
    });
    if (spare == spares.end()) return Create<RenderTarget>(width, height, depthBits);

    // Takes its own handle before `erase` destroys the spare and invalidates the iterator.
    const Ref<RenderTarget> target = spare->target;
    spares.erase(spare);
    // The last user may have changed these two settings.
    target->SetFilter(TextureFilter::Bilinear);
    target->SetWrap(TextureWrap::Clamp);
    return target;
}

void RenderTarget::ReleaseTemporary() {
    std::vector<Pool::Spare>& spares = Pool::Instance().spares;
    const Ref<RenderTarget> self = *this;
    // A second release is ignored; listed twice, the target could be handed to two users at once.
    if (std::ranges::count(spares, self, &Pool::Spare::target) > 0) return;
    spares.push_back({self, Clock::Instance().FrameCount()});
}

void RenderTarget::OnAllocated() {
    // The calls below act on the bound framebuffer, so they count on `Attach` leaving this one
    // bound.
    framebuffer = Attach();
    if (depthBits > 0) {
        depthBuffer = GpuObject(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.Id());
        glRenderbufferStorage(GL_RENDERBUFFER,
                              depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver refuses a target of {}x{} pixels", Width(), Height());
    }
    // Clearing obeys the depth mask, so with writes left off by an earlier pass the new buffer
    // would stay undefined.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace tarnwick
