#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarnwick {

/// Is reset when it goes back to a pool.
class IClear {
public:
    virtual ~IClear() = default;
    virtual void Clear() = 0;
};

/// Is released when its pool is dropped.
class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};

/// Plain records for reuse, the newest first.
template <class T, class Handle = std::shared_ptr<T>>
requires std::derived_from<T, IClear> && std::derived_from<T, IDispose>
class Pool {
public:
    void Add(Handle item) {
        item->Clear();
        pool.push_back(std::move(item));
    }

    /// A new one when none is parked.
    Handle Get() {
        Handle item = TakeParked();
        return item ? item : std::make_shared<T>();
    }

    /// Empty when none is parked.
    Handle TakeParked() {
        Handle item;
        for (; !item && !pool.empty(); pool.pop_back()) item = std::move(pool.back());
        return item;
    }

    void Dispose() {
        while (const Handle item = TakeParked()) item->Dispose();
    }

private:
    std::vector<Handle> pool;
};

/// A pool for each key, and for each key a way to make more.
template <class TKey, class TValue, class Handle>
class KeyedPool {
public:
    void Add(const TKey& key, Handle value) { pool[key].Add(std::move(value)); }

    void Dispose() {
        for (auto& [key, parked] : std::exchange(pool, {})) parked.Dispose();
        makers.clear();
    }

protected:
    /// Empty when none is parked and nothing is registered.
    Handle TakeOrMake(const TKey& key) {
        if (Handle value = pool[key].TakeParked()) return value;
        return makers.contains(key) ? makers.at(key)() : nullptr;
    }

    std::map<TKey, std::function<Handle()>> makers;

private:
    std::map<TKey, Pool<TValue, Handle>> pool;
};

/// Components, each on a copy of the template that is registered for its key.
template <class TKey, class TValue>
class PoolGO : public KeyedPool<TKey, TValue, Ref<TValue>> {
public:
    template <std::derived_from<TValue> Type>
    void RegType(const TKey& key, const Ref<SceneObject>& original) {
        this->makers[key] = [original] {
            return SceneObject::Instantiate(*original)->AddComponent<Type>();
        };
    }

    Ref<TValue> Get(const TKey& key) { return this->TakeOrMake(key); }
};

/// Plain records, each of the class that is registered for its key, or else a `TValue`.
template <class TKey, class TValue>
class PoolKV : public KeyedPool<TKey, TValue, std::shared_ptr<TValue>> {
public:
    template <std::derived_from<TValue> Type>
    void RegType(const TKey& key) {
        this->makers[key] = [] { return std::make_shared<Type>(); };
    }

    std::shared_ptr<TValue> Get(const TKey& key) {
        const std::shared_ptr<TValue> value = this->TakeOrMake(key);
        return value ? value : std::make_shared<TValue>();
    }
};

} // namespace tarnwick
