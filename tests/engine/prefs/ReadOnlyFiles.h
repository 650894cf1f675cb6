#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace prefs_test {

// While alive, SQLite opens every database file under `folder` the way the system opens a
// write-protected file for a program that asked to write it: for reading only. Tests run as
// any user (root ignores file modes), so the refusal is made here instead of with chmod.
class ReadOnlyFiles {
public:
    explicit ReadOnlyFiles(const std::filesystem::path& folder) : prefix_(folder.string()) {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "glz-read-only-files";
        vfs_.xOpen = &Open;
        active_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~ReadOnlyFiles() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
        active_ = nullptr;
    }
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        ReadOnlyFiles& self = *active_;
        bool ours = name && std::string_view(name).substr(0, self.prefix_.size()) == self.prefix_;
        if (ours && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        return self.base_->xOpen(self.base_, name, file, flags, outFlags);
    }

    static inline ReadOnlyFiles* active_ = nullptr;
    std::string prefix_;
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace prefs_test
