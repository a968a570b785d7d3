/*
 * Turns a table row's text cells into a sound's settings, and throws an error that names the bad
 * cell and quotes the row.
 */
#include "client/fx/sound/sound_config.h"

#include "base/error.h"
#include "fmt/format.h"

namespace tarnwick {

namespace {

template <class T>
T ReadCell(IConfig::Cells cells, std::size_t index) {
    const auto number = index < cells.size() ? ParseNumber<T>(cells[index]) : std::nullopt;
    if (!number)
        throw Error("SoundConfig: cell {} of \"{}\" is not a number", index, fmt::join(cells, "|"));
    return *number;
}

} // namespace

void SoundConfig::Init(Cells datas) {
    id = ReadCell<int>(datas, 0);
    len = ReadCell<int>(datas, 2);
    // Cell 2 was read first, which proves that cell 1 exists.
    name = datas[1];
    loop = ReadCell<int>(datas, 3) == 1;
    // 80 in the table becomes 0.8.
    volume = ReadCell<float>(datas, 4) * 0.01f;
    priority = ReadCell<int>(datas, 5);
    limit = ReadCell<int>(datas, 6);
}

} // namespace tarnwick
