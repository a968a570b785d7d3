#pragma once

namespace tarnwick {

namespace detail {
void AtSinglesTearDown(void (*destroy)());
}

/// Destroys every single instance, the newest first. One that is used again is made anew, so the
/// process can start over.
void TearDownSingles();

/// The base of a class with one instance, made on first use by the main thread. An instance that
/// another asks for in its constructor outlives that other.
///
/// All state that lasts a whole run lives in one of these and never in a plain static, which would
/// be left over for the next run in the same process.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    static T& Instance() {
        if (!instance) [[unlikely]] {
            Create();
        }
        return *instance;
    }

    /// Null while nothing has used the instance.
    static T* Existing() { return instance; }

protected:
    Single() = default;
    ~Single() = default;

private:
    static void Create() {
        instance = new T();
        detail::AtSinglesTearDown([] {
            delete instance;
            instance = nullptr;
        });
    }

    static inline T* instance = nullptr;
};

} // namespace tarnwick
