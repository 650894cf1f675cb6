/*
 * Reads and parses JSON on one worker thread. Read queues a job, Run takes jobs in order and
 * stores a result for each, and TakeFinished hands the stored results over. One mutex guards the
 * queue, the results and the flags; a missing file or bad JSON comes back as a status and text in
 * the result.
 */
#include "engine/scenes/FileReader.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace eng {

FileReader::~FileReader() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing and sleeping; a read
        // already begun still finishes before the join.
        stop_ = true;
        jobs_.clear();  // nobody will take the results of reads not yet begun
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t FileReader::Read(std::filesystem::path path) {
    std::uint64_t id;
    {
        std::lock_guard lock(mutex_);
        id = ++lastJob_;
        jobs_.push_back({id, std::move(path)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return id;
}

std::vector<FileReader::Result> FileReader::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void FileReader::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void FileReader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue, so without this flag WaitIdle could return while it is still
        // being read.
        busy_ = true;
        // Disk access and parsing run unlocked, so Read and TakeFinished need not wait for them.
        lock.unlock();
        Result r = Load(job);
        lock.lock();
        busy_ = false;
        finished_.push_back(std::move(r));
        if (jobs_.empty()) idle_.notify_all();
    }
}

FileReader::Result FileReader::Load(const Job& job) {
    Result r;
    r.job = job.id;
    std::ifstream in(job.path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        r.status = AssetStatus::Unreadable;
        r.error = std::filesystem::exists(job.path, ec) ? "cannot read " + job.path.string()
                                                        : "no file at " + job.path.string();
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        r.document = nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        r.status = AssetStatus::BadData;
        r.error = job.path.string() + " is not valid JSON: " + e.what();
    }
    return r;
}

}  // namespace eng
