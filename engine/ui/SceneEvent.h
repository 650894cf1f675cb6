#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {

// An event whose listeners are set up by a scene or prefab builder, raised by code (a button's
// click, a slider's change, a loader's completion). Two kinds of listener survive template
// copies, because they hold their target by handle and handles point at the copies:
//   - a call by name on a behaviour, with a fixed int or bool argument (bool goes as 0 or 1);
//   - a function of a target object, given that object when the event is raised.
// Listeners added from code with AddListener are plain functions; they are not copied, since
// what they capture cannot be remapped. Raising calls the scene listeners first, in the order
// they were added, then the code listeners.
template <class... Args>
class SceneEvent {
public:
    using Handler = std::function<void(Args...)>;
    using ObjectHandler = std::function<void(GameObject, Args...)>;
    using Token = std::uint64_t;

    SceneEvent() = default;
    SceneEvent(const SceneEvent& o) : calls_(o.calls_), objectCalls_(o.objectCalls_) {}
    SceneEvent& operator=(const SceneEvent& o) {
        calls_ = o.calls_;
        objectCalls_ = o.objectCalls_;
        return *this;
    }

    void AddCall(Behaviour* target, std::string method, int arg = 0) {
        calls_.push_back({Ref<Behaviour>(target), std::move(method), arg});
    }
    void AddCall(Behaviour* target, std::string method, bool arg) { AddCall(target, std::move(method), arg ? 1 : 0); }
    void AddObjectListener(GameObject target, ObjectHandler fn) { objectCalls_.push_back({target, std::move(fn)}); }

    Token AddListener(Handler h) {
        handlers_.push_back({++lastToken_, std::move(h)});
        return lastToken_;
    }
    void RemoveListener(Token t) {
        std::erase_if(handlers_, [t](const Entry& e) { return e.token == t; });
    }
    // Removes the code listeners; the scene's stay, as engines do.
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t SceneListenerCount() const { return calls_.size() + objectCalls_.size(); }
    std::size_t ListenerCount() const { return handlers_.size(); }

    // Targets that are gone are skipped. Listeners added or removed while raising take
    // effect from the next raise.
    void Invoke(Args... args) {
        auto calls = calls_;
        for (Call& c : calls) {
            Behaviour* b = c.target.Get();
            if (b && !b->CallByName(c.method, c.arg))
                Log::Warning("SceneEvent: '" + b->gameObject().Name() + "' has no method '" + c.method +
                             "'; list it in its behaviour's Methods()");
        }
        auto objectCalls = objectCalls_;
        for (ObjectCall& c : objectCalls)
            if (c.target && c.fn) c.fn(c.target, args...);
        auto handlers = handlers_;
        for (Entry& e : handlers) e.handler(args...);
    }

private:
    struct Call {
        Ref<Behaviour> target;
        std::string method;
        int arg = 0;
    };
    struct ObjectCall {
        GameObject target;
        ObjectHandler fn;
    };
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Call> calls_;
    std::vector<ObjectCall> objectCalls_;
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace eng
