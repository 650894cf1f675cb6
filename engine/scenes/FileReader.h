#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scenes/AssetStatus.h"

namespace eng {

// One worker thread that reads and parses JSON files for the asset loader, so a large level
// file never stalls a frame. It knows nothing of the world: results wait in a list until the
// main thread takes them. The thread starts with the first read and is joined on destruction.
class FileReader {
public:
    struct Result {
        std::uint64_t job = 0;
        AssetStatus status = AssetStatus::Succeeded;
        std::string error;
        nlohmann::ordered_json document;
    };

    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    // Queues a read and returns its job number.
    std::uint64_t Read(std::filesystem::path path);
    // Results finished since the last call, in the order they finished.
    std::vector<Result> TakeFinished();
    // Blocks until every queued read has finished.
    void WaitIdle();

private:
    struct Job {
        std::uint64_t id;
        std::filesystem::path path;
    };
    void Run();
    static Result Load(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> finished_;
    std::uint64_t lastJob_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace eng
