/*
 * Supplies remote values from a local file, from an HTTP address or from nowhere, behind one
 * interface. MakeRemoteSource picks the kind from an option. The file and HTTP sources obtain text
 * in their own way and pass it to ReadRemoteValues, so both obey the same format and size limit,
 * and failures come back as an error text in the result.
 */
#include "platform/sim/remote/RemoteSource.h"

#include <fstream>
#include <sstream>

#include "platform/sim/remote/HttpGet.h"

namespace plat {

namespace {

class FileSource final : public RemoteSource {
public:
    explicit FileSource(std::filesystem::path file) : file_(std::move(file)) {}
    RemoteValuesRead Get() override {
        RemoteValuesRead read;
        std::error_code ec;
        // The size is asked for first so that an oversized file is refused without being loaded.
        // The error_code form reports a missing file through ec instead of throwing.
        const auto size = std::filesystem::file_size(file_, ec);
        if (ec) {
            read.error = "cannot read " + file_.string() + ": " + ec.message();
            return read;
        }
        if (size > kMaxRemoteValuesBytes) {
            read.error = file_.string() + " is larger than the 1 MiB the remote values may take";
            return read;
        }
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file passes this test, since copying nothing sets the fail bit of text and not
        // of in; ReadRemoteValues then refuses it as not JSON.
        if (!in) {
            read.error = "cannot read " + file_.string();
            return read;
        }
        read = ReadRemoteValues(text.str());
        // The reader knows only the text, so the file's name is added here.
        if (!read.ok) read.error = file_.string() + ": " + read.error;
        return read;
    }
    bool RunsInline() const override { return true; }
    std::string Describe() const override { return "the file " + file_.string(); }

private:
    std::filesystem::path file_;
};

class HttpSource final : public RemoteSource {
public:
    HttpSource(std::string url, double timeout) : url_(std::move(url)), timeout_(timeout) {}
    RemoteValuesRead Get() override {
        const HttpAnswer answer = HttpGet(url_, timeout_, kMaxRemoteValuesBytes);
        RemoteValuesRead read;
        if (!answer.ok) {
            read.error = answer.error;
            return read;
        }
        read = ReadRemoteValues(answer.body);
        // Only reading errors get the address added; the errors HttpGet builds for a failed
        // exchange already contain it.
        if (!read.ok) read.error = url_ + ": " + read.error;
        return read;
    }
    bool RunsInline() const override { return false; }
    std::string Describe() const override { return url_; }

private:
    std::string url_;
    double timeout_;
};

class OfflineSource final : public RemoteSource {
public:
    explicit OfflineSource(std::string why) : why_(std::move(why)) {}
    RemoteValuesRead Get() override {
        RemoteValuesRead read;
        read.error = why_;
        return read;
    }
    // Nothing here blocks, so the hub needs no worker thread to deliver the failure.
    bool RunsInline() const override { return true; }
    std::string Describe() const override { return "no network"; }

private:
    std::string why_;
};

}  // namespace

std::unique_ptr<RemoteSource> MakeFileRemoteSource(std::filesystem::path file) {
    return std::make_unique<FileSource>(std::move(file));
}
std::unique_ptr<RemoteSource> MakeHttpRemoteSource(std::string url, double timeoutSeconds) {
    return std::make_unique<HttpSource>(std::move(url), timeoutSeconds);
}
std::unique_ptr<RemoteSource> MakeOfflineRemoteSource(std::string why) {
    return std::make_unique<OfflineSource>(std::move(why));
}

std::unique_ptr<RemoteSource> MakeRemoteSource(const std::string& fileOrUrl, bool offline, double timeoutSeconds) {
    // Tested first, so offline wins even over a local file that could be read.
    if (offline) return MakeOfflineRemoteSource("offline: the network is cut");
    if (fileOrUrl.empty())
        return MakeOfflineRemoteSource("no remote values were given (--remote FILE or an http:// address)");
    if (fileOrUrl.rfind("http://", 0) == 0 || fileOrUrl.rfind("https://", 0) == 0)
        return MakeHttpRemoteSource(fileOrUrl, timeoutSeconds);
    return MakeFileRemoteSource(fileOrUrl);
}

}  // namespace plat
