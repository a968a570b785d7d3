/*
 * Reads the kernel's status text word by word until the field's name and its colon turn up, then
 * turns the KiB behind them into MiB.
 */
#include "harness/process.h"

#include <fstream>

#include "base/error.h"

namespace tarnwick {

double Bench::Mebibytes(std::string_view field, pid_t process) {
    std::ifstream status(process ? fmt::format("/proc/{}/status", process) : "/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == fmt::format("{}:", field) && status >> kibibytes)
            return kibibytes / 1024;
    }
    throw Error("the kernel does not report {}", field);
}

} // namespace tarnwick
