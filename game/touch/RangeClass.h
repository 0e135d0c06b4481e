#pragma once
// A closed range of zoom factors, as wired on a PinchScalingManager.

/// Bounds of a zoom: `min` ≤ zoom ≤ `max` (plain factors, 1 = the picture's
/// own size). Callers keep min ≤ max.
struct RangeClass {
    float min = 1;
    float max = 1;
};
