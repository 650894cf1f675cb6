#pragma once
#include <cstddef>
#include <string>

namespace plat {

struct HttpAnswer {
    bool ok = false;      // a 2xx answer arrived within the time limit and its body was kept whole
    long status = 0;      // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;    // set when !ok
};

// One blocking GET through libcurl, for http and https addresses only, following at most
// three redirects. `timeoutSeconds` bounds the whole exchange; a body longer than
// `maxBytes` is refused. Safe to call from any thread.
HttpAnswer HttpGet(const std::string& url, double timeoutSeconds, std::size_t maxBytes);

}  // namespace plat
