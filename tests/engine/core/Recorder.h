/*
 * Turns the callbacks a behaviour receives into lines of text, so that a test can compare the
 * order of calls with an expected list. Recorders given the same log append to one sequence, which
 * shows how calls on different behaviours interleave.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng::test {

using CallLog = std::vector<std::string>;

// Writes "<label>.<event>" to a shared log for every life event and step it receives.
class Recorder : public Cloneable<Recorder, Behaviour> {
public:
    static constexpr const char* kTypeName = "Recorder";
    Recorder() = default;
    Recorder(std::shared_ptr<CallLog> log, std::string label)
        : log_(std::move(log)), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Without a log, as after default construction, the call is dropped.
    void Note(const std::string& what) {
        if (log_) log_->push_back(label_ + "." + what);
    }
    // Only these events, in order, so tests can ignore steps.
    static CallLog Only(const CallLog& log, std::initializer_list<std::string> events) {
        // A line matches when it ends in the event and a dot stands just before it: "a.OnEnable"
        // matches "OnEnable" but not "Enable". An event listed twice would add its lines twice.
        CallLog out;
        for (auto& line : log)
            for (auto& e : events)
                if (line.size() > e.size() && line.compare(line.size() - e.size(), e.size(), e) == 0 &&
                    line[line.size() - e.size() - 1] == '.')
                    out.push_back(line);
        return out;
    }

    std::shared_ptr<CallLog> log_;
    std::string label_;
};

}  // namespace eng::test
