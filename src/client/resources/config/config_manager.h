#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "base/type_name.h"
#include "client/resources/config/config_base.h"
#include "fmt/core.h"

namespace tarnwick {

/// Names the field by which a table of `Record`s is keyed. A record declares it as its `key`.
template <class Record, class Key>
struct ConfigAttribute {
    const char* name;
    Key Record::*field;
};

/// Turns tables into records, and keeps them. A table is a line of column names, a line that is
/// skipped, and a line for each record, with "|" between the cells.
///
/// The cache goes by the record's class: the first table read for a class serves every later
/// request for it. A missing table gives null, and is looked for again the next time.
class ConfigManager {
public:
    using Provider =
        std::function<std::optional<std::vector<std::string>>(const std::string& table)>;

    template <class T>
    using List = std::vector<T>;
    template <class T>
    using KeyOf = std::remove_cvref_t<decltype(std::declval<T>().*T::key.field)>;
    template <class T>
    using Map = std::map<KeyOf<T>, T>;

    // For callers that split cells further.
    static constexpr std::string_view Comma = ",";
    static constexpr std::string_view Semicolon = ";";
    static constexpr std::string_view Comma_Semicolon = ",;";

    // The main loader reads downloaded content, and the other the built-in tables. Each is made by
    // the first call, whose provider it keeps, and is null until then.
    static ConfigManager& CreateInstance(Provider provider);
    static ConfigManager& CreatePreInstance(Provider provider);
    static ConfigManager* Instance();
    static ConfigManager* PreInstance();
    static void DestorInstance();

    explicit ConfigManager(Provider provider) : function(std::move(provider)) {}

    /// In the order of the lines. Without a name the table is named after the class.
    template <class T>
    std::shared_ptr<const List<T>> GetConfig(const std::string& fileName = {}) {
        const auto cached = Cached<List<T>>(typeid(T));
        return cached ? cached : ParserList<T>(fileName);
    }

    template <class T>
    std::shared_ptr<const Map<T>> GetConfigMap(const std::string& path = {},
                                               bool forceReload = false) {
        const auto cached = forceReload ? nullptr : Cached<Map<T>>(typeid(T));
        return cached ? cached : ParserMap<T>(path);
    }

    template <class T>
    std::shared_ptr<const T> GetRecord(const KeyOf<T>& key) {
        const auto map = GetConfigMap<T>();
        if (!map || !map->contains(key)) return nullptr;
        return {map, &map->at(key)};
    }

    template <class T>
    std::shared_ptr<const List<T>> ParserList(const std::string& fileName = {}) {
        return Parse<T, List<T>>(
            fileName, [](List<T>& list, T& record) { list.push_back(std::move(record)); });
    }

    /// Of records that share a key the first stays, and the others are logged.
    template <class T>
    std::shared_ptr<const Map<T>> ParserMap(const std::string& path = {}) {
        return Parse<T, Map<T>>(path, [](Map<T>& map, T& record) {
            const KeyOf<T> key = record.*T::key.field;
            if (map.emplace(key, std::move(record)).second) return;
            LogRepeatedKey(typeid(T), T::key.name, fmt::format("{}", key));
        });
    }

    void ClearDataDic() { dataDic.clear(); }

private:
    using RecordReader = std::function<void(IConfig::Cells header, IConfig::Cells cells)>;

    template <class Table>
    std::shared_ptr<const Table> Cached(const std::type_info& record) {
        const auto* table = std::any_cast<std::shared_ptr<Table>>(&dataDic[record]);
        return table ? *table : nullptr;
    }

    template <class T, class Table>
    std::shared_ptr<const Table> Parse(const std::string& name, void (*add)(Table&, T&)) {
        dataDic.erase(typeid(T));
        const auto table = std::make_shared<Table>();
        const auto read = [&]([[maybe_unused]] IConfig::Cells header, IConfig::Cells cells) {
            T record;
            if constexpr (std::derived_from<T, ConfigBase>) {
                record.Init(header, cells);
            } else {
                record.Init(cells);
            }
            add(*table, record);
        };
        if (!ReadTable(name.empty() ? TypeName(typeid(T)) : name, read)) return nullptr;
        dataDic[typeid(T)] = table;
        return table;
    }

    /// False when there is no such table.
    bool ReadTable(const std::string& name, const RecordReader& read) const;
    static void LogRepeatedKey(const std::type_info& record, std::string_view key,
                               std::string_view value);

    std::map<std::type_index, std::any> dataDic;
    Provider function;
};

} // namespace tarnwick
