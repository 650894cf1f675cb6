/*
 * Accepts HTTP connections on a loopback port, one at a time on a worker thread, so that tests can
 * fetch from a real socket with a known result. The constructor has the socket listening before
 * the worker starts, so a client may connect as soon as it returns. A test makes the canned answer
 * with Ok or Status, gives the client the address from Url and may read Requests meanwhile; the
 * count and the stop flag are atomic because both threads use them.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace analytics_test {

// A one-thread HTTP server on 127.0.0.1 that gives every request the same answer, or, when
// `answer` is empty, reads the request and never answers (for the fetch time limit). Stops
// and joins on destruction.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown wakes a blocked accept, so the loop ends; the join comes before
        // the members go.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/remote.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests() const { return requests_; }

    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string Status(int code) {
        return "HTTP/1.1 " + std::to_string(code) + " Nope\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

private:
    void Serve() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            ++requests_;
            char buffer[4096];
            std::string request;
            // A request may arrive in pieces, so reading goes on to the blank line that ends the
            // headers; a body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            if (answer_.empty()) {
                // Hold the line open until the client gives up.
                while (!stop_ && ::recv(client, buffer, sizeof buffer, 0) > 0) {
                }
            } else {
                ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace analytics_test
