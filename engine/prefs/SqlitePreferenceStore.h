#pragma once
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
        Corrupt,      // the file is not a preference database or fails its integrity check
        Unavailable,  // the file cannot be opened or written (permissions, missing folder, locked)
    };
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // set only when status is Ok
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason;  // what went wrong, for the log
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

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    bool IsPersistent() const override { return true; }

    const std::filesystem::path& File() const { return file_; }

private:
    struct Statements {
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* erase = nullptr;
        sqlite3_stmt* eraseAll = nullptr;
    };

    class Opener;  // the open steps, in the source file

    SqlitePreferenceStore(sqlite3* db, Statements statements, std::filesystem::path file);

    // Runs the cached read for `key` and hands the row to `read` when the stored type
    // matches; returns false when the key is absent, holds another type or the read failed.
    template <class Read>
    bool ReadValue(std::string_view key, const char* type, Read&& read) const;
    template <class Bind>
    void WriteValue(std::string_view key, const char* type, Bind&& bindValue);
    void Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    void ReportFailure(std::string_view what, std::string_view key, int rc) const;

    sqlite3* db_;
    Statements statements_;
    std::filesystem::path file_;
    mutable bool failureReported_ = false;
};

}  // namespace eng
