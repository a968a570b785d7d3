/*
 * Runs child programs with their three standard streams on memory files instead of pipes.
 * RunProgram fills one with the input, waits for the child to end, and only then reads the others
 * through MemoryFile::Bytes. With no pipe to fill up, the parent need not read while the child
 * writes.
 */
#include "pack/process.h"

#include <system_error>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace tarnwick {

MemoryFile::MemoryFile(std::string_view bytes) : descriptor(memfd_create("pack", MFD_CLOEXEC)) {
    // pwrite leaves the file offset at 0, so a child that gets this as its standard input reads
    // from the start.
    if (descriptor < 0 || pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        const std::string reason = std::generic_category().message(errno);
        close(descriptor);
        throw Error("cannot make a file in memory: {}", reason);
    }
}

MemoryFile::~MemoryFile() {
    close(descriptor);
}

std::string MemoryFile::Bytes() const {
    // Opening through /proc gives a fresh offset at 0, while the descriptor's own was moved by the
    // child's writes.
    return ReadWholeFile(fmt::format("/proc/self/fd/{}", descriptor));
}

std::string RunProgram(std::vector<std::string> command, std::string_view input) {
    std::vector<char*> arguments;
    // The pointers lead into `command`, which must stay unchanged until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const MemoryFile in(input), out, errors;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The copies made by dup2 lose the close-on-exec flag; the original descriptors keep it and do
    // not reach the program.
    posix_spawn_file_actions_adddup2(&streams, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (failure) {
        throw Error("cannot run {}: {}", command[0], std::generic_category().message(failure));
    }

    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0 || status != 0) {
        throw Error("{} failed: {}", command[0], ReplaceAll(Trim(errors.Bytes()), "\n", " "));
    }
    return out.Bytes();
}

} // namespace tarnwick
