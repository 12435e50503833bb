#pragma once

// Where a shape case's time goes, phase by phase (ZOBE_SHAPES_CLOCK=1): the
// copy of the prepared demo, the attachment, the shape, the engine's counts,
// each writer's run and the check's own statements. A phase opened inside
// another stops the other's clock until it closes, so the phases of a case
// add up to its time. Off, a phase costs one test of a flag.

#include <QString>

namespace shapes::clock {

bool enabled();

class Phase {
public:
    explicit Phase(const char* name);
    ~Phase();
    Phase(const Phase&) = delete;
    Phase& operator=(const Phase&) = delete;

private:
    bool m_on;
};

// The phases timed since the last call, in milliseconds ("copy 12, attach
// 40, ..."), largest first; the figures start again from nothing.
QString take();

} // namespace shapes::clock
