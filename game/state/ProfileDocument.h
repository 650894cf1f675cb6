#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameConstants.h"

// The JSON form of the saved profile: one object with the 22 saved fields in declaration
// order, indented by 4 spaces. Reading starts from the construction defaults and takes every
// member it can; unknown members (and `moveCamera`) are ignored. Read is a pure function of
// its text: it never throws, whatever the bytes, and takes memory for the fields it fills,
// not for the rest of the document.
class ProfileDocument {
public:
    enum class Outcome {
        Read,        // every saved member present was taken
        NotJson,     // the text is not a JSON object the reader can take in full: the defaults stand
        WrongTypes,  // some members had the wrong type: they keep their defaults, the rest were taken
    };
    struct Result {
        GameConstants profile;
        Outcome outcome = Outcome::Read;
        std::string problem;  // what was wrong, for the log; empty when Read
    };

    static std::string Write(const GameConstants& profile);
    static Result Read(std::string_view text);
};
