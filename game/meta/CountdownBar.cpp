/*
 * Runs a countdown as a coroutine that drains the fill image, counts the text down and reports the
 * end through onEnd. The owner sets the fields before it starts Run. The `stopped` check comes
 * only between seconds, so a stop can take about a second to act.
 */
#include "game/meta/CountdownBar.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CountdownBar::Write(int timer) const {
    if (eng::Text* t = text.Get()) t->SetText(std::to_string(timer) + " sec");
}

eng::Routine CountdownBar::Run() const {
    int timer = kSeconds;
    float value = 1.0f;
    float mark = 1.0f;
    // A bar shown again starts full, not where its last countdown was stopped.
    if (eng::Image* f = fill.Get()) f->SetFillAmount(value);
    Write(timer);
    for (;;) {
        // `mark` is the fill at which this second began; the loop ends once the bar has dropped
        // 0.2 below it or is empty.
        while (value > 0 && value > mark - 0.2f) {
            co_await eng::Wait(0.05f);
            value = value - 0.01f;
            if (eng::Image* f = fill.Get()) f->SetFillAmount(value);
            Write(timer);
        }
        mark = value;
        timer = timer - 1;
        const bool stop = stopped && stopped();
        if (timer <= 0 || stop) {
            if (!stop && onEnd) onEnd();
            co_return;
        }
    }
}
