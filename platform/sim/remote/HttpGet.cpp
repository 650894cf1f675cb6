/*
 * Fetches one web address with libcurl and sorts the outcome into an ok answer with a body, or an
 * error text without one. HttpGet hands libcurl a Sink that points at the answer's own body. Write
 * fills it chunk by chunk, and HttpGet then reads the Sink, the result code and the status to
 * choose the error.
 */
#include "platform/sim/remote/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace plat {

namespace {

struct Sink {
    std::string* body;
    std::size_t maxBytes;
    bool tooLong = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // The limit itself is allowed: with maxBytes 10 and 8 held, a chunk of 2 is kept and a chunk
    // of 3 ends the transfer.
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLong = true;
        return 0;  // stops the transfer
    }
    sink->body->append(data, n);
    return n;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpAnswer HttpGet(const std::string& url, double timeoutSeconds, std::size_t maxBytes) {
    GlobalInit();
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "cannot start an HTTP request";
        return answer;
    }
    Sink sink{&answer.body, maxBytes};
    char detail[CURL_ERROR_SIZE] = {};
    // libcurl reads a timeout of 0 as no limit, so zero and negative values become 1 ms.
    const long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000.0) : 1L;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no alarm signals: this runs on a worker thread
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "glazumo-remote/1");
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    // Tested before rc, because stopping in Write also makes libcurl report a failure, and its
    // text would hide the real reason.
    if (sink.tooLong) {
        answer.error = "the answer of " + url + " is longer than " + std::to_string(maxBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        answer.error = "GET " + url + " failed: " + (detail[0] ? std::string(detail) : curl_easy_strerror(rc));
    } else if (answer.status < 200 || answer.status > 299) {
        answer.error = "GET " + url + " answered HTTP " + std::to_string(answer.status);
    } else {
        answer.ok = true;
    }
    // Drops a partly received body or the page that came with an error status.
    if (!answer.ok) answer.body.clear();
    return answer;
}

}  // namespace plat
