/*
 * Holds the two shared loaders and splits a table's lines into cells for the record parsers. The
 * provider supplies the lines, ReadTable walks through them, and the callback builds one record
 * per line.
 */
#include "client/resources/config/config_manager.h"

#include "base/single.h"
#include "client/core/utils/share_utils.h"

namespace tarnwick {

namespace {

constexpr std::size_t firstRecordLine = 2;

struct Loaders : Single<Loaders> {
    std::unique_ptr<ConfigManager> main;
    std::unique_ptr<ConfigManager> preBundle;
};

// Once a loader exists, the provider of a later call is dropped.
ConfigManager& CreateOnce(std::unique_ptr<ConfigManager>& loader,
                          ConfigManager::Provider provider) {
    if (!loader) loader = std::make_unique<ConfigManager>(std::move(provider));
    return *loader;
}

std::vector<std::string> CellsOf(std::string_view line) {
    const std::vector<std::string_view> cells = Split(line, '|');
    return {cells.begin(), cells.end()};
}

} // namespace

ConfigManager& ConfigManager::CreateInstance(Provider provider) {
    return CreateOnce(Loaders::Instance().main, std::move(provider));
}

ConfigManager& ConfigManager::CreatePreInstance(Provider provider) {
    return CreateOnce(Loaders::Instance().preBundle, std::move(provider));
}

ConfigManager* ConfigManager::Instance() {
    return Loaders::Instance().main.get();
}

ConfigManager* ConfigManager::PreInstance() {
    return Loaders::Instance().preBundle.get();
}

// Only the main loader goes. References to it end here, and CreateInstance may then set a new
// provider.
void ConfigManager::DestorInstance() {
    Loaders::Instance().main = nullptr;
}

bool ConfigManager::ReadTable(const std::string& name, const RecordReader& read) const {
    const std::optional<std::vector<std::string>> lines = function(name);
    if (!lines || lines->empty()) return false;
    const std::vector<std::string> header = CellsOf(lines->front());
    // The cells live only for the duration of the call, so a record must copy what it keeps.
    for (std::size_t i = firstRecordLine; i < lines->size(); ++i)
        read(header, CellsOf((*lines)[i]));
    return true;
}

void ConfigManager::LogRepeatedKey(const std::type_info& record, std::string_view key,
                                   std::string_view value) {
    ShareUtils::LogError(fmt::format("{0} {1} repeated,{1}={2}", TypeName(record), key, value));
}

} // namespace tarnwick
