/*
 * Runs one download on a worker thread while the owner polls it. Load first ends the previous try,
 * fills a fresh Job and only then starts the thread, so the plain fields need no lock; what both
 * sides touch later is atomic. The worker streams into a staged file, which is committed only when
 * Fetch returns true.
 */
#include "client/resources/loading/download.h"

#include <atomic>

#include "base/clock.h"
#include "base/codec/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "client/core/utils/log.h"
#include "client/resources/files/file_utils.h"
#include "engine/web/web_stream.h"

namespace tarnwick {

/// All that one try shares with its worker.
struct DownLoad::Job {
    void Run(std::stop_token stop);
    bool Fetch(StagedFile& file, std::stop_token stop);

    // Stays declared above `time`, whose initializer reads it.
    const Clock& clock = Clock::Instance();
    ResourceConfig expected;
    std::string url;
    std::string filePath;
    std::size_t readSize = 0;
    bool acceptsMostOfIt = false;

    // True from the start, so that a poll before the thread first runs does not take the try for a
    // failed one.
    std::atomic<bool> isLoad = true;
    std::atomic<bool> isComplete = false;
    std::atomic<float> progress = 0;
    std::atomic<double> time = clock.RealTime(); ///< Of the last activity.
};

void DownLoad::Job::Run(std::stop_token stop) {
    try {
        StagedFile file(filePath);
        if (Fetch(file, stop)) {
            file.Commit();
            // Set before `isLoad` falls: the owner asks IsLoad first, and takes false without
            // completion for a failure.
            isComplete = true;
        }
        isLoad = false;
    } catch (const std::exception& failure) {
        if (!stop.stop_requested())
            Log::Warning("the download of {} failed: {}", url, failure.what());
    }
}

bool DownLoad::Job::Fetch(StagedFile& file, std::stop_token stop) {
    // A size below zero marks a file that is not on the device: -3000 means 3000 bytes to fetch.
    const std::int64_t totalSize = std::abs(expected.size);
    if (totalSize == 0) return true;

    Digest md5(DigestKind::Md5);
    std::string buffer;
    std::int64_t received = 0;
    const auto flush = [&] {
        md5.Add(buffer);
        file.Write(buffer);
        buffer.clear();
    };
    const auto receive = [&](std::string_view bytes) {
        time = clock.RealTime();
        // What was written before these bytes, so the last piece is shown only by completion.
        progress = std::min(static_cast<float>(received) / totalSize, 1.0f);
        received += std::ssize(bytes);
        // The count is past the size by now, by which the catch below tells this from a network
        // failure. It ends as a plain false, without the wait for the stall.
        if (received > totalSize && !acceptsMostOfIt) throw Error("the file is too long");
        if (buffer.append(bytes).size() < readSize) return;
        flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };

    try {
        StreamFromWeb(url, stop, receive);
    } catch (const std::exception&) {
        // A server that sends without end must not fill the disk.
        if (received > totalSize) return false;
        throw;
    }
    // The tail that did not fill `readSize` is still in the buffer, and both the digest and the
    // file need it.
    flush();
    // Of 1000 bytes, 900 are refused and 901 accepted.
    if (acceptsMostOfIt) return received * 10 > totalSize * 9;
    return expected.Matches(received, ToHex(md5.Finish()));
}

void DownLoad::Load(const ResourceConfig& resource, bool acceptsMostOfIt) {
    Close();
    job = std::make_shared<Job>();
    job->expected.size = resource.size;
    job->expected.hash = resource.hash;
    job->url = FileUtils::GetWebPath(resource.ResPathWithMd5());
    job->filePath = FileUtils::PersistentDataPath(resource.ResPathWithMd5());
    job->readSize = readSize;
    job->acceptsMostOfIt = acceptsMostOfIt;

    GameUtils::Log("download resource start,url=" + job->url);
    FileUtils::DeleteFile(job->filePath);
    StagedFile::RemoveLeftovers(job->filePath);
    thread = std::jthread([job = job](std::stop_token stop) { job->Run(stop); });
}

void DownLoad::Close() {
    // Assigning an empty jthread stops and joins the old one, so the old worker has left the file
    // before Load deletes it.
    thread = {};
    job = nullptr;
}

bool DownLoad::IsLoad() const {
    return job && job->isLoad;
}

bool DownLoad::IsComplete() const {
    return job && job->isComplete;
}

float DownLoad::Progress() const {
    return job ? job->progress.load() : 0;
}

bool DownLoad::IsTimeOut() const {
    return job && job->clock.RealTime() - job->time > stallSeconds;
}

std::int64_t DownLoad::GetFileLength(const std::string& url) {
    return AskWebForLength(url, {.total = 5, .silence = 2}).value_or(0);
}

} // namespace tarnwick
