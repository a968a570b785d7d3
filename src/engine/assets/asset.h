#pragma once

#include <list>
#include <string>

#include "engine/object/object_type.h"

namespace tarnwick {

/// Content that objects share: a texture, a mesh, a text, a record of data. A registered class can
/// be loaded from a JSON file whose "type" names it and whose other keys are its declared fields.
///
/// An asset lives until it is destroyed, or until unused assets are unloaded while nothing has a
/// handle to it. Its destructor frees what it holds.
class Asset : public Object {
public:
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    static Asset& Adopt(std::unique_ptr<Asset> asset);

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Runs once its fields have been read from a file. It throws to refuse them.
    virtual void OnLoaded() {}

    void DestroyNow() override;

private:
    friend class AssetLibrary;

    std::string name;
    std::list<std::unique_ptr<Asset>>::iterator placeInLibrary;
};

/// The bytes of a ".txt", ".lua" or ".bytes" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace tarnwick
