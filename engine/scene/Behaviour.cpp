/*
 * Gives components timed sequences and calls by name: names are looked up in the class's Methods()
 * table, and timed work goes to the world's scheduler with this behaviour as its owner. The
 * scheduler and the clock are reached through GetWorld(), which dereferences the world pointer, so
 * those calls need a behaviour already attached to a world.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
void NoMethod(const Behaviour& b, std::string_view what, std::string_view name) {
    Log::Error(std::string(b.TypeName()) + ": no " + std::string(what) + " named '" +
               std::string(name) + "'; list it in " + std::string(b.TypeName()) +
               "::Methods()");
}
}  // namespace

SequenceHandle Behaviour::StartCoroutine(Routine routine, std::string_view name) {
    return GetWorld().Sequences().Start(*this, std::move(routine), name);
}

SequenceHandle Behaviour::StartCoroutine(std::string_view name) {
    const MethodEntry* e = Methods().Find(name);
    // An entry with only a plain call counts as missing here, and the caller gets an empty handle.
    if (!e || !e->routine) {
        NoMethod(*this, "sequence", name);
        return {};
    }
    return StartCoroutine(e->routine(*this), name);
}

void Behaviour::StopCoroutine(SequenceHandle h) { GetWorld().Sequences().Stop(h); }
void Behaviour::StopCoroutine(std::string_view name) { GetWorld().Sequences().StopNamed(*this, name); }
void Behaviour::StopAllCoroutines() { GetWorld().Sequences().StopAll(*this); }

void Behaviour::Invoke(std::string name, float seconds) {
    // Looked up now, so a wrong name is logged at once and not after the delay.
    if (!Methods().Find(name)) {
        NoMethod(*this, "method", name);
        return;
    }
    GetWorld().Sequences().Invoke(*this, std::move(name), seconds);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return GetWorld().Sequences().IsInvoking(*this, name);
}

bool Behaviour::CallByName(std::string_view name, int arg) {
    const MethodEntry* e = Methods().Find(name);
    if (!e) return false;
    // A plain call wins over a routine, and only it receives arg.
    if (e->call)
        e->call(*this, arg);
    else if (e->routine)
        StartCoroutine(e->routine(*this), name);
    return true;
}

const Time& Behaviour::GameTime() const { return GetWorld().GetTime(); }
float Behaviour::DeltaTime() const { return GetWorld().GetTime().Delta(); }

}  // namespace eng
