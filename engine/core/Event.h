#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of handlers raised in the order they were added. Handlers may add or remove
// handlers while the event is being raised; the change takes effect from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler h) {
        handlers_.push_back({++lastToken_, std::move(h)});
        return lastToken_;
    }
    void Remove(Token t) {
        std::erase_if(handlers_, [t](const Entry& e) { return e.token == t; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

    void Raise(Args... args) const {
        auto copy = handlers_;
        for (auto& e : copy) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace eng
