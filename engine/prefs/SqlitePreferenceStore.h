#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Preferences in one SQLite file: table `prefs(key, type, value)`, WAL journal,
// synchronous NORMAL. Every write is its own transaction and is committed before the call
// returns, so a crash of the game never loses a write that returned; Flush also checkpoints
// the journal into the main file so a power cut cannot take the latest writes either.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    enum class OpenStatus {
        Ok,
        Corrupt,      // the file is damaged or not ours: not a database, a failed integrity
                      // check, a header or table this store cannot write
        Unavailable,  // the file cannot be opened or written: permissions, a missing folder,
                      // a full disk, a lock held too long
    };
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // set only when status is Ok
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason;  // what went wrong, for the log
    };
    // What the store has done, for tests and benchmarks that must see the work happen.
    struct Activity {
        std::uint64_t writes = 0;         // committed writes (set, copy, delete, carried rows)
        std::uint64_t flushes = 0;        // checkpoints that ran
        std::uint64_t flushedWrites = 0;  // writes those checkpoints made lasting
    };

    // Opens the file, creating it when missing. Never moves or deletes anything: deciding
    // what to do with a damaged file is OpenPreferenceStore's job.
    static OpenResult Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    StoredType TypeOf(std::string_view key) const override;
    bool CopyKey(std::string_view from, std::string_view to) override;
    bool SameValue(std::string_view a, std::string_view b) const override;
    void Flush() override;
    bool IsPersistent() const override { return true; }

    // Copies into this store, exactly as stored, every row of `damaged` that a full scan can
    // still read and that this store does not hold yet; returns how many. Reads `damaged`
    // only.
    int CarryOver(const std::filesystem::path& damaged);

    const std::filesystem::path& File() const { return file_; }
    const Activity& Done() const { return activity_; }

private:
    struct Statements {
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* erase = nullptr;
        sqlite3_stmt* eraseAll = nullptr;
        sqlite3_stmt* copy = nullptr;
        sqlite3_stmt* same = nullptr;
        sqlite3_stmt* insert = nullptr;  // a row carried over, never replacing one
    };

    class Opener;  // the open steps, in SqlitePreferenceOpen.cpp
    static void FinalizeAll(const Statements& statements);

    SqlitePreferenceStore(sqlite3* db, Statements statements, std::filesystem::path file);

    // Runs the cached read for `key` and hands the row to `read` when the stored type
    // matches; returns false when the key is absent, holds another type or the read failed.
    template <class Read>
    bool ReadValue(std::string_view key, const char* type, Read&& read) const;
    template <class Bind>
    bool WriteValue(std::string_view key, const char* type, Bind&& bindValue);
    bool Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    void ReportFailure(std::string_view what, std::string_view key, int rc) const;

    sqlite3* db_;
    Statements statements_;
    std::filesystem::path file_;
    Activity activity_;
    std::uint64_t flushedAt_ = 0;  // activity_.writes at the last checkpoint
    mutable bool failureReported_ = false;
};

}  // namespace eng
