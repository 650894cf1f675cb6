#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/sequence/Routine.h"

namespace eng {

class Behaviour;

// The methods of a behaviour class that can be called by name: delayed calls, sequences
// started by name and animation events. Each class lists its own:
//   const MethodTable& Methods() const override {
//       static const MethodTable t = MethodTable::Of<Self>({
//           Method<Self>("ResetSpeed", &Self::ResetSpeed),
//           Method<Self>("ActivateMagnet", &Self::ActivateMagnet)});
//       return t; }
struct MethodEntry {
    std::string_view name;
    std::function<void(Behaviour&, int)> call;  // plain call; an int or bool argument rides in the int
    std::function<Routine(Behaviour&)> routine;       // a sequence to start
};

class MethodTable {
public:
    MethodTable() = default;
    MethodTable(std::initializer_list<MethodEntry> entries) : entries_(entries) {}
    const MethodEntry* Find(std::string_view name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    static const MethodTable& Empty() {
        static const MethodTable t;
        return t;
    }

private:
    std::vector<MethodEntry> entries_;
};

template <class T>
MethodEntry Method(std::string_view name, void (T::*m)()) {
    return {name, [m](Behaviour& b, int) { (static_cast<T&>(b).*m)(); }, {}};
}
template <class T>
MethodEntry Method(std::string_view name, void (T::*m)(int)) {
    return {name, [m](Behaviour& b, int arg) { (static_cast<T&>(b).*m)(arg); }, {}};
}
template <class T>
MethodEntry Method(std::string_view name, void (T::*m)(bool)) {
    return {name, [m](Behaviour& b, int arg) { (static_cast<T&>(b).*m)(arg != 0); }, {}};
}
template <class T>
MethodEntry Method(std::string_view name, Routine (T::*m)()) {
    return {name, {}, [m](Behaviour& b) { return (static_cast<T&>(b).*m)(); }};
}

}  // namespace eng
